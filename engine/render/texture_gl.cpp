// The GPU side of textures: premultiplied upload, mipmaps, and cleanup before the context goes.
#include <epoxy/gl.h>

#include <set>

#include "engine/render/texture_access.h"

namespace engine::detail {

namespace {
std::set<Texture*>& uploaded() {
    static std::set<Texture*> s;
    return s;
}

std::vector<uint8_t> premultiplied(const Image& img) {
    std::vector<uint8_t> out(img.data(), img.data() + img.byte_size());
    for (size_t i = 0; i < out.size(); i += 4) {
        unsigned a = out[i + 3];
        for (int c = 0; c < 3; ++c) out[i + c] = static_cast<uint8_t>((out[i + c] * a + 127) / 255);
    }
    return out;
}
}  // namespace

unsigned TextureAccess::gl_texture(Texture& t) {
    if (t.gl_id_ != 0 && t.gl_version_ == t.version_) return t.gl_id_;
    const Image& img = t.image();
    if (img.empty()) return 0;
    if (t.gl_id_ == 0) {
        glGenTextures(1, &t.gl_id_);
        uploaded().insert(&t);
    }
    auto pixels = premultiplied(img);
    glBindTexture(GL_TEXTURE_2D, t.gl_id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width(), img.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    if (t.mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, t.mipmaps_ ? 1000 : 0);
    t.gl_version_ = t.version_;
    // Pictures from files can be decoded again when their pixels are asked for.
    if (!t.path_.empty()) {
        t.image_ = Image{};
        t.image_loaded_ = false;
    }
    return t.gl_id_;
}

void TextureAccess::release_gl(Texture& t) {
    if (t.gl_id_ == 0) return;
    glDeleteTextures(1, &t.gl_id_);
    t.gl_id_ = 0;
    uploaded().erase(&t);
}

void TextureAccess::drop_all_gl() {
    for (Texture* t : uploaded()) {
        glDeleteTextures(1, &t->gl_id_);
        t->gl_id_ = 0;
        t->gl_version_ = 0;
        // The pixels must come back from the file for a later upload.
    }
    uploaded().clear();
}

}  // namespace engine::detail
