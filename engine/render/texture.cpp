/*
 * Finds shared textures by resource path through one process-wide cache and supplies the CPU
 * pixels behind them. A load takes only the size from the file; image() decodes the body later,
 * and the GL upload, which works from image(), drops the pixels again when the texture has a path.
 * Textures made from pixels pass through update(), whose version step tells the upload that its GL
 * copy is out of date.
 */
#include "engine/render/texture.h"

#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "engine/render/texture_access.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Texture>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> c;
    return c;
}

Image checker() {
    constexpr int kSize = 64, kCell = 8;
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Pixel (8, 0) gives (1 + 0) % 2 = 1 and is white; pixel (8, 8) gives 2 % 2 = 0 and is
            // magenta.
            bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            img.set_pixel(x, y, magenta ? Color{1, 0, 1, 1} : Color{1, 1, 1, 1});
        }
    return img;
}
}  // namespace

std::shared_ptr<Texture> detail::TextureAccess::make() {
    // The constructor is private, so std::make_shared could not call it; this friend struct can.
    return std::shared_ptr<Texture>(new Texture());
}

std::shared_ptr<Texture> Texture::placeholder() {
    static std::shared_ptr<Texture> tex = [] {
        auto t = from_image(checker());
        t->placeholder_ = true;
        return t;
    }();
    return tex;
}

bool Texture::exists(std::string_view resource_path) {
    return Paths::resource_exists(resource_path);
}

std::shared_ptr<Texture> Texture::load(std::string_view resource_path) {
    auto& c = cache();
    if (auto it = c.find(resource_path); it != c.end()) return it->second;
    // Only the header is read here: the pixels are decoded when first needed (drawing, reading
    // them), so a level's set-up does not decode pictures it never shows.
    auto size = Image::probe(resource_path);
    if (!size) {
        log_once("render", "missing picture: " + std::string(resource_path));
        // The failure gets no cache entry, so the next load of this path probes the file again.
        return placeholder();
    }
    auto tex = detail::TextureAccess::make();
    tex->mipmaps_ = true;
    tex->path_ = std::string(resource_path);
    tex->width_ = size->first;
    tex->height_ = size->second;
    tex->image_loaded_ = false;
    c.emplace(tex->path_, tex);
    return tex;
}

void Texture::release_unused() {
    auto& c = cache();
    // A count of 1 means that the cache holds the last reference. erase() returns the next entry,
    // so the loop must not step forward as well.
    for (auto it = c.begin(); it != c.end();) it = it->second.use_count() == 1 ? c.erase(it) : ++it;
}

std::shared_ptr<Texture> Texture::from_image(Image image, bool mipmaps) {
    auto tex = detail::TextureAccess::make();
    tex->mipmaps_ = mipmaps;
    tex->update(std::move(image));
    return tex;
}

Texture::~Texture() {
    detail::TextureAccess::release_gl(*this);
}

const Image& Texture::image() const {
    if (!image_loaded_) {
        std::optional<Image> img = Image::load(path_);
        // Callers may already have laid things out with the probed size, so a body of another size
        // is refused and the magenta picture keeps width_ and height_.
        if (!img || img->width() != width_ || img->height() != height_) {
            // A header that promised a picture its body does not hold.
            log_once("render", "missing picture: " + path_);
            img = Image(width_, height_, Color(1, 0, 1, 1));
        }
        image_ = std::move(*img);
        image_loaded_ = true;
    }
    return image_;
}

Rect2 Texture::used_rect() const {
    // The rectangle is stored apart from the pixels, so it outlives their release after an upload;
    // only update() resets it.
    if (!used_known_) {
        used_ = image().used_rect();
        used_known_ = true;
    }
    return used_;
}

std::shared_ptr<Texture> Texture::cut_out(const Rect2& region) const {
    const Image& img = image();
    // The casts cut fractions off towards zero: a region starting at x = 10.9 begins at column 10.
    Image part =
        img.cropped(static_cast<int>(region.position.x), static_cast<int>(region.position.y),
                    static_cast<int>(region.size.x), static_cast<int>(region.size.y));
    if (part.empty()) {
        log_once("render", "empty cut-out of picture: " + path_);
        return placeholder();
    }
    return from_image(std::move(part), mipmaps_);
}

void Texture::update(Image image) {
    width_ = image.width();
    height_ = image.height();
    image_ = std::move(image);
    image_loaded_ = true;
    used_known_ = false;
    ++version_;
}

}  // namespace engine
