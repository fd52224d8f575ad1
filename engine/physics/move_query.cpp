/*
 * Answers the collision questions of one move from a list of nearby shapes. gather fills the list
 * and must come first; decide_one_ways then settles which one-way shapes take part, and the casts
 * and overlap tests only read the result. One-way shapes start out as not holding, so without
 * decide_one_ways cast and one_way_lift pass them by.
 */
#include "engine/physics/move_query.h"

#include "engine/physics/collision_shape.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

namespace engine::detail {

void MoveQuery::gather(const PhysicsWorld& world, const Rect2& area, uint32_t mask,
                       const PhysicsBody* ignored) {
    world.query(area, mask, found_);
    entries_.clear();
    for (const CollisionShape* shape : found_)
        if (&shape->body() != ignored) entries_.push_back({shape, !shape->is_one_way()});
}

void MoveQuery::decide_one_ways(const Box& box, bool moving_up) {
    // Up is negative y. Feet 4 below a platform's top only touch it once raised, so it holds; feet
    // 5 below still overlap it, so it does not.
    Box raised = box.moved({0, -kOneWayReach});
    for (Entry& e : entries_)
        if (e.shape->is_one_way())
            e.holds = !moving_up && !overlaps(raised, e.shape->world_geometry());
}

std::optional<MoveQuery::Contact> MoveQuery::cast(const Box& box, Vec2 motion,
                                                  double margin) const {
    std::optional<Contact> best;
    for (const Entry& e : entries_) {
        if (!e.holds) continue;
        std::optional<Hit> hit =
            sweep(box, motion, margin, e.shape->world_geometry(), e.shape->is_one_way());
        // If neither hit is before the other the earlier entry stays, so the order of query's
        // results settles ties.
        if (hit && (!best || is_before(*hit, best->hit))) best = Contact{*hit, e.shape};
    }
    return best;
}

std::optional<Push> MoveQuery::deepest_solid(const Box& box) const {
    std::optional<Push> deepest;
    for (const Entry& e : entries_) {
        if (e.shape->is_one_way()) continue;  // one-way shapes never push out
        std::optional<Push> p = penetration(box, e.shape->world_geometry());
        if (p && (!deepest || p->depth > deepest->depth)) deepest = p;
    }
    return deepest;
}

std::optional<Push> MoveQuery::one_way_lift(const Box& box) const {
    std::optional<Push> lift;
    for (const Entry& e : entries_) {
        if (!e.shape->is_one_way() || !e.holds) continue;
        std::optional<Push> p = penetration(box, e.shape->world_geometry());
        if (!p || !is_floor_normal(p->normal) || p->depth > kOneWayReach) continue;
        if (!lift || p->depth > lift->depth) lift = p;
    }
    return lift;
}

}  // namespace engine::detail
