#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect2.h"

namespace engine {

/// A picture in memory: RGBA, 8 bits per channel, straight alpha, rows from the top.
class Image {
  public:
    Image() = default;
    /// A picture of the given size filled with one colour (empty for a non-positive size).
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    /// Decodes a PNG or JPEG resource ("assets/x.png"); nothing for a missing or corrupt file.
    static std::optional<Image> load(std::string_view resource_path);
    /// Decodes a PNG or JPEG file at any path.
    static std::optional<Image> load_file(const std::string& file);
    /// Decodes PNG or JPEG bytes.
    static std::optional<Image> decode(std::span<const uint8_t> bytes);
    /// Whether a resource picture exists (a cheap check before loading).
    static bool exists(std::string_view resource_path);
    /// The width and height of a PNG or JPEG resource from its header, without decoding it;
    /// nothing for a missing file or one that is no picture.
    static std::optional<std::pair<int, int>> probe(std::string_view resource_path);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    const uint8_t* data() const { return pixels_.data(); }
    uint8_t* data() { return pixels_.data(); }
    size_t byte_size() const { return pixels_.size(); }

    /// The colour at (x, y); transparent outside the picture.
    Color pixel(int x, int y) const;
    /// Sets one pixel; ignored outside the picture.
    void set_pixel(int x, int y, Color c);
    /// Fills a rectangle (clipped to the picture).
    void fill_rect(int x, int y, int w, int h, Color c);
    void fill(Color c) { fill_rect(0, 0, width_, height_, c); }
    /// A copy of a part of the picture (clipped; empty when nothing is left).
    Image cropped(int x, int y, int w, int h) const;
    void flip_vertical();

    /// The bounding box of the pixels whose alpha is above `alpha_threshold` (0..255); an empty
    /// rectangle at (0, 0) when every pixel is transparent.
    Rect2 used_rect(uint8_t alpha_threshold = 0) const;

    /// PNG bytes (RGBA, or RGB when `with_alpha` is false); empty on failure.
    std::vector<uint8_t> encode_png(bool with_alpha = true) const;
    /// Baseline JPEG bytes (RGB) at quality 1..100; empty on failure.
    std::vector<uint8_t> encode_jpg(int quality = 90) const;
    /// Writes a PNG or JPEG file; false (and a message) when it cannot be written.
    [[nodiscard]] bool save_png(const std::string& file, bool with_alpha = true) const;
    [[nodiscard]] bool save_jpg(const std::string& file, int quality = 90) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
