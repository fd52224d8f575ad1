#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/control.h"

namespace engine {
class Canvas;
class Tween;
}  // namespace engine

/// Draws `bild` into the rectangle `gezeigt` (local pixels), showing only what lies inside the
/// circle around `mitte` with `radius`, with a one-pixel band fading out at its edge.
void kreisbild(engine::Canvas& canvas, const engine::TextureRef& bild, const engine::Rect2& gezeigt,
               engine::Vec2 mitte, double radius);

/// The speaker's portrait in the dialog box: a pale disc with a wooden ring, the picture
/// covering it and cut to a circle 3 px inside the ring. It pops when a new speaker comes.
class Portraetkreis : public engine::Control {
  public:
    explicit Portraetkreis(double groesse = 56);

    const engine::TextureRef& bild() const { return bild_; }
    void set_bild(engine::TextureRef bild);
    /// Grows from 0.8 to full size in 0.25 s, swinging a little past it.
    void pop();

  protected:
    void draw_control(engine::Canvas& canvas) override;

  private:
    double groesse_;
    engine::TextureRef bild_;
    std::shared_ptr<engine::Tween> tween_;
};
