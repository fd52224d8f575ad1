/*
 * Draws the tree into the window's back buffer and reads that picture back for screenshots. Both
 * draw() and read_view() work out the view's pixel rectangle afresh from the drawable size, so a
 * resize needs no notice. A screenshot is a callback queued on the tree that calls read_view()
 * once the next draw is done. frame_end() releases unused textures when the scene path changes.
 * Drawing and reading back need the window's GL context to be current.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/app/app.h"
#include "engine/app/view.h"
#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/texture.h"
#include "engine/render/texture_access.h"

namespace engine {

namespace {
Rect2 window_viewport(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return View::viewport({static_cast<double>(w), static_cast<double>(h)});
}

// Rounds a viewport to whole pixels; GL's origin is the bottom left.
void gl_pixels(const Rect2& vp, int window_h, int out[4]) {
    // Position and size are rounded apart, and y is flipped last because it needs the rounded
    // height: in a window 800 high, a view at y 30 with height 720 gets out[1] = 800 - 30 - 720 =
    // 50.
    out[0] = static_cast<int>(std::lround(vp.position.x));
    out[2] = static_cast<int>(std::lround(vp.size.x));
    out[3] = static_cast<int>(std::lround(vp.size.y));
    out[1] = window_h - static_cast<int>(std::lround(vp.position.y)) - out[3];
}
}  // namespace

Renderer::Renderer(SceneTree& tree, SDL_Window* window)
    : tree_(tree), window_(window), painter_(std::make_unique<detail::Painter>()) {}

Renderer::~Renderer() {
    // Reset by hand so the painter goes before the textures' GL objects; as a plain member it
    // would be destroyed after this body.
    painter_.reset();
    detail::TextureAccess::drop_all_gl();
}

Renderer* Renderer::of(SceneTree& tree) {
    return tree.service<Renderer>();
}

void Renderer::draw() {
    if (!window_) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    Rect2 vp = window_viewport(window_);
    int px[4];
    gl_pixels(vp, h, px);
    SceneCanvas& scene = SceneCanvas::of(tree_);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor, so it is off while the whole window turns black and on for the
    // view's own colour.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(px[0], px[1], px[2], px[3]);
    Color c = scene.clear_color();
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    glClear(GL_COLOR_BUFFER_BIT);

    stats_ = {};
    detail::PaintTarget target{0, Rect2(px[0], px[1], px[2], px[3]), {View::kWidth, View::kHeight}};
    painter_->paint(tree_.root(), target, &scene, tree_.time(), stats_);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::frame_end() {
    // Pictures of a scene that is gone are dropped; a reload of the same scene keeps them.
    if (tree_.current_scene_path() != scene_path_) {
        scene_path_ = tree_.current_scene_path();
        Texture::release_unused();
    }
}

Image Renderer::read_view() const {
    if (!window_) return {};
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    int px[4];
    gl_pixels(window_viewport(window_), h, px);
    Image img(px[2], px[3]);
    if (img.empty()) return img;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Has to happen before the buffers are swapped, since the back buffer's content is undefined
    // afterwards.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(px[0], px[1], px[2], px[3], GL_RGBA, GL_UNSIGNED_BYTE, img.data());
    img.flip_vertical();
    // The view is opaque; premultiplied colours over an opaque clear are the colours themselves.
    for (size_t i = 3; i < img.byte_size(); i += 4) img.data()[i] = 255;
    return img;
}

void Renderer::screenshot_after_next_draw(std::string file) {
    tree_.after_next_draw([this, file = std::move(file)] {
        if (!read_view().save_png(file, false))
            log_error("render", "screenshot not written: " + file);
    });
}

void install_renderer(App& app) {
    if (!app.has_window()) return;
    SceneTree& tree = app.tree();
    if (Renderer::of(tree)) return;
    SceneCanvas::of(tree);
    tree.add_service(std::make_unique<Renderer>(tree, app.window()));
}

}  // namespace engine
