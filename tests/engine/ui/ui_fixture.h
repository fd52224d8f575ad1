#pragma once

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"

namespace engine::test {

/// A tree with input and the interface, a scene root to build on, and ways to send events.
struct UiRig {
    UiRig() : input(Input::install(tree)), gui(Gui::install(tree)) {
        scene = tree.set_scene_now(std::make_unique<Node>("scene"), "scenes/test");
    }

    template <class T>
    T* add(std::unique_ptr<T> node, Node* parent = nullptr) {
        return (parent ? parent : scene)->add_child(std::move(node));
    }
    template <class T, class... A>
    T* make(Node* parent, A&&... args) {
        return add(std::make_unique<T>(std::forward<A>(args)...), parent);
    }
    void layout() { gui.update_layout(); }

    /// Sends events through every phase now; returns whether one was consumed.
    bool send(InputEvent&& e) {
        tree.dispatch_event(e);
        return e.is_handled();
    }
    bool key(Key k, bool pressed = true, bool echo = false) {
        return send(InputEventKey(k, pressed, echo));
    }
    /// A key press and release.
    bool tap(Key k) {
        bool consumed = key(k, true);
        key(k, false);
        return consumed;
    }
    bool pad(ControllerButton b, bool pressed = true) {
        return send(InputEventControllerButton(b, pressed));
    }
    bool mouse(Vec2 at, bool pressed, bool from_touch = false) {
        return send(InputEventMouseButton(MouseButton::Left, pressed, at, from_touch));
    }
    bool move(Vec2 to, Vec2 by = {}) { return send(InputEventMouseMotion(to, by)); }
    /// A left click (press and release) at a view point.
    bool click(Vec2 at) {
        bool consumed = mouse(at, true);
        mouse(at, false);
        return consumed;
    }
    void frame() { tree.frame(SceneTree::kPhysicsDelta); }

    SceneTree tree;
    Input& input;
    Gui& gui;
    Node* scene = nullptr;
};

/// A control with a fixed content size, for layout tests.
class Block : public Control {
  public:
    explicit Block(Vec2 min) : min_(min) {}
    void set_content(Vec2 min) {
        min_ = min;
        update_minimum_size();
    }

  protected:
    Vec2 content_minimum_size() const override { return min_; }

  private:
    Vec2 min_;
};

}  // namespace engine::test
