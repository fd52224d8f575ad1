#pragma once

#include <string>
#include <string_view>

#include "engine/physics/physics_body.h"

namespace engine {
class Sprite;
}

/// A driftwood log or small raft on the sea: a one-way platform that bobs with the waves and,
/// with a drift distance, drifts to the right and back. It moves itself in every physics step,
/// so a heroine standing on it is carried like on any moving floor. Its origin is the middle
/// of its walk surface.
class Treibholz : public engine::MovingBody {
  public:
    using Vec2 = engine::Vec2;

    static constexpr std::string_view BILDER = "assets/kueste/";
    static constexpr std::string_view PLANKE = "assets/pass/planke.png";

    /// Picture name: "treibholz" (a log) or "floss" (a raft).
    std::string art = "treibholz";
    double breite = 140.0;
    /// Bobbing amplitude, px.
    double hub = 7.0;
    /// Drift distance to the right of the rest point, px; 0 stays put.
    double strecke = 0.0;
    /// Drift angular speed, radians per second.
    double tempo = 0.45;

    Treibholz();

    /// Rest point (middle of the walk surface), width and drift distance. The clock starts at
    /// the rest x * 0.01, so platforms at different x bob out of phase. Call it, and set `art`,
    /// before adding the body.
    void setup(Vec2 mitte, double b, double weit = 0.0);

    Vec2 ruhepunkt() const { return ruhe_; }
    const engine::Sprite* bild() const { return bild_; }

    void draw(engine::Canvas& canvas) override;

  protected:
    void ready() override;
    void physics_process(double delta) override;

  private:
    Vec2 ort() const;
    void bild_anlegen();

    Vec2 ruhe_;
    double uhr_ = 0.0;
    engine::Sprite* bild_ = nullptr;
};
