/*
 * Simulates a fixed pool of particle slots and draws the living ones as textured rectangles. Each
 * slot has a birth phase within a round one lifetime long, and advance() respawns it whenever the
 * round clock passes that phase. restart() sizes the pool, reseeds the generator and runs any
 * preprocessing through the same advance() that process() calls each frame, so one seed with the
 * same steps gives the same particles. Stopping only ends births; living particles keep moving
 * until they age out.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"

namespace engine {

namespace {
constexpr double kDeg = std::numbers::pi / 180.0;
}

void Particles::ready() {
    if (!started_ && emitting_) restart();
}

// The state is reset before preprocessing because advance() spawns nothing unless emitting_ is set
// and round_done_ is clear.
void Particles::restart() {
    int n = std::clamp(settings_.amount, 0, 100000);
    particles_.assign(static_cast<size_t>(n), Particle{});
    rng_.set_seed(settings_.seed);
    cycle_time_ = 0;
    round_done_ = false;
    emitting_ = true;
    started_ = true;
    was_alive_ = false;
    // Preprocessing runs in steps of a frame so the result matches running it live.
    for (double t = 0; t < settings_.preprocess; t += 1.0 / 60.0)
        advance(std::min(1.0 / 60.0, settings_.preprocess - t));
    queue_redraw();
}

void Particles::set_emitting(bool on) {
    // Switching on in the middle of an unfinished round resumes at the held cycle_time_ and keeps
    // the living particles; only a finished or never started emitter restarts.
    if (on && (!started_ || round_done_ || !emitting_)) {
        if (!started_ || round_done_) {
            restart();
            return;
        }
    }
    emitting_ = on;
}

// The parent owns the copy, which queues itself for freeing after its round, so the returned
// pointer must not be kept beyond that. Without a parent nothing is made and the result is null.
Particles* Particles::emit_copy() {
    Node* p = parent();
    if (!p) return nullptr;
    auto copy = std::make_unique<Particles>(settings_);
    copy->settings_.one_shot = true;
    copy->free_when_finished_ = true;
    copy->set_position(position());
    copy->set_rotation(rotation());
    copy->set_scale(scale());
    copy->set_z_index(z_index());
    copy->set_modulate(modulate());
    return p->add_child(std::move(copy));
}

int Particles::alive_count() const {
    return static_cast<int>(std::count_if(particles_.begin(), particles_.end(),
                                          [](const Particle& p) { return p.alive; }));
}

double Particles::spawn_phase(int slot) const {
    // The explosive share is born at once; the others follow evenly over the lifetime.
    int n = static_cast<int>(particles_.size());
    int at_once = static_cast<int>(std::lround(std::clamp(settings_.explosiveness, 0.0, 1.0) * n));
    if (slot < at_once) return 0.0;
    // With 4 slots, explosiveness 0.5 and lifetime 1, two are born at 0 and the others at 1/3 and
    // 2/3. The lead keeps the first late birth from joining the burst; without a burst the phases
    // are 0, 0.25, 0.5 and 0.75.
    int rest = n - at_once, lead = at_once > 0 ? 1 : 0;
    return static_cast<double>(slot - at_once + lead) / (rest + lead) * settings_.lifetime;
}

void Particles::spawn(Particle& p) {
    const ParticleSettings& s = settings_;
    Vec2 local;
    if (s.shape == EmissionShape::Rect) {
        local = {rng_.randf_range(-s.rect_extents.x, s.rect_extents.x),
                 rng_.randf_range(-s.rect_extents.y, s.rect_extents.y)};
    } else if (s.shape == EmissionShape::Circle) {
        double a = rng_.randf_range(0, 2 * std::numbers::pi);
        // The square root spreads births evenly over the disc's area instead of crowding the
        // centre: a draw of 0.25 lands at half the radius.
        double r = s.radius * std::sqrt(rng_.randf());
        local = Vec2::from_angle(a) * r;
    }
    double base = s.direction.length_squared() > 0 ? s.direction.angle() : 0.0;
    double dir = base + rng_.randf_range(-s.spread, s.spread) * kDeg;
    Vec2 vel = Vec2::from_angle(dir) * rng_.randf_range(s.speed_min, s.speed_max);
    // Position and velocity are converted once at birth, so moving the emitter later does not drag
    // these particles along.
    if (!s.local_coords) {
        Transform2D g = global_transform();
        local = g.apply(local);
        vel = g.apply_basis(vel);
    }
    p.pos = local;
    p.vel = vel;
    p.age = 0;
    p.scale = rng_.randf_range(s.scale_min, s.scale_max);
    p.angle = rng_.randf_range(s.angle_min, s.angle_max) * kDeg;
    p.spin = rng_.randf_range(s.spin_min, s.spin_max) * kDeg;
    p.damping = rng_.randf_range(s.damping_min, s.damping_max);
    // Only emitters that pick colours draw the extra number, so other sequences stay as they were.
    p.tint = s.color_pick.empty() ? Color{1, 1, 1, 1} : s.color_pick.sample(rng_.randf());
    p.alive = true;
}

// Ageing runs before births, so a slot that dies in this step can be reborn in it, and a newborn
// first moves in the next step.
void Particles::advance(double delta) {
    const ParticleSettings& s = settings_;
    double life = std::max(s.lifetime, 1e-3);
    for (Particle& p : particles_) {
        if (!p.alive) continue;
        p.age += delta;
        if (p.age >= life) {
            p.alive = false;
            continue;
        }
        p.vel += s.gravity * delta;
        if (p.damping > 0) {
            double speed = p.vel.length();
            // Stops at zero so damping never reverses the motion: speed 10 with damping 200 over
            // 0.1 s becomes 0, not -10.
            double slower = std::max(0.0, speed - p.damping * delta);
            p.vel = speed > 0 ? p.vel * (slower / speed) : p.vel;
        }
        p.pos += p.vel * delta;
        p.angle += p.spin * delta;
    }
    if (!emitting_ || round_done_) return;
    // Births whose phase falls in (before, after] of this round, wrapping into the next round.
    double before = cycle_time_, after = cycle_time_ + delta;
    for (size_t i = 0; i < particles_.size(); ++i) {
        double phase = spawn_phase(static_cast<int>(i));
        // With life 1 and a step from 0.95 to 1.05, phase 0 is due through its second test, as 0 +
        // 1 lies in the step.
        bool due =
            (phase >= before && phase < after) || (phase + life >= before && phase + life < after);
        // A one-shot emitter skips such next-round births, since that slot has already had its
        // turn.
        if (due && !(s.one_shot && phase + life < after && phase < before)) spawn(particles_[i]);
    }
    cycle_time_ = after;
    if (cycle_time_ >= life) {
        if (s.one_shot) {
            round_done_ = true;
            emitting_ = false;
        } else {
            // Keeps the remainder, 1.05 becoming 0.05, so the rhythm does not drift with the frame
            // length.
            cycle_time_ -= life;
        }
    }
}

void Particles::process(double delta) {
    if (!started_) return;
    advance(delta);
    queue_redraw();
    int alive = alive_count();
    if (alive > 0) was_alive_ = true;
    // round_done_ stays set afterwards, so clearing was_alive_ is what limits the signal to once
    // per round.
    if (round_done_ && alive == 0 && was_alive_) {
        was_alive_ = false;
        finished.emit();
        if (free_when_finished_) queue_free();
    }
}

void Particles::draw(Canvas& canvas) {
    const ParticleSettings& s = settings_;
    double life = std::max(s.lifetime, 1e-3);
    Vec2 size = s.texture ? s.texture->size() : Vec2{8, 8};
    Rect2 src{{0, 0}, s.texture ? s.texture->size() : Vec2{1, 1}};
    for (const Particle& p : particles_) {
        if (!p.alive) continue;
        const double t = p.age / life;
        Color c = (s.color_ramp.empty() ? s.color : s.color * s.color_ramp.sample(t)) * p.tint;
        const double scale = s.scale_curve.empty() ? p.scale : p.scale * s.scale_curve.sample(t);
        canvas.set_transform(Transform2D::from_parts(p.pos, p.angle, {scale, scale}));
        canvas.draw_texture_rect_region(s.texture, {size * -0.5, size}, src, c);
    }
    // Undoes the last particle's transform for whatever is drawn on this canvas next.
    canvas.set_transform({});
}

}  // namespace engine
