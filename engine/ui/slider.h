#pragma once

#include "engine/ui/control.h"

namespace engine {

/// A horizontal slider: a value from `min` to `max` in steps. It follows the pointer while held
/// (a press on the track jumps there), and ui_left/ui_right change it by one step while it has
/// the focus (ui_up/ui_down still move the focus). Every change tells `value_changed`, also each
/// step of a drag.
///
/// Theme type "HSlider": styles slider (the track, as tall as its content margins), grabber_area
/// (the part left of the knob) and grabber_area_highlight (the same while hovered or dragged),
/// focus; icons grabber and grabber_highlight (the knob).
class HSlider : public Control {
  public:
    HSlider();

    double value() const { return value_; }
    double min_value() const { return min_; }
    double max_value() const { return max_; }
    double step() const { return step_; }
    /// An empty range (max <= min) holds only min.
    void set_range(double min, double max);
    /// 0 lets the value take any point of the range.
    void set_step(double step);
    /// Sets the value, snapped to the steps and kept in the range; tells when it changes.
    void set_value(double v);
    /// Sets the value without telling anyone (building a page from saved settings).
    void set_value_no_signal(double v);
    bool is_dragging() const { return dragging_; }

    Signal<double> value_changed;

  protected:
    void gui_input(InputEvent& event) override;
    void draw_control(Canvas& canvas) override;
    Vec2 content_minimum_size() const override;
    void pointer_cancelled() override;
    std::span<const std::string_view> theme_types() const override;

  private:
    double snapped(double v) const;
    void change(double v, bool tell);
    /// The larger of the two knobs: the knob's centre stays half of it from the ends.
    Vec2 knob_size() const;
    double value_at(double local_x) const;

    double min_ = 0.0;
    double max_ = 1.0;
    double step_ = 0.05;
    double value_ = 0.0;
    bool dragging_ = false;
};

}  // namespace engine
