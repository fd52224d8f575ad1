#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/rect2.h"
#include "engine/physics/collision_shape.h"
#include "engine/render/node2d.h"

namespace engine {

class PhysicsWorld;

/// A body of collision shapes that a CharacterBody collides with. Bodies join their tree's
/// physics world when they enter the tree and leave it when they exit; set a subclass up in
/// `ready`. Shapes follow the body's global transform (so a mirrored body mirrors its shapes).
class PhysicsBody : public Node2D {
  public:
    ~PhysicsBody() override;

    /// A rectangle in body space. Null, with a message, for a rectangle without width or height.
    CollisionShape* add_rect(const Rect2& rect, ShapeOptions options = {});
    /// A simple polygon in body space, either winding. Convex ones of up to eight corners stay
    /// whole; any other is kept as its outline, so a box slides over its seams. Null, with a
    /// message, for a degenerate or self-crossing polygon.
    CollisionShape* add_polygon(std::span<const Vec2> points, ShapeOptions options = {});
    size_t shape_count() const { return shapes_.size(); }
    CollisionShape* shape(size_t index) const {
        return index < shapes_.size() ? shapes_[index].get() : nullptr;
    }

    /// The layers the body is on: a character collides with it when its mask shares a bit.
    /// Layer 0 collides with nothing. Default 1.
    uint32_t collision_layer() const { return layer_; }
    void set_collision_layer(uint32_t layer) { layer_ = layer; }

    /// Moving bodies carry a character that stands on them.
    bool is_moving() const { return moving_; }
    bool is_in_world() const { return world_ != nullptr; }

  protected:
    PhysicsBody(std::string name, bool moving);
    void enter_tree() final;
    void exit_tree() final;

  private:
    friend class PhysicsWorld;
    friend class CollisionShape;

    CollisionShape* add_shape(std::unique_ptr<detail::LocalShape> local, const char* kind,
                              const std::string& problem, ShapeOptions options);

    bool moving_;
    uint32_t layer_ = 1;
    std::vector<std::unique_ptr<CollisionShape>> shapes_;
    PhysicsWorld* world_ = nullptr;
    uint64_t order_ = 0;  // join order in the world: ties between shapes resolve by it
    // What the shapes were last placed from: the parent's transform and the body's own parts.
    struct Placement {
        Transform2D parent;
        Vec2 position;
        double rotation = 0.0;
        Vec2 scale;
        double skew = 0.0;
        bool operator==(const Placement&) const = default;
    };
    Placement known_placement_;
    Transform2D known_transform_;
};

/// A body that stays where code puts it. Moving it by code takes effect from the next physics
/// tick and carries nothing.
class StaticBody : public PhysicsBody {
  public:
    StaticBody() : PhysicsBody("StaticBody", false) {}
    explicit StaticBody(std::string name) : PhysicsBody(std::move(name), false) {}
};

/// A platform that moves: in its own physics_process, or placed by other code at any time (a
/// level's hook, a tween, process). A character sees its current position whenever she moves,
/// and one standing on it is carried by its displacement since her previous slide.
class MovingBody : public PhysicsBody {
  public:
    MovingBody() : PhysicsBody("MovingBody", true) {}
    explicit MovingBody(std::string name) : PhysicsBody(std::move(name), true) {}
};

}  // namespace engine
