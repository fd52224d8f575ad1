/*
 * Holds the arithmetic for dividing an axis: one function shares room among cells, the other turns
 * the resulting lengths into pixel edges.
 */
#include "engine/ui/layout_math.h"

#include <cmath>

namespace engine::detail {

std::vector<double> distribute(const std::vector<double>& minimum, const std::vector<double>& ratio,
                               double room) {
    std::vector<double> out = minimum;
    std::vector<bool> sharing(minimum.size());
    for (size_t i = 0; i < minimum.size(); ++i) sharing[i] = ratio[i] > 0.0;
    // Cells that cannot live on their share drop out until the shares hold.
    for (bool settled = false; !settled;) {
        settled = true;
        double fixed = 0.0, ratios = 0.0;
        for (size_t i = 0; i < minimum.size(); ++i) {
            if (sharing[i])
                ratios += ratio[i];
            else
                fixed += minimum[i];
        }
        if (ratios <= 0.0) break;
        // Minimums {50, 10}, ratios {1, 1} and room 80: both shares are 40, too little for the
        // first cell, so it stays at 50 and the second gets 30.
        double free = room - fixed;
        for (size_t i = 0; i < minimum.size(); ++i) {
            if (!sharing[i]) continue;
            double share = free * ratio[i] / ratios;
            if (share < minimum[i]) {
                sharing[i] = false;
                settled = false;
                // A drop changes both the free room and the ratio sum, so the shares are worked
                // out afresh.
                break;
            }
            out[i] = share;
        }
    }
    return out;
}

std::vector<double> cell_edges(const std::vector<double>& lengths, double start, double gap) {
    std::vector<double> edges;
    edges.reserve(lengths.size() * 2);
    double pos = start;
    for (double len : lengths) {
        // Only the edges are rounded, never the running position, so errors do not add up: three
        // lengths of 10.4 without gap end at 10, 21 and 31.
        edges.push_back(std::round(pos));
        edges.push_back(std::round(pos + len));
        pos += len + gap;
    }
    return edges;
}

}  // namespace engine::detail
