/*
 * Packs pictures into a few large OpenGL textures and gives each one's page and UV rectangle.
 * place looks a texture up and uploads it when it is new or changed; allocate finds room on
 * shelves filled from left to right and stacked down the page. Uploads only mark a page dirty, so
 * finish_uploads has to run after placing and before drawing to bring the smaller mip levels up to
 * date. When no page has room, place fails and sets full_, and repack_if_full later empties the
 * pages. The GL context must be current, for the destructor too.
 */
#include "engine/render/atlas.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine::detail {

namespace {
constexpr int kMaxPages = 8;
constexpr int kMipLevels = 2;  // more would blur neighbours together

// The picture with its padding: premultiplied, edge pixels repeated outward.
std::vector<uint8_t> padded(const Image& img, int pad) {
    int w = img.width() + 2 * pad, h = img.height() + 2 * pad;
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Clamping repeats the edge: with pad 2 and height 3, rows 0 to 6 read source rows 0, 0,
        // 0, 1, 2, 2, 2.
        int sy = std::clamp(y - pad, 0, img.height() - 1);
        for (int x = 0; x < w; ++x) {
            int sx = std::clamp(x - pad, 0, img.width() - 1);
            const uint8_t* s = img.data() + (static_cast<size_t>(sy) * img.width() + sx) * 4;
            uint8_t* d = out.data() + (static_cast<size_t>(y) * w + x) * 4;
            unsigned a = s[3];
            // Adding 127 rounds to nearest: 200 at alpha 127 is 99.6 and becomes 100, where plain
            // division gives 99.
            for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * a + 127) / 255);
            d[3] = s[3];
        }
    }
    return out;
}
}  // namespace

Atlas::~Atlas() {
    for (auto& p : pages_) glDeleteTextures(1, &p.texture);
}

bool Atlas::allocate(int w, int h, Entry& e) {
    int cw = w + 2 * kPad, ch = h + 2 * kPad;
    // The loop runs one step past the last page; that extra step makes a new page, unless
    // kMaxPages exist already.
    for (size_t i = 0; i <= pages_.size(); ++i) {
        if (i == pages_.size()) {
            if (pages_.size() >= kMaxPages) return false;
            Page p;
            glGenTextures(1, &p.texture);
            glBindTexture(GL_TEXTURE_2D, p.texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
            // Also stops glGenerateMipmap at this level, and the texture counts as complete
            // without the smaller ones.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels);
            glGenerateMipmap(GL_TEXTURE_2D);
            pages_.push_back(p);
        }
        Page& p = pages_[i];
        if (p.cursor_x + cw > kPageSize) {  // next shelf
            p.shelf_y += p.shelf_h;
            p.shelf_h = 0;
            p.cursor_x = 0;
        }
        if (p.shelf_y + ch > kPageSize) continue;
        e.page = static_cast<int>(i);
        e.x = p.cursor_x + kPad;
        e.y = p.shelf_y + kPad;
        e.w = w;
        e.h = h;
        p.cursor_x += cw;
        // A shelf is as high as its tallest picture with padding, so the next shelf starts below
        // all of them.
        p.shelf_h = std::max(p.shelf_h, ch);
        return true;
    }
    return false;
}

void Atlas::upload(const Texture& t, const Entry& e) {
    auto pixels = padded(t.image(), kPad);
    Page& p = pages_[static_cast<size_t>(e.page)];
    glBindTexture(GL_TEXTURE_2D, p.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, e.x - kPad, e.y - kPad, e.w + 2 * kPad, e.h + 2 * kPad,
                    GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    p.dirty = true;
}

std::optional<Atlas::Place> Atlas::place(const TextureRef& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return std::nullopt;
    // Returns before full_ can be set, so a picture too large for the atlas never causes a repack.
    if (texture->width() > kMaxSide || texture->height() > kMaxSide) return std::nullopt;
    auto it = entries_.find(texture.get());
    if (it != entries_.end() && it->second.owner.lock() != texture) {
        entries_.erase(it);  // a new picture at a freed one's address
        it = entries_.end();
    }
    if (it == entries_.end() || it->second.version != texture->version()) {
        Entry e;
        // A changed picture of the same size is uploaded over its old place. With another size it
        // gets new room, and the old room stays taken until a repack.
        bool same_size = it != entries_.end() && it->second.w == texture->width() &&
                         it->second.h == texture->height();
        if (same_size)
            e = it->second;
        else if (!allocate(texture->width(), texture->height(), e)) {
            // Only noted here, because pictures placed earlier may still be waiting to be drawn
            // from these pages.
            full_ = true;
            return std::nullopt;
        }
        e.owner = texture;
        e.version = texture->version();
        upload(*texture, e);
        it = entries_.insert_or_assign(texture.get(), e).first;
    }
    const Entry& e = it->second;
    double s = 1.0 / kPageSize;
    // e.x and e.y are already past the padding, so the rectangle covers the picture alone and
    // filtering at its edge reads repeated pixels.
    return Place{pages_[static_cast<size_t>(e.page)].texture,
                 Rect2(e.x * s, e.y * s, e.w * s, e.h * s)};
}

void Atlas::repack_if_full() {
    if (!full_) return;
    full_ = false;
    // Places given out earlier are void from here on, as new uploads will overwrite them. Call
    // this only when nothing placed before is still to be drawn.
    entries_.clear();
    for (auto& p : pages_) p.shelf_y = p.shelf_h = p.cursor_x = 0;
}

void Atlas::finish_uploads() {
    for (auto& p : pages_) {
        if (!p.dirty) continue;
        glBindTexture(GL_TEXTURE_2D, p.texture);
        // Done once per page, however many pictures were uploaded to it.
        glGenerateMipmap(GL_TEXTURE_2D);
        p.dirty = false;
    }
}

}  // namespace engine::detail
