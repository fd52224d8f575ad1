// One scene with every kind of drawing, written to the test output folder to be looked at.
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/light.h"
#include "engine/render/line.h"
#include "engine/render/material.h"
#include "engine/render/nine_patch.h"
#include "engine/render/parallax.h"
#include "engine/render/particles.h"
#include "engine/render/polygon.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "engine/render/text_item.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

constexpr Color kWhiteText{1, 1, 1, 1};

// A white 64 x 64 spot whose alpha falls in a straight line from the middle to zero 32 px out.
// 31.5 is the midpoint of the pixel indices 0 to 63, which keeps the spot symmetric.
TextureRef soft_spot() {
    Image img(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The clamp matters in the corners: at (0, 0) the distance is 44.5 / 32 = 1.39, which
            // would give a negative alpha.
            double d = std::hypot(x - 31.5, y - 31.5) / 32.0;
            img.set_pixel(x, y, {1, 1, 1, static_cast<float>(std::clamp(1.0 - d, 0.0, 1.0))});
        }
    return Texture::from_image(img);
}

TextureRef vertical_gradient(Color top, Color bottom) {
    Image img(4, 64);
    // Dividing by 63, not 64, lets the last row reach the bottom colour exactly.
    for (int y = 0; y < 64; ++y) img.fill_rect(0, y, 4, 1, top.lerp(bottom, y / 63.0f));
    return Texture::from_image(img);
}

TextureRef grass_tile() {
    Image img(32, 32, Color::rgb(0x7fb04a));
    // Speckles without a random generator, so the picture is the same on each run. Row 0 has them
    // at x = 0, 11, 22 and row 1 at 6, 17, 28, since one row down shifts the pattern by 6.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x * 7 + y * 13) % 11 == 0) img.set_pixel(x, y, Color::rgb(0x5d8f34));
    return Texture::from_image(img, true);
}

TextureRef smiley() {
    Image img(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            double d = std::hypot(x - 31.5, y - 31.5);
            // Later writes win: the rim goes over the disc, and the eyes and mouth go over both.
            if (d < 30) img.set_pixel(x, y, Color::rgb(0xffd23f));
            if (d < 30 && d > 27) img.set_pixel(x, y, Color::rgb(0x6b3e1f));
            if (std::hypot(x - 22, y - 24) < 4 || std::hypot(x - 42, y - 24) < 4)
                img.set_pixel(x, y, Color::rgb(0x3a2412));
            if (y > 38 && y < 44 && x > 18 && x < 46 && std::abs(d - 18) < 3)
                img.set_pixel(x, y, Color::rgb(0x3a2412));
        }
    img.fill_rect(56, 0, 8, 16, Color::rgb(0xd33c3c));  // a mark that shows the flip
    return Texture::from_image(img);
}

// The accents fill 12 x 12 px in two opposite corners, the same size as the margins the panel is
// given later, so they lie wholly in the nine-patch's corner pieces. They are painted last because
// the border strips cross the same pixels.
TextureRef frame_picture() {
    Image img(48, 48, Color::rgb(0xf6ead0));
    img.fill_rect(0, 0, 48, 6, Color::rgb(0x8a5a2b));
    img.fill_rect(0, 42, 48, 6, Color::rgb(0x8a5a2b));
    img.fill_rect(0, 0, 6, 48, Color::rgb(0x8a5a2b));
    img.fill_rect(42, 0, 6, 48, Color::rgb(0x8a5a2b));
    img.fill_rect(0, 0, 12, 12, Color::rgb(0xc98a3a));
    img.fill_rect(36, 36, 12, 12, Color::rgb(0xc98a3a));
    return Texture::from_image(img);
}

class Drawing : public Node2D {
  public:
    void draw(Canvas& c) override {
        c.draw_circle({0, 0}, 40, Color::rgb(0xff7f50));
        c.draw_arc({0, 0}, 52, 0, 1.5 * std::numbers::pi, Color::rgb(0x2f4f7f), 5);
        std::vector<Vec2> zig;
        for (int i = 0; i < 9; ++i) zig.push_back({70.0 + i * 18, (i % 2) ? -20.0 : 20.0});
        c.draw_polyline(zig, {0.2f, 0.2f, 0.6f, 0.7f}, 6, true);
        c.draw_rect({-60, 70, 120, 40}, Color::rgb(0x9370db));
        c.draw_rect_outline({-66, 64, 132, 52}, Color::rgb(0x3a2412), 3);
        std::vector<Vec2> star;
        // Ten points 36 degrees apart, starting at the top, with radii alternating between 40 and
        // 18, make a five-pointed star. The first one lands at (130, 50).
        for (int i = 0; i < 10; ++i) {
            double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            double r = i % 2 ? 18 : 40;
            star.push_back(Vec2{130, 90} + Vec2::from_angle(a) * r);
        }
        c.draw_polygon(star, Color::rgb(0xffe14d));
        c.draw_box({-60, 130, 160, 50}, {.fill = Color::rgb(0xf6ead0),
                                         .radius = 18,
                                         .border_width = 4,
                                         .border_color = Color::rgb(0x8a5a2b),
                                         .shadow_size = 10,
                                         .shadow_offset = {0, 5},
                                         .shadow_color = {0.2f, 0.1f, 0, 0.28f}});
        // This comes last so that only the texture below is moved and tilted; the shapes above
        // keep the node's plain coordinates.
        c.set_transform(Transform2D::from_parts({230, 60}, 0.3, {1, 1}));
        // The square face goes into an 80 x 60 box, so the aspect mode has a real difference in
        // proportions to deal with.
        c.draw_texture_rect(tex, {-40, -30, 80, 60}, AspectMode::Fit, {1, 1, 1, 1});
    }
    TextureRef tex;
};

// Most of the scene is meant for the eye. What can fail here is the saving of the picture, the
// number of draw calls and one pixel of the panel.
TEST_F(RenderTest, DemoSceneWithEveryKindOfDrawing) {
    SceneCanvas::of(tree()).set_clear_color(Color::rgb(0x9fd3f5));
    auto* sky = add(std::make_unique<CanvasLayer>(-10));
    auto* sky_sprite =
        add(std::make_unique<Sprite>(vertical_gradient(Color::rgb(0x9fd3f5), Color::rgb(0xfde9c9))),
            sky);
    // With its origin at the top left, the 4 x 64 gradient scaled by 320 and 11.25 covers the 1280
    // x 720 view exactly.
    sky_sprite->set_centered(false);
    sky_sprite->set_scale({1280 / 4.0, 720 / 64.0});

    // Far hills that repeat and scroll slowly; the camera looks 600 px to the right.
    auto* hills = add(std::make_unique<Parallax>(Vec2{0.2, 0}, 600));
    hills->set_z_index(-10);
    std::vector<Vec2> hill;
    // One full sine wave over the 600 px repeat width: it starts and ends at y 420, so
    // neighbouring copies join without a step.
    for (int i = 0; i <= 24; ++i)
        hill.push_back({i * 25.0, 420 - 60 * std::sin(i * 25.0 / 600 * 2 * std::numbers::pi)});
    // These two points close the outline at y 800, below the bottom of the view, so the hills have
    // no visible lower edge.
    hill.push_back({600, 800});
    hill.push_back({0, 800});
    add(std::make_unique<Polygon>(hill, Color::rgb(0xb4d6c4)), hills);

    auto* target = add(std::make_unique<Node2D>());
    // With the view 1280 px wide and centred here, world x 600 to 1880 is visible; screen x is
    // world x minus 600.
    target->set_position({1240, 360});
    auto* cam = add(std::make_unique<Camera>(), target);
    cam->set_zoom(1.0);

    // Ground: a textured polygon repeating from the origin, with a hole (a pond).
    auto* ground = add(std::make_unique<Polygon>(
        std::vector<Vec2>{{0, 560}, {700, 540}, {1400, 580}, {2000, 560}, {2000, 800}, {0, 800}}));
    ground->set_texture(grass_tile());
    ground->set_texture_scale({0.8, 0.8});
    // The ground's surface lies near y 570 above the pond, so a hole starting at y 620 stays
    // wholly inside the outline.
    ground->set_holes({{{1100, 620}, {1300, 620}, {1320, 680}, {1080, 680}}});
    auto* band = add(std::make_unique<Line>(
        std::vector<Vec2>{{620, 545}, {900, 470}, {1150, 520}, {1500, 500}}, 40));
    band->set_texture(grass_tile());
    band->set_joint(LineJoint::Round);
    band->set_cap(LineCap::Round);
    // The band swells from nothing to its full 40 px over the first 12 percent of its length and
    // tapers the same way at the end.
    band->set_width_curve({{{0, 0}, {0.12, 1}, {0.88, 1}, {1, 0}}});
    band->set_gradient(
        {{{0, Color::rgb(0xffffff)}, {0.7, Color::rgb(0xffffff)}, {1, Color{1, 1, 1, 0}}}});

    // Per-vertex colours, a shader that waves the colours, sprites with flips and z order.
    auto* rainbow = add(std::make_unique<Polygon>(
        std::vector<Vec2>{{700, 120}, {860, 120}, {860, 220}, {700, 220}}));
    // One colour for each outline point, in the same order: the first belongs to the top left
    // corner.
    rainbow->set_vertex_colors(
        {Color::rgb(0xff4040), Color::rgb(0x40ff40), Color::rgb(0x4040ff), Color::rgb(0xffff40)});
    // The factor 0.75 + 0.25 * sin stays between 0.5 and 1, so the waves only darken. 30 radians
    // across the shape make nearly five of them.
    auto wave = std::make_shared<Material>(
        Shader::from_source("uniform float phase;\nvoid fragment() { COLOR.rgb *= 0.75 + 0.25 * "
                            "sin(REGION_UV.x * 30.0 + phase); }",
                            "wave"));
    wave->set("phase", 1.0);
    auto* shaded = add(std::make_unique<Polygon>(
        std::vector<Vec2>{{900, 120}, {1060, 120}, {1060, 220}, {900, 220}}, Color::rgb(0xe59a4b)));
    // The waves are laid along REGION_UV.x, so the corners get coordinates from 0 to 1. The single
    // white texel set next leaves the polygon's own colour unchanged.
    shaded->set_uvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    shaded->set_texture(Texture::from_image(Image(1, 1, {1, 1, 1, 1})));
    shaded->set_material(wave);
    auto face = smiley();
    // The faces stand 50 px apart but are 64 px wide, so they overlap. The falling z index puts
    // earlier ones on top, against the order in which they are added.
    for (int i = 0; i < 4; ++i) {
        auto* s = add(std::make_unique<Sprite>(face));
        s->set_position({1120.0 + i * 50, 500 - i * 8.0});
        s->set_flip_h(i % 2 == 1);
        s->set_rotation(i * 0.2);
        s->set_z_index(4 - i);
    }
    auto* leaning = add(std::make_unique<Sprite>(face));
    leaning->set_position({1420, 480});
    leaning->set_skew(0.4);
    leaning->set_scale({1.2, 1.6});
    auto* drawing = add(std::make_unique<Drawing>());
    // The texture has to be set before the first frame runs, since draw() uses it.
    drawing->tex = face;
    drawing->set_position({700, 330});

    ParticleSettings sparkle;
    sparkle.amount = 60;
    sparkle.lifetime = 1.5;
    sparkle.shape = EmissionShape::Rect;
    sparkle.rect_extents = {40, 5};
    sparkle.direction = {0, -1};
    sparkle.spread = 25;
    // Gravity pulls against the upward start: over 1.5 s it takes away 40 x 1.5 = 60, so the
    // slowest particles just about come to rest as they die.
    sparkle.gravity = {0, 40};
    sparkle.speed_min = 60;
    sparkle.speed_max = 120;
    sparkle.scale_min = 0.15;
    sparkle.scale_max = 0.3;
    sparkle.texture = soft_spot();
    sparkle.color = Color::rgb(0xfff2a8);
    // The alpha rises over the first 0.2 x 1.5 = 0.3 s and then falls to zero, so no particle pops
    // in or out.
    sparkle.color_ramp = {{{0, {1, 1, 1, 0}}, {0.2, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}}};
    auto* fountain = add(std::make_unique<Particles>(sparkle));
    fountain->set_position({1600, 540});

    // Evening: the world darkened, a warm light on the right; the panel on top stays bright.
    add(std::make_unique<SceneTint>(Color{0.8f, 0.8f, 0.95f, 1}));
    auto* lamp = add(std::make_unique<PointLight>(soft_spot()));
    lamp->set_position({1600, 500});
    // The 64 px spot becomes 384 px wide and so reaches 192 px from the lamp.
    lamp->set_texture_scale(6);
    lamp->set_color({1, 0.8f, 0.4f, 1});
    lamp->set_energy(0.6);
    auto* hud = add(std::make_unique<CanvasLayer>(10));
    auto* panel =
        add(std::make_unique<NinePatch>(frame_picture(), NinePatchMargins{12, 12, 12, 12}), hud);
    // The pixel read at the end, (150, 42), lies 2 px below this top edge and right of the 12 px
    // corner, so it hits the 6 px border strip. A tint on this layer would darken it.
    panel->set_position({40, 40});
    panel->set_size({300, 120});
    TextSettings title;
    title.size = 30;
    // Same size as the panel and later the same position, so the centred caption sits in the
    // panel's middle.
    title.width = 300;
    title.height = 120;
    title.wrap = true;
    title.align = HAlign::Center;
    title.valign = VAlign::Center;
    auto* caption = add(std::make_unique<TextItem>(Font::load("fonts/Fredoka.ttf").with_weight(600),
                                                   "Hallo Wimsel! Über Stock und Stein", title),
                        hud);
    caption->set_position({40, 40});
    caption->set_style(
        {.color = Color::rgb(0x3a2412), .outline_width = 3, .outline_color = Color::rgb(0xfffaf0)});
    TextSettings sign;
    sign.size = 26;
    auto* world_text =
        add(std::make_unique<TextItem>(Font::load("fonts/Andika-Bold.ttf"), "Weiter →", sign));
    world_text->set_position({1450, 380});
    world_text->set_style({.color = kWhiteText,
                           .outline_width = 6,
                           .outline_color = Color::rgb(0x3a2412),
                           .shadow_color = {0, 0, 0, 0.35f},
                           .shadow_offset = {0, 5}});

    // The frames before the capture give the fountain time to fill with particles of different
    // ages.
    for (int i = 0; i < 60; ++i) app_->run_frame();
    Image img = frame();
    auto dir = std::filesystem::path(WIMSEL_TEST_OUTPUT);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(img.save_png((dir / "render_demo.png").string(), false));
    // Items have to share draw calls to stay below this: the Drawing node alone issues eight
    // commands.
    EXPECT_LT(renderer().stats().draw_calls, 20);
    // The panel is untinted; the sky layer too; the world under the tint is darker.
    EXPECT_TRUE(near_color(img.pixel(150, 42), Color::rgb(0x8a5a2b)));
}

}  // namespace
}  // namespace engine::test
