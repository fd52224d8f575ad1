/*
 * Plays one story sequence page by page, from the first menu to the next station. ready() builds
 * the stage, panel and menu, then _starten() shows page 0, after the start menu if that is still
 * due. From then on key presses, or process() in the test run, go through _blaettern(), which
 * either shows a page with _zeige() or finishes with _ende(). _seite stays -1 until the first
 * page, which holds back input, reading and the test run. _sperre is set by each page change and
 * counted down in process().
 */
#include "scripts/geschichte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_canvas.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/menue.h"
#include "scripts/ui.h"
#include "scripts/vorleser.h"

using engine::Color;

Geschichte::Geschichte() {
    set_name("Geschichte");
}
Geschichte::~Geschichte() = default;

void Geschichte::ready() {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FullRect);
    set_mouse_filter(engine::MouseFilter::Ignore);
    engine::SceneCanvas::of(*tree()).set_clear_color(Color::rgb(0x2b1d14));

    const std::string& gewuenscht = Ablauf::get().geschichte;
    // An unknown key leaves the default name in place, and the lookup below relies on that name
    // being in the table. _seiten must be set before _panel_bauen(), which makes one dot for each
    // line.
    if (GESCHICHTEN.contains(gewuenscht)) _name = gewuenscht;
    _seiten = &GESCHICHTEN.find(_name)->second;
    _autotest = tree()->has_user_arg("--autotest");

    _leser = add_child(std::make_unique<Vorleser>());
    Einstellungen& einstellungen = Einstellungen::get();
    einstellungen.geaendert.connect(*this, [this] { _schalter_pruefen(); });
    // Remembers the starting state so that _schalter_pruefen() can tell a real switch from other
    // changes.
    _liest = einstellungen.vorlesen;

    auto buehne = std::make_unique<engine::Control>();
    buehne->set_anchors_and_offsets_preset(engine::LayoutPreset::FullRect);
    buehne->set_clip_contents(true);
    buehne->set_mouse_filter(engine::MouseFilter::Ignore);
    _buehne = add_child(std::move(buehne));

    _panel_bauen();

    auto menue = std::make_unique<Menue>();
    menue->zusatz.push_back({"Geschichte überspringen", [this] { _ende(); }});
    _menue = add_child(std::move(menue));
    _menue->geschlossen.connect(*this, [this] { _menue_zu(); });
    // Comes last because it uses the menu, text, dots and stage made above.
    _starten();
}

void Geschichte::_panel_bauen() {
    auto panel = std::make_unique<engine::PanelContainer>();
    panel->set_panel_style(Ui::rahmen(30));
    panel->set_anchors(0.5, 1.0, 0.5, 1.0);
    // Measured from the middle of the bottom edge: 1060 wide, 150 high, ending 22 pixels above the
    // edge.
    panel->set_offsets(-530, -172, 530, -22);
    panel->set_grow_horizontal(engine::GrowDirection::Both);
    panel->set_grow_vertical(engine::GrowDirection::Begin);
    panel->set_mouse_filter(engine::MouseFilter::Ignore);

    auto spalte = std::make_unique<engine::VBox>();
    spalte->set_mouse_filter(engine::MouseFilter::Ignore);
    auto text = std::make_unique<engine::Label>();
    text->set_autowrap(true);
    text->set_horizontal_alignment(engine::HAlign::Center);
    text->set_vertical_alignment(engine::VAlign::Center);
    text->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    text->set_font(Ui::textschrift());
    text->set_font_size(32);
    text->set_font_color(Ui::TINTE);
    _text = spalte->add_child(std::move(text));

    auto reihe = std::make_unique<engine::HBox>();
    reihe->set_mouse_filter(engine::MouseFilter::Ignore);
    auto punkte = std::make_unique<engine::HBox>();
    punkte->set_separation(8);
    punkte->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    punkte->set_mouse_filter(engine::MouseFilter::Ignore);
    for (size_t i = 0; i < _seiten->size(); ++i) {
        auto punkt = std::make_unique<engine::Label>("●");
        punkt->set_font_size(16);
        punkt->set_font_color(Ui::HOLZ_HELL);
        punkte->add_child(std::move(punkt));
    }
    _punkte = reihe->add_child(std::move(punkte));
    auto weiter = std::make_unique<engine::Label>("weiter  ●");
    weiter->set_font(Ui::titelschrift());
    weiter->set_font_size(18);
    weiter->set_font_color(Ui::HOLZ);
    _weiter = reihe->add_child(std::move(weiter));
    spalte->add_child(std::move(reihe));

    panel->add_child(std::move(spalte));
    add_child(std::move(panel));
}

engine::Task<> Geschichte::_starten() {
    Einstellungen& einstellungen = Einstellungen::get();
    if (!_autotest && !einstellungen.start_gezeigt) {
        // Marked before the wait, so the shared settings already count the start menu as shown
        // while it is still open.
        einstellungen.start_gezeigt = true;
        _menue->oeffnen(true);
        co_await _menue->geschlossen;
    }
    // _zeige() sets _sperre itself, so the longer lock for the test run has to follow it.
    _zeige(0);
    // The first test picture waits for its fade, so that it shows the page and not half of it.
    if (_autotest) _sperre = std::max(SPERRE, BLENDE);
    co_return;
}

// Expects a valid index: _starten() passes 0 and _blaettern() checks the range first.
void Geschichte::_zeige(int index) {
    _seite = index;
    _sperre = SPERRE;
    _text->set_text(std::string((*_seiten)[index].text));
    for (size_t i = 0; i < _punkte->child_count(); ++i)
        if (auto* punkt = dynamic_cast<engine::Label*>(_punkte->child(i)))
            punkt->set_font_color(static_cast<int>(i) == index ? Ui::AKZENT : Ui::HOLZ_HELL);

    auto ebene = _bild_bauen(index);
    // The new layer starts invisible and fades in over the old one, which is removed only after
    // the fade, so the background does not show through in between.
    ebene->set_modulate(Color{1, 1, 1, 0});
    engine::Control* neu = _buehne->add_child(std::move(ebene));
    // Copied before _bild moves on to the new layer, so each fade removes the page it replaced. On
    // the first page the handle is empty and the callback does nothing.
    engine::Handle<engine::Control> alt = _bild;
    auto blende = create_tween();
    blende->tween_property(neu, &engine::CanvasItem::modulate, &engine::CanvasItem::set_modulate,
                           Color{1, 1, 1, 1}, BLENDE);
    blende->tween_callback([alt] {
        if (alt) alt->queue_free();
    });
    _bild = engine::Handle<engine::Control>(neu);
    _vorlesen();
}

void Geschichte::_blaettern(int richtung) {
    // The test run passes the lock here because process() has already waited for it.
    if (_beendet || (!_autotest && _sperre > 0)) return;
    int ziel = _seite + richtung;
    if (ziel < 0) return;
    // With four lines, going on from index 3 gives 4 and ends the sequence; going back from 0
    // gives -1 and has no effect.
    if (ziel >= static_cast<int>(_seiten->size())) {
        _ende();
        return;
    }
    _zeige(ziel);
}

void Geschichte::_ende() {
    // A second confirmation before the scene has changed would go on by one more station.
    if (_beendet) return;
    // Set before the menu is closed below, so that _menue_zu() does not start the voice again.
    _beendet = true;
    _leser->beenden();
    if (_autotest) {
        std::printf("AUTOTEST GESCHICHTE %s seiten=%d\n", _name.c_str(),
                    static_cast<int>(_seiten->size()));
        std::fflush(stdout);
        tree()->quit(0);
        return;
    }
    if (_menue->ist_offen()) _menue->schliessen();
    Ablauf::get().weiter();
}

void Geschichte::_vorlesen() {
    // Stopping first keeps two lines from overlapping and also serves as the off switch: with
    // reading turned off, nothing follows.
    _leser->beenden();
    if (Einstellungen::get().vorlesen && _seite >= 0)
        _leser->lies("Erzählung", (*_seiten)[_seite].text);
}

void Geschichte::_schalter_pruefen() {
    bool an = Einstellungen::get().vorlesen;
    // The signal does not say what changed; without this check another setting's change would
    // start the current line again.
    if (an == _liest) return;
    _liest = an;
    // Only switching on under an open menu is put off. Switching off silences at once, and before
    // the first page there is nothing to read yet.
    _lesen_nach_menue = an && _menue->ist_offen() && _seite >= 0;
    if (!_lesen_nach_menue) _vorlesen();
}

void Geschichte::_menue_zu() {
    // The exchange uses up the request, so an ordinary closing of the menu does not repeat the
    // line.
    if (!std::exchange(_lesen_nach_menue, false) || _beendet) return;
    if (_liest) _vorlesen();
}

void Geschichte::process(double delta) {
    // Frame times do not add up exactly; what is left of the lock after its time is none.
    _sperre = _sperre - delta > engine::kTweenEpsilon ? _sperre - delta : 0.0;
    double ms = tree()->time() * 1000.0;
    // The opacity swings between 0.1 and 1.0, once in about 1.05 seconds (2 pi / 0.006 ms).
    _weiter->set_modulate(Color{1, 1, 1, static_cast<float>(0.55 + 0.45 * std::sin(0.006 * ms))});
    if (_autotest && _seite >= 0 && _sperre <= 0 && !_beendet) {
        // Saved before paging, so the file shows the line that has just had its time. The longer
        // wait is set last because _zeige() would overwrite it with SPERRE.
        _bilder_speichern();
        _blaettern(1);
        _sperre = AUTOTEST_SEITE;
    }
}

void Geschichte::_bilder_speichern() const {
    engine::Renderer* renderer = engine::Renderer::of(*tree());
    for (const std::string& arg : tree()->user_args()) {
        if (!arg.starts_with("--bilder=")) continue;
        if (!renderer) {
            engine::log_once("geschichte", "no pictures without drawing (headless run)");
            return;
        }
        // The prefix "--bilder=" has 9 characters. Page numbers start at 1: index 0 of seq01
        // becomes "seq01_1.png" in the given folder.
        std::string datei = arg.substr(9) + "/" + _name + "_" + std::to_string(_seite + 1) + ".png";
        (void)renderer->read_view().save_png(datei, false);
    }
}

void Geschichte::unhandled_input(engine::InputEvent& event) {
    if (_seite < 0 || _menue->ist_offen()) return;
    if (event.is_action_pressed("menue")) {
        _menue->oeffnen();
        event.set_handled();
    } else if (event.is_action_pressed("vorlesen")) {
        Einstellungen& e = Einstellungen::get();
        // Only the setting changes here; the voice follows through _schalter_pruefen(), connected
        // in ready().
        e.setze("vorlesen", !e.vorlesen);
    } else if (event.is_action_pressed("weiter") || event.is_action_pressed("springen") ||
               event.is_action_pressed("rechts")) {
        _blaettern(1);
        event.set_handled();
    } else if (event.is_action_pressed("links")) {
        _blaettern(-1);
        event.set_handled();
    }
}
