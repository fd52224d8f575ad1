#pragma once

// The terrain drawer's geometry as pure functions of numbers and points: band shifts and
// profiles, grass end places, beach contours and the water cut around beaches.

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/clip.h"
#include "engine/math/rect2.h"
#include "engine/math/vec2.h"

namespace gelaende_form {

using engine::Vec2;

/// Half the width of the round-off that joins a beach's flat top to its slope.
inline constexpr double RUNDUNG = 40;
/// Beach outlines and deep water reach down to these rows (beyond every level's ground).
inline constexpr double SAND_UNTEN = 1101;
inline constexpr double WASSER_UNTEN = 1100;

/// The sum of the distances between consecutive points.
double length(std::span<const Vec2> points);

/// Every section cut into ceil(length / step) equal steps (at least one, at most 100,000), the
/// last point appended: the same shape with points at most `step` apart.
std::vector<Vec2> densify(std::span<const Vec2> points, double step = 20);

/// Each point moved by `shift` towards the inner side: against outward = (d.y, -d.x), d being
/// the direction from the previous to the next point (the end points stand in for their missing
/// neighbour). Outward is the left of the direction of travel on screen (y down), so up for a
/// line drawn left to right. Repeated points take the direction of the nearest distinct
/// neighbours; a line without length stays where it is.
std::vector<Vec2> shift_points(std::span<const Vec2> points, double shift);

/// How far a band moves inward so that its picture's surface row lies on its line: (h / 2 - s)
/// x scale, with s the surface row when known, else h / 2 (the band centred on its line).
double surface_shift(double picture_height, std::optional<double> surface_row, double scale);

/// The width profile of a band tapered at both ends: (fraction of length, fraction of width),
/// eased with zero slope at each key.
std::vector<std::pair<double, double>> width_keys_both_ends();

/// The share of a line of this length over which a fading band fades: 60 pixels, at least 2 %
/// and at most 60 % of the line.
double fade_part(double line_length);

/// Opacity stops (fraction of length, opacity), linear between: "ende" fades out at the end,
/// every other taper fades in at the start.
std::vector<std::pair<double, double>> fade_stops(std::string_view taper, double line_length);

/// The top-left corner of a grass end cap of `width` whose surface row lies `surface` below
/// its top: "links" reaches 12 pixels left of the edge, "rechts" 12 pixels right of it.
Vec2 grass_end_corner(std::string_view side, double edge_x, double ground_y, double width,
                      double surface);

/// A beach over a ground segment (its names as `sandufer` takes them).
struct Strand {
    double from_x = 0;
    double to_x = 0;
    double hoehe = 0;      ///< y of the flat top
    double laenge = 0;     ///< how far the slope reaches beyond an inner end
    double neigung = 0;    ///< gradient of the slope
    double levelende = 0;  ///< x of the level's end: a segment reaching it has no right slope
};

/// The beach's top line from left to right. An inner end (from_x > 0, to_x < levelende) gets
/// the round-off (nine points 10 pixels apart, centred on the end) and the straight slope out
/// to laenge; an outer end a single point at hoehe. x always grows: where both round-offs of a
/// short segment would overlap they meet in its middle, a slope shorter than the round-off ends
/// on it, and a negative laenge counts as 0. Empty when to_x < from_x or a value is not finite.
std::vector<Vec2> beach_contour(const Strand& strand);

/// The closed beach area: the contour, then down to `SAND_UNTEN` at its last and first x.
std::vector<Vec2> beach_outline(std::span<const Vec2> contour);

/// The parts of a rectangle that lie outside every beach outline, cut in the beaches' order;
/// beaches wholly left or right of the rectangle are skipped.
std::vector<engine::PolygonArea> cut_by_beaches(const engine::Rect2& rect,
                                                std::span<const std::vector<Vec2>> beaches);

}  // namespace gelaende_form
