// The lit world: drawn into a texture, then multiplied by a light map that starts as the scene
// tint and gets every enabled light added, so lights brighten the tinted world.
#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/render/light.h"
#include "engine/render/painter.h"
#include "engine/render/scene_canvas.h"

namespace engine::detail {

namespace {
// A full-screen quad in clip space needs no matrix: a corner at -1 maps to texture coordinate 0
// and one at 1 maps to 1.
const char* kCompositeVertex = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
out vec2 v_uv;
void main() {
    v_uv = a_pos * 0.5 + 0.5;
    gl_Position = vec4(a_pos, 0.0, 1.0);
}
)";
// Only rgb is multiplied by the light. The world's alpha passes through, so light cannot make
// empty pixels opaque.
const char* kCompositeFragment = R"(#version 330 core
in vec2 v_uv;
out vec4 o_color;
uniform sampler2D u_world;
uniform sampler2D u_light;
void main() {
    vec4 w = texture(u_world, v_uv);
    o_color = vec4(w.rgb * texture(u_light, v_uv).rgb, w.a);
}
)";

// Names are generated only while fbo or tex is zero, so a later call gives the same objects new
// storage at the new size. Both stay bound on return, so the caller has to bind the framebuffer it
// wants to draw into.
void make_target(unsigned& fbo, unsigned& tex, int w, int h, GLenum format) {
    if (!tex) glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (!fbo) glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
}
}  // namespace

// The pointers are borrowed from the scene and are gathered afresh for each lit draw.
std::vector<const PointLight*> Painter::lights_in(const SceneCanvas& scene) const {
    std::vector<const PointLight*> out;
    for (const PointLight* l : scene.lights())
        if (l->is_enabled() && l->texture() && l->is_visible_in_tree()) out.push_back(l);
    return out;
}

// Reallocates only when the size changes or nothing exists yet. The program does not depend on the
// size, so it outlives resizes, and its sampler units are stored in the program and need setting
// once.
void Painter::ensure_light_targets(int w, int h) {
    if (w == light_w_ && h == light_h_ && world_fbo_) return;
    make_target(world_fbo_, world_tex_, w, h, GL_RGBA8);
    // Floating point lets the sum pass 1: a tint of 0.5 plus two lights of 0.4 gives 1.3 and
    // brightens the world, where an 8-bit target would stop at 1.
    make_target(light_fbo_, light_tex_, w, h, GL_RGBA16F);
    light_w_ = w;
    light_h_ = h;
    if (!composite_) {
        std::string error;
        composite_ = build_program(kCompositeVertex, kCompositeFragment, error);
        if (!composite_) log_error("render", "the light program does not build: " + error);
        glUseProgram(composite_);
        glUniform1i(glGetUniformLocation(composite_, "u_world"), 0);
        glUniform1i(glGetUniformLocation(composite_, "u_light"), 1);
    }
}

void Painter::draw_lit_world(Layer& world, const PaintTarget& target, Color tint, double time,
                             RenderStats& stats) {
    int w = static_cast<int>(target.viewport.size.x), h = static_cast<int>(target.viewport.size.y);
    if (w <= 0 || h <= 0) return;
    ensure_light_targets(w, h);
    // The off-screen target starts at (0, 0) even if the real viewport is offset, but keeps the
    // same view size, so the layer is scaled alike.
    PaintTarget off{world_fbo_, Rect2(0, 0, w, h), target.view_size};

    glBindFramebuffer(GL_FRAMEBUFFER, world_fbo_);
    glViewport(0, 0, w, h);
    // glClear obeys the scissor box, so a leftover one would leave old pixels in the texture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Drawn with white, because the tint arrives through the light map and would otherwise count
    // twice.
    draw_layer(world, off, {1, 1, 1, 1}, time, stats);

    // The light map: the tint, plus each light's soft texture scaled, coloured and weighted.
    Canvas lights;
    for (const PointLight* l : lights_in(*scene_)) {
        // A 64 px texture at scale 2 gives size 128, drawn from -64 to 64 around the light's
        // origin.
        Vec2 size = l->texture()->size() * l->texture_scale();
        Color c = l->color() * static_cast<float>(l->energy());
        // Energy is meant for the colour only, so alpha is set back to 1 after the multiplication.
        c.a = 1;
        lights.set_transform(l->global_transform());
        lights.draw_texture_rect_region(l->texture(), {size * -0.5, size},
                                        {{0, 0}, l->texture()->size()}, c);
    }
    // Sharing the world's to_view puts each light over the same pixels as the world it lights. The
    // item only points at `lights`, which must live until draw_layer returns.
    Layer light_layer{0, 0, false, world.to_view, {}};
    light_layer.items.push_back(
        {nullptr, &lights, {}, {1, 1, 1, 1}, 0, &identity_prefix_, BlendMode::Add});
    glBindFramebuffer(GL_FRAMEBUFFER, light_fbo_);
    glClearColor(tint.r, tint.g, tint.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    PaintTarget light_target{light_fbo_, Rect2(0, 0, w, h), target.view_size};
    draw_layer(light_layer, light_target, {1, 1, 1, 1}, time, stats);

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(static_cast<int>(target.viewport.position.x),
               static_cast<int>(target.viewport.position.y), w, h);
    glUseProgram(composite_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, world_tex_);
    // A bound sampler object overrides the texture's own parameters, so both units are cleared to
    // get the nearest filtering set in make_target.
    glBindSampler(0, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, light_tex_);
    glBindSampler(1, 0);
    // The source factor is one because the world's colours are taken as already multiplied by
    // alpha; the target shows through where the world is transparent.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const float quad[12] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    // The composite shader reads only location 0, so the other vertex fields can stay zero.
    GpuVertex verts[6] = {};
    for (int i = 0; i < 6; ++i) {
        verts[i].x = quad[2 * i];
        verts[i].y = quad[2 * i + 1];
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof verts, verts, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++stats.draw_calls;
    // The active unit is global state; leaving unit 1 active would send later texture binds there.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::detail
