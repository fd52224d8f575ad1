/*
 * Draws small scenes with the real renderer and compares single pixels of the frame read back.
 * Each test fills the scene with add(), calls frame() once and then samples points where one rule
 * decides the colour: blending, draw order, modulation, texture regions, polygon holes or the
 * camera. Sample points are screen pixels counted from the top left of a 1280 wide view, and
 * uncovered ones are black unless a test sets the clear colour.
 */
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/node2d.h"
#include "engine/render/polygon.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kBlack{0, 0, 0, 1};

class Rects : public Node2D {
  public:
    void draw(Canvas& c) override {
        c.draw_rect({100, 100, 200, 100}, kRed);
        // Overlaps the red rect in x 150..300, y 120..200 and lies on the background elsewhere, so
        // one frame tests blending over both.
        c.draw_rect({150, 120, 200, 100}, {0, 0, 1, 0.5f});
    }
};

/// A square of one colour centred on its position.
class Square : public Node2D {
  public:
    Square(Color c, double size) : color_(c), size_(size) {}
    void draw(Canvas& c) override { c.draw_rect({-size_ / 2, -size_ / 2, size_, size_}, color_); }

  private:
    Color color_;
    double size_;
};

std::unique_ptr<Square> square(Color c, double size, Vec2 pos) {
    auto s = std::make_unique<Square>(c, size);
    s->set_position(pos);
    return s;
}

TEST_F(RenderTest, DrawsRectsWithAlphaOverTheClearColour) {
    SceneCanvas::of(tree()).set_clear_color(kGreen);
    add(std::make_unique<Rects>());
    Image img = frame();
    ASSERT_EQ(img.width(), 1280);
    EXPECT_TRUE(near_color(img.pixel(10, 10), kGreen));
    EXPECT_TRUE(near_color(img.pixel(110, 110), kRed));
    // Half blue over red: 0.5 * (0, 0, 1) + 0.5 * (1, 0, 0) = (0.5, 0, 0.5). The alpha read back
    // stays 1.
    EXPECT_TRUE(near_color(img.pixel(200, 150), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(near_color(img.pixel(320, 210), {0, 0.5f, 0.5f, 1}));
}

TEST_F(RenderTest, ZIndexThenTreeOrderThenBehindParent) {
    // Tree order: red then blue, overlapping; blue wins. A child drawn behind its parent hides
    // under it; a higher z index comes to the front whatever the tree order.
    add(square(kRed, 100, {200, 200}));
    add(square(kBlue, 100, {250, 200}));
    auto* parent = add(square(kRed, 100, {600, 200}));
    // The position is relative to the parent: 600 + 30 puts the child at x 600..660, while the
    // parent covers 550..650.
    auto* behind = add(square(kGreen, 60, {30, 0}), parent);
    behind->set_draw_behind_parent(true);
    auto* low = add(square(kBlue, 100, {1000, 200}));
    low->set_z_index(2);
    add(square(kRed, 100, {1050, 200}));
    Image img = frame();
    EXPECT_TRUE(near_color(img.pixel(230, 200), kBlue));
    EXPECT_TRUE(near_color(img.pixel(640, 200), kRed));    // green is behind the red parent
    EXPECT_TRUE(near_color(img.pixel(655, 200), kGreen));  // where the parent does not cover it
    // Both squares cover x 1000..1050. Red comes later in the tree, but z index 2 puts blue on
    // top.
    EXPECT_TRUE(near_color(img.pixel(1030, 200), kBlue));
}

TEST_F(RenderTest, ModulateIsInheritedSelfModulateIsNot) {
    auto* parent = add(square(kRed, 100, {200, 200}));
    parent->set_self_modulate({0, 0, 0, 1});
    parent->set_modulate({1, 1, 1, 0.5f});
    add(square({1, 1, 1, 1}, 50, {200, 0}), parent);
    Image img = frame();
    EXPECT_TRUE(near_color(img.pixel(200, 200), kBlack));                 // self-modulated black
    // White at alpha 0.5 over black gives 0.5. An inherited self modulate would have made the
    // child black.
    EXPECT_TRUE(near_color(img.pixel(400, 200), {0.5f, 0.5f, 0.5f, 1}));  // child half visible
}

TEST_F(RenderTest, SpriteCentredFlippedAndCutOut) {
    Image pic(4, 2, kRed);
    pic.fill_rect(2, 0, 2, 2, kBlue);  // left red, right blue
    auto tex = Texture::from_image(pic);
    auto* plain = add(std::make_unique<Sprite>(tex));
    plain->set_position({100, 100});
    // 4 x 2 texels at scale 50 give 200 x 100 pixels. Centred on (100, 100), the sprite spans x
    // 0..200 and its colours meet at 100.
    plain->set_scale({50, 50});
    plain->set_filter(TextureFilter::Nearest);
    auto* flipped = add(std::make_unique<Sprite>(tex));
    flipped->set_position({400, 100});
    flipped->set_scale({50, 50});
    flipped->set_flip_h(true);
    flipped->set_filter(TextureFilter::Nearest);
    auto* region = add(std::make_unique<Sprite>(tex));
    // Without centring, the position is the top left corner, so the 2 x 2 region covers x
    // 700..800, y 50..150.
    region->set_centered(false);
    region->set_region({2, 0, 2, 2});
    region->set_position({700, 50});
    region->set_scale({50, 50});
    Image img = frame();
    EXPECT_TRUE(near_color(img.pixel(10, 100), kRed));  // 100 - 100 + 10
    EXPECT_TRUE(near_color(img.pixel(190, 100), kBlue));
    EXPECT_TRUE(near_color(img.pixel(310, 100), kBlue));
    EXPECT_TRUE(near_color(img.pixel(490, 100), kRed));
    EXPECT_TRUE(near_color(img.pixel(702, 52), kBlue));  // no red bleeding in at the cut edge
    EXPECT_TRUE(near_color(img.pixel(797, 147), kBlue));
    EXPECT_TRUE(near_color(img.pixel(805, 100), kBlack));
}

TEST_F(RenderTest, PolygonWithAHoleShowsTheBackgroundInside) {
    auto* poly = add(std::make_unique<Polygon>(
        std::vector<Vec2>{{100, 100}, {500, 100}, {500, 500}, {100, 500}}, kRed));
    poly->set_holes({{{200, 200}, {400, 200}, {400, 400}, {200, 400}}});
    // An upside-down U: a bar at y 100..200 with legs at x 600..700 and 800..900. Filling its
    // convex hull would also colour the gap between the legs.
    auto* concave = add(std::make_unique<Polygon>(std::vector<Vec2>{{600, 100},
                                                                    {900, 100},
                                                                    {900, 400},
                                                                    {800, 400},
                                                                    {800, 200},
                                                                    {700, 200},
                                                                    {700, 400},
                                                                    {600, 400}},
                                                  kBlue));
    (void)concave;
    Image img = frame();
    EXPECT_TRUE(near_color(img.pixel(150, 150), kRed));
    EXPECT_TRUE(near_color(img.pixel(300, 300), kBlack));
    EXPECT_TRUE(near_color(img.pixel(450, 450), kRed));
    EXPECT_TRUE(near_color(img.pixel(650, 350), kBlue));
    EXPECT_TRUE(near_color(img.pixel(750, 300), kBlack));  // the notch of the concave outline
    EXPECT_TRUE(near_color(img.pixel(850, 350), kBlue));
}

TEST_F(RenderTest, CameraZoomAndLimitsMoveTheWorldNotTheScreenLayers) {
    add(square(kRed, 20, {100, 600}));
    auto* layer = add(std::make_unique<CanvasLayer>(5));
    add(square(kBlue, 20, {20, 20}), layer);
    auto* target = add(std::make_unique<Node2D>());
    target->set_position({-500, 600});
    auto* cam = add(std::make_unique<Camera>(), target);
    cam->set_zoom(2.0);
    // At zoom 2 the view is 640 x 360 world units. Centred on the target at (-500, 600) it would
    // span x -820..-180 and y 420..780, so the left limit pushes it right and the bottom limit
    // pushes it up.
    Camera::Limits limits;
    limits.left = 0.0;
    limits.bottom = 720.0;
    cam->set_limits(limits);
    Image img = frame();
    // The view shows x 0..640 and y 360..720 of the world at twice the size.
    EXPECT_NEAR(cam->screen_center().x, 320, 1e-9);
    EXPECT_NEAR(cam->screen_center().y, 540, 1e-9);
    // World (100, 600) lands at ((100 - 0) * 2, (600 - 360) * 2) = (200, 480). The square becomes
    // 40 pixels wide, x 180..220, so 225 is just outside.
    EXPECT_TRUE(near_color(img.pixel(200, 480), kRed));
    EXPECT_TRUE(near_color(img.pixel(200 + 25, 480), kBlack));
    EXPECT_TRUE(near_color(img.pixel(20, 20), kBlue));
}

}  // namespace
}  // namespace engine::test
