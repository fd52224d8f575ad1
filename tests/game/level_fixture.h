#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/io/paths.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/label.h"
#include "scripts/ablauf.h"
#include "scripts/dialog.h"
#include "scripts/einstellungen.h"
#include "scripts/level.h"
#include "scripts/wimsel.h"

namespace level_test {

using engine::Vec2;

/// A level built by the test's own function.
struct BauLevel : Level {
    std::function<void(BauLevel&)> bau;
    void _aufbau() override {
        if (bau) bau(*this);
    }
};

/// A real scene tree with the run's objects; every frame is one physics tick. `starte` begins a
/// new run (a new tree) with the given user arguments.
class LevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(engine::Paths::user_file("spielstand.cfg"));
        std::filesystem::remove_all(engine::Paths::user_file("einstellungen.cfg"));
    }

    /// The start menu belongs to a run's first scene; most tests begin as if it had been shown.
    void starte(std::vector<std::string> args = {}, bool startmenue_gezeigt = true) {
        einstellungen = nullptr;
        ablauf = nullptr;
        lauf_.reset();
        lauf_ = std::make_unique<engine::SceneTree>();
        engine::Input::install(*lauf_);
        engine::PhysicsWorld::of(*lauf_);
        lauf_->set_user_args(std::move(args));
        einstellungen = lauf_->add_autoload(std::make_unique<Einstellungen>());
        einstellungen->start_gezeigt = startmenue_gezeigt;
        ablauf = lauf_->add_autoload(std::make_unique<Ablauf>());
    }
    engine::SceneTree& tree() {
        if (!lauf_) starte();
        return *lauf_;
    }
    engine::Input& input() { return engine::Input::install(tree()); }

    /// A level scene at `szene` built by `bau`.
    BauLevel* baue(std::function<void(BauLevel&)> bau, std::string szene = "scenes/testbau") {
        auto level = std::make_unique<BauLevel>();
        level->bau = std::move(bau);
        return static_cast<BauLevel*>(tree().set_scene_now(std::move(level), szene));
    }
    /// A flat level with the heroine at start, ready to play.
    BauLevel* mit_wimsel(Vec2 start = {500, 600}, std::function<void(BauLevel&)> extra = {}) {
        return baue([start, extra](BauLevel& l) {
            l.level_end = 5000;
            l._add_ground(-200, 5200);
            if (extra) extra(l);
            l._figuren_anlegen(start);
            l._bedienung_anlegen();
        });
    }
    void bild(int n = 1) {
        for (int i = 0; i < n; ++i) tree().frame(engine::SceneTree::kPhysicsDelta);
    }
    /// Confirms the waiting line of a conversation (a line is deaf for its first 0.25 s).
    void weiter() {
        bild(20);
        engine::InputEventAction druck("weiter", true);
        tree().dispatch_event(druck);
        engine::InputEventAction los("weiter", false);
        tree().dispatch_event(los);
        bild();
    }
    /// The texts the dialog box shows now, speaker first; empty while it is hidden.
    static std::vector<std::string> im_dialog(const Level& l) {
        std::vector<std::string> out;
        if (!l._dialog || !l._dialog->sichtbar()) return out;
        std::function<void(const engine::Node&)> suche = [&](const engine::Node& n) {
            if (auto* label = dynamic_cast<const engine::Label*>(&n))
                if (label->is_visible_in_tree() && !label->text().empty())
                    out.push_back(label->text());
            for (const auto& kind : n.children()) suche(*kind);
        };
        suche(*l._dialog);
        return out;
    }

    Einstellungen* einstellungen = nullptr;
    Ablauf* ablauf = nullptr;

  private:
    std::unique_ptr<engine::SceneTree> lauf_;
};

}  // namespace level_test
