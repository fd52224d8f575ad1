/*
 * Checks a row of three hearts on its own, with no level around it: how its scale pops when the
 * count falls, which picture each slot gets, and which shapes appear when a picture is missing.
 * The pop test steps a scene tree frame by frame and watches the scale, while the picture tests
 * draw into a canvas and look at the texture of each command.
 */
#include "scripts/herzen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "ressourcen.h"

namespace {

struct Hud {
    engine::SceneTree tree;
    Herzen* herzen = tree.root().add_child(std::make_unique<Herzen>());

    // The smallest and largest pop scale over the next seconds.
    std::pair<double, double> pop_ueber(double sekunden) {
        // Starts from the current scale, so the 1.25 set just before the first frame counts too.
        double lo = herzen->pop(), hi = herzen->pop();
        for (double t = 0; t < sekunden; t += 1.0 / 60) {
            tree.frame(1.0 / 60);
            lo = std::min(lo, herzen->pop());
            hi = std::max(hi, herzen->pop());
        }
        return {lo, hi};
    }
};

// The pointers are only compared, never followed, as the canvas that held the commands is gone on
// return.
std::vector<const engine::Texture*> texturen(Herzen& h) {
    engine::Canvas c;
    h.draw(c);
    std::vector<const engine::Texture*> out;
    for (const auto& cmd : c.commands()) out.push_back(cmd.texture.get());
    return out;
}

}  // namespace

TEST(Herzen, LosingAHeartPopsTheRowWithAnOvershootGainingOneDoesNot) {
    Hud hud;
    // 138 is three slots of 46 px.
    EXPECT_EQ(hud.herzen->groesse(), engine::Vec2(138, 42));
    hud.herzen->set_anzahl(2);
    EXPECT_DOUBLE_EQ(hud.herzen->pop(), 1.25);
    auto [lo, hi] = hud.pop_ueber(0.35);
    EXPECT_LT(lo, 0.995) << "the back ease swings past 1";
    EXPECT_DOUBLE_EQ(hud.herzen->pop(), 1.0);

    hud.herzen->set_anzahl(3);
    auto [lo2, hi2] = hud.pop_ueber(0.35);
    EXPECT_DOUBLE_EQ(lo2, 1.0);
    EXPECT_DOUBLE_EQ(hi2, 1.0);
}

TEST(Herzen, SlotsShowFullThenEmptyPictures) {
    Hud hud;
    engine::TextureRef voll = engine::Texture::load("assets/ui/herz_voll.png");
    engine::TextureRef leer = engine::Texture::load("assets/ui/herz_leer.png");
    hud.herzen->set_anzahl(1);
    auto t = texturen(*hud.herzen);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), voll.get());
    EXPECT_EQ(t.back(), leer.get());
    hud.herzen->set_anzahl(0);
    for (const engine::Texture* bild : texturen(*hud.herzen)) EXPECT_EQ(bild, leer.get());
}

TEST(Herzen, WithoutBothPicturesTheHeartsAreDrawn) {
    test::EigeneRessourcen res;
    // Only the full heart exists here, and one missing picture is enough to make the whole row
    // fall back to shapes.
    res.bild("assets/ui/herz_voll.png", 80, 76, {1, 0, 0, 1});
    Herzen herzen;
    engine::Canvas c;
    herzen.draw(c);
    ASSERT_FALSE(c.empty());
    for (const auto& cmd : c.commands()) EXPECT_EQ(cmd.texture, nullptr);
    // Three hearts of size 18 round (22 + i * 46, 22), with their 3 px outline.
    engine::Rect2 b = c.bounds();
    EXPECT_NEAR(b.left(), 22 - 18 - 1.5, 1.0);
    EXPECT_NEAR(b.right(), 22 + 2 * 46 + 18 + 1.5, 1.0);
    EXPECT_NEAR(b.bottom(), 22 + 17 * 18.0 / 16 + 1.5, 1.5);
}
