#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"
#include "engine/render/atlas.h"
#include "engine/render/gl_program.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {
class Canvas;
class CanvasItem;
class PointLight;
class Node;
class SceneCanvas;
class Texture;
}  // namespace engine

namespace engine::detail {

struct CanvasCommand;

/// Where a paint goes: the bound framebuffer's pixel rectangle that shows `view_size` logical
/// pixels.
struct PaintTarget {
    unsigned framebuffer = 0;
    Rect2 viewport;
    Vec2 view_size{1280, 720};
};

/// Walks a node tree into layers of sorted items and draws them in batches. Owns every GL
/// object of the renderer.
class Painter {
  public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Draws `root` and everything below it; `scene` (may be null) gives camera, tint and lights.
    void paint(Node& root, const PaintTarget& target, const SceneCanvas* scene, double time,
               RenderStats& stats);

  private:
    struct DrawItem {
        CanvasItem* item;
        const Canvas* canvas;
        Transform2D xf;
        Color modulate;
        int z;
        const std::vector<Transform2D>* prefixes;
        BlendMode blend = BlendMode::Mix;  // for items without a node
        int clip = -1;                     // index into clips_, or -1
    };
    struct Layer {
        int layer;
        int seq;
        bool world;
        Transform2D to_view;
        std::vector<DrawItem> items;
    };
    struct Ctx {
        Layer* layer;
        Transform2D xf;
        Color modulate;
        int z;
        const std::vector<Transform2D>* prefixes;
        int clip;
    };
    struct Slot {
        unsigned texture;
        unsigned sampler;
    };
    struct Op {
        const Material* material = nullptr;  // with a usable shader, else null
        BlendMode blend = BlendMode::Mix;
        Slot slots[kTextureSlots] = {};
        int slot_count = 0;
        Vec2 texture_size{1, 1};  // for canvas shaders
        int clip = -1;
        uint32_t first = 0;
        uint32_t count = 0;
    };
    struct GpuVertex {
        float x, y, u, v, r, g, b, a, ru, rv, aa, ah, slot, wrap_u, wrap_v, clamp, cx, cy, cw, ch;
    };

    void walk(Node& node, const Ctx& ctx);
    Layer& new_layer(int layer, bool world, const Transform2D& to_view);
    void emit(const DrawItem& d);
    void emit_command(const DrawItem& d, const Transform2D& m, const CanvasCommand& cmd,
                      const Material* material, BlendMode blend);
    void draw_layer(Layer& layer, const PaintTarget& target, Color tint, double time,
                    RenderStats& stats);
    int slot_for(const Material* material, BlendMode blend, int clip, Slot s, Vec2 texture_size);
    int push_clip(const Ctx& ctx, const Rect2& local);
    /// Sets the scissor box for an op's clip; -1 puts back the box the layer began with.
    void apply_clip(int clip, const Layer& layer, const PaintTarget& target);
    void use_program(const Op& op, const Layer& layer, const PaintTarget& target, Color tint,
                     double time);
    GlProgram* program_for(const Material* material);
    void set_uniform(int location, std::string_view type, const Material::Value& value,
                     const std::string& what);
    // The world drawn off-screen, then multiplied by a light map (the tint plus the lights).
    std::vector<const PointLight*> lights_in(const SceneCanvas& scene) const;
    void draw_lit_world(Layer& world, const PaintTarget& target, Color tint, double time,
                        RenderStats& stats);
    void ensure_light_targets(int w, int h);
    unsigned sampler_for(int filter, int wrap, bool mip) const {
        return samplers_[filter * 6 + wrap * 2 + (mip ? 1 : 0)];
    }

    std::deque<Layer> layers_;
    std::deque<std::vector<Transform2D>> prefix_store_;
    std::vector<Transform2D> identity_prefix_{Transform2D{}};
    std::vector<Rect2> clips_;  // in layer space
    int applied_clip_ = -1;
    bool outer_scissor_ = false;  // the scissor state the layer began with
    int outer_box_[4] = {};
    const SceneCanvas* scene_ = nullptr;
    Transform2D world_view_;
    Vec2 camera_center_;
    int layer_seq_ = 0;

    const Transform2D* view_of_layer_ = nullptr;
    Rect2 view_rect_;
    std::vector<GpuVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Op> ops_;

    GlProgram plain_;
    std::map<const Shader*, std::pair<std::weak_ptr<const Shader>, GlProgram>> custom_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned samplers_[12] = {};
    unsigned white_ = 0;
    Atlas atlas_;
    // Light pass targets and the program that combines them.
    unsigned world_fbo_ = 0, world_tex_ = 0, light_fbo_ = 0, light_tex_ = 0;
    int light_w_ = 0, light_h_ = 0;
    unsigned composite_ = 0;
};

}  // namespace engine::detail
