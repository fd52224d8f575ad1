#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/io/paths.h"
#include "engine/physics/physics_world.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/level.h"

namespace level_test {

/// A level built by the test's own function.
struct BauLevel : Level {
    std::function<void(BauLevel&)> bau;
    void _aufbau() override {
        if (bau) bau(*this);
    }
};

/// A real scene tree with the run's objects; every frame is one physics tick.
class LevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(engine::Paths::user_file("spielstand.cfg"));
        std::filesystem::remove_all(engine::Paths::user_file("einstellungen.cfg"));
    }

    /// Starts the run's objects with these user arguments.
    void starte(std::vector<std::string> args = {}) {
        tree.set_user_args(std::move(args));
        engine::PhysicsWorld::of(tree);
        einstellungen = tree.add_autoload(std::make_unique<Einstellungen>());
        ablauf = tree.add_autoload(std::make_unique<Ablauf>());
    }
    /// A level scene at `szene` built by `bau`.
    BauLevel* baue(std::function<void(BauLevel&)> bau, std::string szene = "scenes/testbau") {
        if (!einstellungen) starte();
        auto level = std::make_unique<BauLevel>();
        level->bau = std::move(bau);
        return static_cast<BauLevel*>(tree.set_scene_now(std::move(level), szene));
    }
    void bild(int n = 1) {
        for (int i = 0; i < n; ++i) tree.frame(engine::SceneTree::kPhysicsDelta);
    }

    engine::SceneTree tree;
    engine::Input& input = engine::Input::install(tree);
    engine::Mixer& mixer = engine::Mixer::of(tree);
    Einstellungen* einstellungen = nullptr;
    Ablauf* ablauf = nullptr;
};

}  // namespace level_test
