/*
 * Holds what containers share for finding and measuring their visible children, and the layout of
 * rows and columns. Measuring and placing both start from the same list of children and the same
 * separation, so the minimum size a box reports matches what its layout needs. One code path
 * serves both directions by splitting vectors into a part along the box and a part across it.
 */
#include <cmath>

#include "engine/ui/containers.h"
#include "engine/ui/layout_math.h"

namespace engine {

namespace {
constexpr std::string_view kVBoxTypes[] = {"VBox", "BoxContainer"};
constexpr std::string_view kHBoxTypes[] = {"HBox", "BoxContainer"};

double along(Vec2 v, bool vertical) {
    return vertical ? v.y : v.x;
}
double across(Vec2 v, bool vertical) {
    return vertical ? v.x : v.y;
}
}  // namespace

Container::Container() {
    set_mouse_filter(MouseFilter::Pass);
}

std::vector<Control*> Container::placed_children() const {
    std::vector<Control*> out;
    for (const auto& child : children())
        if (auto* c = dynamic_cast<Control*>(child.get()); c && c->is_visible()) out.push_back(c);
    return out;
}

Vec2 Container::largest_child_minimum() const {
    Vec2 m;
    for (Control* c : placed_children()) {
        Vec2 s = c->combined_minimum_size();
        m = {std::max(m.x, s.x), std::max(m.y, s.y)};
    }
    return m;
}

BoxContainer::BoxContainer(bool vertical) : vertical_(vertical) {}

std::span<const std::string_view> BoxContainer::theme_types() const {
    if (vertical_) return kVBoxTypes;
    return kHBoxTypes;
}

void BoxContainer::set_alignment(BoxAlignment a) {
    alignment_ = a;
    queue_layout();
}

Vec2 BoxContainer::content_minimum_size() const {
    std::vector<Control*> kids = placed_children();
    double length = 0.0, breadth = 0.0;
    for (Control* c : kids) {
        Vec2 m = c->combined_minimum_size();
        length += along(m, vertical_);
        breadth = std::max(breadth, across(m, vertical_));
    }
    // Only the gaps between children count: minimums of 30 and 50 with separation 4 give 84. The
    // test also keeps size() - 1 from wrapping round for an empty box.
    if (kids.size() > 1) length += separation() * static_cast<double>(kids.size() - 1);
    // A negative separation can outweigh the children: two of length 10 at separation -30 would
    // give -10.
    length = std::max(length, 0.0);
    return vertical_ ? Vec2{breadth, length} : Vec2{length, breadth};
}

void BoxContainer::layout_children() {
    std::vector<Control*> kids = placed_children();
    if (kids.empty()) return;
    double sep = separation();
    double gaps = sep * static_cast<double>(kids.size() - 1);
    std::vector<double> mins, ratios;
    bool any_expands = false;
    for (Control* c : kids) {
        mins.push_back(along(c->combined_minimum_size(), vertical_));
        SizeFlags f = vertical_ ? c->size_flags_vertical() : c->size_flags_horizontal();
        bool expands = has_flag(f, SizeFlags::Expand);
        any_expands = any_expands || expands;
        // The tiny floor keeps an expanding child with stretch ratio 0 distinct from the 0.0 that
        // marks a child that does not expand.
        ratios.push_back(expands ? std::max(c->stretch_ratio(), 1e-9) : 0.0);
    }
    double room = along(size(), vertical_) - gaps;
    std::vector<double> lengths = detail::distribute(mins, ratios, room);
    double used = 0.0;
    for (double l : lengths) used += l;
    double start = 0.0;
    if (!any_expands && room > used) {
        // With room 190 and 125 used, Center starts at 32 and End at 65; Begin stays at 0.
        if (alignment_ == BoxAlignment::Center) start = std::floor((room - used) / 2);
        if (alignment_ == BoxAlignment::End) start = room - used;
    }
    std::vector<double> edges = detail::cell_edges(lengths, start, sep);
    double breadth = across(size(), vertical_);
    for (size_t i = 0; i < kids.size(); ++i) {
        // The edges come in pairs, start and end, one pair per child.
        double a = edges[2 * i], b = edges[2 * i + 1];
        Rect2 cell = vertical_ ? Rect2{0, a, breadth, b - a} : Rect2{a, 0, b - a, breadth};
        fit_child_in_rect(*kids[i], cell);
    }
}

}  // namespace engine
