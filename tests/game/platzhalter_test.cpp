/*
 * Runs placeholder scenes inside the game's own station list, once without a window and once
 * drawn. The first test lets Ablauf change scenes in a bare SceneTree until a Platzhalter turns
 * up, then sends key events through the tree and reads back both the new scene and the saved
 * station. The second starts a whole App and judges the drawn page by its pixels. Both delete the
 * save file before Ablauf is created.
 */
#include "scenes/platzhalter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/io/paths.h"
#include "engine/render/renderer.h"
#include "scenes/registry.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/ui.h"
#include "tests/engine/render/render_fixture.h"

TEST(Platzhalter, NamesItsStationAndGoesOnWithWeiter) {
    std::filesystem::remove_all(engine::Paths::user_file("spielstand.cfg"));
    engine::SceneTree tree;
    engine::Input::install(tree);
    register_scenes(tree.registry());
    tree.add_autoload(std::make_unique<Einstellungen>())->start_gezeigt = true;
    Ablauf& ablauf = *tree.add_autoload(std::make_unique<Ablauf>());
    // The first level station not built yet.
    Platzhalter* szene = nullptr;
    int station = 3;
    for (; station < Ablauf::ANZAHL_STATIONEN && !szene; ++station) {
        ablauf.gehe_zu(station);
        // The scene is looked up only after a frame has run, so the change asked for by gehe_zu
        // has taken place.
        tree.frame(engine::SceneTree::kPhysicsDelta);
        szene = dynamic_cast<Platzhalter*>(tree.current_scene());
    }
    ASSERT_TRUE(szene);
    // The loop still counts up once after the hit: found at 5, it ends with station at 6, so the
    // scene's own index is 5.
    const int hier = station - 1;
    // Its title begins with the level's number ("scenes/level06": "06 ...").
    EXPECT_EQ(szene->titel().substr(0, 2), Ablauf::STATIONEN[hier].szene.substr(12, 2));

    // Two presses in one frame still go on by one station only.
    for (int i = 0; i < 2; ++i) {
        tree.push_event(std::make_unique<engine::InputEventKey>(engine::Key::Return, true));
        tree.push_event(std::make_unique<engine::InputEventKey>(engine::Key::Return, false));
    }
    tree.frame(engine::SceneTree::kPhysicsDelta);
    EXPECT_EQ(tree.current_scene_path(), Ablauf::STATIONEN[hier + 1].szene);
    EXPECT_EQ(ablauf.gespeicherte_station, hier + 1);
}

TEST(Platzhalter, ShowsTheNameOnPaper) {
    std::filesystem::remove_all(engine::Paths::user_file("spielstand.cfg"));
    engine::App app(engine::AppConfig{});
    if (!app.init()) GTEST_SKIP() << "no OpenGL context";
    engine::test::keep_gl_driver_loaded();
    engine::install_input(app);
    engine::install_renderer(app);
    engine::SceneTree& tree = app.tree();
    register_scenes(tree.registry());
    tree.add_autoload(std::make_unique<Einstellungen>())->start_gezeigt = true;
    // Here the station is fixed instead of searched for, so the pixel checks hold only while
    // station 9 draws its name on paper.
    tree.add_autoload(std::make_unique<Ablauf>())->gehe_zu(9);
    app.run_frame();
    app.run_frame();
    engine::Image bild = engine::Renderer::of(tree)->read_view();
    auto dir = std::filesystem::path(WIMSEL_TEST_OUTPUT);
    std::filesystem::create_directories(dir);
    // Saved ahead of the colour checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(bild.save_png((dir / "platzhalter.png").string(), false));

    EXPECT_TRUE(engine::test::near_color(bild.pixel(20, 20), Ui::PAPIER));
    int tinte = 0;  // ink pixels on the middle row, where the name is
    for (int x = 0; x < bild.width(); ++x)
        if (engine::test::near_color(bild.pixel(x, bild.height() / 2 - 5), Ui::TINTE, 0.1f))
            ++tinte;
    EXPECT_GT(tinte, 20);
}
