/*
 * Checks the story scene from its text table up to the pixels it draws. The first tests compare
 * the table of lines with a second copy written out here and look at the quotation marks, without
 * opening a scene. The next group opens scenes by key in a bare scene tree, feeds key events and
 * steps frames by hand, then reads the scene's members for page, lock, pictures, menu and voice.
 * The last group runs a whole app, draws the scene and keeps screenshots. Settings and progress
 * live in two autoload nodes that outlast a scene change, so each fixture deletes their saved
 * files before creating them.
 */
#include "scripts/geschichte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/audio/speech.h"
#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/io/paths.h"
#include "engine/render/renderer.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "scenes/registry.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/menue.h"
#include "scripts/ui.h"
#include "scripts/vorleser.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/ressourcen.h"

namespace {

using engine::Key;

constexpr double kFrame = engine::SceneTree::kPhysicsDelta;

// Splits at each separator. An empty part between two separators is kept, but a trailing separator
// adds none and an empty text gives an empty list, so the counts compared below depend on the
// tables not ending in a separator.
std::vector<std::string> teile(const std::string& text, char trenner) {
    std::vector<std::string> out;
    std::stringstream s(text);
    for (std::string teil; std::getline(s, teil, trenner);) out.push_back(teil);
    return out;
}

// Joins the figures with '+' in the order the line names them, so the comparison with the table
// also checks their order: pips+wimsel and wimsel+pips are different. A line without figures
// becomes "-", which keeps its place between the slashes visible.
std::string figuren_text(const GeschichtenZeile& zeile) {
    if (zeile.figuren.empty()) return "-";
    std::string out;
    for (std::string_view f : zeile.figuren) {
        if (!out.empty()) out += '+';
        out += f;
    }
    return out;
}

// Lines, times of day and figures of every sequence, as the journey's story is laid out.
struct Sequenz {
    // One row packs a whole sequence into two strings: times are parted by commas, and figures by
    // a slash between lines and a plus within a line. Both must give the same number of parts. For
    // seq02, four times stand against wimsel+liora, wimsel, pips and pips+wimsel.
    const char* schluessel;
    int station;
    const char* zeiten;
    const char* figuren;
};
// Rows follow the station index and not the number in the key: seq12 at station 5 comes before
// seq03 at 8, and seq09 at 38 closes the table. Moving a station on the journey means changing the
// index here as well.
constexpr Sequenz kSequenzen[] = {
    {"seq01", 0, "morgen,morgen,nachmittag,nachmittag,abend,nacht",
     "-/pips/pips/wimsel+pips/liora+wimsel+pips/wimsel+pips"},
    {"seq02", 3, "morgen,morgen,morgen,morgen", "wimsel+liora/wimsel/pips/pips+wimsel"},
    {"seq12", 5, "morgen,morgen", "wimsel+pips+murmi/murmi+wimsel"},
    {"seq03", 8, "morgen,morgen,nachmittag", "wimsel+pips+murmi/pips+wimsel/wimsel+pips+murmi"},
    {"seq13", 10, "nachmittag,nachmittag", "karla+wimsel/wimsel+pips"},
    {"seq14", 12, "abend,nacht", "karla+wimsel+pips/karla+wimsel"},
    {"seq04", 14, "nacht,nacht,nacht,morgen",
     "wimsel+pips+karla/wimsel+pips+schwalbe/schwalbe+pips/wimsel+pips+schwalbe"},
    {"seq15", 16, "abend,nacht", "wimsel+dora/wimsel+fenni"},
    {"seq16", 18, "morgen,morgen", "fenni+dora+wimsel/dora+wimsel"},
    {"seq05", 20, "morgen,abend,nacht", "wimsel+fenni+murmi/dora+schwalbe/wimsel+pips+schwalbe"},
    {"seq17", 21, "nachmittag,nachmittag", "wimsel+pips/wimsel"},
    {"seq18", 23, "nachmittag,nachmittag", "elo+wimsel/elo+wimsel"},
    {"seq19", 25, "nachmittag,abend", "wimsel+pips/pips+wimsel"},
    {"seq06", 27, "nachmittag,abend,abend,morgen,abend",
     "pips+silli+wimsel/elo+wimsel+pips/wimsel+elo+silli/silli+pips/wimsel+pips+silli"},
    {"seq07", 29, "abend,abend,nacht", "wimsel+pips+silli/pips+silli+wimsel/wimsel+pips"},
    {"seq08", 31, "nacht,nacht,nacht,morgen",
     "wimsel+silli/wimsel+silli/pips+wimsel/wimsel+pips+silli"},
    {"seq10", 33, "morgen,morgen,nachmittag", "pips/wimsel+karla/murmi+wimsel+pips"},
    {"seq11", 35, "abend,nacht", "murmi+wimsel+pips/wimsel+murmi"},
    {"seq20", 36, "morgen,nachmittag", "murmi+wimsel/liora+wimsel+pips"},
    {"seq09", 38, "morgen,nachmittag,abend,nachmittag,morgen",
     "wimsel+pips+liora/silli+pips/wimsel/wimsel+pips/wimsel+pips"},
};

TEST(Geschichten, EverySequenceHasItsLinesTimesAndFiguresAtItsStation) {
    // With twenty different keys in the rows below, each of which must be found, this count also
    // rules out a sequence in the story table that has no row here.
    ASSERT_EQ(GESCHICHTEN.size(), 20u);
    size_t zeilen = 0;
    for (const Sequenz& s : kSequenzen) {
        SCOPED_TRACE(s.schluessel);
        EXPECT_EQ(Ablauf::STATIONEN[s.station].szene, "scenes/geschichte");
        EXPECT_EQ(Ablauf::STATIONEN[s.station].schluessel, s.schluessel);
        auto it = GESCHICHTEN.find(s.schluessel);
        ASSERT_NE(it, GESCHICHTEN.end());
        std::vector<std::string> zeiten = teile(s.zeiten, ','), figuren = teile(s.figuren, '/');
        // Both sizes are asserted before the loop indexes three lists with the same i; a line too
        // many or too few ends the test here instead of reading past an end.
        ASSERT_EQ(it->second.size(), zeiten.size());
        ASSERT_EQ(figuren.size(), zeiten.size());
        for (size_t i = 0; i < zeiten.size(); ++i) {
            EXPECT_EQ(it->second[i].tageszeit, zeiten[i]) << "line " << i + 1;
            EXPECT_EQ(figuren_text(it->second[i]), figuren[i]) << "line " << i + 1;
            // The scene's tint is looked up by this name, and the drawing test further down
            // dereferences the result of that lookup without checking it.
            EXPECT_TRUE(TAGESZEIT.contains(it->second[i].tageszeit));
        }
        zeilen += zeiten.size();
    }
    // The sum over all rows, so a line added to or taken from both the story and its row still has
    // to be acknowledged here.
    EXPECT_EQ(zeilen, 60u);
}

// Speech opens with „ and closes with “, one pair after the other; no straight quotes.
TEST(Geschichten, TextsUseGermanQuotationMarksInPairs) {
    for (const auto& [schluessel, zeilen] : GESCHICHTEN) {
        for (const GeschichtenZeile& zeile : zeilen) {
            SCOPED_TRACE(std::string(zeile.text));
            std::string_view t = zeile.text;
            EXPECT_EQ(t.find('"'), t.npos);
            // The test for empty comes first because front() and back() must not be called on an
            // empty view.
            EXPECT_FALSE(t.empty() || t.front() == ' ' || t.back() == ' ');
            bool offen = false;
            // Each of these quotation marks takes three bytes in UTF-8, so a three-byte window
            // moves along byte by byte. The bound is written without a subtraction, which would
            // wrap around for short texts. The last window is cut to two bytes by substr and can
            // match neither mark.
            for (size_t i = 0; i + 2 < t.size() + 1; ++i) {
                std::string_view drei = t.substr(i, 3);
                if (drei == "„") {
                    EXPECT_FALSE(offen);
                    offen = true;
                } else if (drei == "“") {
                    EXPECT_TRUE(offen);
                    offen = false;
                }
            }
            // Catches speech that is opened and never closed; nested or doubled marks already fail
            // inside the loop.
            EXPECT_FALSE(offen);
        }
    }
}

// Runs the scene without window or renderer: the test pushes events and steps the tree itself, so
// nothing moves between two calls. The tree owns the two autoloads, and the fixture only keeps
// plain pointers to them.
class GeschichteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both files go before the autoloads are created, so that no station or setting saved by
        // an earlier test is there to be read.
        std::filesystem::remove_all(engine::Paths::user_file("spielstand.cfg"));
        std::filesystem::remove_all(engine::Paths::user_file("einstellungen.cfg"));
        engine::Input::install(tree);
        // The scenes are opened by path later on, so the registry has to be filled before the
        // first change of scene.
        register_scenes(tree.registry());
        einstellungen = tree.add_autoload(std::make_unique<Einstellungen>());
        ablauf = tree.add_autoload(std::make_unique<Ablauf>());
        einstellungen->start_gezeigt = true;  // the start menu has its own test
    }

    // The key is put into Ablauf first, because the scene picks it up from there when it opens.
    // The change takes place at once, without a frame. The reference belongs to that scene and
    // must not be used after the next change or reload.
    Geschichte& oeffnen(std::string schluessel) {
        ablauf->geschichte = std::move(schluessel);
        tree.change_scene_now("scenes/geschichte");
        return *szene();
    }
    // Gives null if the current scene is of another type or there is none, which is why tests
    // assert it after a change of scene they did not make through oeffnen.
    Geschichte* szene() { return dynamic_cast<Geschichte*>(tree.current_scene()); }
    // Pushes press and release but runs no frame, so a test can put several keys into the same
    // frame; tippen adds the one frame that a single key needs.
    void druecken(Key taste) {
        tree.push_event(std::make_unique<engine::InputEventKey>(taste, true));
        tree.push_event(std::make_unique<engine::InputEventKey>(taste, false));
    }
    void tippen(Key taste) {
        druecken(taste);
        tree.frame(kFrame);
    }
    void warten(double sekunden) {
        // Counts sixty frames to the second and rounds to the nearest whole frame: 0.5 s gives 30
        // frames.
        for (int i = 0; i < static_cast<int>(sekunden * 60 + 0.5); ++i) tree.frame(kFrame);
    }

    engine::SceneTree tree;
    Einstellungen* einstellungen = nullptr;
    Ablauf* ablauf = nullptr;
};

TEST_F(GeschichteTest, EveryKeyOpensOnItsFirstLineWithOneDotPerLine) {
    for (const Sequenz& s : kSequenzen) {
        SCOPED_TRACE(s.schluessel);
        Geschichte& g = oeffnen(s.schluessel);
        const auto& zeilen = GESCHICHTEN.find(s.schluessel)->second;
        EXPECT_EQ(g._name, s.schluessel);
        // Compares addresses: the scene must point at the lines in the story table itself and not
        // hold a copy.
        EXPECT_EQ(g._seiten, &zeilen);
        EXPECT_EQ(g._seite, 0);
        EXPECT_EQ(g._punkte->child_count(), zeilen.size());
        EXPECT_EQ(g._text->text(), zeilen[0].text);
    }
    // Keys are matched exactly, including their case; an unknown or empty one falls back to seq01
    // instead of leaving the scene without lines.
    for (const char* unbekannt : {"seq99", "", "SEQ01"}) {
        SCOPED_TRACE(unbekannt);
        EXPECT_EQ(oeffnen(unbekannt)._name, "seq01");
    }
}

// Only the first scene of a run waits for the start menu; a reloaded scene begins at once.
TEST_F(GeschichteTest, FirstSceneOfTheRunWaitsForTheStartMenu) {
    einstellungen->start_gezeigt = false;
    Geschichte& g = oeffnen("seq01");
    // Opening the scene sets the flag by itself. It lies in the autoload, so it outlives the
    // scene, and that is what lets the reloaded scene below start without the menu.
    EXPECT_TRUE(einstellungen->start_gezeigt);
    ASSERT_TRUE(g._menue->ist_offen());
    EXPECT_TRUE(tree.is_paused());
    tippen(Key::Right);
    // Page -1 means that no line has been shown yet, so the stage holds no picture either.
    EXPECT_EQ(g._seite, -1);
    EXPECT_EQ(g._buehne->child_count(), 0u);

    tippen(Key::Return);  // "Los geht's!" closes the menu and pages nothing
    EXPECT_FALSE(g._menue->ist_offen());
    EXPECT_FALSE(tree.is_paused());
    EXPECT_EQ(g._seite, 0);
    EXPECT_EQ(g._buehne->child_count(), 1u);

    // The reload replaces the scene, so from here on the new one is fetched through szene() and g
    // is no longer touched.
    tree.reload_scene();
    tree.frame(kFrame);
    ASSERT_TRUE(szene());
    EXPECT_FALSE(szene()->_menue->ist_offen());
    EXPECT_EQ(szene()->_seite, 0);
}

TEST_F(GeschichteTest, PauseMenuSkipsTheStoryAndLeavesThePause) {
    Geschichte& g = oeffnen("seq05");
    auto* ziel = dynamic_cast<TouchZiel*>(tree.current_scene());
    ASSERT_TRUE(ziel);  // the touch overlay finds the menu
    EXPECT_EQ(ziel->menue(), g._menue);
    ASSERT_EQ(g._menue->zusatz.size(), 1u);
    EXPECT_EQ(g._menue->zusatz[0].text, "Geschichte überspringen");
    tippen(Key::Escape);
    ASSERT_TRUE(g._menue->ist_offen());
    EXPECT_TRUE(tree.is_paused());
    tippen(Key::Right);  // the scene stands still behind the menu
    warten(1.0);
    EXPECT_EQ(g._seite, 0);

    // The entry's action is called directly, without walking the menu to it. It must lift the
    // pause itself, while the change of scene follows in the next frame.
    g._menue->zusatz[0].aktion();
    EXPECT_FALSE(tree.is_paused());
    tree.frame(kFrame);
    // seq05 stands at station 20, so skipping it leads to 21, where seq17 stands.
    EXPECT_EQ(ablauf->gespeicherte_station, 21);
    ASSERT_TRUE(szene());
    EXPECT_EQ(szene()->_name, "seq17");
}

// Closing the menu silences the speech synthesis, so a voice switched on in the menu starts
// when the menu has closed; switched off, it stops at once.
TEST_F(GeschichteTest, ReadingAloudSwitchedOnInThePauseMenuIsHeardAfterIt) {
    // Without a German voice the synthesis could not speak at all, and the checks below would say
    // nothing about the menu.
    ASSERT_FALSE(engine::Speech::voices("de").empty()) << "espeak-ng-data has a German voice";
    engine::Speech& sprache = engine::Speech::of(tree);
    Geschichte& g = oeffnen("seq01");
    tippen(Key::Escape);
    ASSERT_TRUE(g._menue->ist_offen());
    einstellungen->setze("vorlesen", true);
    g._menue->schliessen();
    tree.frame(kFrame);
    EXPECT_TRUE(sprache.is_speaking());

    tippen(Key::Escape);
    ASSERT_TRUE(g._menue->ist_offen());
    einstellungen->setze("vorlesen", false);
    // Checked before the menu closes and without a frame in between, since closing silences the
    // voice too and would hide a switch that does not work.
    EXPECT_FALSE(sprache.is_speaking());
    g._menue->schliessen();
    // One more frame shows that closing the menu does not start the voice again once it is
    // switched off.
    tree.frame(kFrame);
    EXPECT_FALSE(sprache.is_speaking());
}

TEST_F(GeschichteTest, PagingWaitsOutTheLockInBothDirectionsAndStopsAtTheFirstLine) {
    Geschichte& g = oeffnen("seq02");
    tippen(Key::Right);  // within the lock of the first line
    EXPECT_EQ(g._seite, 0);
    warten(Geschichte::SPERRE);
    tippen(Key::Right);
    EXPECT_EQ(g._seite, 1);
    tippen(Key::Left);
    EXPECT_EQ(g._seite, 1);
    warten(Geschichte::SPERRE);
    tippen(Key::Left);
    EXPECT_EQ(g._seite, 0);
    warten(Geschichte::SPERRE);
    tippen(Key::Left);
    EXPECT_EQ(g._seite, 0);
    for (Key vor : {Key::Return, Key::Space, Key::D}) {
        tippen(vor);
        warten(Geschichte::SPERRE);
    }
    EXPECT_EQ(g._seite, 3);
    // The dot of the current line carries the accent colour, and the first one must have gone back
    // to the plain colour after being left.
    auto* punkt = dynamic_cast<engine::Label*>(g._punkte->child(3));
    ASSERT_TRUE(punkt);
    EXPECT_EQ(punkt->theme_color("font_color"), Ui::AKZENT);
    EXPECT_EQ(dynamic_cast<engine::Label*>(g._punkte->child(0))->theme_color("font_color"),
              Ui::HOLZ_HELL);
}

TEST_F(GeschichteTest, UnderTheTestRunTheLockDoesNotHoldBackPaging) {
    // Set before the scene opens, because the scene keeps the result in a member of its own; the
    // drawing test below resets that member by hand.
    tree.set_user_args({"--autotest"});
    Geschichte& g = oeffnen("seq02");
    tippen(Key::Right);
    EXPECT_EQ(g._seite, 1);
}

// Confirming the last line twice before the scene changes goes on by one station only.
TEST_F(GeschichteTest, AfterTheLastLineOfSeq05ComesStation21Once) {
    Geschichte& g = oeffnen("seq05");
    for (int i = 0; i < 2; ++i) {
        warten(Geschichte::SPERRE);
        tippen(Key::Return);
    }
    ASSERT_EQ(g._seite, 2);
    warten(Geschichte::SPERRE);
    // Both keys are pushed before a frame runs, so the second meets a scene that is already on its
    // way out. If it counted as well, the station would be 22 instead of 21.
    druecken(Key::Return);
    druecken(Key::Space);
    tree.frame(kFrame);
    EXPECT_EQ(ablauf->gespeicherte_station, 21);
    ASSERT_TRUE(szene());
    EXPECT_EQ(szene()->_name, "seq17");
}

TEST_F(GeschichteTest, QuickPagingFadesOverThePreviousPictureAndFreesTheOldOnes) {
    Geschichte& g = oeffnen("seq02");
    EXPECT_EQ(g._buehne->child_count(), 1u);
    // The second step comes while the first fade is still running, so the opening picture has not
    // been freed yet: one picture at the start and two steps make three. This needs the lock to be
    // shorter than the fade.
    for (int i = 0; i < 2; ++i) {
        warten(Geschichte::SPERRE);
        g._blaettern(1);
    }
    // After a single frame the newest picture is still almost clear, while the one beneath it has
    // had the whole lock time to fade in.
    tree.frame(kFrame);
    ASSERT_EQ(g._buehne->child_count(), 3u);
    auto* neueste = dynamic_cast<engine::Control*>(g._buehne->child(2));
    EXPECT_EQ(g._bild.get(), neueste);
    EXPECT_LT(neueste->modulate().a, 0.1f);
    EXPECT_GT(dynamic_cast<engine::Control*>(g._buehne->child(1))->modulate().a, 0.2f);
    // Once the newest picture is opaque, those beneath it are freed, so quick paging leaves no
    // pile of hidden pictures on the stage.
    warten(BLENDE);
    EXPECT_EQ(g._buehne->child_count(), 1u);
    EXPECT_EQ(g._buehne->child(0), neueste);
    EXPECT_FLOAT_EQ(neueste->modulate().a, 1.0f);
}

TEST_F(GeschichteTest, ReadingAloudFollowsTheSwitchButNotOtherSettings) {
    test::EigeneRessourcen res;
    const auto& zeilen = GESCHICHTEN.find("seq01")->second;
    auto ton = std::filesystem::path(WIMSEL_TEST_FIXTURES) / "vorleser" / "ton_3s.mp3";
    // The path of a recording is derived from speaker and text, so the same sound has to be stored
    // once for each of the two lines. It must last longer than the half second waited below, or
    // the reader would fall silent by itself.
    res.kopie(ton, Vorleser::pfad("Erzählung", zeilen[0].text));
    res.kopie(ton, Vorleser::pfad("Erzählung", zeilen[1].text));
    Geschichte& g = oeffnen("seq01");
    EXPECT_FALSE(g._leser->is_playing());

    tippen(Key::V);
    EXPECT_TRUE(einstellungen->vorlesen);
    EXPECT_TRUE(g._leser->is_playing());
    // These frames also have to outlast the lock of the first line, because the Right further down
    // is expected to page.
    warten(0.5);
    double stelle = g._leser->position();
    einstellungen->setze("stufe", "schwer");
    tree.frame(kFrame);
    EXPECT_TRUE(g._leser->is_playing());
    // Still playing is not enough: a reader restarted by the change of level would be playing too,
    // but from a position before this one.
    EXPECT_GT(g._leser->position(), stelle);

    tippen(Key::Right);  // a new line is read from its start
    EXPECT_EQ(g._seite, 1);
    EXPECT_LT(g._leser->position(), 0.1);
    EXPECT_TRUE(g._leser->is_playing());

    einstellungen->setze("vorlesen", false);
    EXPECT_FALSE(g._leser->is_playing());
}

TEST_F(GeschichteTest, PictureIsTheIllustrationTheOpenDiaryOrThePlaceholder) {
    test::EigeneRessourcen res;
    Geschichte& g = oeffnen("seq09");
    // The index counts from zero and the file names from one, so index 2 looks for seq09_3. An
    // empty path stands for no illustration.
    EXPECT_EQ(g._bild_pfad(2), "");
    res.bild("assets/geschichten/seq09_3.png", 4, 3, {1, 0, 0, 1});
    EXPECT_EQ(g._bild_pfad(2), "assets/geschichten/seq09_3.png");
    res.bild("assets/geschichten/seq09_3_offen.png", 4, 3, {0, 1, 0, 1});
    EXPECT_EQ(g._bild_pfad(2), "assets/geschichten/seq09_3_offen.png");
    EXPECT_EQ(g._bild_pfad(1), "");
    res.bild("assets/geschichten/seq09_2.png", 4, 3, {0, 1, 0, 1});
    EXPECT_EQ(g._bild_pfad(1), "assets/geschichten/seq09_2.png");
    EXPECT_EQ(g._bild_bauen(1)->child_count(), 1u);  // the illustration alone
}

// The first line of seq01 has no figures: without forest pictures only "Bild folgt" is left.
TEST_F(GeschichteTest, PlaceholderLeavesOutWhatIsMissingButAlwaysSaysBildFolgt) {
    test::EigeneRessourcen res;
    Geschichte& g = oeffnen("seq01");
    auto leer = g._bild_bauen(0);
    ASSERT_EQ(leer->child_count(), 2u);  // the empty row of figures and the label
    EXPECT_EQ(leer->child(0)->child_count(), 0u);
    auto* hinweis = dynamic_cast<engine::Label*>(leer->child(1));
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->text(), "Bild folgt");

    // Two of the forest layers are supplied, and each adds one child in front of the row and the
    // label. That makes four children in all and moves the row of figures to index 2.
    for (const char* teil : {"sky", "mid"})
        res.bild(std::string("assets/wald/bg_") + teil + ".png", 8, 4, {1, 1, 1, 1});
    res.bild("assets/portraets/pips.png", 4, 4, {1, 1, 0, 1});
    // Figures without a picture are left out of the row and do not leave a gap, so one child
    // remains of three.
    auto voll = g._bild_bauen(4);  // Liora, Wimsel and Pips: only Pips has a picture here
    ASSERT_EQ(voll->child_count(), 4u);
    EXPECT_EQ(voll->child(2)->child_count(), 1u);
}

// Drawn for real on the offscreen driver, with fresh files.
class GeschichteBild : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(engine::Paths::user_file("spielstand.cfg"));
        std::filesystem::remove_all(engine::Paths::user_file("einstellungen.cfg"));
        app = std::make_unique<engine::App>(engine::AppConfig{});
        // Skipping returns from SetUp before anything is installed, and the test body does not
        // run; ablauf stays null, and TearDown still releases the app.
        if (!app->init()) GTEST_SKIP() << "no OpenGL context";
        engine::test::keep_gl_driver_loaded();
        engine::install_input(*app);
        engine::install_renderer(*app);
        register_scenes(app->tree().registry());
        app->tree().add_autoload(std::make_unique<Einstellungen>());
        ablauf = app->tree().add_autoload(std::make_unique<Ablauf>());
    }
    // Takes the tree and its autoloads with it, so ablauf is not valid past this point.
    void TearDown() override { app.reset(); }

    Geschichte* szene() { return dynamic_cast<Geschichte*>(app->tree().current_scene()); }
    /// Draws frames and keeps the last one in the test output folder.
    engine::Image bild(int frames, const std::string& name) {
        for (int i = 0; i < frames; ++i) app->run_frame();
        // Reads the view back after the last frame has been drawn, so the number of frames passed
        // in decides how far a fade has come in the picture.
        engine::Image b = engine::Renderer::of(app->tree())->read_view();
        auto dir = std::filesystem::path(WIMSEL_TEST_OUTPUT);
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(b.save_png((dir / (name + ".png")).string(), false));
        return b;
    }

    std::unique_ptr<engine::App> app;
    Ablauf* ablauf = nullptr;
};

// One screenshot per time of day of the placeholder, without the illustrations; the sky
// carries the day-time tint.
TEST_F(GeschichteBild, EveryTimeOfDayTintsTheForest) {
    // Only the files copied below exist for the scene. No illustration is among them, so every
    // line falls back to the placeholder, whose sky takes the tint.
    test::EigeneRessourcen res;
    const std::filesystem::path build(WIMSEL_TEST_RESOURCES);
    for (const char* pfad :
         {"assets/wald/bg_sky.png", "assets/wald/bg_far.png", "assets/wald/bg_mid.png",
          "assets/wald/bg_near.png", "assets/ui/rahmen.png", "assets/wimsel/ruhe.png",
          "assets/figuren/pips_froh.png", "assets/figuren/liora_ruhe.png", "fonts/Fredoka.ttf",
          "fonts/Andika-Regular.ttf", "fonts/Andika-Bold.ttf", "fonts/Fallback.ttf"})
        res.kopie(build / pfad, pfad);
    app->tree().set_user_args({"--autotest"});  // no start menu, no saving
    ablauf->geschichte = "seq01";
    app->tree().change_scene_now("scenes/geschichte");
    Geschichte* g = szene();
    ASSERT_TRUE(g);
    g->_autotest = false;  // paged by hand here

    engine::Color morgen;
    for (int zeile : {0, 2, 4, 5}) {
        while (g->_seite < zeile) {
            // Clearing the lock lets several lines be paged in a row without running frames in
            // between, for example from 0 to 2.
            g->_sperre = 0;
            g->_blaettern(1);
        }
        std::string_view zeit = (*g->_seiten)[zeile].tageszeit;
        // Fifty frames let the fade end first; a sky still mixed with the previous picture would
        // miss the expected colour.
        engine::Color himmel = bild(50, "geschichte_" + std::string(zeit)).pixel(300, 30);
        if (zeile == 0) morgen = himmel;
        // The morning sky as drawn is the reference for the others. On the first pass it is
        // compared with itself times its own tint, so the test also requires the morning tint to
        // be nearly neutral.
        engine::Color erwartet = morgen * TAGESZEIT.find(zeit)->second;
        EXPECT_NEAR(himmel.r, erwartet.r, 0.03) << zeit;
        EXPECT_NEAR(himmel.g, erwartet.g, 0.03) << zeit;
        EXPECT_NEAR(himmel.b, erwartet.b, 0.03) << zeit;
    }
}

TEST_F(GeschichteBild, AFreshRunOpensTheStartMenu) {
    // The flag for the start menu is left alone here and the saved files are gone, so the game
    // starts as on its first run.
    ablauf->spiel_starten();
    ASSERT_TRUE(szene());
    bild(5, "geschichte_start");
    EXPECT_TRUE(szene()->_menue->ist_offen());
}

TEST_F(GeschichteBild, PauseMenuOverTheStoryPicture) {
    // Without this the start menu would open in place of the story picture.
    Einstellungen::get().start_gezeigt = true;
    ablauf->geschichte = "seq04";
    app->tree().change_scene_now("scenes/geschichte");
    ASSERT_TRUE(szene());
    // The picture gets its frames for fading in before the menu opens, since opening the menu
    // pauses the tree.
    bild(50, "geschichte_vorher");
    szene()->_menue->oeffnen();
    bild(3, "geschichte_pause");
    EXPECT_TRUE(app->tree().is_paused());
}

}  // namespace
