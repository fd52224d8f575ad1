/*
 * Plays whole levels frame by frame and watches how fingers on the touch buttons turn into input
 * actions. Touches and drags are dispatched at once, so a test can ask whether the buttons took
 * them, while clicks go through the event queue and show only in later frames. Most tests first
 * build a run with the fixture, then check two sides of the same hold: which buttons a finger owns
 * and whether the matching actions are pressed. The two tests of places and hit areas need no run.
 */
#include "scripts/touch_tasten.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/events.h"
#include "engine/io/files.h"
#include "engine/render/text_item.h"
#include "scripts/menue.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;
using level_test::BauLevel;
using Liste = std::vector<std::string_view>;

namespace {

// Uses the layout for the default view size. An unknown name fails the test but does not stop it:
// the caller goes on with a default Vec2, so later failures in that test may only follow from this
// one.
Vec2 mitte(std::string_view knopf) {
    for (const TouchTasten::Kreis& k : TouchTasten::kreise())
        if (k.name == knopf) return k.mitte;
    ADD_FAILURE() << "no button " << knopf;
    return {};
}

/// A run with the touch buttons as its third object and a flat level to play in.
class TouchTest : public level_test::LevelTest {
  protected:
    // The arguments decide whether the buttons may show, so they go in before the buttons exist.
    // The buttons join the tree before the level, and one frame runs at the end so both have
    // settled. Calling it again begins another run and replaces both pointers, which is how the
    // table tests get a fresh start per case.
    void spiel(std::vector<std::string> args = {"--touch"}) {
        starte(std::move(args));
        tasten = tree().add_autoload(std::make_unique<TouchTasten>());
        level = mit_wimsel();
        bild();
    }
    /// A finger going down or up; true when the buttons took it.
    bool tippe(int finger, Vec2 punkt, bool unten = true) {
        // The event lives on the stack and is dispatched directly, so its handled flag can still
        // be read afterwards. The frame in between lets the press or release reach the actions
        // before the test looks at them.
        engine::InputEventScreenTouch e(finger, punkt, unten);
        tree().dispatch_event(e);
        bild();
        return e.is_handled();
    }
    bool tippe(int finger, std::string_view knopf, bool unten = true) {
        return tippe(finger, mitte(knopf), unten);
    }
    // Sends only the new position; which buttons the finger keeps, adds or drops is up to what it
    // held before.
    bool ziehe(int finger, Vec2 punkt) {
        engine::InputEventScreenDrag e(finger, punkt, {});
        tree().dispatch_event(e);
        bild();
        return e.is_handled();
    }
    /// A left click as the platform delivers it: through the next frame's events.
    void klicke(Vec2 punkt) {
        // The queue takes ownership, so there is no handled flag to read back here. Press and
        // release are both queued before the next frame, which makes the click shorter than a
        // frame.
        tree().push_event(std::make_unique<engine::InputEventMouseButton>(engine::MouseButton::Left,
                                                                          true, punkt));
        tree().push_event(std::make_unique<engine::InputEventMouseButton>(engine::MouseButton::Left,
                                                                          false, punkt));
    }
    bool gedrueckt(std::string_view aktion) { return input().is_action_pressed(aktion); }
    /// Frame by frame after a click, whether "weiter" is held.
    std::vector<bool> weiter_nach_klick(Vec2 punkt) {
        // Nothing has been delivered when the loop starts: entry 0 is the frame that takes the
        // click from the queue, entry 1 the one after it.
        klicke(punkt);
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i) {
            bild();
            out.push_back(gedrueckt("weiter"));
        }
        return out;
    }

    // Both objects belong to the tree; these pointers are null until the test sets them and go
    // stale when a new run starts.
    TouchTasten* tasten = nullptr;
    BauLevel* level = nullptr;
};

}  // namespace

TEST(TouchKnoepfe, PlacesFollowTheViewSize) {
    struct Case {
        Vec2 groesse;
        std::string_view knopf;
        Vec2 mitte;
        double radius;
    };
    // The buttons keep their distance to the edges, not their share of the view. At 1280 x 720
    // "rechts" is 96 from the right and 90 from the bottom; at 1000 x 600 that gives 904 and 510.
    // The jump buttons sit 142 higher (510 - 142 = 368), and "menue" stays at half the width, 46
    // above the bottom.
    const Case cases[] = {
        {{1280, 720}, "links", {96, 630}, 60},        {{1280, 720}, "rechts", {1184, 630}, 60},
        {{1280, 720}, "hoch_links", {96, 488}, 60},   {{1280, 720}, "hoch_rechts", {1184, 488}, 60},
        {{1280, 720}, "menue", {640, 674}, 28},       {{1000, 600}, "rechts", {904, 510}, 60},
        {{1000, 600}, "hoch_rechts", {904, 368}, 60}, {{1000, 600}, "menue", {500, 554}, 28},
    };
    for (const Case& c : cases) {
        // Without this flag a button missing from the list would skip both checks and the case
        // would pass.
        bool gefunden = false;
        for (const TouchTasten::Kreis& k : TouchTasten::kreise(c.groesse)) {
            if (k.name != c.knopf) continue;
            gefunden = true;
            EXPECT_EQ(k.mitte, c.mitte) << c.knopf;
            EXPECT_EQ(k.radius, c.radius) << c.knopf;
        }
        EXPECT_TRUE(gefunden) << c.knopf;
    }
}

TEST(TouchKnoepfe, ButtonUnderAPoint) {
    struct Case {
        Vec2 punkt;
        std::optional<std::string_view> knopf;
    };
    // The areas of a run button and its jump button overlap: the centres are 142 apart and each
    // reaches 78, so both cover y 552 to 566. The nearer centre decides there: y 559 is 71 from
    // both, y 558 is 72 from "links" but 70 from "hoch_links".
    const Case cases[] = {
        {{96, 630}, "links"},
        {{96 + 75, 630}, "links"},  // within 1.3 x 60 = 78
        {{96 + 80, 630}, std::nullopt},
        {{96, 559}, "links"},  // as near to the jump button above: the earlier one wins
        {{96, 558}, "hoch_links"},
        {{1184, 488}, "hoch_rechts"},
        {{640 + 36, 674}, "menue"},  // within 1.3 x 28 = 36.4
        {{640 + 37, 674}, std::nullopt},
        {{640, 360}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TouchTasten::knopf_bei(c.punkt), c.knopf) << c.punkt.x << ", " << c.punkt.y;
}

TEST_F(TouchTest, FingersAreCountedPerButton) {
    spiel();
    ASSERT_TRUE(tasten->zeigt());
    EXPECT_TRUE(tippe(0, "links"));
    EXPECT_TRUE(tippe(1, mitte("links") + Vec2{30, 20}));
    EXPECT_EQ(tasten->gehalten("links"), 2);
    EXPECT_TRUE(tippe(0, "links", false));
    EXPECT_EQ(tasten->gehalten("links"), 1);
    EXPECT_TRUE(gedrueckt("links"));
    // Something else letting go does not end the hold.
    input().action_release("links");
    // The release above really clears the action; it is this frame that presses it again, because
    // a finger is still counted on the button.
    bild();
    EXPECT_TRUE(gedrueckt("links"));
    EXPECT_TRUE(tippe(1, "links", false));
    EXPECT_EQ(tasten->gehalten("links"), 0);
    EXPECT_FALSE(gedrueckt("links"));
    EXPECT_TRUE(tasten->finger(1).empty());
    // Off every button the touch is left to others, and so is its lifting.
    EXPECT_FALSE(tippe(2, Vec2{640, 300}));
    EXPECT_FALSE(tippe(2, Vec2{640, 300}, false));
}

TEST_F(TouchTest, TheJumpButtonsShareTheirActions) {
    spiel();
    tippe(0, "hoch_links");
    EXPECT_TRUE(input().is_action_just_pressed("springen"));
    tippe(1, "hoch_rechts");
    // The second button makes no second jump.
    EXPECT_FALSE(input().is_action_just_pressed("springen"));
    // Both jump buttons press the same two actions, so lifting one finger must not release what
    // the other still holds.
    tippe(0, "hoch_links", false);
    EXPECT_TRUE(gedrueckt("springen"));
    EXPECT_TRUE(gedrueckt("hoch"));
    tippe(1, "hoch_rechts", false);
    EXPECT_FALSE(gedrueckt("springen"));
    EXPECT_FALSE(gedrueckt("hoch"));
}

TEST_F(TouchTest, SlidingBetweenButtons) {
    spiel();
    tippe(0, "links");
    EXPECT_TRUE(ziehe(0, mitte("hoch_links")));
    // The list keeps the order in which the buttons were taken, and the comparison depends on it.
    EXPECT_EQ(tasten->finger(0), (Liste{"links", "hoch_links"}));
    EXPECT_TRUE(gedrueckt("links") && gedrueckt("springen") && gedrueckt("hoch"));
    // Back down onto a button it holds already: nothing changes.
    EXPECT_TRUE(ziehe(0, mitte("links")));
    EXPECT_EQ(tasten->finger(0), (Liste{"links", "hoch_links"}));
    // Over to the other side: turns around.
    EXPECT_TRUE(ziehe(0, mitte("rechts")));
    EXPECT_EQ(tasten->finger(0), (Liste{"rechts"}));
    EXPECT_TRUE(gedrueckt("rechts"));
    EXPECT_FALSE(gedrueckt("links") || gedrueckt("springen") || gedrueckt("hoch"));
    // Off the buttons and onto the menu button it keeps what it holds.
    EXPECT_TRUE(ziehe(0, Vec2{640, 300}));
    EXPECT_TRUE(ziehe(0, mitte("menue")));
    EXPECT_EQ(tasten->finger(0), (Liste{"rechts"}));
    EXPECT_FALSE(tree().is_paused());
    EXPECT_TRUE(ziehe(0, mitte("hoch_rechts")));
    EXPECT_EQ(tasten->finger(0), (Liste{"rechts", "hoch_rechts"}));
    // From a jump button down to the other run button: only that one.
    EXPECT_TRUE(ziehe(0, mitte("links")));
    EXPECT_EQ(tasten->finger(0), (Liste{"links"}));
    tippe(0, "links", false);
    EXPECT_EQ(tasten->gehalten("links"), 0);
    // A finger that came down beside the buttons is not theirs.
    tippe(1, Vec2{640, 300});
    // Ownership is settled when the finger goes down: finger 0 was still handled off the buttons,
    // finger 1 is not even on one.
    EXPECT_FALSE(ziehe(1, mitte("rechts")));
    EXPECT_FALSE(gedrueckt("rechts"));
}

TEST_F(TouchTest, RunningOnWhileJumping) {
    spiel();
    const double x0 = level->_wimsel->position().x;
    tippe(0, "rechts");
    // Twenty frames of running come first; then the same finger slides up without lifting, so run
    // and jump are held together.
    bild(20);
    ziehe(0, mitte("hoch_rechts"));
    bild(10);
    // y grows downwards, so a value under 550 means she is more than 50 above the 600 line.
    EXPECT_LT(level->_wimsel->position().y, 600 - 50);
    EXPECT_GT(level->_wimsel->position().x, x0 + 100);
}

TEST_F(TouchTest, ClickOffTheButtonsIsOneFrameOfWeiter) {
    struct Case {
        std::vector<std::string> args;
        Vec2 punkt;
        bool menue_offen;
        std::vector<bool> weiter;
    };
    // The first entry is false because the action is not yet seen in the frame that delivers the
    // click; it shows in the next one and is gone after that.
    const std::vector<bool> ein_bild = {false, true, false, false};
    const std::vector<bool> nie = {false, false, false, false};
    // "links" reaches 78 from its centre, so 80 to the side counts as beside it and confirms,
    // while 75 is still the button and does not. With the menu open a click confirms nothing, with
    // or without buttons.
    const Case cases[] = {
        {{"--touch"}, mitte("links") + Vec2{80, 0}, false, ein_bild},
        {{"--touch"}, mitte("links") + Vec2{75, 0}, false, nie},
        {{"--touch"}, mitte("menue"), false, nie},
        // Without the buttons every click confirms.
        {{}, mitte("links"), false, ein_bild},
        {{}, {640, 360}, true, nie},
        {{"--touch"}, {640, 360}, true, nie},
    };
    for (const Case& c : cases) {
        spiel(c.args);
        if (c.menue_offen) level->_menue->oeffnen();
        EXPECT_EQ(weiter_nach_klick(c.punkt), c.weiter)
            << (c.args.empty() ? "" : c.args[0]) << " at " << c.punkt.x << ", " << c.punkt.y;
    }
}

TEST_F(TouchTest, AClickConfirmsAConversation) {
    // The empty list is passed on purpose: leaving the argument out would start with "--touch".
    spiel({});
    engine::Task<> gespraech = level->_talk({{"Pips", "Eins"}, {"Wimsel", "Zwei"}});
    bild(20);
    // Entry 1 is read next, so the test must stop here if the dialogue shows fewer than two texts.
    ASSERT_GE(im_dialog(*level).size(), 2u);
    ASSERT_EQ(im_dialog(*level)[1], "Eins");
    klicke({640, 360});
    // The click needs one frame to arrive and a second to act as "weiter"; the third leaves room
    // for the next line to appear.
    bild(3);
    ASSERT_GE(im_dialog(*level).size(), 2u);
    EXPECT_EQ(im_dialog(*level)[1], "Zwei");
}

TEST_F(TouchTest, NothingStaysHeldBehindTheMenu) {
    spiel();
    tippe(0, "rechts");
    tippe(1, "links");
    // Finger 1 now holds "links" and "hoch_links" besides finger 0 on "rechts", so all four
    // actions checked below are pressed when the menu opens.
    ziehe(1, mitte("hoch_links"));
    level->_menue->oeffnen();
    bild();
    EXPECT_FALSE(tasten->zeigt());
    EXPECT_TRUE(tasten->finger(0).empty() && tasten->finger(1).empty());
    for (std::string_view a : {"links", "rechts", "springen", "hoch"}) EXPECT_FALSE(gedrueckt(a));
    // Hidden, the buttons take no touch.
    EXPECT_FALSE(tippe(2, "rechts"));
    // Finger 0 was forgotten when the buttons hid, so its lifting is no longer theirs and must not
    // push the count below 0.
    EXPECT_FALSE(tippe(0, "rechts", false));
    EXPECT_EQ(tasten->gehalten("rechts"), 0);
    level->_menue->schliessen();
    bild();
    EXPECT_TRUE(tasten->zeigt());
    // Finger 2 came down behind the menu and is still on the button, yet it does not start a hold
    // when the buttons return.
    EXPECT_FALSE(gedrueckt("rechts"));
}

TEST_F(TouchTest, TheMenuButtonOpensTheMenuAndLetsGo) {
    spiel();
    // The menu button acts as the finger goes down, without waiting for it to lift.
    EXPECT_TRUE(tippe(0, "menue"));
    EXPECT_TRUE(level->_menue->ist_offen());
    EXPECT_TRUE(tree().is_paused());
    bild(2);
    EXPECT_FALSE(tasten->zeigt());
    EXPECT_EQ(tasten->gehalten("menue"), 0);
    EXPECT_FALSE(gedrueckt("menue"));
    // The finger lifting behind the menu changes nothing there.
    EXPECT_FALSE(tippe(0, "menue", false));
    EXPECT_TRUE(level->_menue->ist_offen());
}

TEST_F(TouchTest, ANewSceneStartsWithNothingHeld) {
    spiel();
    tippe(0, "rechts");
    ASSERT_TRUE(gedrueckt("rechts"));
    // The second level is built while finger 0 is still down on "rechts".
    BauLevel* neu = mit_wimsel();
    bild(5);
    EXPECT_FALSE(gedrueckt("rechts"));
    // Compared exactly: had the old hold lived on for even part of the five frames, she would have
    // left 500.
    EXPECT_EQ(neu->_wimsel->position().x, 500);
    EXPECT_TRUE(tasten->finger(0).empty());
}

TEST_F(TouchTest, WhenTheButtonsShowAndTheKeyHintHides) {
    struct Case {
        std::vector<std::string> args;
        bool controller;
        bool zeigt;
        bool hinweis;
    };
    // Only "--touchtest" keeps the buttons when a controller connects. The key hint follows the
    // arguments alone: it shows in the one case that has none.
    const Case cases[] = {
        {{}, false, false, true},
        {{"--touch"}, false, true, false},
        // A controller hides the buttons; the key hint stays hidden all the same.
        {{"--touch"}, true, false, false},
        {{"--touchtest"}, true, true, false},
    };
    for (const Case& c : cases) {
        spiel(c.args);
        if (c.controller) {
            engine::InputEventControllerConnection an(0, true);
            tree().dispatch_event(an);
        }
        bild();
        const std::string was = (c.args.empty() ? "" : c.args[0]) + (c.controller ? " pad" : "");
        EXPECT_EQ(tasten->zeigt(), c.zeigt) << was;
        EXPECT_EQ(level->_tasten_hinweis->is_visible(), c.hinweis) << was;
    }
}

TEST_F(TouchTest, HiddenOutsideLevels) {
    // Does by hand what spiel does, but without a level, so the level pointer stays null in this
    // test.
    starte({"--touch"});
    tasten = tree().add_autoload(std::make_unique<TouchTasten>());
    tree().set_scene_now(std::make_unique<engine::Node>("Geschichte"), "scenes/geschichte");
    bild();
    EXPECT_FALSE(tasten->zeigt());
    // The point is the centre of "links" at 1280 x 720, where a visible button would take the
    // touch.
    EXPECT_FALSE(tippe(0, Vec2{96, 630}));
}

TEST_F(TouchTest, TheSelfTestLeavesThePlayersFilesAlone) {
    const std::pair<const char*, const char*> dateien[] = {
        {"einstellungen.cfg", "[spiel]\nstufe = \"schwer\"\n"},
        {"spielstand.cfg", "[spiel]\nstation = 7\n"},
    };
    // Written before the run starts, so they are there to be found. Each stream is a temporary
    // that closes at the end of the statement, which puts the text on disk in time.
    for (auto [name, inhalt] : dateien) std::ofstream(engine::Paths::user_file(name)) << inhalt;
    starte({"--touchtest"});
    // The files say "schwer" and 7; other values here show that they were not read.
    EXPECT_EQ(einstellungen->stufe, "leicht");
    EXPECT_EQ(ablauf->gespeicherte_station, -1);
    // Changes a setting, a collected seed and the station, then compares both files with their
    // first text in full.
    einstellungen->setze("nah", true);
    ablauf->samen_dazu("tests/testlevel", 0);
    ablauf->gehe_zu(3);
    for (auto [name, inhalt] : dateien)
        EXPECT_EQ(engine::read_file(engine::Paths::user_file(name)), inhalt) << name;
}
