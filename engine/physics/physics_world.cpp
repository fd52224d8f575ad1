/*
 * Keeps the bodies of a scene tree and finds the enabled shapes near an area. Static shapes sit in
 * a Box2D dynamic tree and get a new proxy only when their body's transform changes; shapes of
 * moving bodies stay out of it and are scanned one by one in a query. Static bodies are re-read
 * when a tick begins, moving ones when refresh_moving_bodies is called. Requests to enable or
 * disable a shape during a tick wait for its end.
 */
#include "engine/physics/physics_world.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_body.h"

namespace engine {

struct PhysicsWorld::Broadphase {
    b2DynamicTree tree;
};

namespace {

// Float bounds rounded outwards enough to never lose a touching shape.
constexpr double kProxyPad = 0.5;

b2AABB to_aabb(const Rect2& r, double pad) {
    b2AABB box;
    box.lowerBound.Set(static_cast<float>(r.left() - pad), static_cast<float>(r.top() - pad));
    box.upperBound.Set(static_cast<float>(r.right() + pad), static_cast<float>(r.bottom() + pad));
    return box;
}

// The tree compares padded boxes, so the exact bounds are tested again here. Layer and enabled
// state are read at query time, which lets both change without touching the tree.
bool accepts(const CollisionShape& shape, uint32_t mask, const Rect2& area) {
    return shape.is_enabled() && shape.has_world_geometry() &&
           (shape.body().collision_layer() & mask) != 0 &&
           shape.world_geometry().bounds.intersects(area);
}

}  // namespace

PhysicsWorld::PhysicsWorld(SceneTree& tree)
    : tree_(tree), broadphase_(std::make_unique<Broadphase>()) {}

PhysicsWorld::~PhysicsWorld() {
    // A body can outlive the world; with world_ cleared its destructor no longer calls into it.
    for (PhysicsBody* body : statics_) body->world_ = nullptr;
    for (PhysicsBody* body : moving_) body->world_ = nullptr;
}

PhysicsWorld& PhysicsWorld::of(SceneTree& tree) {
    if (auto* world = tree.service<PhysicsWorld>()) return *world;
    return *tree.add_service(std::make_unique<PhysicsWorld>(tree));
}

void PhysicsWorld::physics_tick_begin(double) {
    // in_tick_ stays false here, so physics_tick_end has nothing to do and enable requests take
    // effect at once.
    if (tree_.is_paused()) return;
    in_tick_ = true;
    refresh(statics_);
}

void PhysicsWorld::physics_tick_end(double) {
    if (!in_tick_) return;
    in_tick_ = false;
    // Requests are applied in the order they were made, so the last one for a shape wins. One
    // whose body or shape can no longer be found is dropped.
    std::vector<Switch> due = std::move(switches_);
    switches_.clear();
    for (const Switch& s : due)
        if (PhysicsBody* body = s.body.get())
            if (CollisionShape* shape = body->shape(s.shape)) shape->enabled_ = s.enabled;
}

void PhysicsWorld::add_body(PhysicsBody& body) {
    if (body.world_ == this) return;
    body.world_ = this;
    body.order_ = next_order_++;
    // shape_added places shapes from known_transform_, so it has to be set before the loop below.
    body.known_transform_ = body.global_transform();
    body.known_placement_ = {};  // the next refresh compares against the real parts
    (body.moving_ ? moving_ : statics_).push_back(&body);
    for (auto& shape : body.shapes_) shape_added(*shape);
}

void PhysicsWorld::remove_body(PhysicsBody& body) {
    if (body.world_ != this) return;
    for (auto& shape : body.shapes_) remove_proxy(*shape);
    std::vector<PhysicsBody*>& list = body.moving_ ? moving_ : statics_;
    // find cannot miss: add_body chose the list by the same moving_ flag, and world_ says the body
    // is still in it.
    list.erase(std::find(list.begin(), list.end(), &body));
    body.world_ = nullptr;
}

void PhysicsWorld::shape_added(CollisionShape& shape) {
    // A shape without a finite place stays with its body but gets no proxy and is refused by
    // queries. It is placed again when the body's transform next changes.
    shape.update_world(shape.body().known_transform_);
    if (!shape.has_world_geometry())
        log_once("physics", "shape of " + shape.body().name() + " has no finite place; ignored");
    if (!shape.body().moving_) insert_proxy(shape);
}

void PhysicsWorld::shape_moved(CollisionShape& shape) {
    // The old proxy goes first, since shape_added would overwrite its id, and the new place may
    // have no geometry to insert.
    remove_proxy(shape);
    shape_added(shape);
}

void PhysicsWorld::request_enabled(CollisionShape& shape, bool enabled) {
    // A waiting request names the shape by body handle and index, not by pointer, so the body may
    // be destroyed before the tick ends.
    if (in_tick_)
        switches_.push_back({Handle<PhysicsBody>(&shape.body()), shape.index(), enabled});
    else
        shape.enabled_ = enabled;
}

void PhysicsWorld::refresh_moving_bodies() {
    refresh(moving_);
}

void PhysicsWorld::refresh(const std::vector<PhysicsBody*>& bodies) {
    // This runs every tick for every static body: compare the parts before building anything.
    const Node* parent = nullptr;
    Transform2D parent_transform;
    for (PhysicsBody* body : bodies) {
        // Only a change of parent from one body to the next computes a transform, so siblings that
        // follow each other share it. `!parent` sends bodies without a parent through here each
        // time, and they get the default transform.
        if (body->parent() != parent || !parent) {
            parent = body->parent();
            const auto* item = dynamic_cast<const CanvasItem*>(parent);
            parent_transform = item ? item->global_transform() : Transform2D{};
        }
        PhysicsBody::Placement now{parent_transform, body->position(), body->rotation(),
                                   body->scale(), body->skew()};
        if (now == body->known_placement_) continue;
        body->known_placement_ = now;
        Transform2D transform = parent_transform * body->local_transform();
        // Different parts can still give the same transform, as on the first refresh after
        // add_body, which has already placed the shapes.
        if (transform == body->known_transform_) continue;
        // Must be stored before shape_moved, which reads it to place the shapes.
        body->known_transform_ = transform;
        for (auto& shape : body->shapes_) shape_moved(*shape);
    }
}

void PhysicsWorld::insert_proxy(CollisionShape& shape) {
    if (!shape.has_world_geometry()) return;
    shape.proxy_ =
        broadphase_->tree.CreateProxy(to_aabb(shape.world_geometry().bounds, kProxyPad), &shape);
}

void PhysicsWorld::remove_proxy(CollisionShape& shape) {
    // A negative id means the shape is not in the tree, so removing it twice does no harm.
    if (shape.proxy_ < 0) return;
    broadphase_->tree.DestroyProxy(shape.proxy_);
    shape.proxy_ = -1;
}

void PhysicsWorld::query(const Rect2& area, uint32_t mask,
                         std::vector<const CollisionShape*>& out) const {
    out.clear();
    struct Collector {
        const b2DynamicTree& tree;
        uint32_t mask;
        const Rect2& area;
        std::vector<const CollisionShape*>& out;
        bool QueryCallback(int32 proxy) {
            auto* shape = static_cast<const CollisionShape*>(tree.GetUserData(proxy));
            if (accepts(*shape, mask, area)) out.push_back(shape);
            // True tells Box2D to go on; false would end the query at this shape.
            return true;
        }
    } collector{broadphase_->tree, mask, area, out};
    broadphase_->tree.Query(&collector, to_aabb(area, kProxyPad));
    for (const PhysicsBody* body : moving_)
        for (const auto& shape : body->shapes_)
            if (accepts(*shape, mask, area)) out.push_back(shape.get());
    // The tree's inner order depends on its history; contacts must not.
    std::sort(out.begin(), out.end(), [](const CollisionShape* a, const CollisionShape* b) {
        // Join numbers are unique in a world and indices unique in a body, so no two shapes tie
        // and the unstable sort gives one result.
        if (a->body().order_ != b->body().order_) return a->body().order_ < b->body().order_;
        return a->index() < b->index();
    });
}

}  // namespace engine
