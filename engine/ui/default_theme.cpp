// The engine's own look: what controls show before a game gives them a theme.
#include "engine/ui/style_box.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {

constexpr Color kCream = Color::rgb(0xfff4dc);
constexpr Color kInk = Color::rgb(0x5a3220);
constexpr Color kWood = Color::rgb(0xa0683a);
constexpr Color kLightWood = Color::rgb(0xd9a46a);
constexpr Color kAccent = Color::rgb(0xc25a35);

std::shared_ptr<StyleBoxFlat> box(Color fill, Color border, double border_width, double radius,
                                  Margins content) {
    auto s = std::make_shared<StyleBoxFlat>(FlatStyle{.fill = fill,
                                                      .border = Margins::all(border_width),
                                                      .border_color = border,
                                                      .radius = CornerRadii::all(radius)});
    s->set_content_margins(content);
    return s;
}

void button_look(Theme& t, std::string_view type) {
    Margins m{16, 6, 16, 8};
    t.set_style(type, "normal", box(Color::rgb(0xfbe7c4), kLightWood, 3, 14, m));
    t.set_style(type, "hover", box(Color::rgb(0xffd98f), kWood, 3, 14, m));
    t.set_style(type, "pressed", box(Color::rgb(0xf2c36b), kWood, 3, 14, m));
    t.set_style(type, "disabled", box(Color::rgb(0xeee3d0), Color::rgb(0xcdbba0), 3, 14, m));
    for (const char* name : {"font_color", "font_hover_color", "font_pressed_color",
                             "font_hover_pressed_color", "font_focus_color"})
        t.set_color(type, name, kInk);
    t.set_color(type, "font_disabled_color", kInk.with_alpha(0.45f));
    t.set_constant(type, "h_separation", 10);
    auto ring = std::make_shared<StyleBoxFlat>(FlatStyle{.draw_fill = false,
                                                         .border = Margins::all(4),
                                                         .border_color = kAccent,
                                                         .radius = CornerRadii::all(17),
                                                         .expand = Margins::all(4)});
    t.set_style(type, "focus", ring);
}

std::shared_ptr<Theme> make_fallback() {
    auto t = std::make_shared<Theme>();
    t->set_default_font_size(20);
    t->set_color("Label", "font_color", kInk);
    t->set_color("Label", "font_outline_color", kCream);
    t->set_color("Label", "font_shadow_color", Color{0, 0, 0, 0});
    t->set_constant("BoxContainer", "separation", 4);
    t->set_constant("GridContainer", "h_separation", 4);
    t->set_constant("GridContainer", "v_separation", 4);
    auto panel = box(kCream, kWood, 4, 16, Margins::all(14));
    t->set_style("Panel", "panel", panel);
    t->set_style("PanelContainer", "panel", panel);
    button_look(*t, "Button");
    return t;
}

}  // namespace

const std::shared_ptr<Theme>& Theme::fallback() {
    static const std::shared_ptr<Theme> theme = make_fallback();
    return theme;
}

}  // namespace engine
