#pragma once

#include <string_view>
#include <vector>

#include "engine/render/node2d.h"

class Wimsel;
namespace engine {
class Sprite;
}

/// A pine cone rolling down a polyline: faster on the slope, slower on the flat, then it fades
/// out and frees itself. Its origin is its centre; the level that adds it holds it by handle.
class Zapfen : public engine::Node2D {
  public:
    using Vec2 = engine::Vec2;

    static constexpr double RADIUS = 17.0;
    static constexpr std::string_view BILDER = "assets/gegner/zapfen_%d.png";

    Zapfen();

    /// The path (at least two points; the cone starts on the first) and the picture number;
    /// without that picture the cone is drawn. Call before adding it.
    void setup(std::vector<Vec2> punkte, int art = 1);
    /// Whether it touches the heroine's box (36 wide, from her feet to 84 px above); never
    /// while it fades.
    bool trifft(const Wimsel& wimsel) const;

    double tempo() const { return tempo_; }
    double gerollt() const { return gerollt_; }
    bool rollt() const { return rollt_; }

    void draw(engine::Canvas& canvas) override;

  protected:
    void process(double delta) override;

  private:
    bool am_hang() const;
    Vec2 punkt_bei(double weg) const;
    void ausblenden();

    std::vector<Vec2> punkte_;
    double gerollt_ = 0.0;
    double tempo_ = 60.0;
    bool rollt_ = true;
    engine::Sprite* bild_ = nullptr;
};
