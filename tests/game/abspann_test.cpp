/*
 * Runs the credits as the game reaches them, through the flow, and checks the roll's content, its
 * speed, the keys, the layout and the test run. AbspannWelt builds the world and advances it frame
 * by frame; a test either waits a fixed number of frames or first moves the roll to just before
 * its end. Small helpers turn the roll's children into short strings, so that order, font, size,
 * colour and text are compared in one step. The tests of the ending count their frames from the
 * moment `_fertig` becomes true. Tests with their own resources set them up before the world,
 * because the scene is built inside AbspannWelt's constructor.
 */
#include "scripts/abspann.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/ui/containers.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/rects.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/ui.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/menue_welt.h"
#include "tests/game/ressourcen.h"

namespace {

// One step of the tree in seconds, used to say how far a measured time may miss.
constexpr double DT = engine::SceneTree::kPhysicsDelta;

/// The flow's objects and the credits as the running scene, headless or in a window.
class AbspannWelt {
  public:
    // The arguments go in before `gehe_zu`, so they are in place when the credits start. The one
    // frame at the end lets the change of scene happen, so `szene()` can be used right after
    // construction.
    explicit AbspannWelt(std::vector<std::string> args = {}, bool mit_fenster = false)
        : welt_(0, mit_fenster) {
        // Without a usable world `tree_` stays null. A test that asks for a window must therefore
        // check `bereit()` before it touches anything else.
        if (!welt_.bereit()) return;
        tree_ = &welt_.tree();
        tree_->set_user_args(std::move(args));
        einstellungen = welt_.einstellungen;
        ablauf = welt_.ablauf;
        ablauf->gehe_zu(39);
        welt_.frame();
    }

    bool bereit() const { return tree_ != nullptr; }
    engine::SceneTree& tree() { return *tree_; }
    // Valid only while the credits are the current scene: the cast gives null for another one.
    // After leaving, tests ask `in_station_0()` instead.
    Abspann& szene() { return *dynamic_cast<Abspann*>(tree_->current_scene()); }
    engine::Input& input() { return engine::Input::of(tree_->root()); }

    void bilder(int n) {
        // Stops at a requested quit, so a generous count such as 60 * 5 leaves the scene's `_zeit`
        // at the moment of quitting.
        for (int i = 0; i < n && !tree_->quit_requested(); ++i) welt_.frame();
    }
    /// A press and release of an action in the next frame.
    void druecken(const std::string& aktion) {
        // Both events are queued before the one frame runs, so the action is not left held for
        // later frames.
        tree_->push_event(std::make_unique<engine::InputEventAction>(aktion, true));
        tree_->push_event(std::make_unique<engine::InputEventAction>(aktion, false));
        bilder(1);
    }
    /// Puts the roll so that its bottom edge passes the end line in the next frame.
    void rolle_ans_ende() {
        Abspann& a = szene();
        // The bottom edge is `_rolle_y` plus the height, here -19.5. At 48 px per second a frame
        // moves 0.8 px, which takes the edge to -20.3; the test run's 4 px per frame pass the line
        // as well.
        a._rolle_y = -19.5 - a._rolle->combined_minimum_size().y;
    }
    /// Runs until the roll has ended; the frames it took.
    int bis_zum_ende() {
        int n = 0;
        // The limit of 12000 frames, 200 s of play, keeps a roll that never ends from hanging the
        // test.
        while (!szene()._fertig && n < 60 * 200) {
            bilder(1);
            ++n;
        }
        return n;
    }
    // Asks both the tree and the flow, since the scene shown and the station the flow counts could
    // differ.
    bool in_station_0() {
        return tree_->current_scene_path() == Ablauf::STATIONEN[0].szene &&
               ablauf->_aktuelle_station() == 0;
    }

    // Borrowed from `welt_`, which has to outlive their use; null if the world was not ready.
    Einstellungen* einstellungen = nullptr;
    Ablauf* ablauf = nullptr;

  private:
    test::MenueWelt welt_;
    // Points into `welt_` and doubles as the sign that the constructor ran to its end.
    engine::SceneTree* tree_ = nullptr;
};

// Colours are compared exactly. An unknown one becomes "?", which matches no expected line and so
// makes the comparison fail.
std::string farbname(engine::Color c) {
    if (c == Abspann::GOLD) return "gold";
    if (c == Ui::PAPIER) return "papier";
    if (c == engine::Color::rgb(0xf3e2c4)) return "hell";
    return "?";
}

std::string schriftname(const engine::Font& f) {
    if (f == Ui::titelschrift()) return "titel";
    if (f == Ui::textschrift()) return "text";
    return "?";
}

/// One item of the roll as a short line: "luecke 18", "titel 26 gold: Ton", "reihe".
std::string beschreibung(engine::Node& n) {
    // Labels and rows are picked out first, because the last case takes whatever control is left
    // for a gap and reads its minimum height. A child that is no control at all makes the
    // reference cast throw, which fails the test.
    if (auto* l = dynamic_cast<engine::Label*>(&n))
        return schriftname(l->theme_font()) + " " +
               std::to_string(static_cast<int>(l->theme_font_size())) + " " +
               farbname(l->theme_color("font_color")) + ": " + l->text();
    if (dynamic_cast<engine::HBox*>(&n)) return "reihe";
    auto& c = dynamic_cast<engine::Control&>(n);
    return "luecke " + std::to_string(static_cast<int>(c.custom_minimum_size().y));
}

// `ab` is the index of the first item to describe, so a caller can look at only what was added
// since a remembered count.
std::vector<std::string> beschreibungen(engine::Node& rolle, size_t ab = 0) {
    std::vector<std::string> out;
    for (size_t i = ab; i < rolle.children().size(); ++i)
        out.push_back(beschreibung(*rolle.children()[i]));
    return out;
}

// Depth first with the node itself before its children, so a row gives its name before its
// caption.
std::vector<engine::Label*> labels(engine::Node& n) {
    std::vector<engine::Label*> out;
    if (auto* l = dynamic_cast<engine::Label*>(&n)) out.push_back(l);
    for (const auto& kind : n.children())
        for (engine::Label* l : labels(*kind)) out.push_back(l);
    return out;
}

}  // namespace

TEST(Abspann, TheRollHoldsTitleFriendsContributorsAndThanksInOrder) {
    AbspannWelt welt;
    Abspann& a = welt.szene();
    std::vector<std::string> rolle = beschreibungen(*a._rolle);
    // Two title lines, a gap, the heading and another gap fill indexes 0 to 4, so the friends'
    // rows begin at 5.
    std::vector<std::string> anfang(rolle.begin(), rolle.begin() + 5);
    EXPECT_EQ(anfang, (std::vector<std::string>{
                          "titel 96 gold: Wimsel", "titel 44 papier: und die Flirrfahrt",
                          "luecke 90", "titel 40 gold: Die Freunde der Reise", "luecke 10"}));
    for (size_t i = 5; i < 5 + Abspann::FREUNDE.size(); ++i) EXPECT_EQ(rolle[i], "reihe") << i;
    // The 15 friends take indexes 5 to 19. Another friend would shift the fixed indexes from here
    // on.
    EXPECT_EQ(rolle[20], "luecke 90");
    EXPECT_EQ(rolle[21], "titel 40 gold: Mitwirkende");
    EXPECT_EQ(rolle[22], "luecke 6");
    // Counted from the end, because the number of contributor lines between depends on the credits
    // text.
    std::vector<std::string> schluss(rolle.end() - 4, rolle.end());
    EXPECT_EQ(schluss[0], "luecke 90");
    EXPECT_EQ(schluss[1], "titel 48 gold: Danke fürs Mitreisen!");
    EXPECT_EQ(schluss[2], "luecke 30");
    // `rfind` with position 0 tests only the beginning, so the wording of the closing text may
    // change as long as its font, size and colour stay.
    EXPECT_EQ(schluss[3].rfind("text 26 papier: ", 0), 0u) << schluss[3];
    EXPECT_EQ(std::count(schluss[3].begin(), schluss[3].end(), '\n'), 1) << "two lines";

    // The roll's top starts 40 px below the screen, 900 px wide and centred.
    EXPECT_EQ(a._rolle->position(), (engine::Vec2{190, 760}));
    // The x of 190 above follows from this width: (1280 - 900) / 2.
    EXPECT_EQ(a._rolle->custom_minimum_size().x, 900);
    EXPECT_EQ(a._rolle->separation(), 14);
}

TEST(Abspann, EachFriendHasADiscTheNameAndACaptionUnlessItHasNone) {
    AbspannWelt welt;
    Abspann& a = welt.szene();
    for (size_t i = 0; i < Abspann::FREUNDE.size(); ++i) {
        const Freund& f = Abspann::FREUNDE[i];
        // Skips the five items of the roll's opening, so row `i` belongs to friend `i`.
        auto& reihe = dynamic_cast<engine::HBox&>(*a._rolle->children()[5 + i]);
        ASSERT_EQ(reihe.children().size(), 2u);
        auto& scheibe = dynamic_cast<engine::Control&>(*reihe.children()[0]);
        EXPECT_EQ(scheibe.custom_minimum_size(), (engine::Vec2{120, 120}));
        auto& spalte = dynamic_cast<engine::VBox&>(*reihe.children()[1]);
        EXPECT_EQ(spalte.custom_minimum_size().x, 560);
        EXPECT_EQ(spalte.separation(), -4);
        std::vector<std::string> erwartet = {"titel 38 papier: " + std::string(f.name)};
        // An empty caption must leave out its label altogether. An empty label would show up as a
        // second line in the comparison.
        if (!f.zeile.empty()) erwartet.push_back("text 26 hell: " + std::string(f.zeile));
        EXPECT_EQ(beschreibungen(spalte), erwartet) << f.name;
        for (engine::Label* l : labels(spalte))
            EXPECT_EQ(l->horizontal_alignment(), engine::HAlign::Left);
    }
    // The ninth friend, index 13 in the roll. Its only label is the name.
    auto& steinbock = *a._rolle->children()[5 + 8];
    EXPECT_EQ(labels(steinbock).size(), 1u) << "Das Steinböckchen has no caption line";
}

// Each case is added to the same roll by another call of `_mitwirkende`, so every result starts
// with its own heading and a gap of 6.
TEST(Abspann, CreditsLinesAddGapsHeadingsAndNamesByTheirKind) {
    struct Fall {
        const char* text;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        // A missing file reads as empty text: one empty line.
        {"", {"luecke 18"}},
        {"Ton:\nOtto", {"titel 26 gold: Ton", "text 32 papier: Otto"}},
        // The final line feed adds one more gap; a column change is a gap here.
        {"A\n# Spaltenwechsel\nB\n",
         {"text 32 papier: A", "luecke 18", "text 32 papier: B", "luecke 18"}},
        // Comments, also a heading behind "#", show nothing; names are trimmed.
        {"# Notiz\n# Bilder:\n  Anna  \r", {"text 32 papier: Anna"}},
        {"\n\n", {"luecke 18", "luecke 18", "luecke 18"}},
    };
    AbspannWelt welt;
    Abspann& a = welt.szene();
    for (const Fall& f : faelle) {
        // The count before the call marks where this case's items begin, so those of earlier cases
        // do not disturb the comparison.
        size_t vorher = a._rolle->children().size();
        a._mitwirkende(f.text);
        std::vector<std::string> neu = beschreibungen(*a._rolle, vorher);
        std::vector<std::string> erwartet = {"titel 40 gold: Mitwirkende", "luecke 6"};
        erwartet.insert(erwartet.end(), f.erwartet.begin(), f.erwartet.end());
        EXPECT_EQ(neu, erwartet) << f.text;
    }
}

TEST(Abspann, WithoutItsFilesTheSceneShowsTheVeilEmptyDiscsAndTheHeading) {
    // Both fonts are asked for only for the effect of the call, while the usual resources are
    // still in place. This has to come before `res`.
    Ui::titelschrift();
    Ui::textschrift();
    test::EigeneRessourcen res;
    AbspannWelt welt;
    Abspann& a = welt.szene();
    // No picture behind the veil: the veil is the first child.
    auto* schleier = dynamic_cast<engine::ColorRect*>(a.children()[0].get());
    ASSERT_TRUE(schleier);
    EXPECT_FLOAT_EQ(schleier->color().a, 0.62f);
    // Index 21 is the heading after the 15 rows and their gap. The empty text adds one gap of 18,
    // and the closing part follows directly with its gap of 90.
    std::vector<std::string> rolle = beschreibungen(*a._rolle, 21);
    EXPECT_EQ(std::vector<std::string>(rolle.begin(), rolle.begin() + 4),
              (std::vector<std::string>{"titel 40 gold: Mitwirkende", "luecke 6", "luecke 18",
                                        "luecke 90"}));
}

TEST(Abspann, ThePictureCoversTheScreenAndZoomsSlowly) {
    Ui::titelschrift();
    Ui::textschrift();
    test::EigeneRessourcen res;
    res.bild(Abspann::BILD, 64, 32, engine::Color::rgb(0x60a040));
    AbspannWelt welt;
    Abspann& a = welt.szene();
    auto* bild = dynamic_cast<engine::TextureRect*>(a.children()[0].get());
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->stretch_mode(), engine::StretchMode::KeepAspectCovered);
    // The picture grows from this point, the middle of the width but 60 px above the middle of the
    // height.
    EXPECT_EQ(bild->pivot_offset(), (engine::Vec2{640, 300}));
    // With a picture the veil moves from child 0 to child 1 and so lies over it.
    EXPECT_TRUE(dynamic_cast<engine::ColorRect*>(a.children()[1].get()));
    welt.bilder(45 * 60);
    // 1.06 is half of the growth from 1 to 1.12. The second wait brings the time to 95 s, where
    // the zoom has to stand exactly at its end value.
    EXPECT_NEAR(bild->scale().x, 1.06, 0.001);
    welt.bilder(50 * 60);
    EXPECT_NEAR(bild->scale().x, 1.12, 1e-9);
}

TEST(Abspann, TheRollMovesFiveTimesFasterWhileAKeyIsHeld) {
    struct Fall {
        const char* gehalten;
        double weg;
    };
    const Fall faelle[] = {
        {"", 48}, {"rechts", 240}, {"springen", 240}, {"weiter", 240}, {"links", 48}};
    for (const Fall& f : faelle) {
        // A new world for each case, so that a key held in one does not count in the next.
        AbspannWelt welt;
        if (*f.gehalten) welt.input().action_press(f.gehalten);
        double vorher = welt.szene()._rolle_y;
        welt.bilder(60);
        EXPECT_NEAR(vorher - welt.szene()._rolle_y, f.weg, 1e-6) << f.gehalten;
        // Only the drawn position is rounded; `_rolle_y` keeps its fraction. If the rounded value
        // were carried on, steps of 0.8 px would become 1 px each and the roll would make 60 px
        // per second instead of 48.
        EXPECT_EQ(welt.szene()._rolle->position().y, std::round(welt.szene()._rolle_y));
    }
    // The test run rolls fast without any key held.
    AbspannWelt autotest({"--autotest"});
    double vorher = autotest.szene()._rolle_y;
    autotest.bilder(60);
    EXPECT_NEAR(vorher - autotest.szene()._rolle_y, 240, 1e-6);
}

TEST(Abspann, MenueLeavesAtOnceToTheStartMenuOfStation0) {
    AbspannWelt welt;
    welt.bilder(30);
    engine::InputEventAction menue("menue", true);
    // Dispatched directly instead of queued, so that `is_handled` can be read before a frame runs.
    welt.tree().dispatch_event(menue);
    EXPECT_TRUE(menue.is_handled());
    // Already false before the frame that changes the scene; the pause checked below shows that
    // the start menu then opens again.
    EXPECT_FALSE(welt.einstellungen->start_gezeigt);
    welt.bilder(1);
    EXPECT_TRUE(welt.in_station_0());
    EXPECT_EQ(welt.ablauf->gespeicherte_station, 0);
    // Station 0 opened its start menu again, which pauses the game.
    EXPECT_TRUE(welt.tree().is_paused());
}

// "Ende" takes 1.5 s to fade in, so 90 percent is reached after 1.35 s or 81 frames. The waits
// below are counted around that limit.
TEST(Abspann, AtTheEndAKeyLeavesOnlyOnceEndeIsNinetyPercentIn) {
    AbspannWelt welt;
    Abspann& a = welt.szene();
    welt.rolle_ans_ende();
    welt.bilder(1);
    ASSERT_TRUE(a._fertig);
    double rolle_y = a._rolle_y;

    // "rechts" is held, not pressed: it never leaves. Before 1.35 s nothing leaves.
    welt.druecken("rechts");
    // 78 - 2 = 76 frames. With one frame for "rechts" before and one for each of the two presses
    // after, 79 frames or about 1.32 s have passed, still just too early.
    welt.bilder(60 * 13 / 10 - 2);
    welt.druecken("weiter");
    welt.druecken("springen");
    EXPECT_EQ(welt.tree().current_scene(), &a);
    EXPECT_EQ(a._rolle_y, rolle_y) << "the roll stays stopped";
    // "Ende" is in, the hint's own fade has not begun yet: the pulse stays dark.
    welt.bilder(5);
    EXPECT_GT(a._ende->modulate().a, 0.9f);
    EXPECT_EQ(a._hinweis->modulate().a, 0.0f);
    welt.druecken("rechts");
    EXPECT_EQ(welt.tree().current_scene(), &a);

    // The same press that did nothing before leaves now. `a` belongs to the scene being left, so
    // only the world is asked afterwards.
    welt.druecken("weiter");
    EXPECT_TRUE(welt.in_station_0());
}

TEST(Abspann, TheHintFadesInAfterEndeAndThenPulses) {
    AbspannWelt welt;
    Abspann& a = welt.szene();
    welt.rolle_ans_ende();
    welt.bilder(1);
    // 150 frames are 2.5 s, more than the 1.5 + 0.8 = 2.3 s of both fades.
    welt.bilder(60 * 5 / 2);  // 1.5 s of "Ende", 0.8 s of the hint, and a little more
    EXPECT_EQ(a._ende->modulate().a, 1.0f);
    std::vector<float> werte;
    // One pulse lasts 2 pi / 4, about 1.57 s or 94 frames, so 120 frames contain its darkest and
    // its brightest point.
    for (int i = 0; i < 120; ++i) {
        welt.bilder(1);
        // Swings between 0.10 and 1.00. The phase comes from the scene's own clock, not from the
        // moment the fade ended.
        float erwartet = static_cast<float>(0.55 + 0.45 * std::sin(4 * a._zeit));
        werte.push_back(a._hinweis->modulate().a);
        EXPECT_NEAR(a._hinweis->modulate().a, erwartet, 1e-5f);
    }
    EXPECT_LT(*std::min_element(werte.begin(), werte.end()), 0.15f);
    EXPECT_GT(*std::max_element(werte.begin(), werte.end()), 0.95f);
}

TEST(Abspann, TheTestRunPrintsItsLineAndQuitsTwoPointSixSecondsAfterTheEnd) {
    AbspannWelt welt({"--autotest"});
    Abspann& a = welt.szene();
    testing::internal::CaptureStdout();
    int rollen = welt.bis_zum_ende();
    double ende_um = a._zeit;
    welt.bilder(60 * 5);
    std::string zeile = testing::internal::GetCapturedStdout();
    // The test run rolls 4 px per frame, so 600 frames are 2400 px, more than three screens of
    // 720.
    EXPECT_GT(rollen, 60 * 10) << "the roll holds more than a few screens";
    ASSERT_TRUE(welt.tree().quit_requested());
    EXPECT_EQ(welt.tree().exit_code(), 0);
    // Both times are read at whole frames, so the difference may miss by one frame; the extra half
    // allows for rounding.
    EXPECT_NEAR(a._zeit - ende_um, 2.6, 1.5 * DT);
    char erwartet[64];
    std::snprintf(erwartet, sizeof erwartet, "AUTOTEST ABSPANN freunde=15 zeit=%.1f\n", a._zeit);
    // The whole output is compared, so any other print during the run fails the test too.
    EXPECT_EQ(zeile, erwartet);
}

TEST(Abspann, EveryTextFitsTheScreenAndStandsInTheMiddle) {
    AbspannWelt welt;
    Abspann& a = welt.szene();
    // Positions and sizes are read directly below, so the layout is brought up to date first.
    engine::Gui::install(welt.tree()).update_layout();
    for (engine::Label* l : labels(*a._rolle)) {
        engine::Rect2 r = l->view_rect();
        // The width of the text itself, which may not be larger than the room its label was given.
        double breite = l->layout().size().x;
        EXPECT_LE(breite, r.size.x + 0.5) << l->text();
        EXPECT_GE(r.position.x, 0) << l->text();
        EXPECT_LE(r.position.x + r.size.x, 1280) << l->text();
        // The friends' names and captions are left-aligned beside their discs and are not expected
        // in the middle.
        if (l->horizontal_alignment() == engine::HAlign::Center) {
            EXPECT_NEAR(r.center().x, 640, 1) << l->text();
        }
    }
    EXPECT_NEAR(a._ende->view_rect().center().x, 640, 1);
    EXPECT_NEAR(a._ende->view_rect().center().y, 360, 1);
    EXPECT_NEAR(a._hinweis->view_rect().center().x, 640, 1);
    // 40 px above the bottom of the 720 px screen.
    EXPECT_NEAR(a._hinweis->view_rect().end().y, 680, 0.5);
    EXPECT_NE(a._hinweis->text().find("Weiter: "), std::string::npos);
}

TEST(Abspann, TheTestRunSavesItsPicturesFromTheFirstFrameOn) {
    Ui::titelschrift();
    Ui::textschrift();
    test::EigeneRessourcen res;
    res.bild(Abspann::BILD, 64, 36, engine::Color::rgb(0x60a040));
    auto ordner = std::filesystem::path(WIMSEL_TEST_OUTPUT) / "abspann";
    // Pictures left by an earlier run would otherwise satisfy the checks for existing files.
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    // `--bilder` is given twice on purpose: the first folder has to win, as the files are looked
    // for in `ordner`.
    AbspannWelt welt({"--autotest", "--bilder=" + ordner.string(), "--bilder=/nirgends"}, true);
    if (!welt.bereit()) GTEST_SKIP() << "no OpenGL context";
    welt.bilder(1);
    welt.rolle_ans_ende();
    // Four seconds are enough for the end of the roll and the 2.6 s until the run quits.
    welt.bilder(60 * 4);
    ASSERT_TRUE(welt.tree().quit_requested());
    for (const char* name : {"abspann_00.png", "abspann_01.png", "abspann_ende.png"})
        EXPECT_TRUE(std::filesystem::exists(ordner / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(ordner / "abspann_03.png"));

    // The first picture already shows the scene: the green picture under the dark veil.
    std::optional<engine::Image> erstes =
        engine::Image::load_file((ordner / "abspann_00.png").string());
    ASSERT_TRUE(erstes);
    engine::Color gruen = engine::Color::rgb(0x60a040);
    engine::Color schleier{0.1f, 0.06f, 0.03f, 1};
    // Mixing by 0.62 equals laying the veil with alpha 0.62 over the picture. For green that is
    // 0.627 * 0.38 + 0.06 * 0.62, about 0.28.
    engine::Color erwartet = gruen.lerp(schleier, 0.62f);
    EXPECT_TRUE(engine::test::near_color(erstes->pixel(100, 100), erwartet, 0.03f));
    // The last one shows "Ende" in gold in the middle.
    std::optional<engine::Image> letztes =
        engine::Image::load_file((ordner / "abspann_ende.png").string());
    ASSERT_TRUE(letztes);
    int gold = 0;
    // Scans one row slightly below the middle, where it crosses the letters. Counting gold pixels
    // avoids depending on the exact shape or place of a letter.
    for (int x = 400; x < 880; ++x)
        if (engine::test::near_color(letztes->pixel(x, 370), Abspann::GOLD, 0.08f)) ++gold;
    EXPECT_GT(gold, 60);
}
