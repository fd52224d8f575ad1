/*
 * Measures and draws a text through two cached layouts, one for the minimum size and one for the
 * rectangle it is drawn in. Theme values and fields are gathered into settings on each request,
 * and a layout is rebuilt when they or the font differ from those it was made with. With autowrap
 * a new width changes the needed height, so a resize feeds back into the minimum size.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr std::string_view kLabelTypes[] = {"Label"};

// Must cover each field that settings() fills in; one left out would let cached() return a layout
// made for an old value.
bool same(const TextSettings& a, const TextSettings& b) {
    return a.size == b.size && a.width == b.width && a.height == b.height && a.wrap == b.wrap &&
           a.line_spacing == b.line_spacing && a.align == b.align && a.valign == b.valign;
}
}  // namespace

Label::Label() {
    set_mouse_filter(MouseFilter::Ignore);
}

Label::Label(std::string text) : Label() {
    text_ = std::move(text);
}

std::span<const std::string_view> Label::theme_types() const {
    return kLabelTypes;
}

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The text is not part of the cache comparison, so both layouts have to be dropped by hand
    // here.
    measure_.reset();
    shown_.reset();
    queue_redraw();
    update_minimum_size();
}

void Label::set_horizontal_alignment(HAlign a) {
    align_ = a;
    queue_redraw();
}

void Label::set_vertical_alignment(VAlign a) {
    valign_ = a;
    queue_redraw();
}

void Label::set_autowrap(bool on) {
    autowrap_ = on;
    queue_redraw();
    update_minimum_size();
}

void Label::set_outline(double width, Color c) {
    add_theme_constant_override("outline_size", width);
    add_theme_color_override("font_outline_color", c);
}

void Label::set_shadow(Color c, Vec2 offset, double blur) {
    add_theme_color_override("font_shadow_color", c);
    add_theme_constant_override("shadow_offset_x", offset.x);
    add_theme_constant_override("shadow_offset_y", offset.y);
    add_theme_constant_override("shadow_blur", blur);
}

TextSettings Label::settings(double width, double height) const {
    TextSettings s;
    s.size = theme_font_size();
    s.width = width;
    s.height = height;
    // Before the first layout the width may be 0; wrapping stays off then, so the text is not
    // broken at zero width.
    s.wrap = autowrap_ && width > 0.0;
    s.line_spacing = theme_constant("line_spacing");
    s.align = align_;
    s.valign = valign_;
    return s;
}

// The reference points into the slot and holds only until that slot is rebuilt or reset.
const TextLayout& Label::cached(std::optional<TextLayout>& slot, const TextSettings& s) const {
    Font font = theme_font();
    if (!slot || !same(slot->settings(), s) || !(slot->font() == font))
        slot.emplace(font, text_, s);
    return *slot;
}

Vec2 Label::content_minimum_size() const {
    double wrap_width = autowrap_ ? std::max(size().x, custom_minimum_size().x) : 0.0;
    // Height 0 because this layout exists to find the height; layout() passes the real one.
    // Separate slots keep the two from evicting each other.
    const TextLayout& l = cached(measure_, settings(wrap_width, 0.0));
    double line = theme_font().metrics(theme_font_size()).line_height;
    // A wrapping label gives way in width: its container decides how wide it is.
    return {autowrap_ ? 0.0 : l.size().x, std::max(l.size().y, line)};
}

void Label::size_changed() {
    // The wrapped height depends on the width.
    if (autowrap_ && size().x != measured_width_) {
        measured_width_ = size().x;
        update_minimum_size();
    }
}

const TextLayout& Label::layout() const {
    return cached(shown_, settings(size().x, size().y));
}

TextStyle Label::text_style() const {
    TextStyle s;
    s.color = theme_color("font_color");
    s.outline_width = theme_constant("outline_size");
    s.outline_color = theme_color("font_outline_color");
    s.shadow_color = theme_color("font_shadow_color");
    s.shadow_offset = {theme_constant("shadow_offset_x"), theme_constant("shadow_offset_y")};
    return s;
}

void Label::draw_control(Canvas& canvas) {
    TextStyle style = text_style();
    double blur = theme_constant("shadow_blur");
    if (blur > 0.0 && style.shadow_color.a > 0.0f) {
        // A soft shadow: five shadows alone, spread by the blur, each with the alpha that makes
        // them add up to the shadow's.
        TextStyle shadow = style;
        shadow.color.a = 0.0f;
        shadow.outline_color.a = 0.0f;
        // Overlapping alphas multiply what they let through, so each copy takes the fifth root:
        // for 0.5, each gets about 0.13, and 1 - 0.87^5 is about 0.5 again.
        shadow.shadow_color.a = 1.0f - std::pow(1.0f - style.shadow_color.a, 1.0f / 5.0f);
        double b = blur / 2;
        for (Vec2 tap : {Vec2{0, 0}, Vec2{-b, -b}, Vec2{b, -b}, Vec2{-b, b}, Vec2{b, b}})
            canvas.draw_text(layout(), tap, shadow);
        // The shadow is already painted, so the last call must add only outline and text.
        style.shadow_color.a = 0.0f;
    }
    canvas.draw_text(layout(), {0, 0}, style);
}

}  // namespace engine
