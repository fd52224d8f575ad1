#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/physics/physics_body.h"
#include "scripts/einstellungen.h"
#include "scripts/wimsel.h"

// A headless level for the heroine, shared by her tests and benchmarks.
namespace wimsel_test {

using engine::Vec2;

inline constexpr double kSchritt = 1.0 / 60;
inline constexpr double GROUND_Y = 600.0;
/// The gap a resting body keeps to what it stands on.
inline constexpr double kRand = 0.08;

/// The level: its physics hook runs before her step, as a game level's does.
struct Ebene : engine::Node2D {
    std::function<void()> physics_hook;
    Ebene() : engine::Node2D("Level") {}
    void physics_process(double) override {
        if (physics_hook) physics_hook();
    }
};

/// A scene tree with the game's input actions and a level; every step is one frame of exactly
/// one physics tick.
struct WimselWelt {
    engine::SceneTree tree;
    engine::Input* input;
    Ebene* level;

    /// With `einstellungen` the game's settings make the actions with their default keys.
    explicit WimselWelt(bool einstellungen = false) {
        input = &engine::Input::install(tree);
        if (einstellungen)
            tree.add_autoload(std::make_unique<Einstellungen>());
        else
            for (const char* name : {"links", "rechts", "springen", "hoch", "runter"})
                input->map().add_action(name, 0.4);
        level = static_cast<Ebene*>(tree.set_scene_now(std::make_unique<Ebene>(), "scenes/test"));
    }
    engine::StaticBody* box(double x1, double y1, double x2, double y2, bool one_way = false) {
        auto body = std::make_unique<engine::StaticBody>();
        body->add_rect({x1, y1, x2 - x1, y2 - y1}, {.one_way = one_way});
        return level->add_child(std::move(body));
    }
    engine::StaticBody* boden(double x1 = -2000, double x2 = 4000) {
        return box(x1, GROUND_Y, x2, GROUND_Y + 400);
    }
    Wimsel* wimsel(Vec2 feet, std::string_view stufe = "leicht") {
        auto w = std::make_unique<Wimsel>();
        w->set_stufe(stufe);
        w->set_position(feet);
        return level->add_child(std::move(w));
    }
    /// She stands on the ground at x, at rest, the landing over.
    Wimsel* stehend(double x, std::string_view stufe = "leicht") {
        Wimsel* w = wimsel({x, GROUND_Y - 1}, stufe);
        schritt(30);
        return w;
    }
    void schritt(int n = 1) {
        for (int i = 0; i < n; ++i) tree.frame(kSchritt);
    }
    /// Steps until `fertig` holds, at most `grenze` steps; the steps taken, or -1.
    int schritte_bis(const std::function<bool()>& fertig, int grenze = 600) {
        for (int i = 1; i <= grenze; ++i) {
            schritt();
            if (fertig()) return i;
        }
        return -1;
    }
    void taste(engine::Key key, bool gedrueckt) {
        tree.push_event(std::make_unique<engine::InputEventKey>(key, gedrueckt));
    }
    void druecke(std::string_view aktion) { input->action_press(aktion); }
    void lass_los(std::string_view aktion) { input->action_release(aktion); }
    /// A press and release before the next step: that step sees it just pressed, not held.
    void tippe(std::string_view aktion) {
        druecke(aktion);
        lass_los(aktion);
        schritt();
    }
};

}  // namespace wimsel_test
