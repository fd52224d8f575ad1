#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/rng.h"
#include "engine/render/node2d.h"
#include "engine/render/ramp.h"
#include "engine/render/texture.h"

namespace engine {

/// Where new particles appear, around the emitter's origin.
enum class EmissionShape { Point, Rect, Circle };

/// Everything an emitter can be set up with. Angles in degrees; ranges are min..max.
struct ParticleSettings {
    int amount = 8;            ///< particles alive at once when emitting steadily
    double lifetime = 1.0;     ///< seconds
    double explosiveness = 0;  ///< the share released at once; the rest follow over the lifetime
    bool one_shot = false;     ///< emits one round, then stops
    double preprocess = 0;     ///< seconds simulated when the emitter starts
    bool local_coords = true;  ///< particles move with the emitter; false leaves them in the world

    EmissionShape shape = EmissionShape::Point;
    Vec2 rect_extents;  ///< half width and height for Rect
    double radius = 0;  ///< for Circle
    Vec2 direction{1, 0};
    double spread = 45;  ///< half angle around the direction
    Vec2 gravity{0, 98};
    double speed_min = 0, speed_max = 0;
    double scale_min = 1, scale_max = 1;
    Curve scale_curve{};  ///< over the particle's life, multiplied with its scale
    double angle_min = 0, angle_max = 0;
    double spin_min = 0, spin_max = 0;        ///< degrees per second
    double damping_min = 0, damping_max = 0;  ///< speed lost per second (px/s²)

    Color color{1, 1, 1, 1};
    Gradient color_ramp;  ///< over the particle's life, multiplied with `color`
    Gradient color_pick{};  ///< each particle's own colour, picked at random along it
    TextureRef texture;  ///< drawn centred at its own size times the scale; none draws 8 px squares
    uint64_t seed = 1;
};

/// A CPU particle emitter, simulated in the process frame (headless too) and deterministic for
/// a seed. Emits while `emitting`; a one-shot emitter stops after one round and reports
/// `finished` when its last particle has died.
class Particles : public Node2D {
  public:
    Particles() = default;
    explicit Particles(ParticleSettings s) : settings_(std::move(s)) {}

    const ParticleSettings& settings() const { return settings_; }
    /// Changes the settings; the running particles go on, the new ones follow the new rules.
    ParticleSettings& edit_settings() { return settings_; }
    void set_settings(ParticleSettings s) { settings_ = std::move(s); }

    bool is_emitting() const { return emitting_; }
    /// Starts or stops emitting; stopping lets the living particles finish.
    void set_emitting(bool on);
    /// Clears every particle and starts a new round.
    void restart();
    /// Frees the emitter once a one-shot round has finished.
    void set_free_when_finished(bool f) { free_when_finished_ = f; }
    /// A one-shot copy at this emitter's place in its parent, freeing itself when done.
    Particles* emit_copy();

    int alive_count() const;
    Signal<> finished;

    bool draws_in_layer_space() const override { return !settings_.local_coords; }
    void draw(Canvas& canvas) override;

  protected:
    void ready() override;
    void process(double delta) override;

  private:
    struct Particle {
        Vec2 pos, vel;
        double age = 0, scale = 1, angle = 0, spin = 0, damping = 0;
        Color tint{1, 1, 1, 1};
        bool alive = false;
    };
    void advance(double delta);
    void spawn(Particle& p);
    double spawn_phase(int slot) const;

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    Rng rng_;
    double cycle_time_ = 0;  // time within the current round
    bool emitting_ = true;
    bool started_ = false;
    bool round_done_ = false;
    bool was_alive_ = false;
    bool free_when_finished_ = false;
};

}  // namespace engine
