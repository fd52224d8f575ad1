/*
 * Runs whole levels frame by frame and checks how their parts work together: start position and
 * checkpoints, camera, the companion that follows her, updraft, difficulty, menus and the touch
 * overlay. The fixture starts a run with command line arguments, builds a level and steps it, and
 * the tests then move her or send input and look at the result. Settings outlive a level, so
 * several tests build twice to tell what belongs to the run from what belongs to one build.
 * Command line arguments have to be in place before the build, because the level reads them there.
 */
#include <gtest/gtest.h>

#include "engine/input/events.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/parallax.h"
#include "engine/render/text_item.h"
#include "scripts/figur.h"
#include "scripts/menue.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;
using level_test::BauLevel;

namespace {
class LevelLeben : public level_test::LevelTest {};
}  // namespace

TEST_F(LevelLeben, ParallaxLayersStayBehindTheWorld) {
    engine::Parallax* vorher = nullptr;
    BauLevel* l = baue([&](BauLevel& b) {
        vorher = b.add_child(std::make_unique<engine::Parallax>());
        b._bedienung_anlegen();
    });
    EXPECT_EQ(vorher->z_index(), Level::Z_HINTERGRUND);
    // The layer is held at -10 or lower: 5 becomes -10, while -12 is low enough and stays.
    const std::pair<int, int> cases[] = {{0, -10}, {5, -10}, {-10, -10}, {-12, -12}, {-15, -15}};
    for (auto [z, danach] : cases) {
        auto p = std::make_unique<engine::Parallax>();
        // Set before adding, because the level corrects the layer at the moment the child is
        // added.
        p->set_z_index(z);
        EXPECT_EQ(l->add_child(std::move(p))->z_index(), danach) << z;
    }
    // Other children keep their layer.
    auto n = std::make_unique<engine::Node2D>();
    n->set_z_index(3);
    EXPECT_EQ(l->add_child(std::move(n))->z_index(), 3);
}

TEST_F(LevelLeben, OnceIsTrueOncePerBuild) {
    BauLevel* l = baue({});
    EXPECT_TRUE(l->_once("a"));
    EXPECT_FALSE(l->_once("a"));
    EXPECT_TRUE(l->_once("b"));
    // The names already used belong to the level object, so a new build starts with none.
    l = baue({});
    EXPECT_TRUE(l->_once("a"));
}

TEST_F(LevelLeben, StartFromTheCommandLine) {
    struct Case {
        const char* arg;
        Vec2 start;
    };
    // The argument counts when it has two numbers and y is not below the fall line; otherwise the
    // whole of it is dropped and the level's own start remains. 840 is still accepted, 900 is not.
    const Case cases[] = {
        {"--start=2400,300", {2400, 300}}, {"--start=2400", {500, 600}},
        {"--start=zwei,drei", {500, 600}}, {"--start=2400,900", {500, 600}},  // below the fall line
        {"--start=2400,840", {2400, 840}},
    };
    for (const Case& c : cases) {
        starte({c.arg});
        BauLevel* l = mit_wimsel({500, 600}, [](BauLevel& b) {
            b._props = b.add_child(std::make_unique<engine::Node2D>());
            b._add_lantern(3000);
        });
        EXPECT_EQ(l->_wimsel->position(), c.start) << c.arg;
        // The checkpoint has to move along with the start, or her first fall would take her back
        // to the level's own start.
        EXPECT_EQ(l->_wimsel->checkpoint, c.start) << c.arg;
    }
    // She falls back to the start until a lantern lights.
    starte({"--start=2400,300"});
    BauLevel* l = mit_wimsel({500, 600}, [](BauLevel& b) {
        b._props = b.add_child(std::make_unique<engine::Node2D>());
        b._add_lantern(3000);
    });
    bild(60);
    // y 900 is below the fall line, so a single frame brings her back to the checkpoint.
    l->_wimsel->set_position({2600, 900});
    bild();
    EXPECT_EQ(l->_wimsel->position(), (Vec2{2400, 300}));
    // 10 beside the lantern at 3000 is within its reach of 40, so this frame makes it the new
    // checkpoint.
    l->_wimsel->set_position({3010, 600});
    bild();
    EXPECT_TRUE(l->_lanterns[0].lit);
    l->_wimsel->set_position({3200, 900});
    bild();
    EXPECT_EQ(l->_wimsel->position(), (Vec2{3000, 600}));
}

TEST_F(LevelLeben, CameraStaysInsideTheLevel) {
    for (bool nah : {false, true}) {
        starte();
        // Set before the build, so that the camera starts with this zoom. Zoomed in it sees less
        // of the world, and its limits have to hold for both sizes.
        einstellungen->nah = nah;
        BauLevel* l = mit_wimsel({500, 600}, [](BauLevel& b) { b._box(2400, 100, 2600, 600); });
        EXPECT_DOUBLE_EQ(l->_camera->zoom(), nah ? 1.3 : 1.0);
        // The places lie at both ends, beyond the right one, on the platform, high in the air and
        // near the fall line.
        const Vec2 orte[] = {{0, 600},    {40, 600},   {2500, 100}, {4990, 600},
                             {5150, 600}, {300, -200}, {4000, 830}};
        for (Vec2 ort : orte) {
            l->_wimsel->set_position(ort);
            // Speed left over from the place before would carry her away from the new one.
            l->_wimsel->velocity = {};
            // The view is checked in every frame and not just at the end, so the camera's way to
            // its new place must stay inside as well. The top has no limit here.
            for (int i = 0; i < 90; ++i) {
                bild();
                engine::Rect2 sicht = l->_camera->visible_rect();
                ASSERT_GE(sicht.left(), -1e-6) << ort.x << "," << ort.y << " nah " << nah;
                ASSERT_LE(sicht.right(), 5000 + 1e-6) << ort.x << "," << ort.y << " nah " << nah;
                ASSERT_LE(sicht.bottom(), 720 + 1e-6) << ort.x << "," << ort.y << " nah " << nah;
            }
        }
    }
}

TEST_F(LevelLeben, ZoomTwiceReturnsAndIsSavedEachTime) {
    BauLevel* l = mit_wimsel();
    // Sends a press and its release, then returns the settings file as it is on disk, so each call
    // shows what that one press saved.
    auto zoom = [&] {
        engine::InputEventAction druck("zoom", true);
        tree().dispatch_event(druck);
        engine::InputEventAction los("zoom", false);
        tree().dispatch_event(los);
        return engine::read_file(engine::Paths::user_file("einstellungen.cfg")).value_or("");
    };
    EXPECT_NE(zoom().find("nah = true"), std::string::npos);
    EXPECT_DOUBLE_EQ(l->_camera->zoom(), 1.3);
    EXPECT_NE(zoom().find("nah = false"), std::string::npos);
    EXPECT_DOUBLE_EQ(l->_camera->zoom(), 1.0);
}

TEST_F(LevelLeben, PipsFollowsHer) {
    BauLevel* l = mit_wimsel({800, 600});
    bild(180);
    // He hovers 78 behind her and 128 above, bobbing by 8. With her at (800, 600) facing right,
    // that is x 722 and y between 464 and 480. The tolerance of 3 is there because he trails a
    // target that keeps moving.
    Vec2 ziel = l->_wimsel->position() + Vec2{-78, -128 + std::sin(l->_time * 3) * 8};
    EXPECT_LT(l->_pips->position().distance_to(ziel), 3.0);
    EXPECT_GT(l->_pips->scale().x, 0);
    // Turning her swaps the side he flies on and mirrors him through the sign of his x scale.
    l->_wimsel->face(-1);
    bild(180);
    ziel = l->_wimsel->position() + Vec2{78, -128 + std::sin(l->_time * 3) * 8};
    EXPECT_LT(l->_pips->position().distance_to(ziel), 3.0);
    EXPECT_LT(l->_pips->scale().x, 0);
    // While he does not follow, the level places him.
    l->_pips_folgt = false;
    l->_pips->set_position({10, 10});
    bild(10);
    EXPECT_EQ(l->_pips->position(), (Vec2{10, 10}));
}

TEST_F(LevelLeben, TheUpdraftLiftsHerBeforeHerStep) {
    BauLevel* l =
        mit_wimsel({1000, 600}, [](BauLevel& b) { b._aufwind_anlegen(1000, 200, 500, 100); });
    // Frozen, she does nothing by herself, so the rise comes from the updraft. She starts at y
    // 600, below the column's end at 500 but within its reach to 720.
    l->_wimsel->frozen = true;
    int schritte = 0;
    // The limit of 600 steps, ten seconds, ends the loop when she does not rise.
    while (l->_wimsel->position().y > 200 && schritte < 600) {
        bild();
        ++schritte;
    }
    EXPECT_LT(schritte, 600) << "she rises to the top of the column";
    bild(120);
    // Near the top she hovers: the lift stops above `oben` and gravity brings her back.
    EXPECT_GT(l->_wimsel->position().y, 60);
    EXPECT_LT(l->_wimsel->position().y, 260);
}

TEST_F(LevelLeben, TheDifficultyIsTheOneTheLevelWasBuiltWith) {
    starte({"--stufe=schwer"});
    BauLevel* l = mit_wimsel();
    // The hard setting leaves her less time: 0.1 for both values against 0.17 and 0.16 on the easy
    // one.
    EXPECT_DOUBLE_EQ(l->_wimsel->coyote_time, 0.1);
    EXPECT_DOUBLE_EQ(l->_wimsel->jump_buffer, 0.1);
    einstellungen->setze("stufe", "leicht");
    EXPECT_EQ(l->stufe(), "schwer");
    EXPECT_DOUBLE_EQ(l->_wimsel->coyote_time, 0.1);
    // The fall costs one of the three hearts although the setting is already "leicht", because the
    // build decides and not the current setting.
    l->_wimsel->set_position({500, 900});
    bild();
    EXPECT_EQ(l->_leben, 2) << "hearts still count in this build";

    l = mit_wimsel();
    EXPECT_EQ(l->stufe(), "leicht");
    EXPECT_DOUBLE_EQ(l->_wimsel->coyote_time, 0.17);
    EXPECT_DOUBLE_EQ(l->_wimsel->jump_buffer, 0.16);
}

namespace {

// Counts its openings.
struct IntroLevel : BauLevel {
    int intros = 0;
    engine::Task<> _intro() override {
        ++intros;
        co_return;
    }
};

}  // namespace

TEST_F(LevelLeben, TheStartMenuOpensOnlyInTheFirstSceneOfARun) {
    // Does by hand what the fixture does for other tests, because the level has to be an
    // IntroLevel to count its openings.
    auto bau = [this] {
        auto level = std::make_unique<IntroLevel>();
        level->bau = [](BauLevel& b) {
            b._add_ground(-200, 3000);
            b._figuren_anlegen({500, 600});
            b._bedienung_anlegen();
        };
        return static_cast<IntroLevel*>(tree().set_scene_now(std::move(level), "scenes/testbau"));
    };
    starte({}, false);
    IntroLevel* l = bau();
    EXPECT_TRUE(l->_menue->ist_offen());
    EXPECT_TRUE(tree().is_paused());
    // Kept in the settings and not in the level, so the next level of the run can see that the
    // menu was already shown.
    EXPECT_TRUE(einstellungen->start_gezeigt);
    // The action is not released, so she walks off as soon as the menu closes, without a second
    // press.
    input().action_press("rechts");
    bild(30);
    EXPECT_EQ(l->intros, 0);
    EXPECT_EQ(l->_wimsel->position(), (Vec2{500, 600})) << "nothing moves before the menu closes";
    l->_menue->schliessen();
    // No frame lies between closing and this check: closing the menu itself starts the opening.
    EXPECT_EQ(l->intros, 1);
    EXPECT_FALSE(tree().is_paused());
    bild(30);
    EXPECT_GT(l->_wimsel->position().x, 500);

    // The next level of the same run begins at once.
    l = bau();
    EXPECT_FALSE(l->_menue->ist_offen());
    // The counter belongs to the new level object, so 1 means that this level began without
    // waiting for a menu.
    EXPECT_EQ(l->intros, 1);

    // An automatic run has nobody to close the menu, so even its first scene begins at once.
    starte({"--autotest"}, false);
    l = bau();
    EXPECT_FALSE(l->_menue->ist_offen());
    EXPECT_EQ(l->intros, 1);
}

TEST_F(LevelLeben, MenuKeyOpensThePauseMenuAndHoldsTheLevelsKeys) {
    BauLevel* l = mit_wimsel();
    // Returns whether the press was handled, which tells a key that was taken from one that was
    // ignored.
    auto druecke = [&](const char* aktion) {
        engine::InputEventAction druck(aktion, true);
        tree().dispatch_event(druck);
        engine::InputEventAction los(aktion, false);
        tree().dispatch_event(los);
        return druck.is_handled();
    };
    EXPECT_TRUE(druecke("menue"));
    EXPECT_TRUE(l->_menue->ist_offen());
    EXPECT_TRUE(tree().is_paused());
    // While the menu is open both keys must change neither the settings nor the camera; after
    // closing, the same key works again.
    druecke("zoom");
    druecke("vorlesen");
    EXPECT_FALSE(einstellungen->nah);
    EXPECT_FALSE(einstellungen->vorlesen);
    EXPECT_DOUBLE_EQ(l->_camera->zoom(), 1.0);
    l->_menue->schliessen();
    druecke("vorlesen");
    EXPECT_TRUE(einstellungen->vorlesen);
    EXPECT_TRUE(l->_dialog->speak_enabled());
}

TEST_F(LevelLeben, TheTouchOverlayReadsTheLevel) {
    BauLevel* l = mit_wimsel();
    // The overlay knows the level through this interface alone, so the test reaches it the same
    // way, from the current scene.
    auto* ziel = dynamic_cast<TouchZiel*>(tree().current_scene());
    ASSERT_NE(ziel, nullptr);
    EXPECT_EQ(ziel->menue(), l->_menue);
    EXPECT_EQ(ziel->wimsel(), l->_wimsel);
    EXPECT_EQ(ziel->tasten_hinweis(), static_cast<engine::CanvasItem*>(l->_tasten_hinweis));
    EXPECT_FALSE(ziel->busy());
    // The answer is read from the level at the time of the call and not remembered from the build.
    l->_busy = true;
    EXPECT_TRUE(ziel->busy());
}
