/*
 * Checks Ablauf, which leads through a table of stations and keeps the reached station, the pages
 * and the seeds in a saved file. The fixture clears that file and fills the tree's registry with
 * bare scenes. Ablauf takes in the arguments and the file when it is added to a tree, so a test
 * has to prepare both beforehand. After gehe_zu or weiter a frame is run before the tests look at
 * the tree's current scene. A second tree plays the next run of the game and sees only what the
 * first one saved.
 */
#include "scripts/ablauf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "scenes/registry.h"

namespace fs = std::filesystem;

namespace {

// Counts how often the credits scene is built, to see it built again.
int abspann_gebaut = 0;

class AblaufTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // remove_all accepts a missing path and also clears a directory, which one test puts in
        // the file's place.
        fs::remove_all(datei());
        // The flow is tested on bare scenes: every station path builds an empty node.
        for (const Station& s : Ablauf::STATIONEN)
            tree.registry().add(std::string(s.szene), [] { return std::make_unique<engine::Node>(); });
        // The credits are a station too, so this comes after the loop: the counting builder has to
        // take the place of the bare one.
        tree.registry().add("scenes/abspann", [] {
            ++abspann_gebaut;
            return std::make_unique<engine::Node>("Abspann");
        });
        // Can be built, but is not in the station table; it stands for a scene the flow does not
        // know.
        tree.registry().add("scenes/keine_station",
                            [] { return std::make_unique<engine::Node>(); });
    }
    static fs::path datei() { return engine::Paths::user_file("spielstand.cfg"); }
    static void schreibe(std::string_view text) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(engine::write_file_atomic(datei(), text));
    }
    // A missing file gives a marker text, so a failing check shows what was wrong instead of
    // ending in an exception.
    static std::string gespeichert() {
        return engine::read_file(datei()).value_or("<keine Datei>");
    }

    // The arguments go in first, because --autotest already decides whether the file is read when
    // the node is added. The tree owns the node, so the reference is not to be used after
    // remove_child.
    Ablauf& starte(std::vector<std::string> args = {}) {
        tree.set_user_args(std::move(args));
        return *tree.add_autoload(std::make_unique<Ablauf>());
    }
    void bild() { tree.frame(engine::SceneTree::kPhysicsDelta); }

    engine::SceneTree tree;
};

}  // namespace

TEST_F(AblaufTest, StationNames) {
    // The table runs from 0 to 39; -1 and 40 lie just outside it and give an empty name.
    const std::pair<int, const char*> cases[] = {
        {0, "Geschichte 01"},
        {1, "01 Das leere Nest"},
        {5, "Geschichte 12"},
        {6, "04 Murmis Tunnel"},
        {9, "06 Die Felsenküste"},
        {37, "19 Die Lehmpfütze"},
        {38, "Geschichte 09"},
        {39, "Abspann"},
        {-1, ""},
        {40, ""},
    };
    for (auto [index, name] : cases) EXPECT_EQ(Ablauf::stationsname(index), name) << index;
    // The bare scenes of the fixture would hide a wrong path, so the table is also held against
    // the registry the game fills.
    engine::SceneRegistry spiel;
    register_scenes(spiel);
    for (const Station& s : Ablauf::STATIONEN)
        EXPECT_TRUE(spiel.has(std::string(s.szene))) << s.szene;
}

TEST_F(AblaufTest, CurrentStationAndWhatComesNext) {
    // A row starts a scene by its path, enters a station by its index, or does neither. aktuell is
    // expected before weiter, danach after it.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* szene;  // the running scene, or null
        int betreten;       // the station entered with gehe_zu, or -1
        int aktuell;
        int danach;  // -1: the credits are built again
    };
    // Stories share the path scenes/geschichte, so the path alone does not tell which one runs:
    // without an argument it counts as station 0, with seq05 as station 20. A scene outside the
    // table, or none, also counts as station 0, so weiter leads to 1.
    const Case cases[] = {
        {"first story", {}, "scenes/geschichte", -1, 0, 1},
        {"story chosen on the command line",
         {"--geschichte=seq05"},
         "scenes/geschichte",
         -1,
         20,
         21},
        {"a level started by its path", {}, "scenes/level05", -1, 7, 8},
        {"a scene that is no station", {}, "scenes/keine_station", -1, 0, 1},
        {"no scene at all", {}, nullptr, -1, 0, 1},
        {"a story entered by the flow", {}, nullptr, 12, 12, 13},
        {"the last story", {}, nullptr, 38, 38, 39},
        {"the credits", {}, nullptr, 39, 39, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneTree fresh;
        // The tree is new for each case, so no scene carries over, and it borrows the filled
        // registry. The swap at the end of the pass must give it back, or the next case would get
        // an empty one.
        std::swap(fresh.registry(), tree.registry());
        fresh.set_user_args(c.args);
        Ablauf& a = *fresh.add_autoload(std::make_unique<Ablauf>());
        if (c.szene) fresh.change_scene_now(c.szene);
        if (c.betreten >= 0) {
            a.gehe_zu(c.betreten);
            fresh.frame(engine::SceneTree::kPhysicsDelta);
        }
        EXPECT_EQ(a._aktuelle_station(), c.aktuell);

        // The counter runs on across cases and tests, and the credits row has already built the
        // scene once on entering it. Only the difference counts.
        int gebaut = abspann_gebaut;
        a.weiter();
        fresh.frame(engine::SceneTree::kPhysicsDelta);
        // After the credits come the credits: path and station are the same before and after, so
        // only the counter shows that the scene was replaced.
        if (c.danach < 0) {
            EXPECT_EQ(fresh.current_scene_path(), "scenes/abspann");
            EXPECT_EQ(abspann_gebaut, gebaut + 1) << "built again";
            EXPECT_EQ(a._aktuelle_station(), 39);
        } else {
            const Station& s = Ablauf::STATIONEN[c.danach];
            EXPECT_EQ(a._aktuelle_station(), c.danach);
            EXPECT_EQ(fresh.current_scene_path(), s.szene);
            // Entering a station also sets the story key and the saved station; these have to move
            // together with the scene.
            EXPECT_EQ(a.geschichte, s.schluessel);
            EXPECT_EQ(a.gespeicherte_station, c.danach);
        }
        std::swap(fresh.registry(), tree.registry());
        // weiter has saved a station, which the next case would otherwise load.
        fs::remove_all(datei());
    }
}

TEST_F(AblaufTest, EnteringStationsSavesTheGame) {
    Ablauf& a = starte();
    EXPECT_FALSE(a.hat_spielstand());
    EXPECT_FALSE(a.spiel_geschafft());
    EXPECT_EQ(a.samen(), 0);
    EXPECT_FALSE(fs::exists(datei())) << "nothing is written at start";

    a.gehe_zu(9);
    // Going back from 9 to 4 moves the saved station but leaves the highest one at 9.
    a.gehe_zu(4);
    EXPECT_EQ(a.gespeicherte_station, 4);
    EXPECT_EQ(a.hoechste_station, 9);
    EXPECT_TRUE(a.hat_spielstand());
    std::string text = gespeichert();
    EXPECT_NE(text.find("station = 4"), std::string::npos) << text;
    EXPECT_NE(text.find("hoechste = 9"), std::string::npos) << text;

    for (int falsch : {-1, 40, 1000}) a.gehe_zu(falsch);
    EXPECT_EQ(a.gespeicherte_station, 4) << "an index outside the table is ignored";
    EXPECT_EQ(gespeichert(), text);

    a.von_vorn();
    EXPECT_FALSE(a.hat_spielstand());
    EXPECT_EQ(a.hoechste_station, 9);
    // 38 is the last story, just before the credits. Entering it is enough to count the game as
    // finished, and going back to station 0 does not undo that.
    a.gehe_zu(38);
    EXPECT_TRUE(a.spiel_geschafft());
    a.gehe_zu(0);
    EXPECT_FALSE(a.hat_spielstand()) << "station 0 counts as no saved game";
    EXPECT_TRUE(a.spiel_geschafft());
}

TEST_F(AblaufTest, PagesAndSeedsSurviveTheNextRun) {
    // Holds what a quoted string in the file has to escape: quotes, a line break, a tab and, at
    // the very end, a backslash that could swallow the closing quote.
    const std::string umlaute =
        "Wimsel fand „Grüße“ und \"Anführungszeichen\",\nund eine zweite Zeile.\t\\";
    {
        Ablauf& a = starte();
        // Added out of order and with one and two digits: sorted as text, page 10 would come
        // before 2 and 9.
        a.seite_dazu("scenes/level01", 10, "zehn");
        a.seite_dazu("scenes/level01", 9, umlaute);
        a.seite_dazu("scenes/level01", 2, "zwei");
        a.seite_dazu("scenes/level03", 0, "Bergwiese");
        a.samen_dazu("scenes/level03", 4);
        a.samen_dazu("scenes/level03", 1);
        // Seed 4 is found a second time and must not count again, so two seeds remain.
        a.samen_dazu("scenes/level03", 4);
        // Ends the first run; from here on only the file carries its finds.
        tree.root().remove_child(&a);
    }
    engine::SceneTree next;
    next.set_user_args({});
    Ablauf& b = *next.add_autoload(std::make_unique<Ablauf>());
    EXPECT_EQ(b.seiten(), 4);
    EXPECT_EQ(b.samen(), 2);
    EXPECT_EQ(b.samen_gefunden.at("scenes/level03"), (std::vector<int>{4, 1}))
        << "in the order found";
    EXPECT_TRUE(b.samen_hat("scenes/level03", 1));
    EXPECT_FALSE(b.samen_hat("scenes/level01", 1));
    const std::vector<TagebuchEintrag> erwartet = {
        {"Das leere Nest", {"zwei", umlaute, "zehn"}},
        {"Die Bergwiese", {"Bergwiese"}},
    };
    EXPECT_EQ(b.tagebuch(), erwartet) << "page 10 comes after page 9";

    // A page found again is not written again.
    std::string marke = "# unveraendert\n" + gespeichert();
    // A save would write the text anew without this extra first line, so an unchanged file shows
    // that none took place.
    schreibe(marke);
    b.seite_dazu("scenes/level01", 9, "anders");
    b.samen_dazu("scenes/level03", 4);
    EXPECT_EQ(gespeichert(), marke);
    EXPECT_EQ(b.seiten_gefunden.at("scenes/level01").at(9), umlaute);
}

TEST_F(AblaufTest, BadSavedGamesKeepTheirGoodEntries) {
    // -1 stands for no station. samen and seiten are the full expected contents, so a bad entry
    // that slips through fails the case as well.
    struct Case {
        const char* name;
        const char* text;
        int station, hoechste;
        std::map<std::string, std::vector<int>> samen;
        std::map<std::string, std::map<int, std::string>> seiten;
    };
    // Entries are judged one by one. Of the seeds [ 3, -1, 1000000, "2", 3, 0 ] only 3 and 0 stay:
    // the others are negative, too large, text or a repeat. A list without a good seed gets no
    // entry at all. A missing or bad highest station falls back to the station, while a bad
    // station leaves a good highest one alone. In a file that breaks off, what stands before the
    // break is kept.
    const Case cases[] = {
        {"empty", "", -1, -1, {}, {}},
        {"only a station", "[spiel]\nstation = 7\n", 7, 7, {}, {}},
        {"cut inside a page",
         "[sammeln.samen]\n'scenes/level01' = [ 1, 2 ]\n[sammeln.seiten.'scenes/level01']\n0 = "
         "\"Hallo\"\n"
         "1 = \"Hal",
         -1,
         -1,
         {{"scenes/level01", {1, 2}}},
         {{"scenes/level01", {{0, "Hallo"}}}}},
        {"numbers of the wrong kind",
         "[spiel]\nstation = \"sieben\"\nhoechste = 3.5\n",
         -1,
         -1,
         {},
         {}},
        {"stations out of range",
         "[spiel]\nstation = -5\nhoechste = 99999999999\n",
         -1,
         -1,
         {},
         {}},
        {"a bad highest station takes the station",
         "[spiel]\nstation = 12\nhoechste = true\n",
         12,
         12,
         {},
         {}},
        {"bad seeds",
         "[sammeln.samen]\na = [ 3, -1, 1000000, \"2\", 3, 0 ]\nb = 5\nc = [ \"x\" ]\n",
         -1,
         -1,
         {{"a", {3, 0}}},
         {}},
        {"bad pages",
         "[sammeln.seiten]\na = { 1 = \"eins\", x = \"iks\", -3 = \"neg\", 2 = 2 }\nb = \"kein "
         "Buch\"\n",
         -1,
         -1,
         {},
         {{"a", {{1, "eins"}}}}},
        {"sections of the wrong kind", "sammeln = 1\nspiel = [1]\n", -1, -1, {}, {}},
        {"a number too large for the file",
         "[spiel]\nhoechste = 9\nstation = 123456789012345678901\n",
         -1,
         9,
         {},
         {}},
        {"binary garbage", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", -1, -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is a C string, so it ends at its first zero byte.
        schreibe(c.text);
        engine::SceneTree t;
        // Whatever loading prints is caught and dropped; only the values kept are compared.
        testing::internal::CaptureStderr();
        Ablauf& a = *t.add_autoload(std::make_unique<Ablauf>());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(a.gespeicherte_station, c.station);
        EXPECT_EQ(a.hoechste_station, c.hoechste);
        EXPECT_EQ(a.samen_gefunden, c.samen);
        EXPECT_EQ(a.seiten_gefunden, c.seiten);
    }
}

TEST_F(AblaufTest, AutotestRunsReadAndWriteNothing) {
    schreibe("[spiel]\nstation = 7\n");
    Ablauf& a = starte({"--autotest"});
    // The file names station 7, so -1 shows that it was not read.
    EXPECT_EQ(a.gespeicherte_station, -1);
    a.gehe_zu(3);
    a.seite_dazu("scenes/level01", 0, "x");
    a.samen_dazu("scenes/level01", 0);
    a.von_vorn();
    EXPECT_EQ(a.samen(), 1) << "the run keeps its finds in memory";
    EXPECT_EQ(gespeichert(), "[spiel]\nstation = 7\n");
}

TEST_F(AblaufTest, AFailedWriteIsReportedAndTheGameGoesOn) {
    fs::create_directory(datei());  // the file's place is taken: every write fails
    Ablauf& a = starte();
    // Capturing begins after the start, so messages from loading do not enter the count.
    testing::internal::CaptureStderr();
    // Both this call and the next try to save, which makes two lines. The station and the seed
    // still hold in memory.
    a.gehe_zu(5);
    a.samen_dazu("scenes/level03", 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << "one line per failed write: " << err;
    EXPECT_EQ(a.gespeicherte_station, 5);
    EXPECT_TRUE(a.samen_hat("scenes/level03", 1));
}

TEST_F(AblaufTest, TheRunStartsAtStationZeroAndKeepsASavedGame) {
    {
        Ablauf& a = starte();
        a.spiel_starten();
        EXPECT_EQ(tree.current_scene_path(), "scenes/geschichte");
        EXPECT_EQ(a._aktuelle_station(), 0);
        EXPECT_NE(gespeichert().find("station = 0"), std::string::npos) << gespeichert();
        tree.root().remove_child(&a);
    }
    schreibe("[spiel]\nstation = 7\nhoechste = 9\n");
    engine::SceneTree next;
    // spiel_starten changes the scene, so the second tree needs the registry as well.
    std::swap(next.registry(), tree.registry());
    Ablauf& b = *next.add_autoload(std::make_unique<Ablauf>());
    // Shows the first story as in a new game, but must not save station 0 this time, or the player
    // would lose station 7.
    b.spiel_starten();
    EXPECT_EQ(next.current_scene_path(), "scenes/geschichte");
    EXPECT_TRUE(b.hat_spielstand()) << "the start menu can offer to continue";
    EXPECT_EQ(b.gespeicherte_station, 7);
    EXPECT_EQ(gespeichert(), "[spiel]\nstation = 7\nhoechste = 9\n");
}

TEST_F(AblaufTest, DiaryExportEndsTheRunWithItsOutcome) {
    tree.set_paused(true);  // the first scene's start menu pauses the tree
    // Capturing starts before the node is added, so that output from that moment is caught too.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    starte({"--tagebuch-pdf=/tmp/reise.pdf"});
    // One frame has to be enough for the export to run and ask the tree to quit, even though the
    // tree is paused.
    bild();
    std::string out = testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(tree.quit_requested());
    // Only the first word and the path at the end are fixed. The outcome between them is left
    // open, so the test does not depend on whether the document could be written.
    EXPECT_TRUE(out.starts_with("TAGEBUCH-PDF ")) << out;
    EXPECT_TRUE(out.ends_with(" /tmp/reise.pdf\n")) << out;
}
