#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/rect2.h"
#include "engine/physics/geometry.h"

namespace engine {
class CollisionShape;
class PhysicsBody;
class PhysicsWorld;
}  // namespace engine

namespace engine::detail {

/// How far below a one-way surface a character's feet may start and still be caught by it.
constexpr double kOneWayReach = 4.0;

/// The shapes around one move of a character, and the casts and overlap tests against them.
class MoveQuery {
  public:
    struct Contact {
        Hit hit;
        const CollisionShape* shape = nullptr;
    };

    /// Collects the shapes near `area`, leaving out those of `ignored`.
    void gather(const PhysicsWorld& world, const Rect2& area, uint32_t mask,
                const PhysicsBody* ignored);
    /// Decides for the whole move which one-way shapes can hold the box: none while it moves
    /// up, and only those its feet start at or above (within kOneWayReach).
    void decide_one_ways(const Box& box, bool moving_up);

    /// The first contact of the box moving by `motion`.
    std::optional<Contact> cast(const Box& box, Vec2 motion, double margin) const;
    /// The deepest overlap with a solid shape.
    std::optional<Push> deepest_solid(const Box& box) const;
    /// The way up onto a one-way floor that the feet start just inside of.
    std::optional<Push> one_way_lift(const Box& box) const;

  private:
    struct Entry {
        const CollisionShape* shape;
        bool holds;
    };
    std::vector<const CollisionShape*> found_;
    std::vector<Entry> entries_;
};

}  // namespace engine::detail
