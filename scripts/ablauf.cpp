/*
 * Keeps the order of the journey's stations, moves the game between them and stores the progress.
 * Every station entered through gehe_zu takes the same path: it updates the fields in memory,
 * writes them out and then asks the tree for the scene. Progress is read once, in ready, and from
 * then on the fields in memory are the truth that each write copies to the config file. Runs that
 * must not save skip both reading and writing, so they start from the default values. The same
 * object also serves the diary export started from the command line.
 */
#include "scripts/ablauf.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/io/paths.h"
#include "scripts/tagebuch_pdf.h"

namespace {

// Looked up by the last part of a scene path. The level titles start with two digits and a space,
// and tagebuch cuts exactly those three characters off, so a new level title needs the same
// prefix.
constexpr std::pair<std::string_view, std::string_view> NAMEN[] = {
    {"level01", "01 Das leere Nest"},   {"level02", "02 Alle packen an"},
    {"level03", "03 Die Bergwiese"},    {"murmis_tunnel", "04 Murmis Tunnel"},
    {"level05", "05 Der Pass"},         {"level06", "06 Die Felsenküste"},
    {"level07", "07 Die Seegraswiese"}, {"level08", "08 Nacht am Strand"},
    {"level09", "09 Die Dünen"},        {"level10", "10 Die kalte Nacht"},
    {"level11", "11 Die Oase"},         {"level12", "12 Das weite Gras"},
    {"level13", "13 Elos Wasserloch"},  {"level14", "14 Das Schilf"},
    {"level15", "15 Der Weg zurück"},   {"level16", "16 Der Sturm"},
    {"level17", "17 Nach dem Sturm"},   {"level18", "18 Murmis Alm"},
    {"level19", "19 Die Lehmpfütze"},   {"abspann", "Abspann"},
};

// Page and seed numbers are rows of a level's tables; anything beyond this is a damaged entry.
constexpr int MAX_NUMMER = 999;

// Takes the full 64-bit value so that the range is checked before the callers narrow it to int.
bool gueltige_nummer(int64_t n) {
    return n >= 0 && n <= MAX_NUMMER;
}
// -1 is valid here because it is the stored form of "no station".
bool gueltige_station(int64_t n) {
    return n >= -1 && n < Ablauf::ANZAHL_STATIONEN;
}

// Returns -1 for an unknown key. Level rows have an empty key, so only story keys give a useful
// answer.
int station_mit_schluessel(std::string_view schluessel) {
    for (int i = 0; i < Ablauf::ANZAHL_STATIONEN; ++i)
        if (Ablauf::STATIONEN[i].schluessel == schluessel) return i;
    return -1;
}

// Reads the seed table leniently: a missing or mistyped value gives an empty map, and a bad entry
// is dropped without losing its neighbours. A list of 3, 3, 1000, 5 becomes 3, 5, with the order
// of finding kept.
std::map<std::string, std::vector<int>> samen_aus(const engine::ConfigValue* wert) {
    std::map<std::string, std::vector<int>> out;
    const engine::ConfigValue::Table* levels = wert ? wert->as_table() : nullptr;
    if (!levels) return out;
    for (const auto& [level, liste] : *levels) {
        const engine::ConfigValue::Array* nummern = liste.as_array();
        if (level.empty() || !nummern) continue;
        std::vector<int>& samen = out[level];
        for (const engine::ConfigValue& n : *nummern) {
            std::optional<int64_t> nummer = n.as_int();
            if (nummer && gueltige_nummer(*nummer) &&
                std::find(samen.begin(), samen.end(), *nummer) == samen.end())
                samen.push_back(static_cast<int>(*nummer));
        }
        // A level whose numbers were all dropped leaves no empty entry behind.
        if (samen.empty()) out.erase(level);
    }
    return out;
}

// Follows the same lenient rule for pages. The level's entry is created only by its first valid
// page, so nothing has to be removed afterwards.
std::map<std::string, std::map<int, std::string>> seiten_aus(const engine::ConfigValue* wert) {
    std::map<std::string, std::map<int, std::string>> out;
    const engine::ConfigValue::Table* levels = wert ? wert->as_table() : nullptr;
    if (!levels) return out;
    for (const auto& [level, seiten] : *levels) {
        if (level.empty()) continue;
        for (const auto& [nummer, text] : seiten.int_entries())
            if (gueltige_nummer(nummer) && text->as_string())
                out[level][static_cast<int>(nummer)] = *text->as_string();
    }
    return out;
}

}  // namespace

Ablauf* Ablauf::instanz_ = nullptr;

// Registers itself as the single instance on construction, so get works before ready has run. The
// saved values, however, are there only after ready.
Ablauf::Ablauf() : Node("Ablauf"), datei_(engine::Paths::user_file("spielstand.cfg")) {
    assert(!instanz_ && "only one Ablauf");
    instanz_ = this;
    // The diary export runs while the first scene's start menu pauses the tree.
    set_process_mode(engine::ProcessMode::Always);
}

// The pointer is cleared only by the object it refers to.
Ablauf::~Ablauf() {
    if (instanz_ == this) instanz_ = nullptr;
}

Ablauf& Ablauf::get() {
    assert(instanz_ && "Ablauf is an autoload and lives for the whole run");
    return *instanz_;
}

// The order matters: whether this run may save is decided before lesen, and the export starts last
// because it needs the pages that lesen brings in.
void Ablauf::ready() {
    std::optional<std::string> pdf = tree()->user_arg_value("--tagebuch-pdf=");
    if (auto g = tree()->user_arg_value("--geschichte=")) geschichte = *g;
    // Test runs never touch the player's files.
    speichern_ = !tree()->has_user_arg("--autotest") && !tree()->has_user_arg("--touchtest");
    if (speichern_) lesen();
    if (pdf) tagebuch_export(*pdf);
}

// Each value is checked on its own, so a damaged one falls back without affecting the others.
void Ablauf::lesen() {
    datei_.load();
    samen_gefunden = samen_aus(datei_.get("sammeln", "samen"));
    seiten_gefunden = seiten_aus(datei_.get("sammeln", "seiten"));
    std::optional<int64_t> station = datei_.get_int("spiel", "station");
    gespeicherte_station = station && gueltige_station(*station) ? static_cast<int>(*station) : -1;
    std::optional<int64_t> hoechste = datei_.get_int("spiel", "hoechste");
    // Without a valid highest station the saved one is taken, since it has certainly been entered.
    hoechste_station = hoechste && gueltige_station(*hoechste) ? static_cast<int>(*hoechste)
                                                               : gespeicherte_station;
}

// What is in memory counts: every write puts all four keys into the file at once.
void Ablauf::schreiben() {
    if (!speichern_) return;
    engine::ConfigValue::Table samen;
    for (const auto& [level, nummern] : samen_gefunden)
        samen.emplace(level, engine::ConfigValue::array_of(nummern));
    engine::ConfigValue::Table seiten_tabelle;
    for (const auto& [level, texte] : seiten_gefunden)
        seiten_tabelle.emplace(level, engine::ConfigValue::int_keyed(texte));
    datei_.set("sammeln", "samen", std::move(samen));
    datei_.set("sammeln", "seiten", std::move(seiten_tabelle));
    datei_.set("spiel", "station", gespeicherte_station);
    datei_.set("spiel", "hoechste", hoechste_station);
    (void)datei_.save();  // a failure is reported by the file itself
}

int Ablauf::samen() const {
    int n = 0;
    for (const auto& [level, nummern] : samen_gefunden) n += static_cast<int>(nummern.size());
    return n;
}

bool Ablauf::samen_hat(const std::string& level, int nummer) const {
    auto it = samen_gefunden.find(level);
    return it != samen_gefunden.end() &&
           std::find(it->second.begin(), it->second.end(), nummer) != it->second.end();
}

void Ablauf::samen_dazu(const std::string& level, int nummer) {
    if (samen_hat(level, nummer)) return;
    samen_gefunden[level].push_back(nummer);
    schreiben();
}

// emplace keeps an existing page, so the first text stored for a number stays, and finding the
// page again writes nothing.
void Ablauf::seite_dazu(const std::string& level, int nummer, const std::string& text) {
    if (!seiten_gefunden[level].emplace(nummer, text).second) return;
    schreiben();
}

int Ablauf::seiten() const {
    int n = 0;
    for (const auto& [level, seiten] : seiten_gefunden) n += static_cast<int>(seiten.size());
    return n;
}

// Walks the station table rather than the map, because the map is sorted by path and would not
// give the order of the journey.
std::vector<TagebuchEintrag> Ablauf::tagebuch() const {
    std::vector<TagebuchEintrag> out;
    for (int i = 0; i < ANZAHL_STATIONEN; ++i) {
        // Story rows share one scene path, so pages filed under it would be listed once per row.
        if (!STATIONEN[i].schluessel.empty()) continue;
        auto it = seiten_gefunden.find(std::string(STATIONEN[i].szene));
        if (it == seiten_gefunden.end() || it->second.empty()) continue;
        std::string name = stationsname(i);
        // Cuts the number off the title: "05 Der Pass" becomes "Der Pass". The min keeps substr
        // from throwing on a name shorter than three characters.
        TagebuchEintrag eintrag{name.substr(std::min<size_t>(3, name.size())), {}};
        for (const auto& [nummer, text] : it->second) eintrag.texte.push_back(text);
        out.push_back(std::move(eintrag));
    }
    return out;
}

// Station 0 does not count as a saved game, since continuing there is the same as starting anew.
bool Ablauf::hat_spielstand() const {
    return gespeicherte_station > 0 && gespeicherte_station < ANZAHL_STATIONEN;
}

void Ablauf::spielstand_laden() {
    if (hat_spielstand()) gehe_zu(gespeicherte_station);
}

// "seq09" is row 38, so the game counts as finished once that row or the credits in row 39 have
// been entered. The key must stay in the table: a lookup result of -1 would make this true for
// every player.
bool Ablauf::spiel_geschafft() const {
    return hoechste_station >= station_mit_schluessel("seq09");
}

void Ablauf::von_vorn() {
    gespeicherte_station = -1;
    schreiben();
}

bool Ablauf::entwickler() {
#ifdef WIMSEL_ENTWICKLER
    return true;
#else
    return false;
#endif
}

// The key decides the form: "seq12" gives "Geschichte 12", while "scenes/level05" is cut to
// "level05" and looked up in NAMEN. A scene without a title there is shown by its bare file name.
std::string Ablauf::stationsname(int index) {
    if (index < 0 || index >= ANZAHL_STATIONEN) return "";
    const Station& s = STATIONEN[index];
    if (!s.schluessel.empty()) {
        std::string_view nummer = s.schluessel;
        if (nummer.starts_with("seq")) nummer.remove_prefix(3);
        return "Geschichte " + std::string(nummer);
    }
    std::string_view basis = s.szene.substr(s.szene.rfind('/') + 1);
    for (const auto& [name, titel] : NAMEN)
        if (name == basis) return std::string(titel);
    return std::string(basis);
}

void Ablauf::weiter() {
    int naechste = _aktuelle_station() + 1;
    if (naechste >= ANZAHL_STATIONEN)
        tree()->reload_scene();
    else
        gehe_zu(naechste);
}

// The story key and the saved values are set before the scene change, so the new scene finds them
// up to date. For a level the story key becomes empty.
void Ablauf::gehe_zu(int index) {
    if (index < 0 || index >= ANZAHL_STATIONEN) {
        engine::log_error("ablauf", "no station " + std::to_string(index));
        return;
    }
    const Station& s = STATIONEN[index];
    aktuell_ = index;
    geschichte = std::string(s.schluessel);
    gespeicherte_station = index;
    hoechste_station = std::max(hoechste_station, index);
    schreiben();
    tree()->change_scene(std::string(s.szene));
}

// Until gehe_zu has run, the station is derived from the running scene. The path alone is not
// enough for the story scene, so its key must match too: with "seq02" the result is 3. A scene
// outside the table counts as station 0.
int Ablauf::_aktuelle_station() const {
    if (aktuell_ >= 0) return aktuell_;
    const std::string& szene = tree()->current_scene_path();
    for (int i = 0; i < ANZAHL_STATIONEN; ++i)
        if (STATIONEN[i].szene == szene &&
            (STATIONEN[i].schluessel.empty() || STATIONEN[i].schluessel == geschichte))
            return i;
    return 0;
}

// Leaves aktuell_ at -1, so a story key given on the command line still decides which station
// weiter counts from. The max keeps progress from an earlier run.
void Ablauf::spiel_starten() {
    if (!hat_spielstand()) {
        gespeicherte_station = 0;
        hoechste_station = std::max(hoechste_station, 0);
        schreiben();
    }
    tree()->change_scene_now(std::string(STATIONEN[0].szene));
}

// The file name is taken by value because the coroutine outlives the local string in ready. The
// run ends with the export, with exit code 0 on success and 1 on failure.
engine::Task<> Ablauf::tagebuch_export(std::string datei) {
    std::string bilder = tree()->user_arg_value("--tagebuch-seiten=").value_or("");
    bool ok = co_await tagebuch_erstellen(datei, bilder);
    std::printf("TAGEBUCH-PDF %s %s\n", ok ? "ok" : "FEHLER", datei.c_str());
    std::fflush(stdout);
    tree()->quit(ok ? 0 : 1);
}

engine::Task<bool> Ablauf::tagebuch_erstellen(std::string datei, std::string bilder) {
    co_return co_await TagebuchPdf::erstellen(*tree(), datei, bilder);
}
