#include "scenes/platzhalter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/io/paths.h"
#include "scenes/registry.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"

TEST(Platzhalter, NamesItsStationAndGoesOnWithWeiter) {
    std::filesystem::remove_all(engine::Paths::user_file("spielstand.cfg"));
    engine::SceneTree tree;
    engine::Input::install(tree);
    register_scenes(tree.registry());
    tree.add_autoload(std::make_unique<Einstellungen>());
    Ablauf& ablauf = *tree.add_autoload(std::make_unique<Ablauf>());
    ablauf.spiel_starten();
    auto* szene = dynamic_cast<Platzhalter*>(tree.current_scene());
    ASSERT_TRUE(szene);
    EXPECT_EQ(szene->titel(), "Geschichte 01");

    // Two presses in one frame still go on by one station only.
    for (int i = 0; i < 2; ++i) {
        tree.push_event(std::make_unique<engine::InputEventKey>(engine::Key::Return, true));
        tree.push_event(std::make_unique<engine::InputEventKey>(engine::Key::Return, false));
    }
    tree.frame(engine::SceneTree::kPhysicsDelta);
    EXPECT_EQ(tree.current_scene_path(), "scenes/level01");
    szene = dynamic_cast<Platzhalter*>(tree.current_scene());
    ASSERT_TRUE(szene);
    EXPECT_EQ(szene->titel(), "01 Das leere Nest");
    EXPECT_EQ(ablauf.gespeicherte_station, 1);
}
