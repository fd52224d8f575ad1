/*
 * Grows a glyph's coverage bitmap by a radius. grown_outline pads the bitmap, builds a
 * DistanceField that has done all its work by the end of its constructor, and turns each pixel's
 * distance to the glyph's edge into coverage. trimmed then cuts the clear border so that the atlas
 * spends no space on it.
 */
#include "engine/text/glyph_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

// Nearest-seed propagation over a padded grid (the 8-neighbour sequential EDT).
class DistanceField {
  public:
    DistanceField(const GlyphBitmap& fill, int pad)
        : w_(fill.width + 2 * pad),
          h_(fill.height + 2 * pad),
          seed_(static_cast<std::size_t>(w_) * h_, -1),
          edge_(seed_.size(), 0.0f),
          dist_(seed_.size(), std::numeric_limits<float>::infinity()) {
        for (int y = 0; y < fill.height; ++y) {
            for (int x = 0; x < fill.width; ++x) {
                std::uint8_t c = fill.pixels[static_cast<std::size_t>(y) * fill.width + x];
                if (c == 0) continue;
                int i = index(x + pad, y + pad);
                // Distance from the pixel's centre out to the glyph's edge (negative inside).
                edge_[i] = c == 255 ? -0.5f : 0.5f - c / 255.0f;
                // A covered pixel starts as its own seed. Coverage 51 is a fifth, so its edge lies
                // 0.5 - 0.2 = 0.3 from the centre.
                seed_[i] = i;
                dist_[i] = edge_[i];
            }
        }
        propagate();
    }

    int width() const { return w_; }
    int height() const { return h_; }
    float at(int x, int y) const { return dist_[index(x, y)]; }

  private:
    int index(int x, int y) const { return y * w_ + x; }

    // Offers (x, y) the neighbour's seed and keeps it if nearer. The distance is measured from the
    // seed itself, not added up step by step: a full seed 3 across and 4 down gives 5 - 0.5 = 4.5.
    void take_from(int x, int y, int nx, int ny) {
        if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) return;
        int s = seed_[index(nx, ny)];
        if (s < 0) return;
        float d = static_cast<float>(std::hypot(x - s % w_, y - s / w_)) + edge_[s];
        int i = index(x, y);
        if (d < dist_[i]) {
            dist_[i] = d;
            seed_[i] = s;
        }
    }

    // The first pass brings seeds down and sideways, the second up and sideways. Each row needs
    // its extra sweep in the opposite direction, because a sweep carries a seed along the row only
    // the way it runs.
    void propagate() {
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                take_from(x, y, x - 1, y);
                take_from(x, y, x - 1, y - 1);
                take_from(x, y, x, y - 1);
                take_from(x, y, x + 1, y - 1);
            }
            for (int x = w_ - 1; x >= 0; --x) take_from(x, y, x + 1, y);
        }
        for (int y = h_ - 1; y >= 0; --y) {
            for (int x = w_ - 1; x >= 0; --x) {
                take_from(x, y, x + 1, y);
                take_from(x, y, x + 1, y + 1);
                take_from(x, y, x, y + 1);
                take_from(x, y, x - 1, y + 1);
            }
            for (int x = 0; x < w_; ++x) take_from(x, y, x - 1, y);
        }
    }

    int w_;
    int h_;
    std::vector<int> seed_;
    std::vector<float> edge_;
    std::vector<float> dist_;
};

// The bitmap cut to its covered pixels.
GlyphBitmap trimmed(const GlyphBitmap& b) {
    int x0 = b.width, y0 = b.height, x1 = -1, y1 = -1;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            if (b.pixels[static_cast<std::size_t>(y) * b.width + x] == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    // top counts upward from the baseline, so cutting y0 rows lowers it while cutting x0 columns
    // raises left; the image stays where it was.
    GlyphBitmap out{x1 - x0 + 1, y1 - y0 + 1, b.left + x0, b.top - y0, {}};
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        std::copy_n(&b.pixels[static_cast<std::size_t>(y + y0) * b.width + x0], out.width,
                    &out.pixels[static_cast<std::size_t>(y) * out.width]);
    }
    return out;
}

}  // namespace

GlyphBitmap grown_outline(const GlyphBitmap& fill, double radius) {
    if (fill.width == 0 || fill.height == 0 || !(radius > 0.0)) return fill;
    // Coverage ends within radius + 1 of a seed's centre, so this border holds the whole outline:
    // radius 2.5 pads by 4.
    int pad = static_cast<int>(std::ceil(radius)) + 1;
    DistanceField field(fill, pad);
    GlyphBitmap out{field.width(), field.height(), fill.left - pad, fill.top + pad, {}};
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // A ramp one pixel wide centred on the radius: with radius 2, distance 1.5 gives 255,
            // 2.0 gives 128 and 2.5 gives 0.
            double coverage = std::clamp(radius + 0.5 - field.at(x, y), 0.0, 1.0);
            out.pixels[static_cast<std::size_t>(y) * out.width + x] =
                static_cast<std::uint8_t>(std::lround(coverage * 255.0));
        }
    }
    return trimmed(out);
}

}  // namespace engine::detail
