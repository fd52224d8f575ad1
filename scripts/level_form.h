#pragma once

// The level framework's layout rules as pure functions of numbers: the standard terrain of a
// ground segment, plant groups and the start point given on the command line.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec2.h"

namespace level_form {

using engine::Vec2;

/// The ground line: the top of every ground segment.
inline constexpr double GROUND_Y = 600.0;
/// The bottom edge of the drawn earth.
inline constexpr double GROUND_BOTTOM = GROUND_Y + 420;
/// Below this line the heroine has fallen out of the level.
inline constexpr double FALL_Y = 840.0;

/// What the standard terrain draws for one ground segment from `von` to `bis`. A segment has a
/// left bank when it starts right of x 0 and a right bank when it ends before the level's end.
struct SegmentForm {
    bool bank_links = false;
    bool bank_rechts = false;
    /// The grass run: two points on the ground line.
    std::vector<Vec2> gras;
    /// The outline of the earth area.
    std::vector<Vec2> erde;
    /// The bank bands ("kante"): empty without that bank.
    std::vector<Vec2> kante_links;
    std::vector<Vec2> kante_rechts;
};

SegmentForm segment_form(double von, double bis, double level_end);

/// One plant of a group: its picture name, x and picture scale.
struct Pflanze {
    std::string name;
    double x = 0.0;
    double art_scale = 0.0;
    bool operator==(const Pflanze&) const = default;
};

/// The plants of the group at x: grass left and right of a flower, and every other group a
/// second flower. The same x always gives the same group; a negative x picks like any other
/// (floor division, non-negative remainders). Empty for an empty flower list or an x that
/// is not a finite world position.
std::vector<Pflanze> cluster(double x, std::span<const std::string_view> blumen);

/// The start point of "--start=X,Y": both numbers given and finite, else nothing.
std::optional<Vec2> start_punkt(std::string_view text);

}  // namespace level_form
