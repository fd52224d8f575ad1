#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"
#include "engine/render/texture.h"

namespace engine {

class Font;
class TextLayout;
struct Triangulation;

/// How a text is coloured: fill, an outline around the letters (0 for none) and a drop shadow
/// of the letters' silhouette (alpha 0 for none).
struct TextStyle {
    Color color{1, 1, 1, 1};
    double outline_width = 0.0;
    Color outline_color{0, 0, 0, 1};
    Color shadow_color{0, 0, 0, 0};
    Vec2 shadow_offset{0, 4};
};

/// How a texture fills a rectangle it is drawn into.
enum class AspectMode {
    Stretch,  ///< fills the rectangle, aspect not kept
    Fit,      ///< whole picture visible, aspect kept, centred (bars stay empty)
    Cover,    ///< rectangle covered, aspect kept, centred, the picture cut at two edges
};

/// Corner radii of a rounded rectangle.
struct CornerRadii {
    double top_left = 0.0;
    double top_right = 0.0;
    double bottom_right = 0.0;
    double bottom_left = 0.0;
    static constexpr CornerRadii all(double r) { return {r, r, r, r}; }
};

/// Space on the four sides of a rectangle (border widths, margins).
struct Margins {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    static constexpr Margins all(double v) { return {v, v, v, v}; }
    constexpr Vec2 size() const { return {left + right, top + bottom}; }
    /// The rectangle with these margins taken off (grown for negative margins).
    constexpr Rect2 shrink(const Rect2& r) const {
        return {r.position + Vec2{left, top}, r.size - size()};
    }
    constexpr Rect2 grow(const Rect2& r) const {
        return {r.position - Vec2{left, top}, r.size + size()};
    }
    constexpr bool operator==(const Margins&) const = default;
};

/// How a stroke's corners and ends look.
enum class LineJoint { Sharp, Round };
enum class LineCap { None, Round };

/// A drawn panel: rounded corners, a fill, a border inside the edge and a soft drop shadow.
struct BoxStyle {
    Color fill{1, 1, 1, 1};
    bool draw_fill = true;
    double radius = 0.0;
    double border_width = 0.0;
    Color border_color{0, 0, 0, 1};
    /// The shadow's softness: it fades from half of this inside its outline to this outside.
    double shadow_size = 0.0;
    Vec2 shadow_offset{};
    Color shadow_color{0, 0, 0, 0};
    bool antialiased = true;
    /// A radius per corner, in place of `radius`.
    std::optional<CornerRadii> corner_radii{};
    /// A border width per side, in place of `border_width`.
    std::optional<Margins> border_widths{};
};

/// Widths of the fixed borders of a nine-patch, in texture pixels.
using NinePatchMargins = Margins;

/// A textured rectangle: where it goes and which part of the texture it shows (in texture
/// pixels). Text arrives as runs of these from the glyph atlas.
struct TexturedQuad {
    Rect2 dest;
    Rect2 source;
    Color color{1, 1, 1, 1};
};

/// Everything a stroke along a polyline can be given (lines of custom drawing and Line).
struct StrokeStyle {
    double width = 1.0;
    Color color{1, 1, 1, 1};
    LineJoint joint = LineJoint::Sharp;
    LineCap cap = LineCap::None;
    bool closed = false;
    /// Soft 1-pixel edges (untextured strokes).
    bool antialiased = false;
    /// The width factor at a fraction 0..1 of the length (null: 1 everywhere).
    std::function<double(double)> width_curve;
    /// The colour at a fraction 0..1 of the length, multiplied with `color` (null: white).
    std::function<Color(double)> gradient;
    /// A texture tiled along the length: one tile is `width` x (texture width / height) long
    /// (the tile stays that long where the width profile narrows the band); its top row lies on
    /// the left of the direction of travel.
    TextureRef texture;
    /// The texture stretched once over the whole length instead of tiled.
    bool stretch_texture = false;
};

namespace detail {
/// One vertex as the renderer uploads it. `region` is the 0..1 position over the drawn
/// rectangle (UV inside a cut-out); `aa` carries the soft-edge distance and half width.
struct CanvasVertex {
    float x, y;
    float u, v;
    float r, g, b, a;
    float region_u, region_v;
    float aa_dist, aa_half;
};
/// A run of triangles drawn with one texture (or none) and one sampling mode.
/// How texture coordinates outside 0..1 are treated.
enum class Wrap : uint8_t { Clamp, Repeat, RepeatU };
struct CanvasCommand {
    TextureRef texture;
    TextureFilter filter = TextureFilter::Linear;
    Wrap wrap = Wrap::Clamp;
    uint32_t first_index = 0;
    uint32_t index_count = 0;
};
}  // namespace detail

/// The drawing API of a canvas item: calls record triangles in the item's local space (after
/// the transform set with `set_transform`); the renderer draws them in the item's place, tinted
/// by its modulate, until the item asks to be redrawn. Degenerate input (too few points, zero
/// sizes, NaN) draws nothing and logs once.
class Canvas {
  public:
    void clear();
    bool empty() const { return indices_.empty(); }

    /// The transform applied to the following commands (identity at the start of `draw`).
    void set_transform(const Transform2D& t) { transform_ = t; }
    const Transform2D& transform() const { return transform_; }

    /// Sampling of the textures drawn by the following commands.
    void set_texture_filter(TextureFilter f) { filter_ = f; }

    void draw_rect(const Rect2& rect, Color color);
    /// The outline of a rectangle, `width` wide, centred on its edges.
    void draw_rect_outline(const Rect2& rect, Color color, double width = 1.0);
    /// A rounded panel with fill, border and shadow.
    void draw_box(const Rect2& rect, const BoxStyle& style);
    /// A filled rectangle with rounded corners; radii too large for the rectangle shrink in
    /// proportion. `antialiased` gives it a soft 1-pixel edge.
    void draw_rounded_rect(const Rect2& rect, const CornerRadii& radii, Color color,
                           bool antialiased = true);
    /// The border of a rounded rectangle, inside its edges, each side as wide as given (inner
    /// corners follow the outer ones).
    void draw_rounded_border(const Rect2& rect, const CornerRadii& radii, const Margins& widths,
                             Color color, bool antialiased = true);
    /// A soft shadow of a rounded rectangle: the colour fades out from `softness` / 2 inside
    /// the edge to `softness` outside it.
    void draw_rounded_shadow(const Rect2& rect, const CornerRadii& radii, double softness,
                             Color color);
    /// A filled disc with a soft edge.
    void draw_circle(Vec2 center, double radius, Color color);
    /// An arc of a circle from angle `from` to `to` (radians, clockwise on screen).
    void draw_arc(Vec2 center, double radius, double from, double to, Color color,
                  double width = 1.0, bool antialiased = true);
    void draw_line(Vec2 a, Vec2 b, Color color, double width = 1.0, bool antialiased = false);
    void draw_polyline(std::span<const Vec2> points, Color color, double width = 1.0,
                       bool antialiased = false);
    /// A polyline with every stroke option (joints, caps, width profile, gradient, texture).
    void draw_stroke(std::span<const Vec2> points, const StrokeStyle& style);
    /// A filled polygon; concave and self-touching outlines are triangulated.
    void draw_polygon(std::span<const Vec2> points, Color color);
    /// A filled polygon with per-vertex colours (one per point, or empty) and a texture with
    /// texture coordinates in 0..1 (one per point); `repeat` tiles the texture.
    void draw_polygon(std::span<const Vec2> points, std::span<const Color> colors,
                      const TextureRef& texture, std::span<const Vec2> uvs, Color color = {},
                      bool repeat = false);
    /// A polygon with holes: the first outline is the outside, the others are cut out.
    void draw_polygon_with_holes(std::span<const std::vector<Vec2>> outlines, Color color);
    /// A filled triangle list (three points per triangle) with optional texture coordinates.
    void draw_triangles(std::span<const Vec2> points, std::span<const Color> colors,
                        const TextureRef& texture = {}, std::span<const Vec2> uvs = {},
                        bool repeat = false);

    /// The texture at its own size with its top-left corner at `pos`.
    void draw_texture(const TextureRef& texture, Vec2 pos, Color modulate = {});
    /// The texture into a rectangle.
    void draw_texture_rect(const TextureRef& texture, const Rect2& dest,
                           AspectMode mode = AspectMode::Stretch, Color modulate = {});
    /// A part of the texture (texture pixels) into a rectangle; `tile` repeats the texture
    /// instead of stretching it (source larger than the texture tiles it).
    void draw_texture_rect_region(const TextureRef& texture, const Rect2& dest, const Rect2& source,
                                  Color modulate = {}, bool tile = false);
    /// A nine-patch: the corners of `source` (texture pixels) keep their size, the edges and the
    /// centre stretch to fill `dest`; the centre can be left out.
    void draw_nine_patch(const TextureRef& texture, const Rect2& dest, const Rect2& source,
                         const NinePatchMargins& margins, bool draw_center = true,
                         Color modulate = {});
    /// A laid-out text with its top-left box corner at `pos`: shadow, then outlines, then fills.
    void draw_text(const TextLayout& layout, Vec2 pos, const TextStyle& style = {});
    /// One line of text at a size, its box's top-left corner at `pos`.
    void draw_string(const Font& font, Vec2 pos, std::string_view utf8, double size,
                     Color color = {});
    /// Many rectangles from one texture (glyphs from an atlas page, particles).
    void draw_textured_quads(const TextureRef& texture, std::span<const TexturedQuad> quads);

    // The renderer's view of the recorded triangles.
    const std::vector<detail::CanvasVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<detail::CanvasCommand>& commands() const { return commands_; }
    /// The bounding box of everything recorded, in local space.
    Rect2 bounds() const { return bounds_; }

    // Building blocks for the drawing kinds (used by Sprite, Polygon, Line, Particles).
    uint32_t begin(const TextureRef& texture, detail::Wrap wrap = detail::Wrap::Clamp);
    void vertex(Vec2 p, Vec2 uv, Color c, Vec2 region = {}, Vec2 aa = {});
    void triangle(uint32_t a, uint32_t b, uint32_t c);
    uint32_t vertex_count() const { return static_cast<uint32_t>(vertices_.size()); }
    /// Triangles from `triangulate` with a colour and texture coordinates per input point
    /// (points where edges cross get a mix of their neighbours').
    void draw_triangulation(const Triangulation& tri, const TextureRef& texture, detail::Wrap wrap,
                            const std::function<Color(uint32_t)>& color_of,
                            const std::function<Vec2(uint32_t, Vec2)>& uv_of);

  private:
    std::vector<detail::CanvasVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<detail::CanvasCommand> commands_;
    Transform2D transform_;
    TextureFilter filter_ = TextureFilter::Linear;
    Rect2 bounds_;
    bool has_bounds_ = false;
};

}  // namespace engine
