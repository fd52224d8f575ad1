/*
 * Turns a body's local Box2D shape into the world-space geometry that the box tests read.
 * update_world places the corners through the body's transform and derives normals, bounds and,
 * for outlines, each edge's neighbours. The setters go through the physics world when the body is
 * in one, and otherwise only store the new value.
 */
#include "engine/physics/collision_shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/local_shape.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

Vec2 from_b2(b2Vec2 v) {
    return {v.x, v.y};
}

// The outward normal of a -> b for our winding.
Vec2 edge_normal(Vec2 a, Vec2 b) {
    // An edge from (0, 0) to (10, 0) gives (0, -1), up on screen, so top edges must run left to
    // right.
    Vec2 e = b - a;
    return Vec2{e.y, -e.x}.normalized();
}

Rect2 bounds_of(Vec2 a, Vec2 b) {
    return Rect2{a, {0, 0}}.expanded_to(b);
}

// Far beyond any level, and within what Box2D's float bounds hold.
bool sane_rect(const Rect2& r) {
    return r.position.is_finite() && r.size.is_finite() && std::abs(r.left()) < 1e9 &&
           std::abs(r.top()) < 1e9 && std::abs(r.right()) < 1e9 && std::abs(r.bottom()) < 1e9;
}

}  // namespace

CollisionShape::CollisionShape(PhysicsBody& body, size_t index,
                               std::unique_ptr<detail::LocalShape> local, ShapeOptions options)
    : body_(body), index_(index), local_(std::move(local)), options_(options) {}

CollisionShape::~CollisionShape() = default;

void CollisionShape::set_enabled_deferred(bool enabled) {
    if (body_.world_)
        body_.world_->request_enabled(*this, enabled);
    else
        enabled_ = enabled;
}

void CollisionShape::set_offset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    if (body_.world_) body_.world_->shape_moved(*this);
}

void CollisionShape::update_world(const Transform2D& t) {
    // A mirroring transform turns the winding over; reading corners backwards restores it.
    bool mirrored = t.determinant() < 0;
    // The offset is added before the transform, so it scales and turns with the body: at scale 2,
    // offset 5 and corner 1 give 12.
    auto place = [&](b2Vec2 v) { return t.apply(offset_ + from_b2(v)); };
    world_.outline = local_->outline;
    if (!local_->outline) {
        const b2PolygonShape& p = local_->polygon;
        size_t n = static_cast<size_t>(p.m_count);
        world_.points.resize(n);
        world_.normals.resize(n);
        world_.edges.clear();
        for (size_t i = 0; i < n; ++i)
            world_.points[mirrored ? n - 1 - i : i] = place(p.m_vertices[i]);
        Rect2 bounds{world_.points[0], {0, 0}};
        for (size_t i = 0; i < n; ++i) {
            // Normals come from the placed corners, since an uneven scale would tilt transformed
            // ones. Normal i belongs to the edge from point i to the next, wrapping at the end.
            world_.normals[i] = edge_normal(world_.points[i], world_.points[(i + 1) % n]);
            bounds = bounds.expanded_to(world_.points[i]);
        }
        world_.bounds = bounds;
    } else {
        const b2ChainShape& chain = local_->chain;
        size_t n = static_cast<size_t>(chain.GetChildCount());
        world_.points.clear();
        world_.normals.clear();
        world_.edges.resize(n);
        for (size_t i = 0; i < n; ++i) {
            b2EdgeShape edge;
            chain.GetChildEdge(&edge, static_cast<int32>(i));
            Vec2 v0 = place(edge.m_vertex0), v1 = place(edge.m_vertex1);
            Vec2 v2 = place(edge.m_vertex2), v3 = place(edge.m_vertex3);
            if (mirrored) {
                // Reversing the direction swaps the neighbours as well as the ends: v0, v1, v2, v3
                // becomes v3, v2, v1, v0.
                std::swap(v0, v3);
                std::swap(v1, v2);
            }
            detail::WorldEdge& w = world_.edges[i];
            w.a = v1;
            w.b = v2;
            w.normal = edge_normal(v1, v2);
            w.normal_before = edge_normal(v0, v1);
            w.normal_after = edge_normal(v2, v3);
            // A clockwise turn is an outward corner in this winding: (1, 0) followed by (0, 1) has
            // a cross product of 1.
            w.convex_a = (v1 - v0).cross(v2 - v1) > 0;
            w.convex_b = (v2 - v1).cross(v3 - v2) > 0;
            w.bounds = bounds_of(v1, v2);
        }
        Rect2 bounds = world_.edges[0].bounds;
        for (const detail::WorldEdge& w : world_.edges) bounds = bounds.merged(w.bounds);
        world_.bounds = bounds;
    }
    // A nearly zero determinant means the shape is flattened to a line or point, whose normals are
    // no longer usable.
    world_valid_ = sane_rect(world_.bounds) && std::abs(t.determinant()) > 1e-12;
}

}  // namespace engine
