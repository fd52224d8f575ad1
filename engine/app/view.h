#pragma once

#include <algorithm>

#include "engine/math/rect2.h"
#include "engine/math/vec2.h"

namespace engine {

/// The logical view is 1280 x 720 pixels, scaled into the window with its aspect kept
/// (letterbox or pillarbox bars).
struct View {
    static constexpr double kWidth = 1280.0;
    static constexpr double kHeight = 720.0;

    /// The part of a window (in its drawable pixels) that shows the view.
    static Rect2 viewport(Vec2 window_size) {
        if (window_size.x <= 0 || window_size.y <= 0) return {0, 0, kWidth, kHeight};
        double scale = std::min(window_size.x / kWidth, window_size.y / kHeight);
        Vec2 size{kWidth * scale, kHeight * scale};
        return {(window_size - size) * 0.5, size};
    }
    /// A window point (same units as window_size) in view coordinates.
    static Vec2 to_view(Vec2 window_point, Vec2 window_size) {
        Rect2 vp = viewport(window_size);
        return (window_point - vp.position) * (kWidth / vp.size.x);
    }
};

}  // namespace engine
