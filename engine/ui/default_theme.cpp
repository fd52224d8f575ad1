// The engine's own look: what controls show before a game gives them a theme.
#include <algorithm>
#include <cmath>

#include "engine/render/image.h"
#include "engine/ui/style_box.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {

constexpr Color kCream = Color::rgb(0xfff4dc);
constexpr Color kInk = Color::rgb(0x5a3220);
constexpr Color kWood = Color::rgb(0xa0683a);
constexpr Color kLightWood = Color::rgb(0xd9a46a);
constexpr Color kAccent = Color::rgb(0xc25a35);

// Makes a new style object on each call; two theme entries share one only when the same pointer is
// stored under both, as make_fallback does for its panels.
std::shared_ptr<StyleBoxFlat> box(Color fill, Color border, double border_width, double radius,
                                  Margins content) {
    auto s = std::make_shared<StyleBoxFlat>(FlatStyle{.fill = fill,
                                                      .border = Margins::all(border_width),
                                                      .border_color = border,
                                                      .radius = CornerRadii::all(radius)});
    s->set_content_margins(content);
    return s;
}

std::shared_ptr<StyleBoxFlat> focus_ring() {
    // The fill is left out because the ring is drawn over the control and would otherwise cover
    // it. The expansion of 4 equals the border width; change the two together.
    return std::make_shared<StyleBoxFlat>(FlatStyle{.draw_fill = false,
                                                    .border = Margins::all(4),
                                                    .border_color = kAccent,
                                                    .radius = CornerRadii::all(17),
                                                    .expand = Margins::all(4)});
}

void button_look(Theme& t, std::string_view type) {
    // One set of margins, border width and radius serves all four states, so going from normal to
    // hover or pressed changes colours only and neither moves the content nor alters the size it
    // needs.
    Margins m{16, 6, 16, 8};
    t.set_style(type, "normal", box(Color::rgb(0xfbe7c4), kLightWood, 3, 14, m));
    t.set_style(type, "hover", box(Color::rgb(0xffd98f), kWood, 3, 14, m));
    t.set_style(type, "pressed", box(Color::rgb(0xf2c36b), kWood, 3, 14, m));
    t.set_style(type, "disabled", box(Color::rgb(0xeee3d0), Color::rgb(0xcdbba0), 3, 14, m));
    for (const char* name : {"font_color", "font_hover_color", "font_pressed_color",
                             "font_hover_pressed_color", "font_focus_color"})
        t.set_color(type, name, kInk);
    // Disabled text keeps the ink colour at 45% opacity, so it fades into whichever fill lies
    // behind it.
    t.set_color(type, "font_disabled_color", kInk.with_alpha(0.45f));
    t.set_constant(type, "h_separation", 10);
    t.set_style(type, "focus", focus_ring());
}

/// A disc with a dark ring and a soft edge, `size` pixels across.
TextureRef knob(int size, Color fill) {
    Image img(size, size);
    // The centre lies between pixels when the size is even: for 30 it is 14.5, which keeps indices
    // 0 to 29 symmetric.
    double m = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x - m, y - m);
            // Opacity falls from 1 to 0 over one pixel around the rim. With size 30, a distance of
            // 14 or less is opaque, 14.5 gives 0.5, and 15 or more is clear, which empties the
            // corners.
            float a = static_cast<float>(std::clamp(m - d + 0.5, 0.0, 1.0));
            // The ring is the outer 3 pixels: with size 30 the fill ends at distance 11.5 and ink
            // takes over.
            img.set_pixel(x, y, (d < m - 3 ? fill : kInk).with_alpha(a));
        }
    return Texture::from_image(std::move(img));
}

void slider_look(Theme& t) {
    // The border width is 0, so the border colour passed here does not show.
    auto bar = [](Color c) { return box(c, c, 0, 8, {0, 8, 0, 8}); };
    t.set_style("HSlider", "slider", bar(Color::rgb(0xe8cfa6)));
    t.set_style("HSlider", "grabber_area", bar(Color::rgb(0xe59a4b)));
    // Same colour as the plain grabber area; the highlight shows only in the knob, which grows
    // from 30 to 34 pixels and takes the accent colour.
    t.set_style("HSlider", "grabber_area_highlight", bar(Color::rgb(0xe59a4b)));
    t.set_icon("HSlider", "grabber", knob(30, kWood));
    t.set_icon("HSlider", "grabber_highlight", knob(34, kAccent));
}

void switch_look(Theme& t) {
    t.set_color("Switch", "switch_on", Color::rgb(0x7bb661));
    t.set_color("Switch", "switch_off", Color::rgb(0xe3d3b8));
    t.set_color("Switch", "switch_knob", kCream);
    t.set_color("Switch", "switch_outline", kInk);
    t.set_constant("Switch", "switch_width", 60);
    t.set_constant("Switch", "switch_height", 32);
}

void scroll_look(Theme& t) {
    // The translucent track lets the content beneath show through. Its radius of 5 is half the
    // scrollbar width set below, which gives round ends; keep the two in step.
    t.set_style("ScrollArea", "scroll", box(kLightWood.with_alpha(0.35f), kInk, 0, 5, {}));
    t.set_style("ScrollArea", "grabber", box(kWood, kInk, 0, 5, {}));
    t.set_constant("ScrollArea", "scrollbar_width", 10);
    t.set_constant("ScrollArea", "scroll_step", 40);
}

std::shared_ptr<Theme> make_fallback() {
    auto t = std::make_shared<Theme>();
    t->set_default_font_size(20);
    t->set_color("Label", "font_color", kInk);
    t->set_color("Label", "font_outline_color", kCream);
    // Zero alpha makes the label shadow invisible until a theme or an override supplies another
    // colour.
    t->set_color("Label", "font_shadow_color", Color{0, 0, 0, 0});
    t->set_constant("BoxContainer", "separation", 4);
    t->set_constant("GridContainer", "h_separation", 4);
    t->set_constant("GridContainer", "v_separation", 4);
    // Both panel types hold this same object, so changing it through one entry changes the other
    // too.
    auto panel = box(kCream, kWood, 4, 16, Margins::all(14));
    t->set_style("Panel", "panel", panel);
    t->set_style("PanelContainer", "panel", panel);
    button_look(*t, "Button");
    // button_look sets its own focus style, but slider_look and scroll_look do not, so theirs are
    // added here.
    t->set_style("HSlider", "focus", focus_ring());
    t->set_style("ScrollArea", "focus", focus_ring());
    slider_look(*t);
    switch_look(*t);
    scroll_look(*t);
    return t;
}

}  // namespace

const std::shared_ptr<Theme>& Theme::fallback() {
    // Built on the first call, knob textures included, and kept for the rest of the program.
    // Callers all get the same theme, so a change made through the pointer reaches each of them.
    static const std::shared_ptr<Theme> theme = make_fallback();
    return theme;
}

}  // namespace engine
