#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/handle.h"
#include "engine/render/node2d.h"

namespace engine {

class PhysicsBody;
class PhysicsWorld;

namespace detail {
class MoveQuery;
struct Box;
}  // namespace detail

/// A box that moves by sliding along the shapes of its tree's physics world. It never rotates;
/// its own rotation and scale do not turn or size the box. Setting its position directly moves
/// it without collision (teleports, ladders).
class CharacterBody : public Node2D {
  public:
    explicit CharacterBody(std::string name = "CharacterBody");
    ~CharacterBody() override;

    /// The collision box: its size and its centre in the body's space. False (and unchanged)
    /// for a size without width or height.
    bool set_box(Vec2 size, Vec2 center);
    Vec2 box_size() const { return box_size_; }
    Vec2 box_center() const { return box_center_; }

    /// The layers it collides with (see PhysicsBody::collision_layer). Default 1.
    uint32_t collision_mask() const { return mask_; }
    void set_collision_mask(uint32_t mask) { mask_ = mask; }
    /// How far a slide pulls it down onto a floor it was standing on. Default 0 (off).
    double floor_snap_length() const { return snap_length_; }
    void set_floor_snap_length(double length);
    /// The gap it keeps to the surfaces it touches. Default 0.08 px.
    double safe_margin() const { return margin_; }
    void set_safe_margin(double margin);

    /// Moves by `velocity` (px/s) over `delta` seconds and returns the velocity with the part
    /// into each contact taken out. In this order: one that stood on a moving body at its slide
    /// of this or the previous tick is carried by that body's displacement since then (checked
    /// against collision); it is pushed out of solids it is inside; it slides in up to four
    /// steps; and when it was on a floor, is not moving up and found none, the floor snap pulls
    /// it down onto one. Horizontal speed holds on slopes; a ceiling ends upward speed. Nothing
    /// of a carrier's motion enters the velocity.
    [[nodiscard]] Vec2 move_and_slide(Vec2 velocity, double delta);

    /// The contacts of the last slide; kept until the next.
    bool is_on_floor() const { return on_floor_; }
    bool is_on_wall() const { return on_wall_; }
    bool is_on_ceiling() const { return on_ceiling_; }
    /// The floor's normal, zero when not on a floor.
    Vec2 floor_normal() const { return floor_normal_; }
    /// The body of the floor, or null.
    PhysicsBody* floor_body() const;

  private:
    PhysicsWorld* find_world() const;
    Vec2 move_in(PhysicsWorld& world, detail::Box& box, Vec2 velocity, double delta,
                 bool was_on_floor);
    void carry(detail::Box& box, PhysicsWorld& world);
    void push_out(detail::Box& box, PhysicsWorld& world, double reach);
    Vec2 slide(detail::Box& box, Vec2 velocity, double delta);
    void snap(detail::Box& box);
    void touch_floor(Vec2 normal, const PhysicsBody& body, size_t shape);
    bool stands_on(const PhysicsBody& body) const;

    Vec2 box_size_{32, 32};
    Vec2 box_center_;
    uint32_t mask_ = 1;
    double snap_length_ = 0.0;
    double margin_ = 0.08;

    bool on_floor_ = false;
    bool on_wall_ = false;
    bool on_ceiling_ = false;
    Vec2 floor_normal_;
    Handle<PhysicsBody> floor_body_;
    size_t floor_shape_ = 0;
    Vec2 floor_body_origin_;
    uint64_t last_slide_tick_ = 0;

    std::unique_ptr<detail::MoveQuery> query_;
};

}  // namespace engine
