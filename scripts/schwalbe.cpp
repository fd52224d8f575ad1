/*
 * Steers a bird by pulling its velocity towards a point that moves on a figure-eight. In process()
 * the order matters: clock, target, velocity and position come first, and the glide, frame,
 * mirroring and tilt are then read from the new velocity. ready() draws a random phase that shifts
 * both the place on the path and the wingbeat.
 */
#include "scripts/schwalbe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "engine/render/sprite.h"

namespace {

constexpr double kLangsam = 60.0;
constexpr double kNaehe = 3.0;
constexpr double kLenkung = 2.6;
constexpr double kSinkGleiten = 40.0;
constexpr double kGleitChance = 1.5;
constexpr double kGleitDauer = 0.5;
constexpr double kFps = 14.0;
constexpr double kWendeTempo = 20.0;
constexpr double kNeigung = 600.0;

// Each bird draws from a stream of its own, so a flock made at once flies out of step.
uint64_t naechster_samen() {
    static uint64_t zaehler = 0;
    // The counter is raised first, so the first seed is not 0; unsigned overflow just wraps.
    return 0x9e3779b97f4a7c15ULL * ++zaehler;
}

}  // namespace

Schwalbe::Schwalbe() : engine::Node2D("Schwalbe"), rng_(naechster_samen()) {
    bild_ = add_child(std::make_unique<engine::Sprite>());
}

Schwalbe::~Schwalbe() = default;

std::string Schwalbe::bild_pfad(int nummer) {
    std::string p(BILDER);
    p.replace(p.find("%d"), 2, std::to_string(nummer));
    return p;
}

void Schwalbe::ready() {
    for (int i = 0; i < 4; ++i)
        bilder_[static_cast<size_t>(i)] = engine::Texture::load(bild_pfad(i));
    const double s = BREITE / std::max(1, bilder_[0]->width());
    bild_->set_scale({s, s});
    bild_->set_texture(bilder_[0]);
    phase_ = rng_.randf_range(0.0, 2 * std::numbers::pi);
}

void Schwalbe::process(double dt) {
    zeit_ += dt;
    const Vec2 punkt = ziel + Vec2{std::cos(1.7 * zeit_ + phase_) * kreis,
                                   std::sin(3.4 * zeit_ + phase_) * kreis / 2};
    const Vec2 hin = punkt - position();
    // At 20 px the wanted speed is 3 * 20 + 60 = 120; with `tempo` 420 the cap takes over from 120
    // px on.
    const Vec2 gewollt = hin.normalized() * std::min(tempo, kNaehe * hin.length() + kLangsam);
    // The cap at 1 keeps a long frame from overshooting the wanted velocity.
    velocity_ += (gewollt - velocity_) * std::min(1.0, kLenkung * dt);
    set_position(position() + velocity_ * dt);

    gleit_ -= dt;
    if (velocity_.y > kSinkGleiten && gleit_ <= kFast && rng_.randf() < kGleitChance * dt)
        gleit_ = kGleitDauer;
    nummer_ = gleitet()
                  ? 1
                  : static_cast<int>(
                        static_cast<int64_t>(std::floor(kFps * zeit_ + 3 * phase_ + kFast)) % 4);
    bild_->set_texture(bilder_[static_cast<size_t>(nummer_)]);

    // Below this sideways speed the old side is kept, so the bird does not flicker in steep
    // flight.
    if (std::abs(velocity_.x) > kWendeTempo) gespiegelt_ = velocity_.x < 0;
    const double s = std::abs(bild_->scale().x);
    bild_->set_scale({gespiegelt_ ? -s : s, s});
    const double neigung = std::clamp(velocity_.y / kNeigung, -0.5, 0.5);
    bild_->set_rotation(gespiegelt_ ? -neigung : neigung);
}
