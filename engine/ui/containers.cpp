/*
 * Implements the containers that give all their children the same area, either centred or inside
 * margins or a style box, and the plain panel that only draws a style box. Their minimum size is
 * the largest child's plus the surrounding margins, and layout takes the same margins off again,
 * so a container at its minimum size still fits its largest child.
 */
#include "engine/ui/containers.h"

#include <cmath>

namespace engine {

namespace {
constexpr std::string_view kMarginTypes[] = {"MarginContainer"};
constexpr std::string_view kPanelTypes[] = {"Panel"};
constexpr std::string_view kPanelContainerTypes[] = {"PanelContainer"};

Vec2 style_minimum(const std::shared_ptr<StyleBox>& s) {
    return s ? s->minimum_size() : Vec2{};
}
}  // namespace

void CenterContainer::layout_children() {
    for (Control* c : placed_children()) {
        Vec2 m = c->combined_minimum_size();
        // Rounding down keeps whole pixels: a child 40 wide in 101 starts at 30. A child larger
        // than the container gets a negative start and sticks out on both sides.
        Vec2 at{std::floor((size().x - m.x) / 2), std::floor((size().y - m.y) / 2)};
        place_child(*c, {at, m});
    }
}

std::span<const std::string_view> MarginContainer::theme_types() const {
    return kMarginTypes;
}

Margins MarginContainer::margins() const {
    return {theme_constant("margin_left"), theme_constant("margin_top"),
            theme_constant("margin_right"), theme_constant("margin_bottom")};
}

void MarginContainer::set_margins(const Margins& m) {
    add_theme_constant_override("margin_left", m.left);
    add_theme_constant_override("margin_top", m.top);
    add_theme_constant_override("margin_right", m.right);
    add_theme_constant_override("margin_bottom", m.bottom);
}

Vec2 MarginContainer::content_minimum_size() const {
    // The largest child is enough, not the sum, because the children share one rectangle and
    // overlap.
    return largest_child_minimum() + margins().size();
}

void MarginContainer::layout_children() {
    Rect2 inner = margins().shrink({{0, 0}, size()});
    for (Control* c : placed_children()) fit_child_in_rect(*c, inner);
}

std::span<const std::string_view> Panel::theme_types() const {
    return kPanelTypes;
}

void Panel::draw_control(Canvas& canvas) {
    if (auto s = theme_style("panel")) s->draw(canvas, {{0, 0}, size()});
}

PanelContainer::PanelContainer() {
    set_mouse_filter(MouseFilter::Stop);
}

std::span<const std::string_view> PanelContainer::theme_types() const {
    return kPanelContainerTypes;
}

Vec2 PanelContainer::content_minimum_size() const {
    return largest_child_minimum() + style_minimum(theme_style("panel"));
}

void PanelContainer::layout_children() {
    auto s = theme_style("panel");
    // Without a style there are no margins, which agrees with the zero size that style_minimum()
    // adds.
    Rect2 inner = s ? s->content_rect({{0, 0}, size()}) : Rect2{{0, 0}, size()};
    for (Control* c : placed_children()) fit_child_in_rect(*c, inner);
}

void PanelContainer::draw_control(Canvas& canvas) {
    if (auto s = theme_style("panel")) s->draw(canvas, {{0, 0}, size()});
}

}  // namespace engine
