#pragma once

#include <cstddef>
#include <vector>

#include "engine/text/shaper.h"

namespace engine::detail {

/// A line as a range of shaped glyphs; width is its advance without trailing spaces.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    double width = 0.0;
};

/// Breaks one paragraph into lines no wider than max_width (<= 0: no wrapping). Lines break
/// after spaces; a word wider than a line is broken between clusters, at least one per line.
/// is_space tells, per glyph, whether it shows a space. An empty paragraph is one empty line.
std::vector<LineSpan> break_lines(const std::vector<ShapedGlyph>& glyphs,
                                  const std::vector<bool>& is_space, double max_width);

}  // namespace engine::detail
