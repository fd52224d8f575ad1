#pragma once

#include <array>
#include <string_view>

#include "engine/math/rng.h"
#include "engine/render/node2d.h"
#include "engine/render/texture.h"

namespace engine {
class Sprite;
}

/// A swallow in free flight: it steers on a figure-eight around `ziel`, fast when far and slow
/// near it, glides now and then while diving, faces its flight direction and tilts with its
/// climb and dive. A level sets its position, `ziel`, `tempo` and `kreis` at any time. The
/// mirroring and tilt belong to its picture, so whatever a level hangs on the bird stays upright.
class Schwalbe : public engine::Node2D {
  public:
    using Vec2 = engine::Vec2;

    /// The four flight frames (%d = 0 to 3); frame 1 is also the gliding frame.
    static constexpr std::string_view BILDER = "assets/figuren/silli_flug_%d.png";
    static constexpr double BREITE = 44.0;

    /// The point it circles, in its parent's space.
    Vec2 ziel;
    /// Top speed in px/s.
    double tempo = 420.0;
    /// Size of the figure-eight in px.
    double kreis = 60.0;

    Schwalbe();
    ~Schwalbe() override;

    /// The flight frame of the picture number (0 to 3).
    static std::string bild_pfad(int nummer);

    Vec2 velocity() const { return velocity_; }
    double phase() const { return phase_; }
    bool gleitet() const { return gleit_ > kFast; }
    /// The flight frame shown (0 to 3).
    int bild_nummer() const { return nummer_; }
    bool gespiegelt() const { return gespiegelt_; }
    const engine::Sprite& bild() const { return *bild_; }

  protected:
    void ready() override;
    void process(double delta) override;

  private:
    static constexpr double kFast = 1e-9;

    engine::Sprite* bild_;
    std::array<engine::TextureRef, 4> bilder_;
    engine::Rng rng_;
    Vec2 velocity_;
    double zeit_ = 0.0;
    double phase_ = 0.0;
    double gleit_ = 0.0;
    int nummer_ = 0;
    bool gespiegelt_ = false;
};
