/*
 * Owns a body's collision shapes and keeps the body registered with its tree's PhysicsWorld while
 * it is in the tree. Both add functions build a LocalShape and pass it to add_shape, which stores
 * it or logs why it was rejected. Shapes can come before or after the body joins: add_body
 * registers those already present, add_shape reports later ones.
 */
#include "engine/physics/physics_body.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/local_shape.h"
#include "engine/physics/physics_world.h"

namespace engine {

PhysicsBody::PhysicsBody(std::string name, bool moving)
    : Node2D(std::move(name)), moving_(moving) {}

PhysicsBody::~PhysicsBody() {
    // The world holds plain pointers to its bodies, so a body destroyed while still joined must
    // take itself out.
    if (world_) world_->remove_body(*this);
}

void PhysicsBody::enter_tree() {
    PhysicsWorld::of(*tree()).add_body(*this);
}

void PhysicsBody::exit_tree() {
    if (world_) world_->remove_body(*this);
}

CollisionShape* PhysicsBody::add_rect(const Rect2& rect, ShapeOptions options) {
    std::string problem;
    // `problem` travels by reference, so add_shape sees the maker's text whatever order the
    // arguments are evaluated in.
    return add_shape(detail::make_rect_shape(rect, problem), "rectangle", problem, options);
}

CollisionShape* PhysicsBody::add_polygon(std::span<const Vec2> points, ShapeOptions options) {
    std::string problem;
    return add_shape(detail::make_polygon_shape(points, problem), "polygon", problem, options);
}

CollisionShape* PhysicsBody::add_shape(std::unique_ptr<detail::LocalShape> local, const char* kind,
                                       const std::string& problem, ShapeOptions options) {
    if (!local) {
        log_once("physics", std::string(kind) + " rejected (" + problem + ") in " + name());
        return nullptr;
    }
    // The shape's index is its position in shapes_, taken before the push; deferred switches find
    // the shape by it.
    shapes_.push_back(std::unique_ptr<CollisionShape>(
        new CollisionShape(*this, shapes_.size(), std::move(local), options)));
    CollisionShape* shape = shapes_.back().get();
    if (world_) world_->shape_added(*shape);
    return shape;
}

}  // namespace engine
