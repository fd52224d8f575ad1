/*
 * Draws one picture, red on the left and blue on the right, in three stretch modes beside a
 * half-transparent veil, and reads pixels whose colour tells which part landed there.
 */
#include "../render/render_fixture.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/rects.h"

namespace engine::test {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

TEST_F(RenderTest, PictureRectsFitCoverAndTile) {
    Image pic(20, 10, kRed);
    pic.fill_rect(10, 0, 10, 10, kBlue);
    TextureRef tex = Texture::from_image(pic);
    auto* layer = add(std::make_unique<CanvasLayer>(1));
    auto rect = [&](StretchMode mode, Rect2 r) {
        auto* t = add(std::make_unique<TextureRect>(tex), layer);
        t->set_expand(true);
        t->set_stretch_mode(mode);
        t->set_rect(r);
        return t;
    };
    rect(StretchMode::KeepAspectCentered, {0, 0, 200, 200});   // 200 x 100 in the middle
    // Covering 100 x 200 scales the 20 x 10 picture by 20 to 400 x 200.
    rect(StretchMode::KeepAspectCovered, {300, 0, 100, 200});  // the middle of the picture
    rect(StretchMode::Tile, {500, 0, 60, 10});
    auto* veil = add(std::make_unique<ColorRect>(Color{0, 1, 0, 0.5f}), layer);
    veil->set_rect({700, 0, 100, 100});
    Image img = frame();
    // The fitted picture covers only y 50 to 150, so the background shows here.
    EXPECT_TRUE(near_color(img.pixel(100, 20), kBlack));
    EXPECT_TRUE(near_color(img.pixel(20, 100), kRed));
    EXPECT_TRUE(near_color(img.pixel(180, 100), kBlue));
    EXPECT_TRUE(near_color(img.pixel(310, 190), kRed));  // covered from top to bottom,
    EXPECT_TRUE(near_color(img.pixel(390, 10), kBlue));  // cut at the sides
    EXPECT_TRUE(near_color(img.pixel(505, 5), kRed));    // the picture repeats every 20 pixels
    // 35 px in is 15 px into the second tile, its blue half.
    EXPECT_TRUE(near_color(img.pixel(535, 5), kBlue));
    EXPECT_TRUE(near_color(img.pixel(545, 5), kRed));
    // Half green over black gives half green.
    EXPECT_TRUE(near_color(img.pixel(750, 50), {0, 0.5f, 0, 1}));
}

}  // namespace
}  // namespace engine::test
