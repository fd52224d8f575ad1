#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/control.h"

namespace engine {

class Button;

/// Toggle buttons of which exactly one is pressed once any is: pressing one lets the others
/// go, and pressing the pressed one leaves it pressed.
class ButtonGroup {
  public:
    /// The pressed button of the group, or null.
    Button* pressed_button() const;
    std::vector<Button*> buttons() const;

  private:
    friend class Button;
    std::vector<Handle<Button>> buttons_;
};

/// How a button looks at the moment.
enum class ButtonState { Normal, Hover, Pressed, HoverPressed, Disabled };

/// A button with a text and an optional icon before it. It is pressed by a pointer press and
/// release on it (a tap), or by ui_accept while it has the focus; in toggle mode each press
/// flips it (or, in a group, presses it). Takes the focus by navigation and by clicks.
///
/// Theme type "Button": styles normal, hover, pressed, hover_pressed (else pressed), disabled
/// (else normal), focus (drawn over it); colours font_color, font_hover_color,
/// font_pressed_color, font_hover_pressed_color, font_focus_color, font_disabled_color; font,
/// font_size; constant h_separation between icon and text.
class Button : public Control {
  public:
    Button();
    explicit Button(std::string text);
    ~Button() override;

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    const TextureRef& icon() const { return icon_; }
    void set_icon(TextureRef icon);
    HAlign text_alignment() const { return align_; }
    void set_text_alignment(HAlign a);
    void set_font_size(double size) { add_theme_font_size_override("font_size", size); }

    bool is_toggle_mode() const { return toggle_mode_; }
    void set_toggle_mode(bool on);
    /// The toggle state.
    bool is_pressed() const { return pressed_; }
    /// Sets the toggle state and tells `toggled` when it changes (a group lets the others go).
    void set_pressed(bool pressed);
    /// Sets the toggle state without telling anyone (building a page from saved settings).
    void set_pressed_no_signal(bool pressed);
    /// Puts the button into a group of exclusive toggles (toggle mode on); null leaves it.
    void set_button_group(std::shared_ptr<ButtonGroup> group);
    const std::shared_ptr<ButtonGroup>& button_group() const { return group_; }
    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);

    ButtonState state() const;
    bool is_focusable() const override;

    /// A press: pointer or tap released on it, or ui_accept.
    Signal<> pressed;
    /// The toggle state changed (not by `set_pressed_no_signal`).
    Signal<bool> toggled;

  protected:
    void gui_input(InputEvent& event) override;
    void draw_control(Canvas& canvas) override;
    Vec2 content_minimum_size() const override;
    void pointer_cancelled() override;
    std::span<const std::string_view> theme_types() const override;

    /// Room at the right end of the content for what a kind of button draws there.
    virtual Vec2 decoration_size() const { return {}; }
    virtual void draw_decoration(Canvas& /*canvas*/, const Rect2& /*area*/) {}
    /// The style box of the current state.
    std::shared_ptr<StyleBox> state_style() const;
    Color state_font_color() const;

  private:
    void activate();
    void change_pressed(bool pressed, bool tell);
    const TextLayout& text_layout() const;

    std::string text_;
    TextureRef icon_;
    HAlign align_ = HAlign::Center;
    bool toggle_mode_ = false;
    bool pressed_ = false;
    bool disabled_ = false;
    bool pointer_down_ = false;
    bool key_down_ = false;
    std::shared_ptr<ButtonGroup> group_;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace engine
