/*
 * Runs a patrolling bird frame by frame, at 60 frames a second, and compares it with positions
 * worked out from the frame count. `DohlenWelt` holds one bird and a heroine who never moves by
 * herself; a test places her relative to the bird and reads what `pruefe` answers: "verscheucht",
 * "treffer" or nothing. The question is not free of effects, since "verscheucht" sends the bird
 * away, so each row of the touch table builds its own world. The last test uses a stage instead
 * and saves a picture of three birds.
 */
#include "scripts/dohle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/render/canvas.h"
#include "scripts/wimsel.h"
#include "tests/game/gefaehrten_fixture.h"

namespace {

using engine::Vec2;
using gefaehrten::Welt;

// The patrol runs from x 450 to 1000 at height 445. Both nodes are handed over to the world
// through `dazu`; the pointers here do not own them.
struct DohlenWelt : Welt {
    Dohle* dohle;
    Wimsel* heldin;
    explicit DohlenWelt(std::string bilder = std::string(Dohle::BILDER)) {
        auto d = std::make_unique<Dohle>();
        // The picture pattern is set before `setup` and before the bird joins the world, so it is
        // in place whenever the bird looks for its pictures.
        d->bilder = std::move(bilder);
        d->setup(450, 1000, 445);
        dohle = dazu(std::move(d));
        heldin = dazu(std::make_unique<Wimsel>());
        // Without her physics step she stays exactly where a test puts her and keeps the velocity
        // it gives her.
        heldin->set_physics_process(false);
        heldin->set_position({0, 0});
    }
    std::string_view pruefe(Vec2 fuesse, double vy) {
        heldin->set_position(fuesse);
        heldin->velocity = {0, vy};
        return dohle->pruefe(*heldin);
    }
    // The bounds are in the bird's own coordinates, so they change with its shape and not with its
    // flight.
    engine::Rect2 gezeichnet() {
        engine::Canvas canvas;
        dohle->draw(canvas);
        return canvas.bounds();
    }
};

// `muster` must contain "%s", or `replace` throws. The pictures are half as high as wide: 148
// gives 148 x 74.
void flug_bilder(const test::EigeneRessourcen& res, std::string_view muster, int breite) {
    for (const char* name : {"flug_0", "flug_1", "flug_2", "flug_3", "erschrocken"}) {
        std::string pfad(muster);
        pfad.replace(pfad.find("%s"), 2, name);
        res.bild(pfad, breite, breite / 2, {0.2f, 0.2f, 0.3f});
    }
}

TEST(Dohle, StartsInTheMiddleFlyingLeftAndTurnsJustPastItsBound) {
    DohlenWelt welt;
    EXPECT_EQ(welt.dohle->position(), (Vec2{725, 445}));
    EXPECT_EQ(welt.dohle->richtung(), -1.0);
    // A frame moves it 115 / 60 = 1.917 px. After 143 frames it is at 725 - 274.08 = 450.92, still
    // inside; the 144th takes it to 449, past the bound of 450, and that step turns it.
    welt.bilder(143);
    EXPECT_NEAR(welt.dohle->position().x, 725 - 115 * 143 / 60.0, 1e-6);
    EXPECT_EQ(welt.dohle->richtung(), -1.0);
    EXPECT_EQ(welt.dohle->scale().x, 1.0) << "looking left";
    welt.bilder(1);
    EXPECT_LT(welt.dohle->position().x, 450);
    EXPECT_EQ(welt.dohle->richtung(), 1.0);
    EXPECT_EQ(welt.dohle->scale().x, -1.0) << "mirrored flying right";
    const double t = 144 / 60.0;
    EXPECT_NEAR(welt.dohle->position().y, 445 + 26 * std::sin(2.2 * t), 1e-6);
    // The overshoot is not clamped to the bound: this step starts from 449 and ends at 450.92.
    welt.bilder(1);
    EXPECT_NEAR(welt.dohle->position().x, 725 - 115 * 144 / 60.0 + 115 / 60.0, 1e-6);
}

TEST(Dohle, BoundsGivenTheWrongWayRoundAreSwapped) {
    Welt welt;
    auto d = std::make_unique<Dohle>();
    d->setup(1000, 450, 300);
    EXPECT_EQ(d->links, 450.0);
    EXPECT_EQ(d->rechts, 1000.0);
}

// Her box is 40 x 88 over her feet; it touches the bird when its nearest point is within 26 px.
TEST(Dohle, ALandingFromAboveScaresItAnyOtherTouchIsAHit) {
    struct Fall {
        const char* was;
        Vec2 fuesse;  // relative to the bird
        double vy;
        std::string_view ergebnis;
    };
    // With her feet at (-38, 106) the near top corner of her box is at (-18, 18), 25.5 px from the
    // bird; at (-40, 108) it is at (-20, 20), 28.3 px away. Feet 80 or 3 px below the bird both
    // leave its centre between the box's top and bottom, so there only the sideways gap of 46 - 20
    // = 26 px counts.
    for (Fall f : {
             Fall{"falling onto it", {0, -10}, 100, "verscheucht"},
             Fall{"rising into it from above", {0, -10}, -100, "treffer"},
             Fall{"barely falling", {0, -10}, 40, "treffer"},
             Fall{"feet below its centre + 4", {0, 5}, 300, "treffer"},
             Fall{"feet just above centre + 4", {0, 3.9}, 300, "verscheucht"},
             Fall{"from below", {0, 100}, 0, "treffer"},
             Fall{"26 px beside the box, low", {-46, 80}, 0, "treffer"},
             Fall{"26 px beside the box, high", {-46, 3}, 0, "treffer"},
             Fall{"26.5 px beside the box", {-46.5, 40}, 0, ""},
             Fall{"diagonal to the box's top corner", {-38, 106}, 0, "treffer"},
             Fall{"further off that corner", {-40, 108}, 0, ""},
             Fall{"far away", {400, 0}, 100, ""},
         }) {
        SCOPED_TRACE(f.was);
        DohlenWelt welt;
        Vec2 vogel = welt.dohle->position();
        EXPECT_EQ(welt.pruefe(vogel + f.fuesse, f.vy), f.ergebnis);
        EXPECT_EQ(welt.dohle->ist_weg(), f.ergebnis == "verscheucht");
    }
}

// Scared: it jerks back and up, flies off ahead and far up, and answers nothing for 8 s; then it
// glides down from 600 px above its patrol, already patrolling and touchable.
TEST(Dohle, ScaredItFliesOffStaysAwayAndGlidesBackIntoItsPatrol) {
    test::EigeneRessourcen res;
    flug_bilder(res, Dohle::BILDER, 148);
    DohlenWelt welt;
    welt.bilder(30);
    const Vec2 start = welt.dohle->position();
    ASSERT_EQ(welt.pruefe(start + Vec2{0, -10}, 200), "verscheucht");
    EXPECT_EQ(welt.dohle->bild_name(), "erschrocken");
    // It was flying left, so jerking back means 60 px to the right, reached after a quarter of a
    // second.
    welt.bilder(15);
    EXPECT_NEAR(welt.dohle->position().distance_to(start + Vec2{60, -40}), 0, 1e-6);
    welt.bilder(72);
    EXPECT_NEAR(welt.dohle->position().distance_to(start + Vec2{-300, -700}), 0, 1e-6);
    EXPECT_EQ(welt.pruefe(welt.dohle->position(), 200), "") << "away, wherever it is";
    EXPECT_EQ(welt.pruefe(start + Vec2{0, -10}, 200), "");
    // The 8 s are 480 frames, 87 of which have passed. This stops at frame 479, still away; the
    // two frames after it cross the end.
    welt.bilder(480 - 87 - 1);
    EXPECT_TRUE(welt.dohle->ist_weg());
    welt.bilder(2);
    ASSERT_FALSE(welt.dohle->ist_weg());
    EXPECT_NEAR(welt.dohle->position().y, 445 - 600, 26.1) << "back, high above its patrol";
    EXPECT_GE(welt.dohle->position().x, 450);
    EXPECT_NE(welt.dohle->bild_name(), "erschrocken");
    welt.bilder(30);
    Vec2 unterwegs = welt.dohle->position();
    EXPECT_LT(unterwegs.y, 445 - 26);
    EXPECT_EQ(welt.pruefe(unterwegs + Vec2{0, 50}, 0), "treffer") << "touchable on its way down";
    welt.bilder(60);
    // The bob follows the tree's clock, which ran on during the absence, so the height is again
    // the plain patrol formula without a new phase.
    double t = welt.tree.time();
    EXPECT_NEAR(welt.dohle->position().y, 445 + 26 * std::sin(2.2 * t), 1e-6);
}

TEST(Dohle, FlightPicturesAre74PixelsWideAtTenFramesASecond) {
    test::EigeneRessourcen res;
    flug_bilder(res, "assets/gegner/moewe_%s.png", 148);
    DohlenWelt welt("assets/gegner/moewe_%s.png");
    EXPECT_EQ(welt.dohle->bild_name(), "flug_0");
    engine::Rect2 r = welt.gezeichnet();
    EXPECT_NEAR(r.size.x, 74, 1e-6);
    EXPECT_NEAR(r.size.y, 37, 1e-6);
    EXPECT_NEAR(r.position.x, -37, 1e-6);
    struct Zeit {
        int frames;
        const char* bild;
    };
    // The table counts frames from the start, so only the difference is run and its rows must
    // ascend. At 6 frames a picture, frame 18 shows number 3 and frame 24 wraps round to 0.
    int bisher = 0;
    for (Zeit z : {Zeit{5, "flug_0"}, Zeit{6, "flug_1"}, Zeit{18, "flug_3"}, Zeit{24, "flug_0"}}) {
        welt.bilder(z.frames - bisher);
        bisher = z.frames;
        EXPECT_EQ(welt.dohle->bild_name(), z.bild) << z.frames;
    }
}

TEST(Dohle, WithoutPicturesItDrawsABirdBeatingItsWingEvenWhileAway) {
    test::EigeneRessourcen leer;
    DohlenWelt welt;
    EXPECT_EQ(welt.dohle->bild_name(), "");
    welt.bilder(1);
    engine::Rect2 a = welt.gezeichnet();
    EXPECT_NEAR(a.position.x, -36, 1e-6) << "the beak looks left";
    ASSERT_EQ(welt.pruefe(welt.dohle->position() + Vec2{0, -10}, 200), "verscheucht");
    // Twelve samples two frames apart cover 0.4 s of wing beat; the top edge has to move by more
    // than 4 px in that time.
    std::vector<double> oben;
    for (int i = 0; i < 12; ++i) {
        welt.bilder(2);
        EXPECT_TRUE(welt.dohle->needs_redraw());
        oben.push_back(welt.gezeichnet().position.y);
    }
    EXPECT_GT(
        *std::max_element(oben.begin(), oben.end()) - *std::min_element(oben.begin(), oben.end()),
        4);
}

}  // namespace

namespace {

class DohleBild : public gefaehrten::Buehne {};

// Three birds on patrol beside the heroine, one of them just scared off.
TEST_F(DohleBild, PatrolAndScare) {
    if (IsSkipped()) return;
    kamera({640, 360});
    auto* heldin = level_->add_child(std::make_unique<Wimsel>());
    heldin->set_physics_process(false);
    heldin->set_position({640, 600});
    std::vector<Dohle*> dohlen;
    for (auto [von, bis, y] : {std::tuple{200.0, 600.0, 420.0}, std::tuple{700.0, 1100.0, 380.0},
                               std::tuple{400.0, 800.0, 250.0}}) {
        auto d = std::make_unique<Dohle>();
        d->setup(von, bis, y);
        dohlen.push_back(level_->add_child(std::move(d)));
    }
    bilder(40);
    heldin->set_position(dohlen[2]->position() + Vec2{0, -10});
    heldin->velocity = {0, 300};
    EXPECT_EQ(dohlen[2]->pruefe(*heldin), "verscheucht");
    heldin->set_position({640, 600});
    // Four frames in, the scared bird is still in its 15-frame jerk and close to its patrol, so it
    // is in the picture.
    bilder(4);
    speichern("dohle");
}

}  // namespace
