/*
 * Arranges children row by row in a grid with a set number of columns and as many rows as the
 * children fill. One measuring step serves both the reported minimum size and the layout, so the
 * two agree on what each line needs. The layout then shares spare room among expanding lines,
 * turns the lengths into pixel edges and fits each child into its cell.
 */
#include <algorithm>

#include "engine/ui/containers.h"
#include "engine/ui/layout_math.h"

namespace engine {

namespace {
constexpr std::string_view kGridTypes[] = {"GridContainer"};

// Gaps count only between entries: {10, 20, 30} with gap 4 gives 68. The final clamp keeps a
// negative gap from producing a negative size.
double sum_with_gaps(const std::vector<double>& v, double gap) {
    double s = 0.0;
    for (double x : v) s += x;
    if (v.size() > 1) s += gap * static_cast<double>(v.size() - 1);
    return std::max(s, 0.0);
}

std::vector<double> ratios_of(const std::vector<bool>& expands) {
    std::vector<double> r;
    for (bool e : expands) r.push_back(e ? 1.0 : 0.0);
    return r;
}
}  // namespace

GridContainer::GridContainer() = default;

std::span<const std::string_view> GridContainer::theme_types() const {
    return kGridTypes;
}

void GridContainer::set_columns(int n) {
    columns_ = std::max(n, 1);
    update_minimum_size();
}

void GridContainer::set_separation(double h, double v) {
    add_theme_constant_override("h_separation", h);
    add_theme_constant_override("v_separation", v);
}

GridContainer::Lines GridContainer::measure(const std::vector<Control*>& kids) const {
    Lines l;
    // With fewer children than columns the grid narrows to the child count, so empty columns add
    // no gaps. Rows round up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. Without children
    // both are 0, and the loop with its modulo never runs.
    size_t cols = std::min<size_t>(static_cast<size_t>(columns_), kids.size());
    size_t rows = cols ? (kids.size() + cols - 1) / cols : 0;
    l.width.assign(cols, 0.0);
    l.wide.assign(cols, false);
    l.height.assign(rows, 0.0);
    l.tall.assign(rows, false);
    for (size_t i = 0; i < kids.size(); ++i) {
        size_t col = i % cols, row = i / cols;
        Vec2 m = kids[i]->combined_minimum_size();
        l.width[col] = std::max(l.width[col], m.x);
        l.height[row] = std::max(l.height[row], m.y);
        // One expanding child is enough to make its whole column or row expand.
        if (has_flag(kids[i]->size_flags_horizontal(), SizeFlags::Expand)) l.wide[col] = true;
        if (has_flag(kids[i]->size_flags_vertical(), SizeFlags::Expand)) l.tall[row] = true;
    }
    return l;
}

Vec2 GridContainer::content_minimum_size() const {
    Lines l = measure(placed_children());
    return {sum_with_gaps(l.width, theme_constant("h_separation")),
            sum_with_gaps(l.height, theme_constant("v_separation"))};
}

void GridContainer::layout_children() {
    std::vector<Control*> kids = placed_children();
    if (kids.empty()) return;
    Lines l = measure(kids);
    double hsep = theme_constant("h_separation"), vsep = theme_constant("v_separation");
    // Gaps come off first, because distribute() deals with cell lengths only.
    auto room = [](double total, size_t n, double gap) {
        return total - gap * static_cast<double>(n > 0 ? n - 1 : 0);
    };
    std::vector<double> widths =
        detail::distribute(l.width, ratios_of(l.wide), room(size().x, l.width.size(), hsep));
    std::vector<double> heights =
        detail::distribute(l.height, ratios_of(l.tall), room(size().y, l.height.size(), vsep));
    std::vector<double> xs = detail::cell_edges(widths, 0.0, hsep);
    std::vector<double> ys = detail::cell_edges(heights, 0.0, vsep);
    size_t cols = l.width.size();
    for (size_t i = 0; i < kids.size(); ++i) {
        size_t col = i % cols, row = i / cols;
        // Edges come in start and end pairs, so column 1 spans xs[2] to xs[3].
        Rect2 cell{xs[2 * col], ys[2 * row], xs[2 * col + 1] - xs[2 * col],
                   ys[2 * row + 1] - ys[2 * row]};
        fit_child_in_rect(*kids[i], cell);
    }
}

}  // namespace engine
