#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

/// One line of a story sequence: the narration shown and read aloud, the time of day of its
/// picture ("morgen", "nachmittag", "abend", "nacht") and the figures in it (lower-case keys).
/// Time of day and figures serve only the placeholder picture.
struct GeschichtenZeile {
    std::string_view text;
    std::string_view tageszeit;
    std::vector<std::string_view> figuren;
};

/// The twenty story sequences by key ("seq01" to "seq20"), each with its lines in order. The
/// story scene shows them; the travel diary falls back on their texts.
extern const std::map<std::string_view, std::vector<GeschichtenZeile>, std::less<>> GESCHICHTEN;

/// Time of day to the red, green and blue factors multiplied into the placeholder's forest
/// pictures.
extern const std::map<std::string_view, engine::Color, std::less<>> TAGESZEIT;

/// Seconds of the cross-fade between two pictures.
inline constexpr double BLENDE = 0.7;
