#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "engine/math/rect2.h"

namespace engine {

class SceneTree;
class PhysicsBody;
class CollisionShape;

/// The bodies of one scene tree, made on first use. It keeps the static shapes in a Box2D
/// dynamic tree, re-reads static bodies' transforms at the start of every physics tick and
/// switches deferred shapes at its end. It does nothing while the tree is paused.
class PhysicsWorld : public Service {
  public:
    explicit PhysicsWorld(SceneTree& tree);
    ~PhysicsWorld() override;

    /// The world of `tree`, added as a service when it has none yet.
    static PhysicsWorld& of(SceneTree& tree);

    void physics_tick_begin(double dt) override;
    void physics_tick_end(double dt) override;
    bool is_in_tick() const { return in_tick_; }

    // Engine internal: bodies, shapes and the character use these.
    void add_body(PhysicsBody& body);
    void remove_body(PhysicsBody& body);
    void shape_added(CollisionShape& shape);
    void shape_moved(CollisionShape& shape);
    void request_enabled(CollisionShape& shape, bool enabled);
    /// Reads every moving body's current transform.
    void refresh_moving_bodies();
    /// The enabled shapes near `area` whose body is on a layer of `mask`, in a fixed order.
    void query(const Rect2& area, uint32_t mask, std::vector<const CollisionShape*>& out) const;
    size_t body_count() const { return statics_.size() + moving_.size(); }

  private:
    struct Broadphase;
    struct Switch {
        Handle<PhysicsBody> body;
        size_t shape;
        bool enabled;
    };

    /// Re-reads the bodies' transforms; bodies of one parent share its transform.
    void refresh(const std::vector<PhysicsBody*>& bodies);
    void insert_proxy(CollisionShape& shape);
    void remove_proxy(CollisionShape& shape);

    SceneTree& tree_;
    std::unique_ptr<Broadphase> broadphase_;
    std::vector<PhysicsBody*> statics_;
    std::vector<PhysicsBody*> moving_;
    std::vector<Switch> switches_;
    uint64_t next_order_ = 1;
    bool in_tick_ = false;
};

}  // namespace engine
