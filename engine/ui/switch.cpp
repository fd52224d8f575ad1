/*
 * Builds an on/off control out of a toggle button: the pressed state is the switch's state, and
 * this code only measures and paints the decoration. Both steps try the theme icon for the current
 * state first and fall back to the same constants and colours, so they must choose alike.
 */
#include "engine/ui/switch.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace engine {

namespace {
constexpr std::string_view kSwitchTypes[] = {"Switch", "Button"};
}  // namespace

Switch::Switch() {
    set_toggle_mode(true);
    set_text_alignment(HAlign::Left);
}

// Delegates first, so toggle mode and left alignment are set here too.
Switch::Switch(std::string text) : Switch() {
    set_text(std::move(text));
}

std::span<const std::string_view> Switch::theme_types() const {
    return kSwitchTypes;
}

Vec2 Switch::decoration_size() const {
    TextureRef icon = theme_icon(is_pressed() ? "on" : "off");
    if (icon) return icon->size();
    return {theme_constant("switch_width"), theme_constant("switch_height")};
}

void Switch::draw_decoration(Canvas& canvas, const Rect2& area) {
    bool on = is_pressed();
    if (TextureRef icon = theme_icon(on ? "on" : "off")) {
        canvas.draw_texture(icon, area.position, is_disabled() ? Color{1, 1, 1, 0.6f} : Color{});
        return;
    }
    double h = area.size.y;
    Color track = theme_color(on ? "switch_on" : "switch_off");
    Color outline = theme_color("switch_outline");
    // Fades track and outline to 60 percent, like the icon; the knob keeps its full colour.
    if (is_disabled()) {
        track.a *= 0.6f;
        outline.a *= 0.6f;
    }
    canvas.draw_box(area, {.fill = track,
                           .radius = h / 2,
                           .border_width = std::max(2.0, h / 12),
                           .border_color = outline});
    // The knob's radius, with a gap of at least 4 pixels to the edge: height 32 gives 16 - 4 = 12,
    // height 24 gives 12 - 4 = 8.
    double knob = h / 2 - std::max(4.0, h / 8);
    // Half a height in from the end is the centre of the track's round cap, so knob and cap are
    // concentric.
    double x = on ? area.right() - h / 2 : area.left() + h / 2;
    Vec2 centre{x, area.top() + h / 2};
    // Drawn first and 2 pixels larger, so a ring of it stays visible around the knob.
    canvas.draw_circle(centre, knob + 2, outline);
    canvas.draw_circle(centre, knob, theme_color("switch_knob"));
}

}  // namespace engine
