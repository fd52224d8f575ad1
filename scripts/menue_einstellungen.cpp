// The settings page and the controls page with its key and button capture.
#include <algorithm>
#include <functional>

#include "engine/app/app.h"

#include "engine/input/events.h"
#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/switch.h"
#include "scripts/einstellungen.h"
#include "scripts/menue.h"
#include "scripts/menue_bausteine.h"
#include "scripts/ui.h"

using engine::Button;
using engine::HAlign;
using engine::Label;
using engine::SizeFlags;
using engine::VBox;

namespace {

constexpr double FELD_BREITE = 230;
constexpr double FELD_SCHRIFT = 20;
constexpr double SCHIEBER_BREITE = 360;
constexpr double SCHALTER_BREITE = 560;

// The second text is a key, not a label: it is looked up in `lautstaerke` and passed to
// `setze_lautstaerke`, so it has to stay as it is when the shown name changes.
constexpr std::pair<const char*, std::string_view> LAUTSTAERKEN[] = {
    {"Lautstärke", "Master"},
    {"Musik", "Musik"},
    {"Geräusche", "Geraeusche"},
};
constexpr std::string_view STEUERUNG_HINWEIS =
    "Auf ein Feld drücken, dann die neue Taste oder den neuen Knopf.";

// The names the fixed actions go by on the pages.
constexpr std::pair<std::string_view, std::string_view> FEST_NAMEN[] = {
    {"neu", "Neu beginnen"},
    {"vollbild", "Vollbild"},
};

// An action without an entry comes back under its own name. That view points at the caller's text,
// which must outlive the result.
std::string_view fest_name(std::string_view aktion) {
    for (const auto& [name, text] : FEST_NAMEN)
        if (name == aktion) return text;
    return aktion;
}

// The fixed action that already owns this key or button, or null. Binding it to another
// action would make one press do two things.
const Aktion* fest_belegt(const engine::InputEvent& event) {
    // The kind of the event picks the list: a key is searched for in `tasten`, a controller button
    // in `knoepfe`. Any other event matches nothing and ends in null.
    for (const Aktion& a : Einstellungen::FEST) {
        if (auto* k = dynamic_cast<const engine::InputEventKey*>(&event))
            if (std::find(a.tasten.begin(), a.tasten.end(), k->key) != a.tasten.end()) return &a;
        if (auto* b = dynamic_cast<const engine::InputEventControllerButton*>(&event))
            if (std::find(a.knoepfe.begin(), a.knoepfe.end(), b->button) != a.knoepfe.end())
                return &a;
    }
    return nullptr;
}

}  // namespace

// Each control passes its change on as soon as it is moved or switched; "Zurück" only leaves the
// page and has nothing to store.
void Menue::_einstellungen() {
    VBox& seite = _seite_wechseln("einstellungen");
    seite.set_separation(8);
    Button* stufe = _stufenwahl(seite, false);
    if (!_start) _notiz(seite, "Eine neue Stufe gilt ab dem nächsten Neubeginn.");

    Einstellungen& e = Einstellungen::get();
    auto& regler = menue::dazu<engine::GridContainer>(seite);
    regler.set_columns(2);
    regler.set_separation(24, 6);
    regler.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
    for (const auto& [text, bus] : LAUTSTAERKEN) {
        Label& name = menue::text(regler, text, Ui::titelschrift(), 24, Ui::TINTE);
        name.set_vertical_alignment(engine::VAlign::Center);
        auto& schieber = menue::dazu<engine::HSlider>(regler);
        schieber.set_custom_minimum_size({SCHIEBER_BREITE, 0});
        schieber.set_size_flags_vertical(SizeFlags::ShrinkCenter);
        schieber.set_range(0, 1);
        schieber.set_step(0.05);
        auto it = e.lautstaerke.find(bus);
        // A bus without a stored volume starts at 0.8. The value is set without a signal, and
        // before the handler is connected, so building the page does not write a volume back.
        schieber.set_value_no_signal(it != e.lautstaerke.end() ? it->second : 0.8);
        // The handler outlives this pass of the loop, so it carries its own copy of the key.
        std::string b(bus);
        schieber.value_changed.connect([&e, b](double v) { e.setze_lautstaerke(b, v); });
    }

    engine::App* app = engine::App::instance();
    // The state comes in through `set_pressed_no_signal`, so showing a switch does not run its
    // action; `f` is called only for later changes.
    auto schalter = [&](std::string text, bool an, std::function<void(bool)> f) {
        auto& s = menue::dazu<engine::Switch>(seite, std::move(text));
        s.set_custom_minimum_size({SCHALTER_BREITE, 0});
        s.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
        s.set_font_size(24);
        s.set_text_alignment(HAlign::Left);
        s.set_pressed_no_signal(an);
        s.toggled.connect(std::move(f));
    };
    schalter("Vorlesen", e.vorlesen, [&e](bool an) { e.setze("vorlesen", an); });
    schalter("Näher heran (für kleine Bildschirme)", e.nah, [&e](bool an) { e.setze("nah", an); });
    // The window's own state, so a change made in play with the full-screen key shows here.
    schalter("Vollbild", app && app->is_fullscreen(), [](bool an) {
        if (engine::App* a = engine::App::instance()) a->set_fullscreen(an);
    });

    _eintrag(seite, "Zurück", [this] { _haupt(); });
    _fokus(stufe);
}

// `fokus` is the name of a field: the action's name with "_taste" or "_knopf" after it. An empty
// or unknown name leaves `ziel` null, and the first field takes the focus.
void Menue::_steuerung(std::string fokus) {
    VBox& seite = _seite_wechseln("steuerung");
    seite.set_separation(8);
    _steuerung_hinweis = &_notiz(seite, std::string(STEUERUNG_HINWEIS));

    auto& tabelle = menue::dazu<engine::GridContainer>(seite);
    tabelle.set_columns(3);
    tabelle.set_separation(16, 4);
    tabelle.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
    // The empty first heading fills the cell above the action names. Without it "Tastatur" would
    // slip into the first of the three columns.
    for (const char* kopf : {"", "Tastatur", "Controller"}) {
        Label& zelle = menue::text(tabelle, kopf, Ui::titelschrift(), 22, Ui::HOLZ);
        zelle.set_horizontal_alignment(HAlign::Center);
    }
    Einstellungen& e = Einstellungen::get();
    Button* ziel = nullptr;
    Button* erstes = nullptr;
    for (const Aktion& a : Einstellungen::AKTIONEN) {
        Label& name =
            menue::text(tabelle, std::string(a.text), Ui::textschrift(), FELD_SCHRIFT, Ui::TINTE);
        name.set_vertical_alignment(engine::VAlign::Center);
        std::string aktion(a.name);
        for (Art art : {Art::Taste, Art::Knopf}) {
            bool taste = art == Art::Taste;
            Button& feld =
                menue::dazu<Button>(tabelle, taste ? e.tasten_text(aktion) : e.knopf_text(aktion));
            feld.set_name(aktion + (taste ? "_taste" : "_knopf"));
            feld.set_custom_minimum_size({FELD_BREITE, 0});
            feld.set_font_size(FELD_SCHRIFT);
            feld.pressed.connect([this, &feld, aktion, art] { _erfassen(feld, aktion, art); });
            if (!erstes) erstes = &feld;
            if (feld.name() == fokus) ziel = &feld;
        }
    }

    auto& reihe = menue::dazu<engine::HBox>(seite);
    reihe.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
    reihe.set_separation(20);
    Button& anfang = menue::dazu<Button>(reihe, "Wie am Anfang");
    anfang.set_font_size(26);
    // The fields read their binding texts only while the page is built, so the page is built again
    // to show the restored bindings.
    anfang.pressed.connect([this] {
        Einstellungen::get().standard_belegung();
        _steuerung();
    });
    Button& zurueck = menue::dazu<Button>(reihe, "Zurück");
    zurueck.set_font_size(26);
    zurueck.pressed.connect([this] { _haupt(); });
    _fokus(ziel ? ziel : erstes);
}

void Menue::_erfassen(Button& feld, std::string aktion, Art art) {
    // A second field pressed with the pointer takes over; the first one shows its binding again.
    if (Button* vorher = _wartendes_feld.get(); vorher && vorher != &feld)
        vorher->set_text(_feld_text);
    // The old text is remembered before the prompt replaces it. Pressing the field that is already
    // waiting skips this, as its text is then the prompt "drücken …", which would later be put
    // back as if it were the binding.
    if (!_wartendes_feld || _wartendes_feld.get() != &feld) _feld_text = feld.text();
    feld.set_text(art == Art::Taste ? "drücken …" : "Knopf drücken …");
    _wartendes_feld = &feld;
    _warte_auf = Warten{std::move(aktion), art};
    if (Label* hinweis = _steuerung_hinweis.get()) {
        hinweis->set_text(std::string(STEUERUNG_HINWEIS));
        hinweis->set_font_color(Ui::TINTE);
    }
}

void Menue::input(engine::InputEvent& event) {
    // Without a pending capture the event is left untouched and goes on to the interface as usual.
    if (ist_offen_ && _warte_auf) _erfassung(event);
}

// Only Escape, or a key or button of the kind waited for, ends a capture; every other press is
// swallowed, and what is no press (pointer, sticks, releases) passes on.
void Menue::_erfassung(engine::InputEvent& event) {
    auto* taste = dynamic_cast<engine::InputEventKey*>(&event);
    auto* knopf = dynamic_cast<engine::InputEventControllerButton*>(&event);
    if (!(taste && taste->pressed) && !(knopf && knopf->pressed)) return;
    // This stands before the checks below, so a press they reject does not reach the interface
    // either and cannot move the focus or press a button during a capture.
    event.set_handled();
    // A held key repeats as echoes. The key that pressed the field may still be down, and its echo
    // must not be taken for the new binding.
    if (taste && taste->echo) return;
    // Escape is tested before the kind, so it also ends a capture that waits for a controller
    // button. The rebuilt page shows the unchanged binding in place of the prompt.
    if (taste && taste->key == engine::Key::Escape) {
        _steuerung();
        return;
    }
    Art art = taste ? Art::Taste : Art::Knopf;
    if (art != _warte_auf->art || (taste && taste->key == engine::Key::Unknown)) return;
    // A refused press names the fixed action in the hint and returns with `_warte_auf` still set,
    // so the field goes on waiting and the next press is tried in the same way.
    if (const Aktion* fest = fest_belegt(event)) {
        Einstellungen& e = Einstellungen::get();
        std::string name = taste ? e.tasten_text(fest->name) : e.knopf_text(fest->name);
        std::string rest =
            taste ? "Nimm bitte eine andere Taste." : "Nimm bitte einen anderen Knopf.";
        if (Label* hinweis = _steuerung_hinweis.get()) {
            hinweis->set_text("„" + name + "“ gehört schon zu „" +
                              std::string(fest_name(fest->name)) + "“. " + rest);
            hinweis->set_font_color(Ui::AKZENT);
        }
        return;
    }
    std::string aktion = _warte_auf->aktion;
    Einstellungen::get().belege(aktion, event);
    // The name built here is the one `_steuerung` gives the same field on the new page, so the
    // focus returns to the field just bound.
    _steuerung(aktion + (taste ? "_taste" : "_knopf"));
}
