/*
 * Keeps pictures as tightly packed RGBA bytes and converts them from and to files through stb.
 * Loading funnels into `decode`, which always yields four channels; saving encodes to memory first
 * and then goes through `write_file`. The pixel operations clip to the picture, and all of them
 * rely on `pixels_` holding exactly width * height * 4 bytes. Failures come back as an empty
 * optional, an empty vector or false, not as exceptions of its own.
 */
#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/io/paths.h"

namespace engine {

namespace {
uint8_t to_byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// stb may hand over its output in several pieces, so each call appends to the vector behind
// `context`.
void append_bytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Drops alpha without blending, so a fully transparent pixel shows whatever colour is stored under
// it.
std::vector<uint8_t> rgb_only(const Image& img) {
    std::vector<uint8_t> rgb(static_cast<size_t>(img.width()) * img.height() * 3);
    const uint8_t* src = img.data();
    for (size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
        rgb[3 * i] = src[4 * i];
        rgb[3 * i + 1] = src[4 * i + 1];
        rgb[3 * i + 2] = src[4 * i + 2];
    }
    return rgb;
}

bool write_file(const std::string& file, const std::vector<uint8_t>& bytes) {
    // The encoders return no bytes for an empty picture or a failed encoding. Stopping here leaves
    // an existing file untouched, since opening it below would truncate it.
    if (bytes.empty()) {
        log_error("render", "could not encode picture: " + file);
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check after it also catches late write errors, as well as
    // a file that could not be opened.
    out.close();
    if (!out) {
        log_error("render", "could not write picture: " + file);
        return false;
    }
    return true;
}
}  // namespace

Image::Image(int width, int height, Color fill) {
    // Returning early keeps the size at 0 x 0 with no pixels, even if only one side was
    // non-positive.
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    // The cast comes first so that the product is computed in `size_t` and not in `int`.
    pixels_.resize(static_cast<size_t>(width) * height * 4);
    this->fill(fill);
}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    // stb takes the length as an `int`, so larger inputs are refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand every source to RGBA; `channels` receives the file's own count
    // and is not needed.
    stbi_uc* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) return std::nullopt;
    Image img;
    img.width_ = w;
    img.height_ = h;
    img.pixels_.assign(data, data + static_cast<size_t>(w) * h * 4);
    // stb owns its buffer, so the pixels are copied out before it is released.
    stbi_image_free(data);
    return img;
}

// An empty file opens fine but yields no bytes, which `decode` turns into nothing.
std::optional<Image> Image::load_file(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return decode(bytes);
}

std::optional<Image> Image::load(std::string_view resource_path) {
    auto file = Paths::resource(resource_path);
    if (file.empty()) return std::nullopt;
    return load_file(file.string());
}

std::optional<std::pair<int, int>> Image::probe(std::string_view resource_path) {
    auto file = Paths::resource(resource_path);
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The whole file is read into memory, but stb parses only as much as it needs to find the
    // size.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) ||
        w <= 0 || h <= 0)
        return std::nullopt;
    return std::pair{w, h};
}

bool Image::exists(std::string_view resource_path) {
    return Paths::resource_exists(resource_path);
}

Color Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Row-major with four bytes per pixel: in a picture 10 wide, (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::set_pixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = to_byte(c.r);
    p[1] = to_byte(c.g);
    p[2] = to_byte(c.b);
    p[3] = to_byte(c.a);
}

// Overwrites all four channels without blending. Clipping moves the edges inwards: x = -2 with w =
// 5 fills columns 0 to 2. When nothing is left, the loops do not run.
void Image::fill_rect(int x, int y, int w, int h, Color c) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    const uint8_t bytes[4] = {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px)
            std::copy(bytes, bytes + 4, &pixels_[(static_cast<size_t>(py) * width_ + px) * 4]);
}

// The result's (0, 0) is the clipped corner, not necessarily (x, y): cropping from x = -2 with w =
// 5 gives a picture 3 wide that starts at column 0.
Image Image::cropped(int x, int y, int w, int h) const {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    if (x1 <= x0 || y1 <= y0) return {};
    Image out(x1 - x0, y1 - y0);
    for (int py = y0; py < y1; ++py)
        std::copy_n(&pixels_[(static_cast<size_t>(py) * width_ + x0) * 4], (x1 - x0) * 4,
                    &out.pixels_[static_cast<size_t>(py - y0) * out.width_ * 4]);
    return out;
}

// Swaps rows in place from the outside in. With 5 rows, 0 and 4 then 1 and 3 change places, and
// row 2 stays.
void Image::flip_vertical() {
    size_t row = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(pixels_.begin() + y * row, pixels_.begin() + (y + 1) * row,
                         pixels_.begin() + (height_ - 1 - y) * row);
}

Rect2 Image::used_rect(uint8_t alpha_threshold) const {
    // Starts with an inverted box that the first matching pixel replaces; `x1` still at -1
    // afterwards means that none was found.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = &pixels_[static_cast<size_t>(y) * width_ * 4];
        for (int x = 0; x < width_; ++x) {
            if (row[x * 4 + 3] <= alpha_threshold) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            // Rows are visited in ascending order, so the latest match is also the lowest one.
            y1 = y;
        }
    }
    if (x1 < 0) return {};
    // The bounds are inclusive, hence the + 1: matches in columns 2 to 4 give a width of 3.
    return {static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1 - x0 + 1),
            static_cast<double>(y1 - y0 + 1)};
}

std::vector<uint8_t> Image::encode_png(bool with_alpha) const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    if (with_alpha) {
        // The last argument is the row stride in bytes; rows have no padding.
        stbi_write_png_to_func(append_bytes, &out, width_, height_, 4, pixels_.data(), width_ * 4);
    } else {
        auto rgb = rgb_only(*this);
        stbi_write_png_to_func(append_bytes, &out, width_, height_, 3, rgb.data(), width_ * 3);
    }
    return out;
}

std::vector<uint8_t> Image::encode_jpg(int quality) const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    auto rgb = rgb_only(*this);
    // Quality is clamped, so 0 encodes as 1 and 150 as 100.
    stbi_write_jpg_to_func(append_bytes, &out, width_, height_, 3, rgb.data(),
                           std::clamp(quality, 1, 100));
    return out;
}

bool Image::save_png(const std::string& file, bool with_alpha) const {
    return write_file(file, encode_png(with_alpha));
}

bool Image::save_jpg(const std::string& file, int quality) const {
    return write_file(file, encode_jpg(quality));
}

}  // namespace engine
