/*
 * Draws a node tree into a multisampled framebuffer, resolves it into a plain one and reads that
 * back as an image. create() must find a renderer before it touches GL, and each draw() ends with
 * the resolve, so read() sees the latest finished picture. Colours are held multiplied by alpha on
 * the GPU and are divided out again only in read().
 */
#include "engine/render/render_target.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace engine {

// The target keeps a reference to the tree's renderer, so that renderer must still exist whenever
// draw() is called. Framebuffer 0 is bound once the objects have been set up, whatever was bound
// before.
std::unique_ptr<RenderTarget> RenderTarget::create(SceneTree& tree, int width, int height,
                                                   int samples) {
    Renderer* r = Renderer::of(tree);
    if (!r) {
        log_once("render", "off-screen pictures need drawing (not headless)");
        return nullptr;
    }
    int max_size = 0, max_samples = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &max_size);
    glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
    if (width <= 0 || height <= 0 || width > max_size || height > max_size) {
        log_error("render", "off-screen picture size not possible: " + std::to_string(width) +
                                " x " + std::to_string(height));
        return nullptr;
    }
    // Owned from here on, so a failed check below frees the GL objects through the destructor.
    std::unique_ptr<RenderTarget> t(new RenderTarget(*r, width, height));
    // Asking for more samples than the driver offers is a GL error, so the count is lowered to
    // fit.
    samples = std::clamp(samples, 0, max_samples);
    glGenRenderbuffers(1, &t->msaa_rb_);
    glBindRenderbuffer(GL_RENDERBUFFER, t->msaa_rb_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenFramebuffers(1, &t->msaa_fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, t->msaa_fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t->msaa_rb_);
    glGenRenderbuffers(1, &t->resolve_rb_);
    glBindRenderbuffer(GL_RENDERBUFFER, t->resolve_rb_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &t->resolve_fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, t->resolve_fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              t->resolve_rb_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        log_error("render", "off-screen picture could not be made");
        return nullptr;
    }
    return t;
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &msaa_fbo_);
    glDeleteFramebuffers(1, &resolve_fbo_);
    glDeleteRenderbuffers(1, &msaa_rb_);
    glDeleteRenderbuffers(1, &resolve_rb_);
}

void RenderTarget::draw(Node& root, Color clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, msaa_fbo_);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
    // The clear colour is premultiplied to match: red at alpha 0.5 is stored as 0.5, 0, 0, 0.5.
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    RenderStats stats;
    detail::PaintTarget target{msaa_fbo_,
                               Rect2(0, 0, width_, height_),
                               {static_cast<double>(width_), static_cast<double>(height_)}};
    renderer_.painter().paint(root, target, nullptr, 0.0, stats);
    // glReadPixels cannot read a multisampled framebuffer, so the samples are blended down by a
    // blit, whose two rectangles must have the same size.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa_fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_fbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTarget::read() const {
    Image img(width_, height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolve_fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL returns the bottom row first.
    img.flip_vertical();
    uint8_t* p = img.data();
    for (size_t i = 0; i < img.byte_size(); i += 4) {
        unsigned a = p[i + 3];
        // Zero alpha would divide by zero, and full alpha needs no change.
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap
        // at 255 stops a channel larger than its alpha from wrapping round in 8 bits.
        for (int c = 0; c < 3; ++c)
            p[i + c] = static_cast<uint8_t>(std::min(255u, (p[i + c] * 255u + a / 2) / a));
    }
    return img;
}

}  // namespace engine
