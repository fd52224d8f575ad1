#pragma once

#include "engine/core/handle.h"
#include "engine/ui/containers.h"

namespace engine {

/// A window onto content taller than itself, scrolled vertically: by the mouse wheel, by
/// dragging the content (a finger or the mouse; a drag that starts on a button in it scrolls
/// too) or the bar, and by ui_up/ui_down while it has the focus (until it reaches the end,
/// where the keys move the focus on). A control inside that takes the focus is scrolled into
/// view. The content is as wide as the area less the bar's width and at least as tall as the
/// area; it is clipped to the area. Its minimum height is its custom minimum height.
///
/// Theme type "ScrollArea": styles panel (behind), scroll (the bar's track), grabber (the
/// bar), focus; constants scrollbar_width, scroll_step (pixels per key press or wheel notch).
class ScrollArea : public Container {
  public:
    ScrollArea();

    double scroll() const { return scroll_; }
    /// Scrolls to a position, kept between 0 and `max_scroll()`.
    void set_scroll(double y);
    double max_scroll() const;
    /// Scrolls the least that shows a descendant whole (its top when it is taller).
    void ensure_visible(Control& descendant);

  protected:
    void gui_input(InputEvent& event) override;
    void draw_control(Canvas& canvas) override;
    Vec2 content_minimum_size() const override;
    void layout_children() override;
    bool take_over_drag(Vec2 press_view, Vec2 motion) override;
    void descendant_focused(Control& descendant) override;
    void pointer_cancelled() override;
    std::span<const std::string_view> theme_types() const override;

  private:
    double content_height() const;
    double bar_width() const { return theme_constant("scrollbar_width"); }
    /// The bar's grabber in local coordinates (empty when nothing scrolls).
    Rect2 grabber_rect() const;
    void scroll_bar_to(double local_y);

    double scroll_ = 0.0;
    enum class Drag { None, Content, Bar } drag_ = Drag::None;
    double drag_from_y_ = 0.0;
    double drag_from_scroll_ = 0.0;
    double bar_grip_ = 0.0;
    Handle<Control> follow_;
};

}  // namespace engine
