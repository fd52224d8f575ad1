#pragma once

#include <string>

#include "engine/ui/button.h"

namespace engine {

/// An on/off switch with a text before it: a toggle button whose switch sits at the right end.
/// It looks like a button (theme type "Switch", then "Button") and draws the theme's icons
/// "on" and "off" for the switch, or without them a round track (colours switch_on,
/// switch_off, switch_knob, switch_outline; constants switch_width, switch_height) with the knob
/// at the right when on.
class Switch : public Button {
  public:
    Switch();
    explicit Switch(std::string text);

  protected:
    Vec2 decoration_size() const override;
    void draw_decoration(Canvas& canvas, const Rect2& area) override;
    std::span<const std::string_view> theme_types() const override;
};

}  // namespace engine
