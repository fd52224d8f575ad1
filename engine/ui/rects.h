#pragma once

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/ui/control.h"

namespace engine {

/// A rectangle of one colour. Takes pointer events (a veil keeps clicks from what is behind).
class ColorRect : public Control {
  public:
    explicit ColorRect(Color color = {1, 1, 1, 1});
    Color color() const { return color_; }
    void set_color(Color c);

  protected:
    void draw_control(Canvas& canvas) override;

  private:
    Color color_;
};

/// How a picture fills its rectangle.
enum class StretchMode {
    Scale,               ///< stretched to the rectangle
    Tile,                ///< repeated at its own size from the top-left corner
    KeepAspectCentered,  ///< as large as fits whole, centred
    KeepAspectCovered,   ///< covering the rectangle, centred, cut at two edges
};

/// A picture. Its minimum size is the picture's size unless `expand` lets the rectangle decide
/// (then the custom minimum size counts). Pointer events pass on to its parent.
class TextureRect : public Control {
  public:
    explicit TextureRect(TextureRef texture = nullptr);
    const TextureRef& texture() const { return texture_; }
    void set_texture(TextureRef t);
    StretchMode stretch_mode() const { return mode_; }
    void set_stretch_mode(StretchMode m);
    bool is_expand() const { return expand_; }
    void set_expand(bool expand);

  protected:
    void draw_control(Canvas& canvas) override;
    Vec2 content_minimum_size() const override;

  private:
    TextureRef texture_;
    StretchMode mode_ = StretchMode::Scale;
    bool expand_ = false;
};

/// A picture drawn as a nine-patch: fixed borders (texture pixels), edges and middle stretched.
/// Its minimum size is the two borders. Pointer events pass on to its parent.
class NinePatchRect : public Control {
  public:
    NinePatchRect(TextureRef texture, const Margins& patch);
    void set_texture(TextureRef t);
    const Margins& patch_margins() const { return patch_; }
    void set_patch_margins(const Margins& m);
    /// The part of the texture used; an empty rectangle uses all of it.
    void set_region(const Rect2& r);
    void set_draw_center(bool on);

  protected:
    void draw_control(Canvas& canvas) override;
    Vec2 content_minimum_size() const override { return patch_.size(); }

  private:
    TextureRef texture_;
    Margins patch_;
    Rect2 region_;
    bool draw_center_ = true;
};

}  // namespace engine
