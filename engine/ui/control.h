#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/math/rect2.h"
#include "engine/render/canvas_item.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

class Gui;
class InputEvent;
class StyleBox;
class Theme;

/// What a control does with pointer events over it. Stop takes them (also when it does nothing
/// with them); Pass offers them to it and then to its parent; Ignore lets them go to whatever is
/// below (its children are still hit).
enum class MouseFilter { Stop, Pass, Ignore };

/// Whether a control takes the keyboard and pad focus: never, when clicked or tapped, or also
/// by navigation with ui_left/right/up/down.
enum class FocusMode { None, Click, All };

/// Where a control grows when its minimum size is larger than its anchors and offsets give:
/// toward the top/left (Begin), the bottom/right (End) or both ways around its centre.
enum class GrowDirection { Begin, End, Both };

enum class Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };

/// How a container sizes a child along one axis (bit flags). Fill takes the whole cell, Expand
/// asks for a share of the spare room; without Fill the child keeps its minimum size at the
/// cell's start, centre or end.
enum class SizeFlags : unsigned {
    ShrinkBegin = 0,
    Fill = 1,
    Expand = 2,
    ShrinkCenter = 4,
    ShrinkEnd = 8,
    ExpandFill = 3,
};
constexpr SizeFlags operator|(SizeFlags a, SizeFlags b) {
    return static_cast<SizeFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool has_flag(SizeFlags flags, SizeFlags f) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(f)) != 0;
}

/// Places relative to the parent's rectangle (anchors) for `set_anchors_preset`.
enum class LayoutPreset {
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    CenterLeft,
    CenterTop,
    CenterRight,
    CenterBottom,
    Center,
    TopWide,
    BottomWide,
    FullRect,
};

/// An interface element: a rectangle laid out by anchors and offsets inside its parent control
/// (or inside the view, for a control whose parent is no control), or by its container. It has a
/// minimum size, takes pointer and focus input through the tree's `Gui`, and is drawn with the
/// theme it inherits.
///
/// Layout runs before each frame is drawn and before each event reaches the interface; call
/// `Gui::update_layout()` to measure at once. Pointer positions given to `gui_input` are in view
/// pixels; `to_local` turns them into the control's own space.
///
/// Subclasses draw in `draw_control` (the focus ring is drawn over it), take input in
/// `gui_input`, and report their content's size in `content_minimum_size`, calling
/// `update_minimum_size` when it changes.
class Control : public CanvasItem {
  public:
    Control();
    ~Control() override;

    // --- Geometry (relative to the parent control, or to the layer for top-level controls)
    Vec2 position() const { return position_; }
    Vec2 size() const { return size_; }
    Rect2 rect() const { return {position_, size_}; }
    /// Moves the control, keeping its size (the offsets follow).
    void set_position(Vec2 p);
    /// Resizes the control from its top-left corner (the offsets follow).
    void set_size(Vec2 s);
    void set_rect(const Rect2& r);
    /// The rectangle in view pixels (the box of the four corners after every transform).
    Rect2 view_rect() const;
    /// A point in view pixels in the control's own space.
    Vec2 to_local(Vec2 view_point) const;
    /// From the control's space to view pixels.
    Transform2D view_transform() const;

    /// Scale about the pivot (the control's top-left corner plus `pivot_offset`); layout does
    /// not see it.
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) { scale_ = s; }
    Vec2 pivot_offset() const { return pivot_; }
    void set_pivot_offset(Vec2 p) { pivot_ = p; }
    Transform2D local_transform() const override;

    // --- Anchors and offsets
    /// Anchors are fractions (0..1) of the parent's width or height.
    double anchor(Side side) const { return anchors_[static_cast<int>(side)]; }
    void set_anchor(Side side, double value);
    void set_anchors(double left, double top, double right, double bottom);
    /// Offsets are pixels from the anchors to the control's edges.
    double offset(Side side) const { return offsets_[static_cast<int>(side)]; }
    void set_offset(Side side, double value);
    void set_offsets(double left, double top, double right, double bottom);
    /// Sets the anchors of a preset; the offsets stay.
    void set_anchors_preset(LayoutPreset preset);
    /// Sets the anchors of a preset, offsets that place the control there with its current size
    /// `margin` pixels from the anchored edges, and grow directions that keep it there when its
    /// minimum size grows.
    void set_anchors_and_offsets_preset(LayoutPreset preset, Vec2 margin = {});
    GrowDirection grow_horizontal() const { return grow_h_; }
    GrowDirection grow_vertical() const { return grow_v_; }
    void set_grow_horizontal(GrowDirection g);
    void set_grow_vertical(GrowDirection g);

    // --- Minimum size and size flags
    Vec2 custom_minimum_size() const { return custom_min_; }
    void set_custom_minimum_size(Vec2 s);
    /// The larger of the custom minimum size and what the content needs.
    Vec2 combined_minimum_size() const;
    /// Tells the layout that the content's minimum size may have changed.
    void update_minimum_size();
    SizeFlags size_flags_horizontal() const { return flags_h_; }
    SizeFlags size_flags_vertical() const { return flags_v_; }
    void set_size_flags_horizontal(SizeFlags f);
    void set_size_flags_vertical(SizeFlags f);
    /// An expanding child's share of the spare room relative to its expanding siblings.
    double stretch_ratio() const { return stretch_ratio_; }
    void set_stretch_ratio(double r);

    // --- Input and focus
    MouseFilter mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter f) { mouse_filter_ = f; }
    FocusMode focus_mode() const { return focus_mode_; }
    /// Setting None releases the focus if this control has it.
    void set_focus_mode(FocusMode m);
    bool has_focus() const;
    /// Takes the focus now; false when the control is outside the tree, hidden or not
    /// focusable.
    bool grab_focus();
    /// Takes the focus at the end of this frame (after a page is built and the old one is gone);
    /// the control must be in the tree.
    void grab_focus_deferred();
    void release_focus();
    /// The control that navigation toward `side` goes to instead of the nearest one.
    void set_focus_neighbor(Side side, Control* neighbor);
    Control* focus_neighbor(Side side) const;
    /// Whether the pointer is over the control (and no other control took it).
    bool is_hovered() const;
    /// Whether a local point counts as on the control (its rectangle by default).
    virtual bool has_point(Vec2 local) const;
    /// Whether the control can take the focus now (visible, focus mode, not disabled).
    virtual bool is_focusable() const;
    /// Children are drawn, and hit, only inside the control's rectangle.
    bool is_clipping_contents() const { return clip_contents_; }
    void set_clip_contents(bool clip);

    // --- Theme
    const std::shared_ptr<Theme>& theme() const { return theme_; }
    /// The theme of this control and its descendants (until one has its own).
    void set_theme(std::shared_ptr<Theme> theme);
    /// A theme type searched before the control's own ("Heading" for a kind of label).
    const std::string& theme_type_variation() const { return variation_; }
    void set_theme_type_variation(std::string type);
    void add_theme_color_override(std::string_view name, Color c);
    void add_theme_constant_override(std::string_view name, double v);
    void add_theme_font_override(std::string_view name, Font f);
    void add_theme_font_size_override(std::string_view name, double size);
    void add_theme_style_override(std::string_view name, std::shared_ptr<StyleBox> s);
    void add_theme_icon_override(std::string_view name, TextureRef t);
    Color theme_color(std::string_view name) const;
    double theme_constant(std::string_view name) const;
    Font theme_font(std::string_view name = "font") const;
    double theme_font_size(std::string_view name = "font_size") const;
    /// Null when no theme has the style.
    std::shared_ptr<StyleBox> theme_style(std::string_view name) const;
    /// Null when no theme has the icon.
    TextureRef theme_icon(std::string_view name) const;
    /// The theme of this control or of an ancestor changed: redraw and measure again, down the
    /// tree.
    void theme_changed();

    /// The nearest ancestor that is a control, or null.
    Control* parent_control() const;

    Signal<> resized;
    Signal<> focus_entered;
    Signal<> focus_exited;
    Signal<> mouse_entered;
    Signal<> mouse_exited;

    void draw(Canvas& canvas) final;

  protected:
    /// Input for this control: pointer events over it (or held by it since a press), and keys,
    /// pad and action events while it or a descendant has the focus. Mark what it consumes
    /// handled.
    virtual void gui_input(InputEvent& /*event*/) {}
    virtual void draw_control(Canvas& /*canvas*/) {}
    /// The size the content needs (children of plain controls do not count).
    virtual Vec2 content_minimum_size() const { return {}; }
    /// Places the children. Plain controls place each child control by its anchors.
    virtual void layout_children();
    /// The theme types searched, most specific first.
    virtual std::span<const std::string_view> theme_types() const;
    /// A press held by this control ended without a release here (another control took the
    /// drag, the control left the tree or hid).
    virtual void pointer_cancelled() {}
    /// A press on a descendant is dragging by `motion` (view pixels) since it began; returning
    /// true takes the pointer from it (scroll areas take vertical drags).
    virtual bool take_over_drag(Vec2 /*press_view*/, Vec2 /*motion*/) { return false; }
    /// A descendant took the focus.
    virtual void descendant_focused(Control& /*descendant*/) {}
    /// The control's size changed.
    virtual void size_changed() {}
    /// The theme changed (also an inherited one); the base redraws and measures again.
    virtual void on_theme_changed() {}

    /// Asks for a layout pass before the next event or drawn frame.
    void queue_layout();
    /// Places a child in a rectangle of this control: the child's size flags decide whether it
    /// fills it or keeps its minimum size at the start, centre or end.
    void fit_child_in_rect(Control& child, const Rect2& rect);
    /// Gives a child its rectangle directly (containers), then lays out its children.
    void place_child(Control& child, const Rect2& rect);

    void enter_tree() final;
    void exit_tree() final;
    void visibility_changed() override;

  private:
    friend class Gui;

    /// Lays out a top-level control inside a parent rectangle of this size.
    void layout_in(Vec2 parent_size);
    void apply_rect(const Rect2& r);
    Rect2 anchored_rect(Vec2 parent_size) const;
    Vec2 parent_size() const;
    Theme& overrides();
    template <class T, class Get, class Default>
    std::optional<T> lookup(std::string_view name, Get get, Default theme_default) const;
    Gui* gui() const;

    Vec2 position_;
    Vec2 size_;
    Vec2 scale_{1, 1};
    Vec2 pivot_;
    std::array<double, 4> anchors_{};
    std::array<double, 4> offsets_{};
    GrowDirection grow_h_ = GrowDirection::End;
    GrowDirection grow_v_ = GrowDirection::End;
    Vec2 custom_min_;
    mutable Vec2 min_cache_;
    mutable bool min_dirty_ = true;
    SizeFlags flags_h_ = SizeFlags::Fill;
    SizeFlags flags_v_ = SizeFlags::Fill;
    double stretch_ratio_ = 1.0;
    MouseFilter mouse_filter_ = MouseFilter::Stop;
    FocusMode focus_mode_ = FocusMode::None;
    std::array<Handle<Control>, 4> neighbors_;
    bool clip_contents_ = false;
    bool placed_by_parent_ = false;
    std::shared_ptr<Theme> theme_;
    std::unique_ptr<Theme> overrides_;
    std::string variation_;
};

}  // namespace engine
