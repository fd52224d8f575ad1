/*
 * Combines an item's own state with that of its canvas-item ancestors by walking `parent_item()`
 * upwards. Nothing is cached, so each query costs one step per ancestor.
 */
#include "engine/render/canvas_item.h"

#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/node2d.h"

namespace engine {

// Defined here because the header only forward-declares `Canvas`, and `delete` needs the complete
// type.
void detail::CanvasDeleter::operator()(Canvas* c) const {
    delete c;
}

CanvasItem::~CanvasItem() = default;

CanvasItem* CanvasItem::parent_item() const {
    return dynamic_cast<CanvasItem*>(parent());
}

bool CanvasItem::is_visible_in_tree() const {
    for (const CanvasItem* c = this; c; c = c->parent_item())
        if (!c->visible_) return false;
    return true;
}

Color CanvasItem::global_modulate() const {
    Color m = modulate_;
    for (const CanvasItem* c = parent_item(); c; c = c->parent_item()) m = m * c->modulate_;
    return m;
}

int CanvasItem::effective_z_index() const {
    int z = z_index_;
    if (!z_relative_) return z;
    for (const CanvasItem* c = parent_item(); c; c = c->parent_item()) {
        z += c->z_index_;
        // An absolute ancestor still counts but ends the walk: 2 under an absolute 3 gives 5,
        // whatever lies above.
        if (!c->z_relative_) break;
    }
    return z;
}

Transform2D CanvasItem::global_transform() const {
    Transform2D t = local_transform();
    // Ancestors multiply from the left, so the item's own transform applies first.
    for (const CanvasItem* c = parent_item(); c; c = c->parent_item()) t = c->local_transform() * t;
    return t;
}

void Node2D::set_global_position(Vec2 p) {
    CanvasItem* parent = parent_item();
    position_ = parent ? parent->global_transform().inverse().apply(p) : p;
}

}  // namespace engine
