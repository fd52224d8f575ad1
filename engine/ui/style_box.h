#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace engine {

/// How a panel, a button state or a focus ring is drawn into a control's rectangle, and how
/// much room it leaves around the content (content margins).
class StyleBox {
  public:
    virtual ~StyleBox() = default;

    /// Draws the box for a control that covers `rect` (local coordinates).
    virtual void draw(Canvas& canvas, const Rect2& rect) const = 0;

    const Margins& content_margins() const { return content_; }
    void set_content_margins(const Margins& m) { content_ = m; }
    /// Where the content goes inside a control that covers `rect`.
    Rect2 content_rect(const Rect2& rect) const { return content_.shrink(rect); }
    /// The smallest size that holds the margins.
    Vec2 minimum_size() const { return content_.size(); }

  protected:
    Margins content_;
};

/// Draws nothing; only its content margins count.
class StyleBoxEmpty : public StyleBox {
  public:
    explicit StyleBoxEmpty(const Margins& content = {}) { content_ = content; }
    void draw(Canvas&, const Rect2&) const override {}
};

/// Everything a flat box can be given.
struct FlatStyle {
    Color fill{0.6f, 0.6f, 0.6f, 1.0f};
    /// False leaves the inside empty (a ring).
    bool draw_fill = true;
    Margins border{};
    Color border_color{0.8f, 0.8f, 0.8f, 1.0f};
    CornerRadii radius{};
    /// Draws the box this much beyond the control's rectangle on each side (focus rings).
    Margins expand{};
    Color shadow_color{0, 0, 0, 0.6f};
    /// The shadow's softness in pixels; 0 draws no shadow.
    double shadow_size = 0.0;
    Vec2 shadow_offset{};
    bool antialiased = true;
};

/// A box drawn from shapes: fill, border per side, corner radius per corner, soft shadow.
/// Its content margins are the border widths until set otherwise.
class StyleBoxFlat : public StyleBox {
  public:
    explicit StyleBoxFlat(const FlatStyle& style = {});

    const FlatStyle& style() const { return style_; }
    void set_style(const FlatStyle& style) { style_ = style; }
    void draw(Canvas& canvas, const Rect2& rect) const override;

  private:
    FlatStyle style_;
};

/// Everything a picture box can be given.
struct TextureStyle {
    TextureRef texture{};
    /// The part of the texture used (texture pixels); empty: the whole texture.
    Rect2 region{};
    /// Fixed borders of the picture (texture pixels): corners keep their size, edges stretch
    /// along and the middle stretches both ways.
    Margins patch{};
    Margins expand{};
    Color modulate{1, 1, 1, 1};
    bool draw_center = true;
};

/// A box drawn from a picture as a nine-patch. Its content margins are the patch margins until
/// set otherwise.
class StyleBoxTexture : public StyleBox {
  public:
    explicit StyleBoxTexture(const TextureStyle& style);

    const TextureStyle& style() const { return style_; }
    void draw(Canvas& canvas, const Rect2& rect) const override;

  private:
    TextureStyle style_;
};

}  // namespace engine
