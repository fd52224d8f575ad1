/*
 * Builds and runs the menu, which is the start menu or the pause menu depending on _start. Opening
 * it pauses the tree and shows the main page; closing hides it, lifts the pause and emits
 * geschlossen. The frame of title picture, lettering, veil and card is built once, while a page is
 * a fresh VBox inside the card. A page method first calls _seite_wechseln, which drops the old
 * page and arranges the frame, then adds its entries and sets the focus. Entries that change the
 * scene go through _weiter_im_spiel instead of schliessen.
 */
#include "scripts/menue.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <memory>

#include "engine/audio/speech.h"
#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/rects.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/menue_bausteine.h"
#include "scripts/ui.h"

using engine::Button;
using engine::Control;
using engine::HAlign;
using engine::Label;
using engine::SizeFlags;
using engine::VBox;

const std::string Menue::TAGEBUCH_URL = std::string(TAGEBUCH_HOST) + std::string(TAGEBUCH_PFAD);

namespace {

constexpr engine::Color SCHLEIER{0.16f, 0.1f, 0.05f, 0.45f};
constexpr engine::Vec2 ECKE_ABSTAND{24, 20};
// A little below the theme's 30, so the longest main page (start menu without the title
// picture, developer entry, two-line explanation) still fits the screen.
constexpr double EINTRAG_SCHRIFT = 28;
constexpr double SEITEN_ABSTAND = 7;

Label& schriftzeile(Control& ort, std::string text, double groesse, engine::Color farbe,
                    double rand) {
    Label& zeile = menue::dazu<Label>(ort, std::move(text));
    zeile.set_font(Ui::titelschrift());
    zeile.set_font_size(groesse);
    zeile.set_font_color(farbe);
    zeile.set_outline(rand, Ui::PAPIER);
    zeile.set_shadow({0.35f, 0.2f, 0.08f, 0.45f}, {0, 4}, 4);
    zeile.set_horizontal_alignment(HAlign::Center);
    zeile.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
    return zeile;
}

// All anchors lie on the screen's centre and the offsets are 0, so the card takes its size from
// its content and grows evenly to both sides. in_die_ecke sets the same properties, so switching
// between the two leaves nothing behind from the other.
void in_die_mitte(Control& karte) {
    karte.set_anchors(0.5, 0.5, 0.5, 0.5);
    karte.set_offsets(0, 0, 0, 0);
    karte.set_grow_horizontal(engine::GrowDirection::Both);
    karte.set_grow_vertical(engine::GrowDirection::Both);
}

// Pins the card's lower right corner 24 and 20 units inside the screen's corner; a larger page
// grows to the left and upwards.
void in_die_ecke(Control& karte) {
    karte.set_anchors(1, 1, 1, 1);
    karte.set_offsets(-ECKE_ABSTAND.x, -ECKE_ABSTAND.y, -ECKE_ABSTAND.x, -ECKE_ABSTAND.y);
    karte.set_grow_horizontal(engine::GrowDirection::Begin);
    karte.set_grow_vertical(engine::GrowDirection::Begin);
}

std::string tagebuch_eintrag() {
    // Only 1 takes the singular; 0 gives "Seiten" like the larger numbers.
    int n = Ablauf::get().seiten();
    return "Tagebuch (" + std::to_string(n) + (n == 1 ? " Seite)" : " Seiten)");
}

}  // namespace

Menue::Menue() : CanvasLayer(EBENE) {
    set_name("Menue");
    // oeffnen pauses the tree, and the menu has to go on working during that pause.
    set_process_mode(engine::ProcessMode::Always);
    set_visible(false);
}

Menue::~Menue() = default;

void Menue::ready() {
    _rahmen_bauen();
}

// The order of the children decides what covers what: picture, lettering, veil, then the card on
// top. Picture, lettering and veil start hidden; _anordnen shows what the current page needs.
void Menue::_rahmen_bauen() {
    auto titel = std::make_unique<engine::TextureRect>();
    titel->set_anchors_preset(engine::LayoutPreset::FullRect);
    titel->set_expand(true);
    titel->set_stretch_mode(engine::StretchMode::KeepAspectCovered);
    titel->hide();
    _titel = add_child(std::move(titel));

    auto schriftzug = std::make_unique<VBox>();
    schriftzug->set_anchors_preset(engine::LayoutPreset::CenterTop);
    schriftzug->set_offsets(0, 26, 0, 26);
    schriftzug->set_grow_horizontal(engine::GrowDirection::Both);
    // A negative gap pulls the second line up towards the large first one.
    schriftzug->set_separation(-34);
    // The lettering is decoration and must not catch pointer presses.
    schriftzug->set_mouse_filter(engine::MouseFilter::Ignore);
    schriftzeile(*schriftzug, "Wimsel", 104, Ui::AKZENT, 9);
    schriftzeile(*schriftzug, "und die Flirrfahrt", 50, Ui::TINTE, 6);
    schriftzug->hide();
    _schriftzug = add_child(std::move(schriftzug));

    auto schleier = std::make_unique<engine::ColorRect>(SCHLEIER);
    schleier->set_anchors_preset(engine::LayoutPreset::FullRect);
    schleier->hide();
    _schleier = add_child(std::move(schleier));

    auto karte = std::make_unique<engine::PanelContainer>();
    karte->set_panel_style(Ui::rahmen(34));
    karte->set_theme(Ui::thema());
    in_die_mitte(*karte);
    _karte = add_child(std::move(karte));
}

// Reads _start and _seite, so both must be set before it is asked. Without the picture file the
// start menu uses the plain main page.
bool Menue::ist_titelseite() const {
    return _start && _seite == "haupt" && engine::Texture::exists(TITELBILD);
}

void Menue::oeffnen(bool start) {
    assert(is_inside_tree() && "the menu opens inside its scene");
    // Must be set before _haupt, which chooses the page, its heading and its entries by it.
    _start = start;
    ist_offen_ = true;
    tree()->set_paused(true);
    set_visible(true);
    _haupt();
}

// The signal comes last, so its receivers find the menu hidden and the tree running again. The
// last page stays in the card until the next _seite_wechseln replaces it.
void Menue::schliessen() {
    ist_offen_ = false;
    _warte_auf.reset();
    set_visible(false);
    tree()->set_paused(false);
    engine::Speech::of(*tree()).stop();
    geschlossen.emit();
}

// Clears a pending key assignment too, so it cannot outlive the page it was started on. _seite is
// set first because _anordnen and the heading below depend on it.
VBox& Menue::_seite_wechseln(std::string seite) {
    _seite = std::move(seite);
    _warte_auf.reset();
    _wartendes_feld.reset();
    // The old page may be the one whose button is being pressed: it goes at the end of the
    // frame, and until then it is hidden and takes no room.
    if (VBox* alt = _inhalt.get()) {
        alt->hide();
        alt->queue_free();
    }
    VBox& neu = menue::dazu<VBox>(*_karte);
    neu.set_separation(SEITEN_ABSTAND);
    _inhalt = &neu;
    _anordnen();
    // The title page has the large lettering instead of a heading. Any page name other than
    // "haupt" needs an entry in UEBERSCHRIFTEN, since it is looked up there with at().
    if (!ist_titelseite()) {
        std::string titel = _seite == "haupt" ? (_start ? "Wimsel und die Flirrfahrt" : "Pause")
                                              : menue::UEBERSCHRIFTEN.at(_seite);
        Label& kopf = menue::text(neu, std::move(titel), Ui::titelschrift(),
                                  _seite == "haupt" ? 44 : 38, Ui::AKZENT);
        kopf.set_horizontal_alignment(HAlign::Center);
    }
    return neu;
}

// Three looks: the title page shows picture and lettering without the veil, with the card in the
// corner; the start menu's other pages keep the picture behind the veil, with the card centred;
// the pause menu has just the veil over the game.
void Menue::_anordnen() {
    bool titelseite = ist_titelseite();
    bool bild = _start && engine::Texture::exists(TITELBILD);
    // Loaded the first time the start menu needs it and kept after that, so a pause menu does not
    // load it.
    if (bild && !_titel->texture()) _titel->set_texture(engine::Texture::load(TITELBILD));
    _titel->set_visible(bild);
    _schriftzug->set_visible(titelseite);
    _schleier->set_visible(!titelseite);
    if (titelseite)
        in_die_ecke(*_karte);
    else
        in_die_mitte(*_karte);
}

// Without a target the page's first focusable element is taken; if there is none either, the focus
// is left alone.
void Menue::_fokus(Control* ziel) {
    if (!ziel && _inhalt) ziel = menue::erstes_fokusziel(*_inhalt);
    if (ziel) ziel->grab_focus_deferred();
}

// The action may replace the very page this button lies on, because _seite_wechseln frees the old
// page at the end of the frame and not at once.
Button& Menue::_eintrag(Control& ort, std::string text, std::function<void()> aktion) {
    Button& knopf = menue::dazu<Button>(ort, std::move(text));
    knopf.set_custom_minimum_size({440, 0});
    knopf.set_font_size(EINTRAG_SCHRIFT);
    knopf.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
    knopf.pressed.connect(std::move(aktion));
    return knopf;
}

Label& Menue::_notiz(Control& ort, std::string text, double breite) {
    Label& notiz = menue::text(ort, std::move(text), Ui::textschrift(), 22, Ui::TINTE);
    // Wrapping needs a given width, which the minimum size below supplies; the height then follows
    // from the number of lines.
    notiz.set_autowrap(true);
    notiz.set_custom_minimum_size({breite, 0});
    notiz.set_horizontal_alignment(HAlign::Center);
    notiz.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
    return notiz;
}

// Returns the button of the stored level, or null if none matches. The compact form for the title
// page leaves out the heading and the explanation.
Button* Menue::_stufenwahl(VBox& seite, bool kompakt) {
    Einstellungen& e = Einstellungen::get();
    const Stufe& aktuell = menue::stufe_von(e.stufe);
    if (!kompakt) {
        Label& kopf = menue::text(seite, "Stufe", Ui::titelschrift(), 28, Ui::HOLZ);
        kopf.set_horizontal_alignment(HAlign::Center);
    }
    auto& reihe = menue::dazu<engine::HBox>(seite);
    reihe.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
    reihe.set_separation(kompakt ? 12 : 20);
    // Added after the row, so it stands below the buttons, but made before them, so their handlers
    // can hold the pointer. Label and buttons lie on the same page and go together.
    Label* erklaerung = kompakt ? nullptr : &_notiz(seite, std::string(aktuell.erklaerung));
    auto gruppe = std::make_shared<engine::ButtonGroup>();
    Button* gedrueckt = nullptr;
    for (const Stufe& stufe : Einstellungen::STUFEN) {
        Button& knopf = menue::dazu<Button>(reihe, std::string(stufe.text));
        knopf.set_custom_minimum_size({kompakt ? 150.0 : 200.0, 0});
        knopf.set_font_size(kompakt ? 24 : EINTRAG_SCHRIFT);
        knopf.set_button_group(gruppe);
        if (stufe.schluessel == aktuell.schluessel) {
            // This only shows the stored choice; with the signal it would count as a new one.
            knopf.set_pressed_no_signal(true);
            gedrueckt = &knopf;
        }
        // References are fine here: the settings object and the entries of STUFEN outlive the
        // page. The label is captured as a pointer by value, null in the compact form.
        knopf.pressed.connect([&e, &stufe, erklaerung] {
            e.setze("stufe", stufe.schluessel);
            if (erklaerung) erklaerung->set_text(std::string(stufe.erklaerung));
        });
    }
    return gedrueckt;
}

void Menue::_haupt() {
    // The page must be switched before ist_titelseite is asked, as that depends on the new _seite.
    VBox& seite = _seite_wechseln("haupt");
    if (ist_titelseite())
        _haupt_titel(seite);
    else
        _haupt_schlicht(seite);
}

void Menue::_haupt_schlicht(VBox& seite) {
    // The first entry closes the menu in both cases and just has a different text. It gets the
    // focus at the end, so a confirming press right after opening starts or continues the game.
    Button& erstes =
        _eintrag(seite, _start ? "Los geht's!" : "Weiterspielen", [this] { schliessen(); });
    if (_start) {
        _stufenwahl(seite, false);
        _eintrag(seite, "Mitwirkende", [this] { _mitwirkende(); });
    } else {
        // The additional entries in zusatz appear in the pause menu only, in the order of the
        // list.
        for (const Eintrag& z : zusatz) _eintrag(seite, z.text, z.aktion);
    }
    _eintrag(seite, tagebuch_eintrag(), [this] { _tagebuch(); });
    _eintrag(seite, "Einstellungen", [this] { _einstellungen(); });
    _eintrag(seite, "Steuerung", [this] { _steuerung(); });
    if (!_start)
        _eintrag(seite, "Neu beginnen",
                 [this] { _weiter_im_spiel([this] { tree()->reload_scene(); }); });
    if (Ablauf::entwickler())
        _eintrag(seite, "Level wählen (Entwickler)", [this] { _levelwahl(); });
    _eintrag(seite, "Spiel beenden", [this] { tree()->quit(0); });
    _fokus(&erstes);
}

void Menue::_haupt_titel(VBox& seite) {
    Ablauf& ablauf = Ablauf::get();
    int gespeichert = ablauf.gespeicherte_station;
    // Continuing is offered only when the save lies ahead of the current station: saved 5 at
    // station 0 offers it, while saved 0 at station 0 gives the plain start.
    bool fortsetzen = ablauf.hat_spielstand() && gespeichert > ablauf._aktuelle_station();
    Button* erstes = nullptr;
    auto gross = [&](std::string text, double groesse, double hoehe, std::function<void()> f) {
        Button& knopf = menue::dazu<Button>(seite, std::move(text));
        knopf.set_custom_minimum_size({360, hoehe});
        knopf.set_font_size(groesse);
        knopf.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
        knopf.pressed.connect(std::move(f));
        return &knopf;
    };
    if (fortsetzen) {
        erstes = gross("Weiterspielen: " + Ablauf::stationsname(gespeichert), 26, 58,
                       [this] { _weiter_im_spiel([] { Ablauf::get().spielstand_laden(); }); });
        gross("Von vorn", 24, 44, [this] { _vonvorn(); });
    } else {
        erstes = gross("Los geht's!", 36, 58, [this] { schliessen(); });
    }
    _stufenwahl(seite, true);

    auto& raster = menue::dazu<engine::GridContainer>(seite);
    raster.set_columns(2);
    raster.set_separation(10, 8);
    raster.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
    // Five small entries in two columns, so the last one stands alone in the third row.
    const std::pair<const char*, std::function<void()>> klein[] = {
        {"Tagebuch", [this] { _tagebuch(); }},    {"Einstellungen", [this] { _einstellungen(); }},
        {"Steuerung", [this] { _steuerung(); }},  {"Mitwirkende", [this] { _mitwirkende(); }},
        {"Beenden", [this] { tree()->quit(0); }},
    };
    for (const auto& [text, aktion] : klein) {
        Button& knopf = menue::dazu<Button>(raster, text);
        knopf.set_custom_minimum_size({175, 0});
        knopf.set_font_size(20);
        knopf.pressed.connect(aktion);
    }
    if (Ablauf::entwickler()) {
        Button& knopf = menue::dazu<Button>(seite, "Level wählen (Entwickler)");
        knopf.set_font_size(20);
        knopf.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
        knopf.pressed.connect([this] { _levelwahl(); });
    }
    _fokus(erstes);
}

// Asks before the saved progress is dropped; only "Ja, von vorn" does that. The focus lies on
// continuing, so a hasty confirmation keeps the save.
void Menue::_vonvorn() {
    VBox& seite = _seite_wechseln("vonvorn");
    std::string ort = _ort(Ablauf::get().gespeicherte_station);
    _notiz(seite,
           "Du warst schon bei „" + ort +
               "“. Wenn du von vorn beginnst, ist dieser Spielstand weg. Dein Tagebuch bleibt.",
           520);
    Button& dort = _eintrag(seite, "Dort weiterspielen",
                            [this] { _weiter_im_spiel([] { Ablauf::get().spielstand_laden(); }); });
    _eintrag(seite, "Ja, von vorn", [this] {
        // The progress is reset before closing, so whoever receives geschlossen already finds the
        // new state.
        Ablauf::get().von_vorn();
        schliessen();
    });
    _eintrag(seite, "Zurück", [this] { _haupt(); });
    _fokus(&dort);
}

void Menue::_levelwahl() {
    VBox& seite = _seite_wechseln("levelwahl");
    auto& raster = menue::dazu<engine::GridContainer>(seite);
    raster.set_columns(4);
    raster.set_separation(8, 6);
    raster.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
    Button* erstes = nullptr;
    for (int i = 0; i < Ablauf::ANZAHL_STATIONEN; ++i) {
        Button& knopf = menue::dazu<Button>(raster, Ablauf::stationsname(i));
        knopf.set_custom_minimum_size({230, 0});
        knopf.set_font_size(16);
        // The number is captured by value in both functions, since the loop variable is gone when
        // the button is pressed.
        knopf.pressed.connect([this, i] { _weiter_im_spiel([i] { Ablauf::get().gehe_zu(i); }); });
        if (!erstes) erstes = &knopf;
    }
    _eintrag(seite, "Zurück", [this] { _haupt(); });
    _fokus(erstes);
}

// Entries that leave the scene lift the pause themselves; the menu goes with its scene.
void Menue::_weiter_im_spiel(std::function<void()> wechsel) {
    // The pause must be lifted before the change, after which nothing of the menu is touched any
    // more. On this way geschlossen is not emitted.
    tree()->set_paused(false);
    wechsel();
}

// Turns a station's name into words that fit the sentence on the "Von vorn" page: "Geschichte 2"
// becomes "Bildergeschichte 2", and "07 Wald" becomes "Wald".
std::string Menue::_ort(int station) {
    std::string name = Ablauf::stationsname(station);
    if (name.starts_with("Geschichte")) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return "Bilder" + name;
    }
    // Drops three characters, two digits and a separator. A name that starts with a digit must
    // have at least three characters, or substr throws.
    if (!name.empty() && name[0] >= '0' && name[0] <= '9') return name.substr(3);
    return name;
}

void Menue::unhandled_input(engine::InputEvent& event) {
    // While _warte_auf is set, a key is awaited for an assignment, and the cancel key must not
    // leave the page.
    if (!ist_offen_ || _warte_auf) return;
    if (!event.is_action_pressed("menue") && !event.is_action_pressed("ui_cancel")) return;
    // Marked as handled before acting, so the press that closes the menu is not taken up elsewhere
    // as well. On the start menu's main page it is used up without effect, since that menu closes
    // through its entries.
    event.set_handled();
    if (_seite != "haupt")
        _haupt();
    else if (!_start)
        schliessen();
}
