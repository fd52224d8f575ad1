/*
 * Keeps the player's settings, reads them from a config file with checks, and passes them on to
 * the input map and the mixer. `tasten` and `knoepfe` hold only what was rebound; the defaults
 * stay in the action tables and the two are merged whenever bindings are applied. A change is
 * stored, applied where needed, saved and, except in `setze_lautstaerke`, announced through
 * `geaendert`. `enter_tree` must run first, because it decides whether the file may be used and
 * creates the buses that the volumes apply to.
 */
#include "scripts/einstellungen.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/io/paths.h"

using engine::ControllerAxis;
using engine::ControllerButton;
using engine::Key;

// The order inside each list matters: the first key and the first button are the ones a rebinding
// replaces and the ones the menu texts name. The same key may serve several actions, as Space does
// for "springen" and "weiter".
const std::array<Aktion, 9> Einstellungen::AKTIONEN = {{
    {"links",
     "Nach links",
     {Key::Left, Key::A},
     {ControllerButton::DpadLeft},
     StickRichtung{ControllerAxis::LeftX, -1}},
    {"rechts",
     "Nach rechts",
     {Key::Right, Key::D},
     {ControllerButton::DpadRight},
     StickRichtung{ControllerAxis::LeftX, 1}},
    {"springen",
     "Springen und gleiten",
     {Key::Space, Key::Up, Key::W},
     {ControllerButton::A, ControllerButton::DpadUp},
     std::nullopt},
    {"hoch",
     "Klettern hoch",
     {Key::Up, Key::W},
     {ControllerButton::DpadUp},
     StickRichtung{ControllerAxis::LeftY, -1}},
    {"runter",
     "Klettern runter",
     {Key::Down, Key::S},
     {ControllerButton::DpadDown},
     StickRichtung{ControllerAxis::LeftY, 1}},
    {"weiter",
     "Weiter im Gespräch",
     {Key::Space, Key::Return},
     {ControllerButton::A, ControllerButton::B},
     std::nullopt},
    {"vorlesen", "Vorlesen an und aus", {Key::V}, {ControllerButton::Y}, std::nullopt},
    {"zoom", "Näher heran", {Key::Z}, {ControllerButton::X}, std::nullopt},
    {"menue", "Menü", {Key::Escape, Key::P}, {ControllerButton::Start}, std::nullopt},
}};

// These are built straight from the table, so an entry for them in `tasten` or `knoepfe` has no
// effect on the input map.
const std::array<Aktion, 2> Einstellungen::FEST = {{
    {"neu", "", {Key::R}, {ControllerButton::Back}, std::nullopt},
    {"vollbild", "", {Key::F11}, {}, std::nullopt},
}};

namespace {

constexpr double TOTZONE = 0.4;

// The result points into the constant tables and so stays valid; an unknown name gives null.
const Aktion* finde_aktion(std::string_view name) {
    for (const Aktion& a : Einstellungen::AKTIONEN)
        if (a.name == name) return &a;
    for (const Aktion& a : Einstellungen::FEST)
        if (a.name == name) return &a;
    return nullptr;
}

bool ist_stufe(std::string_view s) {
    return std::any_of(Einstellungen::STUFEN.begin(), Einstellungen::STUFEN.end(),
                       [&](const Stufe& st) { return st.schluessel == s; });
}

// Anything that is not a difficulty plays as the easy one.
std::string gueltige_stufe(std::string_view s) {
    return ist_stufe(s) ? std::string(s) : std::string(Einstellungen::STUFEN[0].schluessel);
}

std::optional<double> gueltige_lautstaerke(double v) {
    // NaN fails every comparison and would pass through `std::clamp` unchanged, so it is refused
    // first. Other values are pulled into range: 1.7 becomes 1.0.
    if (std::isnan(v)) return std::nullopt;
    return std::clamp(v, 0.0, 1.0);
}

template <class Pruefung>
std::map<std::string, int, std::less<>> belegung_aus(const engine::ConfigValue* wert,
                                                     Pruefung gueltig) {
    std::map<std::string, int, std::less<>> out;
    const engine::ConfigValue::Table* tabelle = wert ? wert->as_table() : nullptr;
    if (!tabelle) return out;
    for (const auto& [aktion, code] : *tabelle) {
        std::optional<int64_t> n = code.as_int();
        // The range is checked on the 64-bit value before the cast, since a larger number would
        // otherwise turn into some other code. Action names are not checked here; an unknown one
        // is kept and saved but never applied, because `belegung_anwenden` walks only the tables.
        if (n && *n >= 0 && *n <= std::numeric_limits<int>::max() && gueltig(static_cast<int>(*n)))
            out.emplace(aktion, static_cast<int>(*n));
    }
    return out;
}

template <class Map>
engine::ConfigValue tabelle_aus(const Map& map) {
    engine::ConfigValue::Table t;
    for (const auto& [k, v] : map) t.emplace(k, v);
    return t;
}

// The defaults with the first one replaced by the rebound one (added when there is none).
template <class T, class Umwandlung>
std::vector<T> mit_erstem(std::vector<T> standard,
                          const std::map<std::string, int, std::less<>>& neu,
                          std::string_view aktion, Umwandlung aus_zahl) {
    // "springen" with Space, Up and W, rebound to Z, becomes Z, Up and W. A stored number that is
    // no valid code leaves the defaults as they are.
    auto it = neu.find(aktion);
    if (it == neu.end()) return standard;
    std::optional<T> erstes = aus_zahl(it->second);
    if (!erstes) return standard;
    if (standard.empty())
        standard.push_back(*erstes);
    else
        standard.front() = *erstes;
    return standard;
}

// Keys not listed here get the engine's own name in `tasten_text`.
constexpr std::pair<Key, std::string_view> TASTEN_NAMEN[] = {
    {Key::Left, "Pfeil links"},    {Key::Right, "Pfeil rechts"},
    {Key::Up, "Pfeil hoch"},       {Key::Down, "Pfeil runter"},
    {Key::Space, "Leertaste"},     {Key::Escape, "Esc"},
    {Key::Return, "Eingabe"},      {Key::LeftShift, "Umschalt"},
    {Key::RightShift, "Umschalt"}, {Key::LeftCtrl, "Strg"},
    {Key::RightCtrl, "Strg"},      {Key::LeftAlt, "Alt"},
    {Key::RightAlt, "Alt"},        {Key::Tab, "Tab"},
    {Key::Backspace, "Rücktaste"},
};

constexpr std::pair<ControllerButton, std::string_view> KNOPF_NAMEN[] = {
    {ControllerButton::A, "A"},
    {ControllerButton::B, "B"},
    {ControllerButton::X, "X"},
    {ControllerButton::Y, "Y"},
    {ControllerButton::Start, "Start"},
    {ControllerButton::Back, "Select"},
    {ControllerButton::LeftShoulder, "LB"},
    {ControllerButton::RightShoulder, "RB"},
    {ControllerButton::DpadUp, "Kreuz hoch"},
    {ControllerButton::DpadDown, "Kreuz runter"},
    {ControllerButton::DpadLeft, "Kreuz links"},
    {ControllerButton::DpadRight, "Kreuz rechts"},
    {ControllerButton::LeftStick, "Stick links drücken"},
    {ControllerButton::RightStick, "Stick rechts drücken"},
};

}  // namespace

Einstellungen* Einstellungen::instanz_ = nullptr;

Einstellungen::Einstellungen()
    : Node("Einstellungen"), datei_(engine::Paths::user_file("einstellungen.cfg")), vorige_(instanz_) {
    // A second one (a test's "next run") stands in until it goes.
    instanz_ = this;
}

Einstellungen::~Einstellungen() {
    // The previous instance comes back only if this one is still the current one.
    if (instanz_ == this) instanz_ = vorige_;
}

Einstellungen& Einstellungen::get() {
    assert(instanz_ && "Einstellungen is an autoload and lives for the whole run");
    return *instanz_;
}

void Einstellungen::enter_tree() {
    // Test runs never touch the player's files.
    speichern_ = !tree()->has_user_arg("--autotest") && !tree()->has_user_arg("--touchtest");
    if (speichern_) lesen();
    // The command line comes after the file and therefore wins. The value is not saved here, but
    // the next `speichern` writes it along with everything else.
    if (auto s = tree()->user_arg_value("--stufe=")) stufe = gueltige_stufe(*s);
    engine::Mixer& mixer = engine::Mixer::of(*tree());
    // The buses have to exist before `lautstaerke_anwenden` below, which skips names the mixer
    // does not know.
    mixer.add_bus("Musik", "Master");
    mixer.add_bus("Geraeusche", "Master");
    belegung_anwenden();
    lautstaerke_anwenden();
}

// A missing file changes nothing; of a damaged one every entry that is readable and sensible
// counts, the others keep their defaults.
void Einstellungen::lesen() {
    if (datei_.load() == engine::ConfigFile::LoadResult::missing) return;
    if (auto s = datei_.get_string("spiel", "stufe")) stufe = gueltige_stufe(*s);
    if (auto v = datei_.get_bool("spiel", "vorlesen")) vorlesen = *v;
    if (auto v = datei_.get_bool("spiel", "nah")) nah = *v;
    // Entries are merged one by one, so a bus that is absent or unreadable in the file keeps the
    // volume it had. The key and button tables below are replaced as a whole instead.
    if (const engine::ConfigValue* l = datei_.get("ton", "lautstaerke"); l && l->as_table())
        for (const auto& [bus, wert] : *l->as_table()) {
            std::optional<double> v = wert.as_float();
            if (v) v = gueltige_lautstaerke(*v);
            if (v) lautstaerke[bus] = *v;
        }
    tasten = belegung_aus(datei_.get("steuerung", "tasten"),
                          [](int n) { return engine::key_from_code(n).has_value(); });
    knoepfe = belegung_aus(datei_.get("steuerung", "knoepfe"),
                           [](int n) { return engine::button_from_code(n).has_value(); });
}

// Writes all settings each time, not just the changed one.
void Einstellungen::speichern() {
    if (!speichern_) return;
    datei_.set("spiel", "stufe", stufe);
    datei_.set("spiel", "vorlesen", vorlesen);
    datei_.set("spiel", "nah", nah);
    datei_.set("ton", "lautstaerke", tabelle_aus(lautstaerke));
    datei_.set("steuerung", "tasten", tabelle_aus(tasten));
    datei_.set("steuerung", "knoepfe", tabelle_aus(knoepfe));
    (void)datei_.save();  // a failure is reported by the file itself
}

void Einstellungen::setze(std::string_view name, bool wert) {
    if (name == "vorlesen")
        vorlesen = wert;
    else if (name == "nah")
        nah = wert;
    else {
        // An unknown name ends here, with nothing saved and no signal sent.
        engine::log_error("einstellungen", "no yes/no setting " + std::string(name));
        return;
    }
    speichern();
    geaendert.emit();
}

void Einstellungen::setze(std::string_view name, std::string_view wert) {
    if (name != "stufe") {
        engine::log_error("einstellungen", "no text setting " + std::string(name));
        return;
    }
    stufe = gueltige_stufe(wert);
    speichern();
    geaendert.emit();
}

void Einstellungen::setze(std::string_view name,
                          const std::map<std::string, double, std::less<>>& wert) {
    if (name != "lautstaerke") {
        engine::log_error("einstellungen", "no volume setting " + std::string(name));
        return;
    }
    // The table is emptied before `wert` is read, so callers must not pass `lautstaerke` itself.
    // Buses missing from `wert` lose their entry, and NaN values are dropped.
    lautstaerke.clear();
    for (const auto& [bus, v] : wert)
        if (auto g = gueltige_lautstaerke(v)) lautstaerke[bus] = *g;
    lautstaerke_anwenden();
    speichern();
    geaendert.emit();
}

void Einstellungen::setze_lautstaerke(std::string_view bus, double wert) {
    std::optional<double> v = gueltige_lautstaerke(wert);
    // NaN changes nothing and is not saved. This setter does not emit `geaendert`, so listeners
    // are not told of the new volume.
    if (!v) return;
    lautstaerke.insert_or_assign(std::string(bus), *v);
    lautstaerke_anwenden();
    speichern();
}

// The kind of event picks the table, so rebinding a key leaves the button alone and the other way
// round. Stick movements and other events are ignored.
void Einstellungen::belege(std::string_view aktion, const engine::InputEvent& ereignis) {
    if (auto* key = dynamic_cast<const engine::InputEventKey*>(&ereignis)) {
        // Bindings are physical keys. A key the platform knows only by its layout code has no
        // position to bind, so it is refused rather than bound to some other key.
        if (key->key == Key::Unknown) {
            engine::log_error("einstellungen", "this key cannot be bound: it has no key position");
            return;
        }
        tasten.insert_or_assign(std::string(aktion), static_cast<int>(key->key));
    } else if (auto* button = dynamic_cast<const engine::InputEventControllerButton*>(&ereignis)) {
        knoepfe.insert_or_assign(std::string(aktion), static_cast<int>(button->button));
    } else {
        return;
    }
    // Applied before the signal, so listeners already find the new binding in the input map.
    belegung_anwenden();
    speichern();
    geaendert.emit();
}

void Einstellungen::standard_belegung() {
    // Empty tables mean the defaults, because `mit_erstem` then returns each list unchanged.
    tasten.clear();
    knoepfe.clear();
    belegung_anwenden();
    speichern();
    geaendert.emit();
}

int Einstellungen::taste(std::string_view aktion) const {
    // The rebound key comes first, then the first default; 0 stands for no key.
    if (auto it = tasten.find(aktion); it != tasten.end()) return it->second;
    const Aktion* a = finde_aktion(aktion);
    return a && !a->tasten.empty() ? static_cast<int>(a->tasten.front()) : 0;
}

int Einstellungen::knopf(std::string_view aktion) const {
    if (auto it = knoepfe.find(aktion); it != knoepfe.end()) return it->second;
    const Aktion* a = finde_aktion(aktion);
    // "No button" is -1 here and not 0, because `knopf_text` treats every number from 0 up as a
    // button.
    return a && !a->knoepfe.empty() ? static_cast<int>(a->knoepfe.front()) : -1;
}

std::string Einstellungen::tasten_text(std::string_view aktion) const {
    std::optional<Key> key = engine::key_from_code(taste(aktion));
    if (!key) return "";
    // The German names take precedence. Left and right Shift, Ctrl and Alt share one name each, so
    // the text does not tell the sides apart.
    for (const auto& [k, name] : TASTEN_NAMEN)
        if (k == *key) return std::string(name);
    return engine::key_name(*key);
}

std::string Einstellungen::knopf_text(std::string_view aktion) const {
    int n = knopf(aktion);
    if (n < 0) return "–";
    for (const auto& [b, name] : KNOPF_NAMEN)
        if (static_cast<int>(b) == n) return std::string(name);
    // A button without a name still gets a text, for example "Knopf 17" for code 17.
    return "Knopf " + std::to_string(n);
}

void Einstellungen::belegung_anwenden() {
    for (const Aktion& a : AKTIONEN)
        aktion_bauen(a, mit_erstem(a.tasten, tasten, a.name, engine::key_from_code),
                     mit_erstem(a.knoepfe, knoepfe, a.name, engine::button_from_code));
    for (const Aktion& a : FEST) aktion_bauen(a, a.tasten, a.knoepfe);

    engine::InputMap& map = engine::Input::of(*this).map();
    const std::pair<const char*, engine::Binding> stick[] = {
        {"ui_left", engine::Binding::axis(ControllerAxis::LeftX, -1)},
        {"ui_right", engine::Binding::axis(ControllerAxis::LeftX, 1)},
        {"ui_up", engine::Binding::axis(ControllerAxis::LeftY, -1)},
        {"ui_down", engine::Binding::axis(ControllerAxis::LeftY, 1)},
    };
    // The ui actions are not cleared like the others, and this runs again at every rebinding;
    // without the second test the same stick direction would be added each time.
    for (const auto& [name, binding] : stick)
        if (map.has_action(name) && !map.action_has_event(name, binding))
            map.action_add_event(name, binding);
}

void Einstellungen::aktion_bauen(const Aktion& aktion, std::vector<Key> keys,
                                 std::vector<ControllerButton> buttons) {
    engine::InputMap& map = engine::Input::of(*this).map();
    std::string name(aktion.name);
    // Old events go first, or the replaced key would still trigger the action. The dead zone is
    // given only when the action is created.
    if (map.has_action(name))
        map.action_erase_events(name);
    else
        map.add_action(name, TOTZONE);
    for (Key k : keys) map.action_add_key(name, k);
    for (ControllerButton b : buttons) map.action_add_button(name, b);
    // The stick direction comes from the table each time, so it survives any rebinding.
    if (aktion.stick) map.action_add_axis(name, aktion.stick->achse, aktion.stick->richtung);
}

void Einstellungen::lautstaerke_anwenden() {
    engine::Mixer& mixer = engine::Mixer::of(*tree());
    for (const auto& [bus, v] : lautstaerke) {
        int index = mixer.bus_index(bus);
        if (index < 0) continue;
        // Converts a linear volume to decibels: 1.0 gives 0 dB, 0.5 about -6 dB. The lower limit
        // keeps 0 from becoming minus infinity and yields -80 dB.
        mixer.set_bus_volume_db(index, 20.0 * std::log10(std::max(v, 0.0001)));
        // Up to 0.001, which is -60 dB, the bus is muted outright, so a slider at zero is silent
        // and not merely very quiet.
        mixer.set_bus_mute(index, v <= 0.001);
    }
}
