/*
 * Gives UI nodes their rectangle, minimum size, focus and theme values. Setters do not lay out the
 * tree themselves; they mark the tree's Gui dirty, and layout then runs from parent to child, each
 * control fixing its own rectangle before its children use it. Minimum sizes go the other way:
 * they are computed from the content on demand, cached, and invalidated up the chain of parent
 * controls. Theme values are looked up on each request, first in the control's own overrides, then
 * in the themes from the control upwards, and last in the fallback theme.
 */
#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/scene_canvas.h"
#include "engine/ui/gui.h"
#include "engine/ui/style_box.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {

// Applies only when neither the themes nor their defaults supply a size.
constexpr double kDefaultFontSize = 16.0;

// Fractions of the parent's size in the order left, top, right, bottom, the same order as anchors_
// and offsets_.
struct Preset {
    double anchors[4];
};

Preset preset_anchors(LayoutPreset p) {
    switch (p) {
        case LayoutPreset::TopLeft:
            return {{0, 0, 0, 0}};
        case LayoutPreset::TopRight:
            return {{1, 0, 1, 0}};
        case LayoutPreset::BottomLeft:
            return {{0, 1, 0, 1}};
        case LayoutPreset::BottomRight:
            return {{1, 1, 1, 1}};
        case LayoutPreset::CenterLeft:
            return {{0, 0.5, 0, 0.5}};
        case LayoutPreset::CenterTop:
            return {{0.5, 0, 0.5, 0}};
        case LayoutPreset::CenterRight:
            return {{1, 0.5, 1, 0.5}};
        case LayoutPreset::CenterBottom:
            return {{0.5, 1, 0.5, 1}};
        case LayoutPreset::Center:
            return {{0.5, 0.5, 0.5, 0.5}};
        case LayoutPreset::TopWide:
            return {{0, 0, 1, 0}};
        case LayoutPreset::BottomWide:
            return {{0, 1, 1, 1}};
        case LayoutPreset::FullRect:
            return {{0, 0, 1, 1}};
    }
    return {{0, 0, 0, 0}};
}

/// Offsets along one axis that put an extent of `length` at anchors (a0, a1), `margin` from
/// the anchored edges, and the grow direction that keeps it there.
GrowDirection place_axis(double a0, double a1, double length, double margin, double& o0,
                         double& o1) {
    // Differing anchors stretch the control, so its length comes from the parent and `length` is
    // ignored: with anchors 0 and 1, a margin of 10 in a parent of 800 spans 10 to 790.
    if (a0 != a1) {
        o0 = margin;
        o1 = -margin;
        return GrowDirection::Both;
    }
    if (a0 == 0.0) {
        o0 = margin;
        o1 = margin + length;
        return GrowDirection::End;
    }
    if (a0 == 1.0) {
        o0 = -margin - length;
        o1 = -margin;
        return GrowDirection::Begin;
    }
    // Centred on the anchor point; the margin has no edge to refer to and is not used.
    o0 = -length / 2;
    o1 = length / 2;
    return GrowDirection::Both;
}

/// Grows [lo, hi] to at least `min` in the given direction.
void grow_axis(double& lo, double& hi, double min, GrowDirection g) {
    if (hi - lo >= min) return;
    // Growing 10..30 to a minimum of 40 gives 10..50 for End, -10..30 for Begin and 0..40 for
    // Both.
    switch (g) {
        case GrowDirection::End:
            hi = lo + min;
            break;
        case GrowDirection::Begin:
            lo = hi - min;
            break;
        case GrowDirection::Both: {
            double c = (lo + hi) / 2;
            lo = c - min / 2;
            hi = lo + min;
            break;
        }
    }
}

constexpr std::string_view kControlTypes[] = {"Control"};

}  // namespace

Control::Control() = default;
Control::~Control() = default;

Gui* Control::gui() const {
    // Null outside a tree, so callers that may run there have to check.
    return tree() ? &Gui::install(*tree()) : nullptr;
}

Control* Control::parent_control() const {
    return dynamic_cast<Control*>(parent());
}

Transform2D Control::local_transform() const {
    // Without scaling the two pivot translations would cancel out.
    if (scale_ == Vec2{1, 1}) return Transform2D::translation(position_);
    // Applied from right to left: the pivot moves to the origin, the scale acts, and the pivot
    // moves back. With pivot (10, 10), scale 2 and position (0, 0), the point (10, 10) stays and
    // (0, 0) lands at (-10, -10).
    return Transform2D::translation(position_ + pivot_) * Transform2D::scaling(scale_) *
           Transform2D::translation(-pivot_);
}

Transform2D Control::view_transform() const {
    Transform2D t = global_transform();
    // The chain of canvas items ends below a screen layer or in the world.
    const Node* n = this;
    while (n && dynamic_cast<const CanvasItem*>(n)) n = n->parent();
    // Under a screen layer the layer's own transform counts and the world-to-view one does not.
    // Outside a tree the global transform is all there is.
    if (auto* layer = dynamic_cast<const CanvasLayer*>(n)) return layer->transform() * t;
    if (tree()) return SceneCanvas::of(*tree()).world_to_view() * t;
    return t;
}

Rect2 Control::view_rect() const {
    return view_transform().apply(Rect2{{0, 0}, size_});
}

Vec2 Control::to_local(Vec2 view_point) const {
    return view_transform().inverse().apply(view_point);
}

// --- Layout

Vec2 Control::parent_size() const {
    // A control without a parent control is anchored to the whole view, or to a zero size while
    // outside a tree.
    if (Control* p = parent_control()) return p->size();
    if (tree()) return Gui::install(*tree()).view_size();
    return {0, 0};
}

void Control::queue_layout() {
    // Outside a tree this does nothing; enter_tree() queues the layout later.
    if (Gui* g = gui()) g->mark_dirty();
}

Rect2 Control::anchored_rect(Vec2 parent) const {
    // An edge is its anchor's share of the parent plus an offset: anchors of 0.5 with offsets -50
    // and 50 in a parent of 800 give 350 to 450.
    double l = anchors_[0] * parent.x + offsets_[0];
    double t = anchors_[1] * parent.y + offsets_[1];
    double r = anchors_[2] * parent.x + offsets_[2];
    double b = anchors_[3] * parent.y + offsets_[3];
    Vec2 min = combined_minimum_size();
    grow_axis(l, r, min.x, grow_h_);
    grow_axis(t, b, min.y, grow_v_);
    // Whole pixels keep text and borders sharp (a centred odd width would sit on a half).
    double x = std::round(l), y = std::round(t);
    // The size is rounded by itself rather than from rounded edges, so it does not vary with the
    // position. The minimum is applied again because rounding can undercut it: 20.4 would become
    // 20.
    return {x, y, std::max(std::round(r - l), min.x), std::max(std::round(b - t), min.y)};
}

void Control::apply_rect(const Rect2& r) {
    position_ = r.position;
    // A mere move ends here, with no redraw and no `resized`.
    if (r.size == size_) return;
    // Stored before the clip, the hook and the signal, so that they all work with the new size.
    size_ = r.size;
    if (clip_contents_) set_children_clip(Rect2{{0, 0}, size_});
    queue_redraw();
    size_changed();
    resized.emit();
}

void Control::layout_in(Vec2 parent) {
    // Must come first, since the children are anchored to the size it sets.
    apply_rect(anchored_rect(parent));
    layout_children();
}

// Plain controls let each child follow its own anchors; containers override this. Hidden children
// are laid out here too.
void Control::layout_children() {
    for (const auto& child : children())
        if (auto* c = dynamic_cast<Control*>(child.get())) c->layout_in(size_);
}

void Control::place_child(Control& child, const Rect2& rect) {
    child.apply_rect(rect);
    child.layout_children();
}

void Control::fit_child_in_rect(Control& child, const Rect2& rect) {
    Vec2 min = child.combined_minimum_size();
    Rect2 r = rect;
    // Fill takes the whole extent. Otherwise the child gets its minimum, capped at the room: 40 in
    // a cell of 100 starts at 30 with ShrinkCenter, at 60 with ShrinkEnd and at 0 with neither.
    auto fit = [](double& pos, double& len, double min_len, SizeFlags f) {
        if (has_flag(f, SizeFlags::Fill)) return;
        double room = len;
        len = std::min(min_len, room);
        if (has_flag(f, SizeFlags::ShrinkCenter))
            pos += std::floor((room - len) / 2);
        else if (has_flag(f, SizeFlags::ShrinkEnd))
            pos += room - len;
    };
    fit(r.position.x, r.size.x, min.x, child.flags_h_);
    fit(r.position.y, r.size.y, min.y, child.flags_v_);
    place_child(child, r);
}

void Control::set_position(Vec2 p) {
    // Solves the offsets backwards from the wanted edges, so that the next layout arrives at the
    // same place. With anchor 1 in a parent of 800, a left edge at 700 stores -100.
    Vec2 parent = parent_size();
    offsets_[0] = p.x - anchors_[0] * parent.x;
    offsets_[1] = p.y - anchors_[1] * parent.y;
    offsets_[2] = p.x + size_.x - anchors_[2] * parent.x;
    offsets_[3] = p.y + size_.y - anchors_[3] * parent.y;
    position_ = p;
    queue_layout();
}

void Control::set_size(Vec2 s) {
    Vec2 parent = parent_size();
    // The offsets keep the requested size even below the minimum; the next layout enlarges it
    // again in the grow direction.
    offsets_[2] = position_.x + s.x - anchors_[2] * parent.x;
    offsets_[3] = position_.y + s.y - anchors_[3] * parent.y;
    Vec2 min = combined_minimum_size();
    // Applied at once, so size() is right before the next layout runs.
    apply_rect({position_, {std::max(s.x, min.x), std::max(s.y, min.y)}});
    queue_layout();
}

void Control::set_rect(const Rect2& r) {
    // The order matters: set_position() derives the right and bottom offsets from the old size,
    // and set_size() then replaces them using the new position.
    set_position(r.position);
    set_size(r.size);
}

void Control::set_anchor(Side side, double value) {
    anchors_[static_cast<int>(side)] = value;
    queue_layout();
}

void Control::set_anchors(double left, double top, double right, double bottom) {
    anchors_ = {left, top, right, bottom};
    queue_layout();
}

void Control::set_offset(Side side, double value) {
    offsets_[static_cast<int>(side)] = value;
    queue_layout();
}

void Control::set_offsets(double left, double top, double right, double bottom) {
    offsets_ = {left, top, right, bottom};
    queue_layout();
}

void Control::set_anchors_preset(LayoutPreset preset) {
    Preset p = preset_anchors(preset);
    // The offsets stay as they are, so the edges shift along with their anchors.
    set_anchors(p.anchors[0], p.anchors[1], p.anchors[2], p.anchors[3]);
}

void Control::set_anchors_and_offsets_preset(LayoutPreset preset, Vec2 margin) {
    set_anchors_preset(preset);
    Vec2 min = combined_minimum_size();
    // Keeps the current size unless the minimum is larger. For BottomRight, a width of 100 and a
    // margin of 10, the horizontal offsets become -110 and -10, and the control grows towards the
    // left.
    Vec2 s{std::max(size_.x, min.x), std::max(size_.y, min.y)};
    grow_h_ = place_axis(anchors_[0], anchors_[2], s.x, margin.x, offsets_[0], offsets_[2]);
    grow_v_ = place_axis(anchors_[1], anchors_[3], s.y, margin.y, offsets_[1], offsets_[3]);
    queue_layout();
}

void Control::set_grow_horizontal(GrowDirection g) {
    grow_h_ = g;
    queue_layout();
}

void Control::set_grow_vertical(GrowDirection g) {
    grow_v_ = g;
    queue_layout();
}

void Control::set_custom_minimum_size(Vec2 s) {
    if (s == custom_min_) return;
    custom_min_ = s;
    update_minimum_size();
}

Vec2 Control::combined_minimum_size() const {
    // For a container this asks the children, which ask theirs, so without the cache each layout
    // level would measure the whole subtree again.
    if (min_dirty_) {
        Vec2 content = content_minimum_size();
        min_cache_ = {std::max(custom_min_.x, content.x), std::max(custom_min_.y, content.y)};
        min_dirty_ = false;
    }
    return min_cache_;
}

void Control::update_minimum_size() {
    // Each ancestor may have built its minimum from this one, so the whole chain of parent
    // controls is marked; the first parent that is not a control ends it.
    for (Control* c = this; c; c = c->parent_control()) c->min_dirty_ = true;
    queue_layout();
}

void Control::set_size_flags_horizontal(SizeFlags f) {
    flags_h_ = f;
    // The flags take effect in the parent's arrangement, so its cached minimum is dropped as well.
    if (Control* p = parent_control()) p->update_minimum_size();
    queue_layout();
}

void Control::set_size_flags_vertical(SizeFlags f) {
    flags_v_ = f;
    if (Control* p = parent_control()) p->update_minimum_size();
    queue_layout();
}

void Control::set_stretch_ratio(double r) {
    stretch_ratio_ = std::max(r, 0.0);
    queue_layout();
}

void Control::set_clip_contents(bool clip) {
    clip_contents_ = clip;
    // The clip is a copy of the current size, which is why apply_rect() sets it again after a
    // resize.
    set_children_clip(clip ? std::optional<Rect2>(Rect2{{0, 0}, size_}) : std::nullopt);
}

// --- Tree

void Control::enter_tree() {
    // A size measured elsewhere may rest on other theme values, since the lookup depends on the
    // parents.
    min_dirty_ = true;
    queue_redraw();
    // Only a control without a parent control registers as a root; the others are reached through
    // their parent's layout.
    if (Control* p = parent_control())
        p->update_minimum_size();
    else
        Gui::install(*tree()).add_root(this);
    queue_layout();
}

// Undoes enter_tree() and needs tree() and the parent to be still set while it runs.
void Control::exit_tree() {
    Gui& g = Gui::install(*tree());
    g.control_exiting(this);
    if (!parent_control()) g.remove_root(this);
    if (Control* p = parent_control()) p->update_minimum_size();
    g.mark_dirty();
}

void Control::visibility_changed() {
    // Containers leave hidden children out, so showing or hiding one can change the parent's
    // minimum.
    if (Control* p = parent_control()) p->update_minimum_size();
    queue_layout();
    if (!is_visible())
        if (Gui* g = gui()) g->control_hidden(this);
}

void Control::draw(Canvas& canvas) {
    draw_control(canvas);
    // Drawn after the control's own content and therefore on top of it. A theme without a "focus"
    // style shows no mark.
    if (has_focus())
        if (auto focus = theme_style("focus")) focus->draw(canvas, {{0, 0}, size_});
}

// --- Focus and pointer

bool Control::has_focus() const {
    Gui* g = gui();
    return g && g->focus_owner() == this;
}

bool Control::is_focusable() const {
    return focus_mode_ != FocusMode::None && is_inside_tree() && is_visible_in_tree();
}

bool Control::grab_focus() {
    // Also guards the next line: is_focusable() requires being inside a tree, where gui() is not
    // null.
    if (!is_focusable()) return false;
    gui()->set_focus(this);
    return true;
}

void Control::grab_focus_deferred() {
    if (!tree()) return;
    // Whether the control can take the focus is decided when the call runs, not when it is queued.
    tree()->call_deferred(*this, [this] { grab_focus(); });
}

void Control::release_focus() {
    // The test keeps a control from taking the focus away from another one.
    if (has_focus()) gui()->set_focus(nullptr);
}

void Control::set_focus_mode(FocusMode m) {
    focus_mode_ = m;
    if (m == FocusMode::None) release_focus();
}

void Control::set_focus_neighbor(Side side, Control* neighbor) {
    // Held by handle, so the link does not own the neighbour.
    neighbors_[static_cast<int>(side)] = Handle<Control>(neighbor);
}

Control* Control::focus_neighbor(Side side) const {
    return neighbors_[static_cast<int>(side)].get();
}

bool Control::is_hovered() const {
    Gui* g = gui();
    return g && g->hovered() == this;
}

bool Control::has_point(Vec2 local) const {
    return Rect2{{0, 0}, size_}.contains(local);
}

// --- Theme

std::span<const std::string_view> Control::theme_types() const {
    return kControlTypes;
}

Theme& Control::overrides() {
    // Created with the first override, so controls without any carry only a null pointer, which
    // lookup() tests for.
    if (!overrides_) overrides_ = std::make_unique<Theme>();
    return *overrides_;
}

void Control::set_theme(std::shared_ptr<Theme> theme) {
    theme_ = std::move(theme);
    theme_changed();
}

void Control::set_theme_type_variation(std::string type) {
    variation_ = std::move(type);
    theme_changed();
}

void Control::theme_changed() {
    min_dirty_ = true;
    queue_redraw();
    on_theme_changed();
    // Descendants may take their values from this control's theme, so the change runs through the
    // whole subtree.
    for (const auto& child : children())
        if (auto* c = dynamic_cast<Control*>(child.get())) c->theme_changed();
    update_minimum_size();
}

void Control::add_theme_color_override(std::string_view name, Color c) {
    overrides().set_color("", name, c);
    theme_changed();
}
void Control::add_theme_constant_override(std::string_view name, double v) {
    overrides().set_constant("", name, v);
    theme_changed();
}
void Control::add_theme_font_override(std::string_view name, Font f) {
    overrides().set_font("", name, std::move(f));
    theme_changed();
}
void Control::add_theme_font_size_override(std::string_view name, double size) {
    overrides().set_font_size("", name, size);
    theme_changed();
}
void Control::add_theme_style_override(std::string_view name, std::shared_ptr<StyleBox> s) {
    overrides().set_style("", name, std::move(s));
    theme_changed();
}
void Control::add_theme_icon_override(std::string_view name, TextureRef t) {
    overrides().set_icon("", name, std::move(t));
    theme_changed();
}

template <class T, class Get, class Default>
std::optional<T> Control::lookup(std::string_view name, Get get, Default theme_default) const {
    // Only the control's own overrides count here; from its parents it inherits themes, not
    // overrides.
    if (overrides_)
        if (auto v = get(*overrides_, "", name)) return v;
    // A theme answers with its default (font, size) before the search goes further up.
    auto search = [&](const Theme& theme) -> std::optional<T> {
        // The variation goes before the regular types, and those are tried in the order of
        // theme_types(): a VBox looks under "VBox" and then "BoxContainer". Both belong to the
        // asking control, even when a parent's theme is searched.
        if (!variation_.empty())
            if (auto v = get(theme, variation_, name)) return v;
        for (std::string_view type : theme_types())
            if (auto v = get(theme, type, name)) return v;
        return theme_default(theme);
    };
    // The nearest theme wins, and the walk ends at the first parent that is not a control.
    for (const Control* c = this; c; c = c->parent_control())
        if (c->theme_)
            if (auto v = search(*c->theme_)) return v;
    return search(*Theme::fallback());
}

namespace {
template <class T>
std::optional<T> no_default(const Theme&) {
    // Leaves the search empty-handed, so lookup() goes on to the next theme up.
    return std::nullopt;
}
}  // namespace

Color Control::theme_color(std::string_view name) const {
    auto v = lookup<Color>(
        name,
        [](const Theme& t, std::string_view type, std::string_view n) { return t.color(type, n); },
        no_default<Color>);
    // Opaque black makes a missing colour visible instead of drawing nothing.
    return v.value_or(Color{0, 0, 0, 1});
}

double Control::theme_constant(std::string_view name) const {
    auto v = lookup<double>(
        name,
        [](const Theme& t, std::string_view type, std::string_view n) {
            return t.constant(type, n);
        },
        no_default<double>);
    // An unknown constant counts as 0, so a box without a themed separation puts its children edge
    // to edge.
    return v.value_or(0.0);
}

Font Control::theme_font(std::string_view name) const {
    auto v = lookup<Font>(
        name,
        [](const Theme& t, std::string_view type, std::string_view n) { return t.font(type, n); },
        [](const Theme& t) { return t.default_font(); });
    return v.value_or(Font());
}

double Control::theme_font_size(std::string_view name) const {
    auto v = lookup<double>(
        name,
        [](const Theme& t, std::string_view type, std::string_view n) {
            return t.font_size(type, n);
        },
        [](const Theme& t) { return t.default_font_size(); });
    return v.value_or(kDefaultFontSize);
}

std::shared_ptr<StyleBox> Control::theme_style(std::string_view name) const {
    auto v = lookup<std::shared_ptr<StyleBox>>(
        name,
        [](const Theme& t, std::string_view type, std::string_view n) {
            auto s = t.style(type, n);
            // A null style is turned into "not found"; wrapped as a value it would end the search
            // before the themes further up are asked.
            return s ? std::optional(s) : std::nullopt;
        },
        no_default<std::shared_ptr<StyleBox>>);
    return v.value_or(nullptr);
}

TextureRef Control::theme_icon(std::string_view name) const {
    auto v = lookup<TextureRef>(
        name,
        [](const Theme& t, std::string_view type, std::string_view n) {
            auto s = t.icon(type, n);
            // As with styles, a null icon must not end the search.
            return s ? std::optional(s) : std::nullopt;
        },
        no_default<TextureRef>);
    return v.value_or(nullptr);
}

}  // namespace engine
