// Diary pages drawn for real: the ink drawing multiplies into the paper, edges fade.

#include <gtest/gtest.h>

#include "engine/render/render_target.h"
#include "scripts/tagebuch_pdf.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using engine::Color;
using engine::test::near_color;

class TagebuchBild : public engine::test::RenderTest {
  protected:
    // A picture whose left half has one colour and right half is white, drawn with ink at the
    // sheet's centre over the plain paper.
    engine::Image tinte(Color links, Color papier, engine::Vec2 raender) {
        engine::Image bild(100, 100, {1, 1, 1, 1});
        bild.fill_rect(0, 0, 50, 100, links);
        TagebuchPdf tagebuch;
        TagebuchPdf::Blatt blatt = tagebuch._blatt(false);
        tagebuch._tinte_bild(*blatt, engine::Texture::from_image(bild), {620, 877}, {400, 400}, 0,
                             papier, raender);
        auto ziel = engine::RenderTarget::create(tree(), TagebuchPdf::W, TagebuchPdf::H);
        EXPECT_TRUE(ziel);
        if (!ziel) return {};
        ziel->draw(*blatt, TagebuchPdf::PAPIER);
        return ziel->read();
    }
};

}  // namespace

TEST_F(TagebuchBild, InkMultipliesThePictureIntoThePaper) {
    engine::Image seite = tinte({1, 0, 0, 1}, {1, 1, 1, 1}, {0, 0});
    ASSERT_EQ(seite.width(), TagebuchPdf::W);
    Color papier = TagebuchPdf::PAPIER;
    EXPECT_TRUE(near_color(seite.pixel(520, 877), {papier.r, 0, 0, 1})) << "red times paper";
    EXPECT_TRUE(near_color(seite.pixel(720, 877), papier)) << "white vanishes into the paper";
    EXPECT_TRUE(near_color(seite.pixel(424, 877), {papier.r, 0, 0, 1})) << "no fading edge";
}

TEST_F(TagebuchBild, InkTurnsThePicturesPaperWhiteAndFadesAtTheEdges) {
    // A scanned paper colour becomes white and vanishes into the sheet.
    Color scan{0.8f, 0.6f, 0.4f, 1};
    engine::Image seite = tinte(scan, scan, {0.13, 0.15});
    EXPECT_TRUE(near_color(seite.pixel(520, 877), TagebuchPdf::PAPIER));
    // With a white paper colour the red stays, fading out towards the left edge.
    seite = tinte({1, 0, 0, 1}, {1, 1, 1, 1}, {0.13, 0.15});
    Color innen = seite.pixel(520, 877), rand = seite.pixel(430, 877);
    EXPECT_LT(innen.g, 0.05f);
    EXPECT_GT(rand.g, 0.5f) << "near the edge the paper shows through";
}
