#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/task.h"
#include "engine/io/config_file.h"

/// One station of the journey: its scene and, for a story sequence, the sequence's key.
struct Station {
    std::string_view szene;
    std::string_view schluessel;
};

/// A level's part of the travel diary: its title and its page texts in page order.
struct TagebuchEintrag {
    std::string titel;
    std::vector<std::string> texte;

    bool operator==(const TagebuchEintrag&) const = default;
};

/// The order of the journey's forty stations, entering them, and the saved game with the pages
/// and seeds found. One object lives for the whole run as an autoload; game code reaches it with
/// `Ablauf::get()`.
class Ablauf : public engine::Node {
  public:
    static constexpr int ANZAHL_STATIONEN = 40;
    static constexpr std::array<Station, ANZAHL_STATIONEN> STATIONEN = {{
        {"scenes/geschichte", "seq01"}, {"scenes/level01", ""},
        {"scenes/level02", ""},         {"scenes/geschichte", "seq02"},
        {"scenes/level03", ""},         {"scenes/geschichte", "seq12"},
        {"scenes/murmis_tunnel", ""},   {"scenes/level05", ""},
        {"scenes/geschichte", "seq03"}, {"scenes/level06", ""},
        {"scenes/geschichte", "seq13"}, {"scenes/level07", ""},
        {"scenes/geschichte", "seq14"}, {"scenes/level08", ""},
        {"scenes/geschichte", "seq04"}, {"scenes/level09", ""},
        {"scenes/geschichte", "seq15"}, {"scenes/level10", ""},
        {"scenes/geschichte", "seq16"}, {"scenes/level11", ""},
        {"scenes/geschichte", "seq05"}, {"scenes/geschichte", "seq17"},
        {"scenes/level12", ""},         {"scenes/geschichte", "seq18"},
        {"scenes/level13", ""},         {"scenes/geschichte", "seq19"},
        {"scenes/level14", ""},         {"scenes/geschichte", "seq06"},
        {"scenes/level15", ""},         {"scenes/geschichte", "seq07"},
        {"scenes/level16", ""},         {"scenes/geschichte", "seq08"},
        {"scenes/level17", ""},         {"scenes/geschichte", "seq10"},
        {"scenes/level18", ""},         {"scenes/geschichte", "seq11"},
        {"scenes/geschichte", "seq20"}, {"scenes/level19", ""},
        {"scenes/geschichte", "seq09"}, {"scenes/abspann", ""},
    }};

    Ablauf();
    ~Ablauf() override;
    /// The live object; only valid while it exists (asserted).
    static Ablauf& get();

    /// The story key the story scene shows.
    std::string geschichte = "seq01";
    /// Level key (its scene path) to seed numbers, in the order found.
    std::map<std::string, std::vector<int>> samen_gefunden;
    /// Level key to page number to page text.
    std::map<std::string, std::map<int, std::string>> seiten_gefunden;
    /// The station entered last, saved; -1 for none.
    int gespeicherte_station = -1;
    /// The highest station ever entered; -1 for none.
    int hoechste_station = -1;

    int samen() const;
    bool samen_hat(const std::string& level, int nummer) const;
    void samen_dazu(const std::string& level, int nummer);
    void seite_dazu(const std::string& level, int nummer, const std::string& text);
    int seiten() const;
    /// Per level in station order that has pages: its title and its page texts by page number.
    std::vector<TagebuchEintrag> tagebuch() const;

    bool hat_spielstand() const;
    void spielstand_laden();
    bool spiel_geschafft() const;
    /// Forgets the saved station; the highest station, pages and seeds stay.
    void von_vorn();
    /// Whether this is a developer build.
    static bool entwickler();
    /// "Geschichte 12" for a story row, "05 Der Pass" for a level; "" outside the table.
    static std::string stationsname(int index);

    /// Enters the next station; after the last one the running scene is built again.
    void weiter();
    /// Enters a station: saves it and changes to its scene. An index outside the table is
    /// ignored.
    void gehe_zu(int index);
    /// The station entered in this run, else the station of the running scene, else 0.
    int _aktuelle_station() const;

    /// Starts the run at station 0's scene. A saved station is kept so that the start menu can
    /// offer to continue there; without one, station 0 is saved like any station entered.
    void spiel_starten();

  protected:
    void ready() override;

  private:
    void lesen();
    void schreiben();
    engine::Task<> tagebuch_export(std::string datei);
    engine::Task<bool> tagebuch_erstellen(std::string datei, std::string bilder);

    engine::ConfigFile datei_;
    int aktuell_ = -1;
    bool speichern_ = false;
    static Ablauf* instanz_;
};
