#pragma once

#include <memory>

#include "engine/math/transform2d.h"
#include "engine/math/vec2.h"
#include "engine/physics/geometry.h"

namespace engine {

class PhysicsBody;

namespace detail {
struct LocalShape;
}

/// How a shape collides.
struct ShapeOptions {
    /// Carries a character from above and lets her through from below and from the sides.
    bool one_way = false;
};

/// A collision shape of a body, made by PhysicsBody::add_rect or add_polygon and owned by the
/// body. Its geometry lies in the body's space, moved by its offset.
class CollisionShape {
  public:
    ~CollisionShape();
    CollisionShape(const CollisionShape&) = delete;
    CollisionShape& operator=(const CollisionShape&) = delete;

    PhysicsBody& body() const { return body_; }
    /// Its place among the body's shapes.
    size_t index() const { return index_; }
    bool is_one_way() const { return options_.one_way; }
    /// Whether the shape collides now.
    bool is_enabled() const { return enabled_; }
    /// Switches the collision on or off after the running physics tick, so everything in this
    /// tick still sees the old state; outside a tick it switches at once.
    void set_enabled_deferred(bool enabled);

    /// Moves the shape inside its body. This is a change of shape, not a motion of the body: a
    /// character standing on it is not carried by it.
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset);

    /// The geometry in world space, as of the body's last known transform (engine internal).
    const detail::WorldGeometry& world_geometry() const { return world_; }
    bool has_world_geometry() const { return world_valid_; }

  private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    CollisionShape(PhysicsBody& body, size_t index, std::unique_ptr<detail::LocalShape> local,
                   ShapeOptions options);
    void update_world(const Transform2D& body_transform);

    PhysicsBody& body_;
    size_t index_;
    std::unique_ptr<detail::LocalShape> local_;
    ShapeOptions options_;
    bool enabled_ = true;
    Vec2 offset_;
    detail::WorldGeometry world_;
    bool world_valid_ = false;
    int proxy_ = -1;
};

}  // namespace engine
