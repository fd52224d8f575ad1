// One drawn frame of a busy 1280 x 720 scene on the machine's OpenGL (llvmpipe without a GPU).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>

#include "engine/app/app.h"
#include "engine/io/paths.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/particles.h"
#include "engine/render/polygon.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/text_item.h"

namespace {

using namespace engine;

// Draws a filled disc on a transparent square. With size 48, the pixel (24, 24) has d = 0 and is
// opaque, while the corner (0, 0) has d = 1.41 and is transparent.
TextureRef picture(uint32_t rgb, int size) {
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x - size / 2.0, y - size / 2.0) / (size / 2.0);
            img.set_pixel(x, y, Color::rgb(rgb, d < 1 ? 1.0f : 0.0f));
        }
    return Texture::from_image(img, true);
}

// Swings by up to 0.3 to either side as its phase grows, so its transform changes from frame to
// frame and the renderer gets no still picture.
class Mover : public Sprite {
  public:
    using Sprite::Sprite;
    double phase = 0;

  protected:
    void process(double delta) override {
        phase += delta;
        set_rotation(std::sin(phase) * 0.3);
    }
};

// Fills the root with sprites, polygons, lines, particles and texts that share four small
// textures. Positions come from arithmetic on the index instead of random numbers, so each run
// draws the same layout.
void build_scene(Node& root) {
    TextureRef pics[4] = {picture(0xffd23f, 48), picture(0x7fb04a, 32), picture(0xd33c3c, 40),
                          picture(0x4a7fb0, 64)};
    for (int i = 0; i < 3000; ++i) {
        auto* s = root.add_child(std::make_unique<Mover>(pics[i % 4]));
        // 37 shares no factor with 1280, nor 53 with 720, so the sprites spread over the whole
        // picture and no two of the 3,000 start at the same spot. For i = 100 this gives (1140,
        // 260).
        s->set_position(
            {static_cast<double>((i * 37) % 1280), static_cast<double>((i * 53) % 720)});
        s->phase = i * 0.1;
    }
    for (int i = 0; i < 200; ++i) {
        double x = (i * 97) % 1200, y = (i * 61) % 660;
        // The third corner points inwards, so the area is concave and cannot be drawn as a simple
        // fan from its first corner. The limits 1200 and 660 keep the 70 x 60 shape inside the
        // picture.
        auto* p = root.add_child(std::make_unique<Polygon>(std::vector<Vec2>{
            {x, y}, {x + 60, y + 5}, {x + 40, y + 20}, {x + 70, y + 50}, {x + 5, y + 60}}));
        p->set_texture(pics[i % 4]);
        p->set_texture_scale({0.4, 0.4});
    }
    // Neighbouring lines are 14 px apart but 18 px wide, so they overlap and are blended over each
    // other.
    for (int i = 0; i < 50; ++i) {
        double y = 10 + i * 14;
        auto* l = root.add_child(std::make_unique<Line>(
            std::vector<Vec2>{{20, y}, {300, y + 20}, {600, y - 10}, {900, y + 15}, {1260, y}},
            18));
        l->set_texture(pics[i % 4]);
        l->set_joint(LineJoint::Round);
        // The width rises from zero over the first 12% and falls back to zero over the last 12%.
        l->set_width_curve({{{0, 0}, {0.12, 1}, {0.88, 1}, {1, 0}}});
    }
    for (int i = 0; i < 10; ++i) {
        ParticleSettings s;
        s.amount = 200;
        s.lifetime = 2;
        s.shape = EmissionShape::Rect;
        s.rect_extents = {60, 10};
        s.direction = {0, -1};
        s.speed_min = 20;
        s.speed_max = 80;
        s.scale_min = 0.2;
        s.scale_max = 0.4;
        s.texture = pics[i % 4];
        s.preprocess = 2;
        s.seed = static_cast<uint64_t>(i + 1);
        auto* p = root.add_child(std::make_unique<Particles>(s));
        p->set_position({100.0 + i * 110, 600});
    }
    Font font = Font::load("fonts/Fredoka.ttf").with_weight(600);
    TextSettings settings;
    settings.size = 24;
    for (int i = 0; i < 40; ++i) {
        auto* t = root.add_child(std::make_unique<TextItem>(
            font, "Seite " + std::to_string(i + 1) + " gefunden!", settings));
        // Five columns and eight rows: i = 7 is column 2, row 1, at (510, 105).
        t->set_position(
            {static_cast<double>((i % 5) * 250 + 10), static_cast<double>((i / 5) * 85 + 20)});
        t->set_style(
            {.color = {1, 1, 1, 1}, .outline_width = 4, .outline_color = {0.2f, 0.15f, 0.1f, 1}});
    }
}

void BM_DrawBusyFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Paths::set_resources(WIMSEL_BENCH_RESOURCES);
    App app(AppConfig{});
    if (!app.init()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    install_renderer(app);
    Node* root = app.tree().set_scene_now(std::make_unique<Node>("bench"), "scenes/bench");
    build_scene(*root);
    // One frame before the timing starts, so work done only on first drawing is left out of the
    // result.
    app.run_frame();
    for (auto _ : state) {
        app.run_frame();
        glFinish();
    }
    const RenderStats& stats = Renderer::of(app.tree())->stats();
    state.counters["draw_calls"] = stats.draw_calls;
    state.counters["vertices"] = stats.vertices;
    state.counters["items"] = stats.items;
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
