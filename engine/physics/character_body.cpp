/*
 * Moves a character's box through the physics world once per call and reports what it touched.
 * move_and_slide works on a local Box, which move_in passes through carry, push_out, slide and
 * snap in that order; the node's position is written once, at the end. The steps share query_,
 * which must gather nearby shapes before it can cast against them. touch_floor records the floor's
 * body and shape, and the next call's carry reads them to follow a moving floor.
 */
#include "engine/physics/character_body.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/move_query.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

namespace engine {

using detail::Box;

namespace {

// Bounds the casts of one slide or carry; motion left over after the last contact is dropped.
constexpr int kMaxSlides = 4;
constexpr int kMaxPushes = 4;
constexpr double kTiny = 1e-18;  // squared length of a motion too small to cast

// Takes out the part of `v` that runs into a surface with normal `n`.
Vec2 slide_along(Vec2 v, Vec2 n) {
    // Negative means `v` points into the surface: (3, 4) against (0, -1) gives -4 and leaves (3,
    // 0). Motion away from the surface stays as it is.
    double into = v.dot(n);
    return into < 0 ? v - n * into : v;
}

// On a floor the motion of a character that is not rising (jumping) keeps its horizontal part
// and follows the slope; so walking speed holds on slopes and standing still never creeps.
Vec2 along_floor(Vec2 v, Vec2 n, bool rising) {
    if (rising) return slide_along(v, n);
    // Solves for the y that makes the result perpendicular to `n`: (10, 5) on (0.6, -0.8) becomes
    // (10, 7.5). The division needs a normal with a vertical part, so pass floor normals only.
    return {v.x, -v.x * n.x / n.y};
}

// Velocity stays horizontal after landing, even on a slope; along_floor bends only the motion of
// the current step.
Vec2 landed(Vec2 v, Vec2 n) {
    return v.y >= 0 ? Vec2{v.x, 0.0} : slide_along(v, n);
}

// A ceiling ends all upward speed.
Vec2 off_ceiling(Vec2 v, Vec2 n) {
    Vec2 r = slide_along(v, n);
    r.y = std::max(r.y, 0.0);
    return r;
}

// A slope too steep to stand on must not lift a character that walks or falls against it: then
// only the push into it and any climb go.
Vec2 along_wall(Vec2 v, Vec2 n, bool rising) {
    Vec2 r = slide_along(v, n);
    if (r.y < 0 && !rising) {
        // Treats the slope as an upright wall: (10, 0) against (-0.8, -0.6) would slide to (3.6,
        // -4.8), and becomes (0, 0) instead.
        r = slide_along(v, {n.x > 0 ? 1.0 : -1.0, 0.0});
        // The rest of a motion may still climb, having followed a floor slope, while the velocity
        // does not rise.
        r.y = std::max(r.y, 0.0);
    }
    return r;
}

}  // namespace

CharacterBody::CharacterBody(std::string name)
    : Node2D(std::move(name)), query_(std::make_unique<detail::MoveQuery>()) {}

// Defined here because unique_ptr needs the complete MoveQuery type to delete it, and the header
// only declares it.
CharacterBody::~CharacterBody() = default;

bool CharacterBody::set_box(Vec2 size, Vec2 center) {
    if (!size.is_finite() || !center.is_finite() || size.x < 0.01 || size.y < 0.01) {
        log_once("physics", "box of " + name() + " rejected: it needs a finite width and height");
        return false;
    }
    box_size_ = size;
    box_center_ = center;
    return true;
}

void CharacterBody::set_floor_snap_length(double length) {
    if (!std::isfinite(length) || length < 0) {
        log_once("physics", "floor snap of " + name() + " rejected: not a length");
        return;
    }
    snap_length_ = length;
}

void CharacterBody::set_safe_margin(double margin) {
    if (!std::isfinite(margin) || margin < 0.001 || margin > 1.0) {
        log_once("physics", "safe margin of " + name() + " rejected: use 0.001 to 1 px");
        return;
    }
    margin_ = margin;
}

PhysicsBody* CharacterBody::floor_body() const {
    return on_floor_ ? floor_body_.get() : nullptr;
}

PhysicsWorld* CharacterBody::find_world() const {
    return is_inside_tree() ? &PhysicsWorld::of(*tree()) : nullptr;
}

Vec2 CharacterBody::move_and_slide(Vec2 velocity, double delta) {
    if (!velocity.is_finite() || !std::isfinite(delta) || delta < 0) {
        log_once("physics",
                 "move_and_slide of " + name() + ": velocity or delta not finite; stopped");
        // A zero result keeps a NaN from feeding into the caller's next velocity. The contacts of
        // the last slide stay as they were.
        return {};
    }
    Vec2 origin = global_position();
    if (!origin.is_finite()) {
        log_once("physics", "move_and_slide of " + name() + ": position not finite; not moved");
        return velocity;
    }
    // Saved before the flags are cleared, since both the carry and the snap depend on the previous
    // floor.
    bool was_on_floor = on_floor_;
    on_floor_ = on_wall_ = on_ceiling_ = false;
    floor_normal_ = {};
    Box box{origin + box_center_, box_size_ * 0.5};
    if (PhysicsWorld* world = find_world()) {
        velocity = move_in(*world, box, velocity, delta, was_on_floor);
    } else {
        floor_body_.reset();
        box = box.moved(velocity * delta);
    }
    // Taken after the move, as the start point for the next carry: a floor at x 100 now and 103 at
    // the next call carries the character by 3.
    if (PhysicsBody* floor = floor_body()) floor_body_origin_ = floor->global_position();
    set_global_position(box.center - box_center_);
    return velocity;
}

Vec2 CharacterBody::move_in(PhysicsWorld& world, Box& box, Vec2 velocity, double delta,
                            bool was_on_floor) {
    // A floor from before the previous tick (her physics was off, she climbed) is stale.
    uint64_t tick = tree()->physics_frame_count();
    // After a slide at tick 10, ticks 10 and 11 still count as recent; tick 12 does not.
    bool recent = tick <= last_slide_tick_ + 1;
    last_slide_tick_ = tick;
    world.refresh_moving_bodies();
    if (was_on_floor && recent) carry(box, world);
    floor_body_.reset();

    // Read before slide changes the velocity, so that a jump is not snapped back to the floor.
    bool moving_up = velocity.y < 0;
    // Covers the slide, the snap and the margins with one gather. The factor leaves room for
    // along_floor, which can lengthen a motion: (10, 0) may become (10, 7.5), 12.5 long.
    double reach = (velocity * delta).length() * 1.5 + snap_length_ + 2 * margin_ + 1.0;
    query_->gather(world, box.rect().grown(reach), mask_, nullptr);
    push_out(box, world, reach);
    query_->decide_one_ways(box, moving_up);
    if (auto lift = query_->one_way_lift(box))
        box = box.moved(lift->normal * (lift->depth + margin_));
    velocity = slide(box, velocity, delta);
    if (!on_floor_ && was_on_floor && !moving_up && snap_length_ > 0) snap(box);
    return velocity;
}

// Since the last slide the floor may have left the world, changed its layer or had its shape
// switched off; then it no longer carries.
bool CharacterBody::stands_on(const PhysicsBody& body) const {
    const CollisionShape* shape = body.shape(floor_shape_);
    return body.is_in_world() && (body.collision_layer() & mask_) != 0 && shape &&
           shape->is_enabled();
}

void CharacterBody::carry(Box& box, PhysicsWorld& world) {
    // Read from the handle, because floor_body() already gives null here: on_floor_ has been
    // cleared.
    PhysicsBody* carrier = floor_body_.get();
    if (!carrier || !carrier->is_moving() || !stands_on(*carrier)) return;
    Vec2 by = carrier->global_position() - floor_body_origin_;
    if (!by.is_finite() || by.length_squared() <= kTiny) return;
    query_->gather(world, box.rect().grown(by.length() + 2 * margin_ + 1.0), mask_, carrier);
    query_->decide_one_ways(box, by.y < 0);
    for (int i = 0; i < kMaxSlides && by.length_squared() > kTiny; ++i) {
        auto contact = query_->cast(box, by, margin_);
        if (!contact) {
            box = box.moved(by);
            return;
        }
        // Goes up to the contact, then out along the normal by back_out to restore the margin.
        box = box.moved(by * contact->hit.fraction + contact->hit.normal * contact->hit.back_out);
        by = slide_along(by * (1.0 - contact->hit.fraction), contact->hit.normal);
    }
}

void CharacterBody::push_out(Box& box, PhysicsWorld& world, double reach) {
    for (int i = 0; i < kMaxPushes; ++i) {
        std::optional<detail::Push> push = query_->deepest_solid(box);
        if (!push) return;
        box = box.moved(push->normal * (push->depth + margin_));
        // The push may have left the gathered area, so the shapes are gathered again around the
        // new place; slide then casts against this set.
        query_->gather(world, box.rect().grown(reach), mask_, nullptr);
    }
}

Vec2 CharacterBody::slide(Box& box, Vec2 velocity, double delta) {
    Vec2 motion = velocity * delta;
    for (int i = 0; i < kMaxSlides && motion.length_squared() > kTiny; ++i) {
        auto contact = query_->cast(box, motion, margin_);
        if (!contact) {
            box = box.moved(motion);
            break;
        }
        box =
            box.moved(motion * contact->hit.fraction + contact->hit.normal * contact->hit.back_out);
        // With a motion of (10, 0) and a hit at fraction 0.3, (7, 0) is left to redirect.
        Vec2 rest = motion * (1.0 - contact->hit.fraction);
        Vec2 n = contact->hit.normal;
        if (detail::is_floor_normal(n)) {
            touch_floor(n, contact->shape->body(), contact->shape->index());
            velocity = landed(velocity, n);
            rest = along_floor(rest, n, velocity.y < 0);
        } else if (detail::is_ceiling_normal(n)) {
            on_ceiling_ = true;
            velocity = off_ceiling(velocity, n);
            rest = off_ceiling(rest, n);
        } else {
            on_wall_ = true;
            // Read before the velocity changes, so that velocity and remaining motion are judged
            // alike.
            bool rising = velocity.y < 0;
            velocity = along_wall(velocity, n, rising);
            rest = along_wall(rest, n, rising);
        }
        motion = rest;
    }
    return velocity;
}

void CharacterBody::snap(Box& box) {
    query_->decide_one_ways(box, false);
    auto contact = query_->cast(box, {0, snap_length_}, margin_);
    // Without a floor within the snap length the box stays where the slide left it, so walking off
    // a ledge does not drop it.
    if (!contact || !detail::is_floor_normal(contact->hit.normal)) return;
    box = box.moved(Vec2{0, snap_length_ * contact->hit.fraction} +
                    contact->hit.normal * contact->hit.back_out);
    touch_floor(contact->hit.normal, contact->shape->body(), contact->shape->index());
}

// With several floors in one slide, the last one touched is kept.
void CharacterBody::touch_floor(Vec2 normal, const PhysicsBody& body, size_t shape) {
    on_floor_ = true;
    floor_normal_ = normal;
    floor_body_ = Handle<PhysicsBody>(const_cast<PhysicsBody*>(&body));
    floor_shape_ = shape;
}

}  // namespace engine
