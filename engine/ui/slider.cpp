/*
 * Turns pointer, key and program input into one number and draws it as a knob on a track. The
 * setters and the input handler all end in `change`, which snaps the value, drops it if nothing
 * differs, and otherwise stores it and asks for a redraw. `value_at` maps a position to a value
 * and `draw_control` maps the value back, so both must inset the track by the same half knob.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/events.h"
#include "engine/render/canvas.h"
#include "engine/ui/style_box.h"

namespace engine {

namespace {
constexpr std::string_view kSliderTypes[] = {"HSlider"};

// A theme without the style counts as zero size, so measuring and drawing need no null checks of
// their own.
Vec2 style_size(const std::shared_ptr<StyleBox>& s) {
    return s ? s->minimum_size() : Vec2{};
}
}  // namespace

HSlider::HSlider() {
    set_focus_mode(FocusMode::All);
}

std::span<const std::string_view> HSlider::theme_types() const {
    return kSliderTypes;
}

void HSlider::set_range(double min, double max) {
    min_ = min;
    max_ = std::max(min, max);
    // Snaps the current value again under the new limits without a signal: 0.8 in a range cut to
    // 0..0.5 silently becomes 0.5.
    change(value_, false);
}

void HSlider::set_step(double step) {
    step_ = std::max(step, 0.0);
    change(value_, false);
}

void HSlider::set_value(double v) {
    change(v, true);
}

void HSlider::set_value_no_signal(double v) {
    change(v, false);
}

double HSlider::snapped(double v) const {
    // NaN would pass through the clamp and never equal `value_`; infinities of either sign also
    // land on the minimum.
    if (!std::isfinite(v)) v = min_;
    v = std::clamp(v, min_, max_);
    if (step_ > 0.0) {
        // Steps count from `min_`, not from zero: a minimum of 1 with step 2 gives 1, 3, 5.
        v = min_ + std::round((v - min_) / step_) * step_;
        // Steps of 0.05 should give 0.3, not 0.30000000000000004.
        v = std::round(v * 1e9) / 1e9;
        // Rounding can overshoot the end: in 0..1 with step 0.6, 1 rounds to two steps, 1.2, and
        // comes back to 1.
        v = std::clamp(v, min_, max_);
    }
    return v;
}

void HSlider::change(double v, bool tell) {
    v = snapped(v);
    // Compared after snapping, so a drag that stays within one step emits nothing.
    if (v == value_) return;
    // Stored before the signal, so a listener that reads `value()` gets the new number.
    value_ = v;
    queue_redraw();
    if (tell) value_changed.emit(v);
}

// Measures both icons whatever the state, so the mapping does not shift when the highlight
// appears.
Vec2 HSlider::knob_size() const {
    Vec2 s;
    for (const char* name : {"grabber", "grabber_highlight"})
        if (TextureRef knob = theme_icon(name))
            s = {std::max(s.x, knob->size().x), std::max(s.y, knob->size().y)};
    return s;
}

// With width 220 and a 20 wide knob, travel is 200 and x = 60 gives a quarter of the range.
// Positions past the ends give values out of range, which `snapped` clamps.
double HSlider::value_at(double local_x) const {
    double half = knob_size().x / 2;
    double travel = size().x - 2 * half;
    if (travel <= 0.0 || max_ <= min_) return min_;
    return min_ + (local_x - half) / travel * (max_ - min_);
}

void HSlider::gui_input(InputEvent& event) {
    if (auto* b = dynamic_cast<InputEventMouseButton*>(&event)) {
        if (b->button != MouseButton::Left) return;
        event.set_handled();
        dragging_ = b->pressed;
        queue_redraw();
        if (b->pressed) set_value(value_at(to_local(b->position).x));
        return;
    }
    if (auto* m = dynamic_cast<InputEventMouseMotion*>(&event)) {
        if (!dragging_) return;
        event.set_handled();
        set_value(value_at(to_local(m->position).x));
        return;
    }
    // Without steps a key press moves a twentieth of the range, 5 for 0..100.
    double step = step_ > 0.0 ? step_ : (max_ - min_) / 20;
    if (event.is_action_pressed("ui_left", true)) {
        event.set_handled();
        set_value(value_ - step);
    } else if (event.is_action_pressed("ui_right", true)) {
        event.set_handled();
        set_value(value_ + step);
    }
}

void HSlider::pointer_cancelled() {
    dragging_ = false;
    queue_redraw();
}

Vec2 HSlider::content_minimum_size() const {
    // Twice the knob's width leaves at least one knob width of travel.
    Vec2 knob = knob_size();
    Vec2 track = style_size(theme_style("slider"));
    return {std::max(knob.x * 2, track.x), std::max(knob.y, track.y)};
}

void HSlider::draw_control(Canvas& canvas) {
    bool lit = dragging_ || is_hovered();
    auto track = theme_style("slider");
    double track_h = style_size(track).y;
    Rect2 bar{0, std::floor((size().y - track_h) / 2), size().x, track_h};
    if (track) track->draw(canvas, bar);

    double half = knob_size().x / 2;
    double t = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
    // The inverse of `value_at`: a quarter of the range in the 220 wide example puts the centre
    // back at 60.
    double x = half + t * (size().x - 2 * half);
    auto fill = theme_style(lit ? "grabber_area_highlight" : "grabber_area");
    if (!fill && lit) fill = theme_style("grabber_area");
    if (fill && x > 0.0) fill->draw(canvas, {bar.position, {x, bar.size.y}});
    if (TextureRef icon = theme_icon(lit ? "grabber_highlight" : "grabber")) {
        Vec2 k = icon->size();
        canvas.draw_texture(icon, {std::round(x - k.x / 2), std::floor((size().y - k.y) / 2)});
    }
}

}  // namespace engine
