#pragma once

#include <memory>
#include <optional>

#include "engine/core/node.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"

namespace engine {

class Canvas;
class Material;

namespace detail {
struct CanvasItemAccess;
struct CanvasDeleter {
    void operator()(Canvas* c) const;
};
}  // namespace detail

/// Anything drawn: visibility, modulate (inherited by children) and self-modulate (this item
/// only), a z index (relative to the parent's by default) and an optional draw-behind-parent.
/// Items below a CanvasLayer draw on that screen layer; all others draw in the world.
class CanvasItem : public Node {
  public:
    using Node::Node;
    ~CanvasItem() override;

    bool is_visible() const { return visible_; }
    void set_visible(bool v) {
        if (visible_ == v) return;
        visible_ = v;
        visibility_changed();
    }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Visible itself and through every canvas-item ancestor.
    bool is_visible_in_tree() const;

    const Color& modulate() const { return modulate_; }
    void set_modulate(const Color& c) { modulate_ = c; }
    const Color& self_modulate() const { return self_modulate_; }
    void set_self_modulate(const Color& c) { self_modulate_ = c; }
    /// Modulate multiplied along the canvas-item ancestors (self-modulate not included).
    Color global_modulate() const;

    int z_index() const { return z_index_; }
    void set_z_index(int z) { z_index_ = z; }
    bool is_z_relative() const { return z_relative_; }
    void set_z_as_relative(bool relative) { z_relative_ = relative; }
    /// The z index after adding the relative indexes of the ancestors.
    int effective_z_index() const;
    bool is_drawn_behind_parent() const { return behind_parent_; }
    void set_draw_behind_parent(bool behind) { behind_parent_ = behind; }

    /// Limits the drawing of the item's descendants to a rectangle in the item's own space
    /// (nested limits intersect; the screen box of a rotated rectangle is used). The item's own
    /// drawing is not limited. Nothing is limited by default.
    void set_children_clip(std::optional<Rect2> rect) { children_clip_ = rect; }
    const std::optional<Rect2>& children_clip() const { return children_clip_; }

    /// The transform from this item's space to its parent item's space.
    virtual Transform2D local_transform() const { return {}; }
    /// The transform from this item's space to its layer's (or the world's) space.
    Transform2D global_transform() const;
    /// The nearest ancestor that is a canvas item, or null.
    CanvasItem* parent_item() const;

    /// Asks for `draw` to be called again before the next drawn frame.
    void queue_redraw() { redraw_ = true; }
    bool needs_redraw() const { return redraw_; }
    void clear_redraw() { redraw_ = false; }

    /// Whether `draw` records in the layer's (world's) space instead of the item's own, as
    /// particles in world coordinates do.
    virtual bool draws_in_layer_space() const { return false; }

    /// Custom drawing in local coordinates; called when the item is new or asked to redraw.
    virtual void draw(Canvas& /*canvas*/) {}

    /// The canvas shader (with its parameter values) this item draws with; null draws plainly.
    const std::shared_ptr<Material>& material() const { return material_; }
    void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }

  protected:
    /// Called after the item's own visibility changed.
    virtual void visibility_changed() {}

  private:
    friend struct detail::CanvasItemAccess;
    std::unique_ptr<Canvas, detail::CanvasDeleter> canvas_;
    std::shared_ptr<Material> material_;
    std::optional<Rect2> children_clip_;
    Color modulate_{1, 1, 1, 1};
    Color self_modulate_{1, 1, 1, 1};
    int z_index_ = 0;
    bool visible_ = true;
    bool z_relative_ = true;
    bool behind_parent_ = false;
    bool redraw_ = true;
};

}  // namespace engine
