#pragma once

#include <vector>

namespace engine::detail {

/// Lengths along one axis for cells with minimum lengths and stretch ratios (0: the cell does
/// not expand) in `room`: every cell gets its minimum, expanding cells share what is left by
/// their ratios, and a cell whose share would fall below its minimum keeps the minimum instead.
std::vector<double> distribute(const std::vector<double>& minimum, const std::vector<double>& ratio,
                               double room);

/// Cell edges for consecutive lengths `gap` apart from `start`, rounded to whole pixels so that
/// cells meet without seams: cell i spans [edges[2i], edges[2i+1]).
std::vector<double> cell_edges(const std::vector<double>& lengths, double start, double gap);

}  // namespace engine::detail
