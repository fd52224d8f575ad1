#pragma once

#include <memory>

#include "engine/math/vec2.h"
#include "engine/render/node2d.h"
#include "engine/render/texture.h"

namespace engine {
class Tween;
}

/// The heroine's hearts in the HUD: `maximum` slots, the first `anzahl` of them full. The row
/// pops when a heart is lost.
class Herzen : public engine::Node2D {
  public:
    static constexpr engine::Color ROT = engine::Color::rgb(0xe2566e);

    Herzen();

    int maximum() const { return maximum_; }
    void set_maximum(int maximum);
    int anzahl() const { return anzahl_; }
    /// Shows `anzahl` full hearts; fewer than before makes the row pop.
    void set_anzahl(int anzahl);

    /// The row's size: 46 px a slot by 42 px.
    engine::Vec2 groesse() const { return {46.0 * maximum_, 42.0}; }
    /// The pop's current scale around the row's centre (1 at rest).
    double pop() const { return pop_; }

    void draw(engine::Canvas& canvas) override;

  private:
    void set_pop(double pop);
    void zeichne_bilder(engine::Canvas& canvas) const;
    void zeichne_herz(engine::Canvas& canvas, int slot) const;

    int maximum_ = 3;
    int anzahl_ = 3;
    double pop_ = 1.0;
    engine::TextureRef voll_;
    engine::TextureRef leer_;
    std::shared_ptr<engine::Tween> tween_;
};
