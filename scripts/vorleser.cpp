/*
 * Turns a role and a line of text into sound. The role picks a table entry, whose id goes into the
 * hashed file name and whose pitch goes into playback. A new line first silences the one before,
 * and a flag remembers whether synthesis was started here, so that stopping leaves the synthesis
 * alone otherwise.
 */
#include "scripts/vorleser.h"

#include <vector>

#include "engine/audio/audio_files.h"
#include "engine/core/scene_tree.h"
#include "engine/io/paths.h"
#include "engine/io/sha256.h"

// The voice ids name the espeak-ng German variants the recordings are to be made with, so
// that a line can be recorded again with the same voice and lands under the same name.
const std::map<std::string_view, Stimme, std::less<>> Vorleser::STIMMEN = {
    {"Erzählung", {"de+f1", 1.0}},       {"Silli", {"de+f1", 1.16}},
    {"Dora", {"de+f1", 0.94}},           {"Murmis Mama", {"de+f1", 0.98}},
    {"Wimsel", {"de+f4", 1.08}},         {"Wuschelchen", {"de+f4", 1.2}},
    {"Seepferdchen", {"de+f4", 1.17}},   {"Pips", {"de+m4", 1.09}},
    {"Windwichtel", {"de+m4", 1.18}},    {"Murmi", {"de+f5", 1.12}},
    {"Murmelkind", {"de+f5", 1.22}},     {"Krake", {"de+f5", 1.06}},
    {"Karla", {"de+f3", 0.95}},          {"Schwalbe", {"de+f3", 1.15}},
    {"Großmutter", {"de+f3", 0.9}},      {"Brasse", {"de+f3", 1.12}},
    {"Fenni", {"de+anika", 1.16}},       {"Elo", {"de+m2", 1.05}},
    {"Liora", {"de+belinda", 1.02}},     {"Giraffe", {"de+belinda", 1.09}},
    {"Nebelkobold", {"de+croak", 1.12}}, {"Nashorn", {"de+m7", 0.94}},
    {"Steinbock", {"de+grandpa", 1.0}},
};

Vorleser::Vorleser() : AudioPlayer("Vorleser") {
    set_bus("Master");
    std::vector<engine::Voice> stimmen = engine::Speech::voices("de");
    if (!stimmen.empty()) systemstimme_ = stimmen.front();
}

const Stimme& Vorleser::stimme(std::string_view rolle) {
    auto it = STIMMEN.find(rolle);
    // The fallback is used without a test, so "Erzählung" must stay in the table.
    return it != STIMMEN.end() ? it->second : STIMMEN.find("Erzählung")->second;
}

std::string Vorleser::pfad(std::string_view rolle, std::string_view text) {
    // The pitch is not part of the key, so it can be tuned without new recordings, while a changed
    // letter of the text leads to another file name.
    std::string schluessel = std::string(stimme(rolle).id) + "|" + std::string(text);
    return "assets/stimmen/" + engine::sha256_hex(schluessel).substr(0, 20) + ".mp3";
}

double Vorleser::lies(std::string_view rolle, std::string_view text) {
    beenden();
    const Stimme& s = stimme(rolle);
    std::string datei = pfad(rolle, text);
    if (engine::Paths::resource_exists(datei)) {
        // A file that exists but yields no stream falls through to the system voice.
        if (auto aufnahme = engine::load_mp3(engine::Paths::resource(datei))) {
            set_stream(std::move(aufnahme));
            set_pitch(s.pitch);
            play();
            // A higher pitch shortens the line: 6 s at 1.2 last 5 s.
            return length() / s.pitch;
        }
    }
    if (systemstimme_ && is_inside_tree())
        spricht_ = engine::Speech::of(*tree()).speak(text, systemstimme_->id);
    return 0.0;
}

void Vorleser::beenden() {
    stop();
    if (spricht_ && is_inside_tree()) engine::Speech::of(*tree()).stop();
    spricht_ = false;
}

void Vorleser::exit_tree() {
    // The synthesis is reached through the tree, so it is stopped before the base class leaves.
    beenden();
    AudioPlayer::exit_tree();
}
