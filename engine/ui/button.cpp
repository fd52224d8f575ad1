/*
 * Turns pointer and ui_accept input into presses, keeps the toggle state, and draws the button to
 * match. Input ends in activate(), which flips the toggle state if there is one and then emits
 * `pressed`; toggle changes go through change_pressed(), which also releases the other buttons of
 * a group. The look is not stored: state() derives it from the flags and the hover on each call,
 * so whatever changes a flag must queue a redraw. Measuring and drawing share one lazily built
 * text layout.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/input/events.h"
#include "engine/ui/style_box.h"

namespace engine {

namespace {
constexpr std::string_view kButtonTypes[] = {"Button"};
}  // namespace

Button* ButtonGroup::pressed_button() const {
    for (const auto& b : buttons_)
        if (b && b->is_pressed()) return b.get();
    return nullptr;
}

std::vector<Button*> ButtonGroup::buttons() const {
    std::vector<Button*> out;
    for (const auto& b : buttons_)
        if (b) out.push_back(b.get());
    return out;
}

Button::Button() {
    set_focus_mode(FocusMode::All);
    // A key held while the focus moves away is released elsewhere.
    focus_exited.connect([this] {
        key_down_ = false;
        queue_redraw();
    });
}

Button::Button(std::string text) : Button() {
    // Set directly, since no layout has been cached yet that set_text() would have to drop.
    text_ = std::move(text);
}

Button::~Button() {
    // The group is shared and may outlive this button, so the button takes its entry out of the
    // list.
    set_button_group(nullptr);
}

std::span<const std::string_view> Button::theme_types() const {
    return kButtonTypes;
}

void Button::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // Has to be dropped here, because text_layout() compares only the font and the size and would
    // go on returning the old text.
    layout_.reset();
    queue_redraw();
    update_minimum_size();
}

void Button::set_icon(TextureRef icon) {
    icon_ = std::move(icon);
    queue_redraw();
    update_minimum_size();
}

void Button::set_text_alignment(HAlign a) {
    align_ = a;
    queue_redraw();
}

void Button::set_toggle_mode(bool on) {
    toggle_mode_ = on;
    // Clears a pressed state without emitting `toggled`. It works after the mode is off because
    // change_pressed() refuses only presses then, not releases.
    if (!on) change_pressed(false, false);
    queue_redraw();
}

void Button::set_disabled(bool disabled) {
    disabled_ = disabled;
    if (disabled) {
        // A disabled button ignores input, so the release that normally clears these flags would
        // go unnoticed and the press would still be pending once it is enabled again.
        pointer_down_ = key_down_ = false;
        release_focus();
    }
    queue_redraw();
}

bool Button::is_focusable() const {
    return !disabled_ && Control::is_focusable();
}

void Button::set_button_group(std::shared_ptr<ButtonGroup> group) {
    // Leaving a group also sweeps out entries whose buttons no longer exist.
    if (group_)
        std::erase_if(group_->buttons_, [this](const auto& b) { return !b || b.get() == this; });
    group_ = std::move(group);
    if (!group_) return;
    toggle_mode_ = true;
    group_->buttons_.emplace_back(this);
    // A button that joins while pressed wins: the others are released, without `toggled` being
    // emitted.
    if (pressed_)
        for (Button* other : group_->buttons())
            if (other != this) other->change_pressed(false, false);
}

void Button::set_pressed(bool pressed) {
    change_pressed(pressed, true);
}

void Button::set_pressed_no_signal(bool pressed) {
    change_pressed(pressed, false);
}

void Button::change_pressed(bool pressed, bool tell) {
    if (pressed && !toggle_mode_) return;
    if (pressed == pressed_) return;
    // Stored before the group is walked, so a handler that hears another button let go already
    // sees this one as pressed.
    pressed_ = pressed;
    queue_redraw();
    if (pressed && group_)
        for (Button* other : group_->buttons())
            if (other != this) other->change_pressed(false, tell);
    if (tell) toggled.emit(pressed);
}

void Button::activate() {
    if (disabled_) return;
    Handle<Node> alive(this);  // a toggled handler may free the button
    // In a group the pressed button is not flipped back, yet `pressed` is still emitted for it.
    // Without a group each activation flips the state.
    if (toggle_mode_ && !(group_ && pressed_)) set_pressed(!pressed_);
    if (alive) pressed.emit();
}

// The pointer activates on release, so a press can be abandoned by sliding off, while ui_accept
// activates as soon as it goes down.
void Button::gui_input(InputEvent& event) {
    if (disabled_) return;
    if (auto* b = dynamic_cast<InputEventMouseButton*>(&event)) {
        if (b->button != MouseButton::Left) return;
        event.set_handled();
        if (b->pressed) {
            pointer_down_ = true;
            queue_redraw();
        } else if (pointer_down_) {
            // Flag and redraw are dealt with before activate(), whose handlers may free the
            // button; nothing touches a member after it.
            pointer_down_ = false;
            queue_redraw();
            // The event position is in view coordinates, while has_point() expects local ones.
            if (has_point(to_local(b->position))) activate();
        }
        return;
    }
    if (event.is_action_pressed("ui_accept")) {
        event.set_handled();
        key_down_ = true;
        queue_redraw();
        activate();
    } else if (event.is_action_released("ui_accept") && key_down_) {
        event.set_handled();
        key_down_ = false;
        queue_redraw();
    }
}

void Button::pointer_cancelled() {
    pointer_down_ = false;
    queue_redraw();
}

ButtonState Button::state() const {
    if (disabled_) return ButtonState::Disabled;
    bool hover = is_hovered();
    // A held pointer counts only while it is over the button, so sliding off shows it released and
    // sliding back shows it pressed again. A held key counts wherever the pointer is.
    bool down = (pointer_down_ && hover) || key_down_ || (toggle_mode_ && pressed_);
    if (down) return hover ? ButtonState::HoverPressed : ButtonState::Pressed;
    return hover ? ButtonState::Hover : ButtonState::Normal;
}

std::shared_ptr<StyleBox> Button::state_style() const {
    switch (state()) {
        case ButtonState::Normal:
            return theme_style("normal");
        case ButtonState::Hover:
            return theme_style("hover");
        case ButtonState::Pressed:
            return theme_style("pressed");
        case ButtonState::HoverPressed: {
            auto s = theme_style("hover_pressed");
            return s ? s : theme_style("pressed");
        }
        case ButtonState::Disabled: {
            auto s = theme_style("disabled");
            return s ? s : theme_style("normal");
        }
    }
    return nullptr;
}

Color Button::state_font_color() const {
    switch (state()) {
        case ButtonState::Normal:
            // The focus colour applies only in the normal state; hovering or pressing a focused
            // button shows the colours of those states.
            return has_focus() ? theme_color("font_focus_color") : theme_color("font_color");
        case ButtonState::Hover:
            return theme_color("font_hover_color");
        case ButtonState::Pressed:
            return theme_color("font_pressed_color");
        case ButtonState::HoverPressed:
            return theme_color("font_hover_pressed_color");
        case ButtonState::Disabled:
            return theme_color("font_disabled_color");
    }
    return {};
}

// The layout is built on first use, and a theme change needs no explicit reset because font and
// size are compared on each call. The reference holds only until the layout is rebuilt or reset.
const TextLayout& Button::text_layout() const {
    Font font = theme_font();
    double size = theme_font_size();
    if (!layout_ || !(layout_->font() == font) || layout_->settings().size != size) {
        TextSettings s;
        s.size = size;
        layout_.emplace(font, text_, s);
    }
    return *layout_;
}

Vec2 Button::content_minimum_size() const {
    Vec2 content;
    if (!text_.empty()) {
        content = text_layout().size();
        content.y = std::max(content.y, theme_font().metrics(theme_font_size()).line_height);
    }
    if (icon_) {
        // The separation is added only between parts that exist: an icon 16 wide, a gap of 4 and
        // text 40 wide need 60, the icon alone 16.
        double gap = text_.empty() ? 0.0 : theme_constant("h_separation");
        content = {content.x + icon_->size().x + gap, std::max(content.y, icon_->size().y)};
    }
    Vec2 deco = decoration_size();
    if (deco.x > 0.0) {
        double gap = content.x > 0.0 ? theme_constant("h_separation") : 0.0;
        content = {content.x + gap + deco.x, std::max(content.y, deco.y)};
    }
    // Measured with the normal style in every state, so hovering or pressing does not change the
    // minimum size.
    auto style = theme_style("normal");
    return content + (style ? style->minimum_size() : Vec2{});
}

void Button::draw_control(Canvas& canvas) {
    Rect2 rect{{0, 0}, size()};
    auto style = state_style();
    if (style) style->draw(canvas, rect);
    // The content area also comes from the normal style, so icon and text stay put when the
    // state's style has other margins.
    auto normal = theme_style("normal");
    Rect2 content = normal ? normal->content_rect(rect) : rect;

    Vec2 deco = decoration_size();
    if (deco.x > 0.0) {
        Rect2 area{
            {content.right() - deco.x, content.top() + std::floor((content.size.y - deco.y) / 2)},
            deco};
        draw_decoration(canvas, area);
        // Icon and text are aligned in what the decoration leaves over, not in the full width.
        content.size.x -= deco.x + theme_constant("h_separation");
    }

    double gap = icon_ && !text_.empty() ? theme_constant("h_separation") : 0.0;
    Vec2 text_size = text_.empty() ? Vec2{} : text_layout().size();
    double icon_w = icon_ ? icon_->size().x : 0.0;
    double total = icon_w + gap + text_size.x;
    double x = content.left();
    // With 100 pixels of content and a total of 60, Center moves the start by 20 and Right by 40.
    if (align_ == HAlign::Center) x += std::floor((content.size.x - total) / 2);
    if (align_ == HAlign::Right) x += content.size.x - total;
    // Fades only the icon; the text gets its disabled look from state_font_color().
    Color modulate = disabled_ ? Color{1, 1, 1, 0.6f} : Color{1, 1, 1, 1};
    if (icon_) {
        double y = content.top() + std::floor((content.size.y - icon_->size().y) / 2);
        canvas.draw_texture(icon_, {x, y}, modulate);
        x += icon_w + gap;
    }
    if (!text_.empty()) {
        double y = content.top() + std::floor((content.size.y - text_size.y) / 2);
        TextStyle ts;
        ts.color = state_font_color();
        canvas.draw_text(text_layout(), {x, y}, ts);
    }
}

}  // namespace engine
