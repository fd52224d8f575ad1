/*
 * Sends pictures through encoding, files and textures and checks what comes back, mostly with one
 * small two-coloured pattern as input. The Image tests compare pixels or look for an empty result
 * on failure. The Texture tests that need a file write it below the resource folder, since
 * Texture::load takes paths relative to it, and remove the folder again at the end. Unlike a
 * failed Image call, a failed Texture::load still hands back something drawable.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/paths.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

Image test_pattern() {
    Image img(32, 16, {0, 0, 0, 0});
    img.fill_rect(0, 0, 16, 16, {1, 0, 0, 1});
    img.fill_rect(16, 0, 16, 16, {0, 0, 1, 1});
    img.fill_rect(4, 4, 4, 4, {1, 1, 1, 0.5f});
    return img;
}

TEST(Image, PngRoundTripIsExact) {
    Image img = test_pattern();
    auto bytes = img.encode_png();
    auto back = Image::decode(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), 32);
    ASSERT_EQ(back->height(), 16);
    // The size checks above must hold first, since std::equal reads byte_size() bytes from both
    // buffers.
    EXPECT_TRUE(std::equal(img.data(), img.data() + img.byte_size(), back->data()));
}

TEST(Image, JpegRoundTripIsCloseAndBaseline) {
    Image img = test_pattern();
    auto bytes = img.encode_jpg(86);
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    bool sof0 = false;
    // FF C0 is the marker of a baseline frame header. Comparing i + 1 with size() keeps the second
    // read inside the buffer.
    for (size_t i = 0; i + 1 < bytes.size(); ++i) sof0 |= bytes[i] == 0xFF && bytes[i + 1] == 0xC0;
    EXPECT_TRUE(sof0);
    auto back = Image::decode(bytes);
    ASSERT_TRUE(back);
    // Both samples lie well inside one colour: (12, 12) is clear of the white patch at 4..7, and
    // (24, 8) is in the blue half.
    Color red = back->pixel(12, 12), blue = back->pixel(24, 8);
    EXPECT_NEAR(red.r, 1, 0.08);
    EXPECT_NEAR(red.b, 0, 0.08);
    EXPECT_NEAR(blue.b, 1, 0.08);
    EXPECT_EQ(blue.a, 1.0f);
}

TEST(Image, FilesAndFailures) {
    auto dir = Paths::user_data();
    Image img = test_pattern();
    ASSERT_TRUE(img.save_png((dir / "a.png").string()));
    ASSERT_TRUE(img.save_jpg((dir / "a.jpg").string(), 50));
    EXPECT_EQ(Image::load_file((dir / "a.png").string())->width(), 32);
    EXPECT_EQ(Image::load_file((dir / "a.jpg").string())->height(), 16);
    EXPECT_FALSE(img.save_png((dir / "no-such-folder" / "a.png").string()));
    EXPECT_FALSE(Image().save_png((dir / "empty.png").string()));
    EXPECT_FALSE(Image::load_file((dir / "missing.png").string()));
    std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(Image::decode(junk));
}

TEST(Image, UsedRectIsTheBoxOfNonTransparentPixels) {
    Image img(10, 8, {0, 0, 0, 0});
    EXPECT_EQ(img.used_rect(), Rect2());
    img.set_pixel(2, 3, {1, 1, 1, 1});
    img.set_pixel(6, 5, {1, 1, 1, 0.1f});
    // Both ends count: x 2..6 gives a width of 5, y 3..5 a height of 3. With a threshold of 100,
    // alpha 0.1, about 26 of 255, drops out and only (2, 3) remains.
    EXPECT_EQ(img.used_rect(), Rect2(2, 3, 5, 3));
    EXPECT_EQ(img.used_rect(100), Rect2(2, 3, 1, 1));
}

TEST(Texture, MissingPictureGivesThePlaceholderAndExistsSaysSo) {
    EXPECT_FALSE(Texture::exists("assets/gibt-es-nicht.png"));
    auto tex = Texture::load("assets/gibt-es-nicht.png");
    ASSERT_TRUE(tex);
    EXPECT_TRUE(tex->is_placeholder());
    EXPECT_EQ(tex->width(), 64);
    Color a = tex->image().pixel(0, 0), b = tex->image().pixel(8, 0);
    EXPECT_NE(a, b);  // a visible checker
}

TEST(Texture, LoadedWithoutDrawingKnowsItsSizeAndIsCached) {
    auto dir = Paths::resources() / "assets" / "test";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(test_pattern().save_png((dir / "muster.png").string()));
    auto tex = Texture::load("assets/test/muster.png");
    EXPECT_FALSE(tex->is_placeholder());
    EXPECT_EQ(tex->size(), Vec2(32, 16));
    EXPECT_EQ(Texture::load("assets/test/muster.png"), tex);
    EXPECT_EQ(tex->used_rect(), Rect2(0, 0, 32, 16));
    auto part = tex->cut_out({16, 0, 16, 16});
    EXPECT_EQ(part->image().pixel(0, 0), Color(0, 0, 1, 1));
    std::filesystem::remove_all(dir);
}

TEST(Texture, APictureWhoseBodyIsDamagedShowsMagentaAtItsHeadersSize) {
    auto dir = Paths::resources() / "assets" / "test";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(test_pattern().save_png((dir / "heil.png").string()));
    auto bytes = std::filesystem::file_size(dir / "heil.png");
    // copy_file throws when its target exists, so a leftover from an earlier run would stop the
    // test here.
    std::filesystem::copy_file(dir / "heil.png", dir / "kaputt.png");
    std::filesystem::resize_file(dir / "kaputt.png", bytes / 2);  // the header stays whole
    ASSERT_EQ(Image::probe("assets/test/kaputt.png"), std::pair(32, 16));
    auto tex = Texture::load("assets/test/kaputt.png");
    EXPECT_FALSE(tex->is_placeholder());
    EXPECT_EQ(tex->size(), Vec2(32, 16));
    // This pixel is blue in the undamaged pattern, so magenta cannot come from decoded data.
    EXPECT_EQ(tex->image().pixel(20, 10), Color(1, 0, 1, 1));
    EXPECT_FALSE(Image::probe("assets/test/fehlt.png"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
