// Rendered checks of the drawing kinds beyond the basics: lines, parallax, shaders, lights,
// off-screen targets and bad input.
#include <filesystem>
#include <limits>

#include "engine/io/paths.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/light.h"
#include "engine/render/line.h"
#include "engine/render/material.h"
#include "engine/render/parallax.h"
#include "engine/render/particles.h"
#include "engine/render/polygon.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "engine/render/text_item.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// The rectangle is in the node's own coordinates, so position, rotation and parent still act on
// it.
class Rect : public Node2D {
  public:
    Rect(Rect2 r, Color c) : r_(r), c_(c) {}
    void draw(Canvas& c) override { c.draw_rect(r_, c_); }

  private:
    Rect2 r_;
    Color c_;
};

// The height of the non-black run in a column of the picture.
int column_height(const Image& img, int x) {
    int n = 0;
    // Pixels are counted without looking for gaps, so the result is a height only if the column
    // crosses one unbroken shape. The threshold drops faint edge pixels but keeps pure blue, whose
    // sum is 1.
    for (int y = 0; y < img.height(); ++y)
        if (img.pixel(x, y).r + img.pixel(x, y).g + img.pixel(x, y).b > 0.3f) ++n;
    return n;
}

TEST_F(RenderTest, TexturedLineFollowsItsWidthProfileAndGradient) {
    Image stripes(8, 4, kWhite);
    stripes.fill_rect(0, 0, 8, 2, {0.5f, 0.5f, 0.5f, 1});  // top half grey: the left side
    auto* line = add(std::make_unique<Line>(std::vector<Vec2>{{100, 360}, {1100, 360}}, 80));
    line->set_texture(Texture::from_image(stripes));
    // The line is 1000 px long, so x 600 is position 0.5 with the full 80 px, and x 350 is
    // position 0.25, halfway between two stops.
    line->set_width_curve({{{0, 0}, {0.5, 1}, {1, 0}}});
    line->set_gradient({{{0, kRed}, {1, kBlue}}});
    Image img = frame();
    EXPECT_NEAR(column_height(img, 600), 80, 3);  // full width in the middle
    EXPECT_NEAR(column_height(img, 350), 40, 4);  // a quarter in: smoothstep(0.5) = half
    EXPECT_LE(column_height(img, 105), 3);        // tapered to nothing at the ends
    // Both samples are a tenth of the length from an end, where the gradient is still nearly pure
    // red or blue. The line is only about 8 px high there, so the middle row is read.
    Color left = img.pixel(200, 360), right = img.pixel(1000, 360);
    EXPECT_GT(left.r, 0.6f);
    EXPECT_LT(left.b, 0.2f);
    EXPECT_GT(right.b, 0.6f);
    EXPECT_LT(right.r, 0.2f);
    // The texture's top row is on the left of the direction of travel (up, going right).
    Color above = img.pixel(600, 340), below = img.pixel(600, 380);
    // At x 600 the line reaches from y 320 to 400, so both samples are well inside it, and the
    // same gradient colour applies to both. Only the texture's grey and white halves can make them
    // differ.
    EXPECT_LT(above.r + above.g + above.b, below.r + below.g + below.b);
}

// Half-transparent white over black gives 0.5. Where segments, joints or caps overlapped and
// blended twice it would give 0.75, so the samples sit on those places.
TEST_F(RenderTest, TranslucentStrokeWithRoundJointsBlendsOnce) {
    auto* l = add(std::make_unique<Line>(
        std::vector<Vec2>{{100, 100}, {300, 100}, {300, 300}, {120, 140}}, 30));
    l->set_joint(LineJoint::Round);
    l->set_cap(LineCap::Round);
    l->set_default_color({1, 1, 1, 0.5f});
    Image img = frame();
    // (310, 90) is 14.1 px from the corner and (90, 100) is 10 px before the start. Both lie
    // within the 15 px half width, so only the round joint and the round cap cover them.
    for (Vec2 p : {Vec2{200, 100}, Vec2{300, 100}, Vec2{310, 90}, Vec2{300, 300}, Vec2{120, 140},
                   Vec2{90, 100}})
        EXPECT_TRUE(near_color(img.pixel(static_cast<int>(p.x), static_cast<int>(p.y)),
                               {0.5f, 0.5f, 0.5f, 1}))
            << p.x << "," << p.y;
}

TEST_F(RenderTest, ParallaxScrollsByItsFactorAndRepeats) {
    auto* target = add(std::make_unique<Node2D>());
    // 640 is half the view's width, so the view's left edge is at world x 1000 and the blue square
    // at 1600 shows up at screen x 600.
    target->set_position({640 + 1000, 360});
    target->add_child(std::make_unique<Camera>());
    auto* far = add(std::make_unique<Parallax>(Vec2{0.1, 0}, 400));
    far->set_z_index(-10);
    add(std::make_unique<Rect>(Rect2{0, 100, 50, 50}, kRed), far);
    add(std::make_unique<Rect>(Rect2{1000 + 600, 300, 80, 80}, kBlue));  // the world, at 1:1
    Image img = frame();
    // The camera moved 1000 px: the layer moved 100 px, so its squares sit at -100 + 400 k.
    EXPECT_TRUE(near_color(img.pixel(310, 120), kRed));
    // With k = 1 and 2 the squares start at 300 and 700. Each is 50 px wide, so 360 is already in
    // the gap.
    EXPECT_TRUE(near_color(img.pixel(710, 120), kRed));
    EXPECT_TRUE(near_color(img.pixel(360, 120), kBlack));
    EXPECT_TRUE(near_color(img.pixel(610, 310), kBlue));
}

TEST_F(RenderTest, ShaderParameterChangesTheOutput) {
    auto shader = Shader::from_source(R"(
uniform float amount;
uniform vec4 farbe;
void fragment() {
    COLOR = mix(COLOR, farbe, amount);
})",
                                      "test_shader");
    auto material = std::make_shared<Material>(shader);
    material->set("farbe", Color{0, 0, 1, 1});
    // At 0 the mix returns the incoming COLOR, which shows that the rectangle's own colour reaches
    // the shader.
    material->set("amount", 0.0);
    auto* r = add(std::make_unique<Rect>(Rect2{100, 100, 100, 100}, kRed));
    r->set_material(material);
    EXPECT_TRUE(near_color(frame().pixel(150, 150), kRed));
    // The material is already in use and has been drawn once; the new value must show in the next
    // frame without setting the material again.
    material->set("amount", 1.0);
    EXPECT_TRUE(near_color(frame().pixel(150, 150), kBlue));
    material->set("amount", 0.5);
    EXPECT_TRUE(near_color(frame().pixel(150, 150), {0.5f, 0, 0.5f, 1}));
}

TEST_F(RenderTest, ShaderTextureAndBoolParameters) {
    auto shader = Shader::from_source(R"(
uniform sampler2D muster;
uniform bool an;
uniform vec3 farbe;
void fragment() {
    COLOR = an ? texture(muster, UV) : vec4(farbe, 1.0);
})",
                                      "params");
    auto material = std::make_shared<Material>(shader);
    material->set("muster", Texture::from_image(Image(2, 2, kBlue)));
    material->set("an", true);
    // A four-part colour goes into a vec3 uniform, so its alpha is not used; the shader supplies
    // 1.0 itself.
    material->set("farbe", Color{0, 1, 0, 1});
    auto* r = add(std::make_unique<Rect>(Rect2{100, 100, 100, 100}, kRed));
    r->set_material(material);
    EXPECT_TRUE(near_color(frame().pixel(150, 150), kBlue));
    // Only the switch changes. The green comes from a value set before the first frame, which must
    // have been kept although that frame did not show it.
    material->set("an", false);
    EXPECT_TRUE(near_color(frame().pixel(150, 150), {0, 1, 0, 1}));
}

TEST_F(RenderTest, ShaderInputsRegionUvAndWorldPosition) {
    auto shader = Shader::from_source(
        "void fragment() { COLOR = vec4(REGION_UV.x, WORLD_POSITION.y / 720.0, 0.0, 1.0); }",
        "inputs");
    Image pic(64, 64, kWhite);
    auto* s = add(std::make_unique<Sprite>(Texture::from_image(pic)));
    // The right half of the picture, 32 x 64 px, covers 320 x 640 on the screen after scaling.
    // REGION_UV has to run from 0 to 1 over this half; coordinates of the whole texture would
    // start at 0.5.
    s->set_region({32, 0, 32, 64});
    s->set_centered(false);
    s->set_scale({10, 10});
    s->set_position({0, 0});
    s->set_material(std::make_shared<Material>(shader));
    Image img = frame();
    // 8 / 320 = 0.025 near the left edge. The tolerance covers pixel centres and 8-bit colour
    // steps.
    EXPECT_NEAR(img.pixel(8, 360).r, 8.0 / 320, 0.02);
    EXPECT_NEAR(img.pixel(310, 360).r, 310.0 / 320, 0.02);
    // The sprite stands at y 0, and 540 / 720 = 0.75.
    EXPECT_NEAR(img.pixel(100, 540).g, 0.75, 0.02);
}

// Two ways to have no working shader, a syntax error and a file that does not exist, must both
// leave the item drawn in its own colour.
TEST_F(RenderTest, BrokenShaderDrawsPlainly) {
    auto material = std::make_shared<Material>(
        Shader::from_source("void fragment() { COLOR = ; }", "kaputt.glsl"));
    auto* r = add(std::make_unique<Rect>(Rect2{100, 100, 100, 100}, kRed));
    r->set_material(material);
    EXPECT_TRUE(near_color(frame().pixel(150, 150), kRed));
    // Asked only after a frame has drawn with the shader.
    EXPECT_FALSE(material->shader()->is_usable());
    auto missing = std::make_shared<Material>(Shader::load("scripts/gibt_es_nicht"));
    r->set_material(missing);
    EXPECT_TRUE(near_color(frame().pixel(150, 150), kRed));
}

TEST_F(RenderTest, TintDarkensTheWorldLightsBrightenItScreenLayersStay) {
    add(std::make_unique<Rect>(Rect2{0, 0, 1280, 720}, Color{0.8f, 0.8f, 0.8f, 1}));
    auto* layer = add(std::make_unique<CanvasLayer>(10));
    add(std::make_unique<Rect>(Rect2{0, 0, 100, 100}, Color{0.8f, 0.8f, 0.8f, 1}), layer);
    add(std::make_unique<SceneTint>(Color{0.5f, 0.5f, 0.5f, 1}));
    Image img = frame();
    EXPECT_TRUE(near_color(img.pixel(50, 50), {0.8f, 0.8f, 0.8f, 1}));
    // The tint multiplies the world: 0.8 x 0.5 = 0.4. The square on the screen layer keeps its
    // 0.8.
    EXPECT_TRUE(near_color(img.pixel(640, 360), {0.4f, 0.4f, 0.4f, 1}));

    auto* light = add(std::make_unique<PointLight>(Texture::from_image(Image(64, 64, kWhite))));
    light->set_position({640, 360});
    light->set_color({1, 0.5f, 0, 1});
    // The light is added to the tint before the product with the surface colour. Added straight to
    // the tinted picture, it would give a red of 0.4 + 0.5 = 0.9 instead of 0.8.
    light->set_energy(0.5);
    light->set_texture_scale(2);
    img = frame();
    EXPECT_TRUE(near_color(img.pixel(640, 360),
                           {0.8f, 0.6f, 0.4f, 1}));  // 0.8 x (0.5 + 0.5, 0.5 + 0.25, 0.5)
    // The 64 px texture at scale 2 reaches 64 px from the centre, so a point 80 px away sees the
    // tint alone.
    EXPECT_TRUE(near_color(img.pixel(640 + 80, 360), {0.4f, 0.4f, 0.4f, 1}));
    EXPECT_TRUE(near_color(img.pixel(50, 50), {0.8f, 0.8f, 0.8f, 1}));
}

TEST_F(RenderTest, RenderTargetReadsBackUprightWithSmoothEdges) {
    auto target = RenderTarget::create(tree(), 200, 100);
    ASSERT_TRUE(target);
    // The sheet is a plain local node that is never put into the tree; the target draws it and its
    // children directly. It must outlive that call.
    Node2D sheet;
    auto* marker = sheet.add_child(std::make_unique<Rect>(Rect2{0, 0, 20, 10}, kRed));
    (void)marker;
    auto* tilted = sheet.add_child(std::make_unique<Rect>(Rect2{-30, -30, 60, 60}, kBlue));
    tilted->set_position({120, 50});
    tilted->set_rotation(0.3);
    target->draw(sheet, kWhite);
    Image img = target->read();
    EXPECT_TRUE(near_color(img.pixel(2, 2), kRed));  // top left stays top left
    // A picture read back upside down would have the red marker here, since it covers only the top
    // 10 rows.
    EXPECT_TRUE(near_color(img.pixel(2, 97), kWhite));
    // A rotated edge has mixed pixels from the multisampling.
    int mixed = 0;
    // Row 25 crosses two slanted edges of the tilted square, near x 96 and x 142.
    for (int x = 80; x < 160; ++x) {
        Color c = img.pixel(x, 25);
        // Red is 1 on the white ground and 0 in the blue square, so a value in between marks a
        // pixel covered only in part. Without smoothing there would be none.
        if (c.r > 0.1f && c.r < 0.9f) ++mixed;
    }
    EXPECT_GE(mixed, 2);
    auto jpg = img.encode_jpg(86);
    EXPECT_GT(jpg.size(), 100u);
}

TEST_F(RenderTest, ScreenshotAfterTheNextDrawnFrame) {
    add(std::make_unique<Rect>(Rect2{0, 0, 640, 720}, kRed));
    // The file must not exist beforehand, or the first check below fails: it proves that the
    // request alone writes nothing.
    auto file = Paths::user_data() / "bild.png";
    renderer().screenshot_after_next_draw(file.string());
    EXPECT_FALSE(std::filesystem::exists(file));
    frame();
    auto shot = Image::load_file(file.string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1280);
    // Red only on the left half also shows that the picture is neither mirrored nor cut.
    EXPECT_TRUE(near_color(shot->pixel(10, 10), kRed));
    EXPECT_TRUE(near_color(shot->pixel(1000, 10), kBlack));
}

TEST_F(RenderTest, MissingPictureShowsThePlaceholder) {
    auto* s = add(std::make_unique<Sprite>(Texture::load("assets/fehlt.png")));
    s->set_centered(false);
    // Nearest filtering, with the sprite's corner at the origin, maps texels straight to pixels,
    // so the placeholder's magenta and white fields do not mix at the sampled points.
    s->set_filter(TextureFilter::Nearest);
    Image img = frame();
    EXPECT_TRUE(near_color(img.pixel(2, 2), {1, 0, 1, 1}));
    EXPECT_TRUE(near_color(img.pixel(10, 2), kWhite));
}

TEST_F(RenderTest, TextDrawsShadowOutlineAndFillInThatOrder) {
    TextSettings settings;
    settings.size = 120;
    auto* text = add(std::make_unique<TextItem>(Font::load("fonts/Fredoka.ttf"), "I", settings));
    text->set_position({100, 100});
    text->set_style({.color = kRed,
                     .outline_width = 8,
                     .outline_color = kBlue,
                     .shadow_color = kWhite,
                     .shadow_offset = {40, 0}});
    Image img = frame();
    Vec2 size = text->size();
    ASSERT_GT(size.x, 10);
    // Along the letter's middle row: outline (blue) at the left edge, then the red fill; the
    // shadow shows right of the letter.
    int y = static_cast<int>(100 + size.y * 0.55);
    // -1 means not found. The asserts after the scan stop the test before differences are taken
    // from such values.
    int first_blue = -1, first_red = -1, last_white = -1;
    // The scan starts 10 px left of the text, enough for the 8 px outline, and ends 60 px past it
    // to take in the shadow shifted by 40.
    for (int x = 90; x < 100 + size.x + 60; ++x) {
        Color c = img.pixel(x, y);
        if (first_blue < 0 && c.b > 0.8f && c.r < 0.2f) first_blue = x;
        if (first_red < 0 && c.r > 0.8f && c.g < 0.2f) first_red = x;
        if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) last_white = x;
    }
    ASSERT_GE(first_blue, 0);
    ASSERT_GE(first_red, 0);
    // The outline is 8 px wide to the left of the fill; the tolerance allows for blended edge
    // pixels that match neither colour test.
    EXPECT_NEAR(first_red - first_blue, 8, 2);
    EXPECT_GT(last_white, first_red + 30);
}

TEST_F(RenderTest, ParticlesInWorldCoordinatesStayWhereTheyWereBorn) {
    // Both kinds run in one scene. The first emitter stays in the tree during the second round, so
    // each kind gets its own row, y 100 or 300.
    for (bool local : {true, false}) {
        ParticleSettings s;
        s.amount = 4;
        s.lifetime = 10;
        // All particles are born at once, before the node moves. One born after the move would
        // colour the spot at x 600, which must stay black for world coordinates.
        s.explosiveness = 1;
        s.gravity = {};
        s.local_coords = local;
        s.color = kRed;
        auto* p = add(std::make_unique<Particles>(s));
        p->set_position({100, local ? 100.0 : 300.0});
        frame();
        p->set_position({600, local ? 100.0 : 300.0});
        Image img = frame();
        int y = local ? 100 : 300;
        // Local particles travel with the node to x 600; the others stay at x 100. The next check
        // makes sure that the opposite spot is empty.
        EXPECT_TRUE(near_color(img.pixel(local ? 600 : 100, y), kRed)) << "local " << local;
        EXPECT_TRUE(near_color(img.pixel(local ? 100 : 600, y), kBlack)) << "local " << local;
    }
}

// The box covers y 100 to 200, and its shadow, shifted by 40, y 140 to 240. The strip below y 200
// therefore shows the shadow alone.
class Box : public Node2D {
  public:
    void draw(Canvas& c) override {
        c.draw_box({100, 100, 200, 100}, {.fill = kWhite,
                                          .radius = 30,
                                          .border_width = 6,
                                          .border_color = kBlue,
                                          .shadow_size = 10,
                                          .shadow_offset = {0, 40},
                                          .shadow_color = kRed});
    }
};

TEST_F(RenderTest, RoundedBoxWithBorderAndShadow) {
    add(std::make_unique<Box>());
    Image img = frame();
    // The corner check at (103, 103) works because the 30 px rounding is centred on (130, 130),
    // about 38 px away, and the shadow starts too far down to show there.
    EXPECT_TRUE(near_color(img.pixel(200, 150), kWhite));
    EXPECT_TRUE(near_color(img.pixel(200, 102), kBlue));   // the border lies inside the edge
    EXPECT_TRUE(near_color(img.pixel(103, 103), kBlack));  // cut off by the round corner
    EXPECT_TRUE(near_color(img.pixel(200, 228), kRed));    // the shadow below
    EXPECT_TRUE(near_color(img.pixel(200, 250), kBlack));
    // The shadow's nominal edge is at y 240, where the blur is partway between red and black; 228
    // is still solid and 250 is already clear.
    Color soft = img.pixel(200, 240);  // inside the shadow's soft edge
    EXPECT_GT(soft.r, 0.1f);
    EXPECT_LT(soft.r, 0.9f);
}

// Each command but the last has nothing sensible to draw: too few points, points that coincide,
// values that are not numbers, a negative radius, an empty or null texture.
class BadInput : public Node2D {
  public:
    void draw(Canvas& c) override {
        double nan = std::numeric_limits<double>::quiet_NaN();
        std::vector<Vec2> two{{0, 0}, {10, 10}}, same{{5, 5}, {5, 5}, {5, 5}},
            with_nan{{0, 0}, {nan, 1}, {3, 3}};
        c.draw_polygon(two, kRed);
        c.draw_polygon(same, kRed);
        c.draw_polygon(with_nan, kRed);
        c.draw_polyline(std::vector<Vec2>{{1, 1}}, kRed, 3);
        c.draw_polyline(same, kRed, 3, true);
        c.draw_polyline(with_nan, kRed, 3);
        c.draw_circle({nan, 0}, 5, kRed);
        c.draw_circle({10, 10}, -5, kRed);
        c.draw_rect({0, 0, nan, 4}, kRed);
        c.draw_texture(Texture::from_image(Image()), {0, 0});
        c.draw_texture_rect(nullptr, {0, 0, 10, 10});
        // It comes last on purpose: it appears only if the commands before it left the rest of the
        // list intact.
        c.draw_rect({400, 400, 10, 10}, kRed);  // the one good command
    }
};

TEST_F(RenderTest, DegenerateInputDrawsNothingAndDoesNotCrash) {
    add(std::make_unique<BadInput>());
    add(std::make_unique<Polygon>(std::vector<Vec2>{{1, 1}, {2, 2}}, kRed));
    add(std::make_unique<Line>(std::vector<Vec2>{{1, 1}}, 5));
    // Two equal points give a segment of length zero, which has no direction to build a width
    // from.
    add(std::make_unique<Line>(std::vector<Vec2>{{1, 1}, {1, 1}}, 5));
    add(std::make_unique<Sprite>(Texture::from_image(Image(0, 0))));
    Image img = frame();
    EXPECT_TRUE(near_color(img.pixel(405, 405), kRed));
    // (5, 5) is where the coinciding points lie and where the two-point polygon would pass, so a
    // stray mark from them would show here.
    EXPECT_TRUE(near_color(img.pixel(5, 5), kBlack));
}

}  // namespace
}  // namespace engine::test
