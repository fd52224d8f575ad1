#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/io/paths.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "scenes/registry.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/menue.h"
#include "tests/engine/render/render_fixture.h"

namespace test {

/// Whether a node is on screen as far as its own tree goes: not freed and not hidden.
inline bool sichtbar(engine::Node& n) {
    auto* item = dynamic_cast<engine::CanvasItem*>(&n);
    return !n.is_queued_for_deletion() && (!item || item->is_visible());
}

/// Every node of type T below `n` (n included) whose whole path is visible, in tree order.
template <class T>
std::vector<T*> alle(engine::Node& n) {
    std::vector<T*> out;
    if (!sichtbar(n)) return out;
    if (auto* t = dynamic_cast<T*>(&n)) out.push_back(t);
    for (const auto& kind : n.children())
        for (T* t : alle<T>(*kind)) out.push_back(t);
    return out;
}

/// The texts of the visible labels below `n`, in order.
inline std::vector<std::string> label_texte(engine::Node& n) {
    std::vector<std::string> out;
    for (engine::Label* l : alle<engine::Label>(n)) out.push_back(l->text());
    return out;
}

/// The scene the menu tests run in: a pausable scene that owns its menu, as a level does, and
/// counts the "springen" presses it sees, so a press the menu takes can be told from one that
/// reaches the game.
class MenueSzene : public engine::Node {
  public:
    MenueSzene() : Node("MenueSzene") {}
    Menue* _menue = nullptr;
    int spruenge = 0;

  protected:
    void ready() override { _menue = add_child(std::make_unique<Menue>()); }
    void unhandled_input(engine::InputEvent& event) override {
        if (event.is_action_pressed("springen")) ++spruenge;
    }
};

/// A tree with the settings, the flow and the menu's scene at a station, with fresh files.
/// Headless, or with a window and the renderer for pictures.
class MenueWelt {
  public:
    explicit MenueWelt(int station = 0, bool mit_fenster = false) {
        std::filesystem::remove(engine::Paths::user_file("spielstand.cfg"));
        std::filesystem::remove(engine::Paths::user_file("einstellungen.cfg"));
        if (mit_fenster) {
            app_ = std::make_unique<engine::App>(engine::AppConfig{});
            if (!app_->init()) {
                app_.reset();
                return;
            }
            engine::test::keep_gl_driver_loaded();
            engine::install_input(*app_);
            engine::install_renderer(*app_);
            tree_ = &app_->tree();
        } else {
            eigener_ = std::make_unique<engine::SceneTree>();
            tree_ = eigener_.get();
        }
        engine::Input::install(*tree_);
        register_scenes(tree_->registry());
        einstellungen = tree_->add_autoload(std::make_unique<Einstellungen>());
        // The placeholder scenes that entries change to show no start menu of their own.
        einstellungen->start_gezeigt = true;
        ablauf = tree_->add_autoload(std::make_unique<Ablauf>());
        szene_zeigen(station);
    }

    bool bereit() const { return tree_ != nullptr; }
    engine::SceneTree& tree() { return *tree_; }
    engine::App* app() { return app_.get(); }
    MenueSzene& szene() { return *dynamic_cast<MenueSzene*>(tree_->current_scene()); }
    Menue& menue() { return *szene()._menue; }

    /// Puts the test scene in place as the scene of that station.
    void szene_zeigen(int station) {
        const Station& s = Ablauf::STATIONEN[station];
        ablauf->geschichte = std::string(s.schluessel);
        tree_->set_scene_now(std::make_unique<MenueSzene>(), std::string(s.szene));
    }

    /// Opens the menu and runs a frame, so the page's focus is in place.
    void oeffnen(bool start) {
        menue().oeffnen(start);
        frame();
    }

    void frame() {
        if (app_)
            app_->run_frame();
        else
            tree_->frame(engine::SceneTree::kPhysicsDelta);
    }
    /// A press and release of an action, sent like the touch buttons and the test bot do.
    void aktion(const std::string& name) {
        tree_->push_event(std::make_unique<engine::InputEventAction>(name, true));
        tree_->push_event(std::make_unique<engine::InputEventAction>(name, false));
        frame();
    }
    void taste(engine::Key key) {
        tree_->push_event(std::make_unique<engine::InputEventKey>(key, true));
        tree_->push_event(std::make_unique<engine::InputEventKey>(key, false));
        frame();
    }
    void knopf(engine::ControllerButton button) {
        tree_->push_event(std::make_unique<engine::InputEventControllerButton>(button, true));
        tree_->push_event(std::make_unique<engine::InputEventControllerButton>(button, false));
        frame();
    }
    /// A tap on the visible button with this text; false when there is none.
    bool tippen(const std::string& text) {
        engine::Button* b = button(text);
        if (!b) return false;
        engine::Gui::install(*tree_).update_layout();
        engine::Vec2 mitte = b->view_rect().center();
        tree_->push_event(std::make_unique<engine::InputEventMouseButton>(engine::MouseButton::Left,
                                                                          true, mitte, true));
        tree_->push_event(std::make_unique<engine::InputEventMouseButton>(engine::MouseButton::Left,
                                                                          false, mitte, true));
        frame();
        return true;
    }

    /// The buttons on screen, in page order.
    std::vector<engine::Button*> buttons() { return alle<engine::Button>(menue()); }
    std::vector<std::string> texte() {
        std::vector<std::string> out;
        for (engine::Button* b : buttons()) out.push_back(b->text());
        return out;
    }
    engine::Button* button(const std::string& text) {
        for (engine::Button* b : buttons())
            if (b->text() == text) return b;
        return nullptr;
    }
    engine::Control* fokus() { return engine::Gui::install(*tree_).focus_owner(); }
    std::string fokus_text() {
        auto* b = dynamic_cast<engine::Button*>(fokus());
        return b ? b->text() : "";
    }

    Einstellungen* einstellungen = nullptr;
    Ablauf* ablauf = nullptr;

  private:
    std::unique_ptr<engine::App> app_;
    std::unique_ptr<engine::SceneTree> eigener_;
    engine::SceneTree* tree_ = nullptr;
};

}  // namespace test
