#include "scripts/schwalbe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite.h"
#include "scripts/figur.h"
#include "scripts/wimsel.h"
#include "tests/game/gefaehrten_fixture.h"

namespace {

using engine::Vec2;
using gefaehrten::kFrame;
using gefaehrten::Welt;

struct SchwalbenWelt : Welt {
    test::EigeneRessourcen res;
    Schwalbe* vogel = nullptr;
    SchwalbenWelt() {
        for (int i = 0; i < 4; ++i)
            res.bild(Schwalbe::bild_pfad(i), 88 + 2 * i, 60, {0.2f, 0.3f, 0.6f});
    }
    Schwalbe* neu(Vec2 ort, Vec2 ziel, double kreis = 0) {
        auto s = std::make_unique<Schwalbe>();
        s->set_position(ort);
        s->ziel = ziel;
        s->kreis = kreis;
        return vogel = dazu(std::move(s));
    }
};

// From rest, one frame's steering is 2.6 / 60 of the wanted velocity: toward the point at
// `tempo` when far, at 3 x distance + 60 within (tempo - 60) / 3 px, and never slower than 60.
TEST(Schwalbe, WantedSpeedIsTempoWhenFarAndFallsOffNearThePoint) {
    struct Fall {
        double abstand;
        double gewollt;
    };
    for (Fall f : {Fall{1000, 420}, Fall{120.5, 420}, Fall{100, 360}, Fall{20, 120}, Fall{1, 63}}) {
        SCOPED_TRACE(f.abstand);
        SchwalbenWelt welt;
        Schwalbe* s = welt.neu({500, 300}, {500 + f.abstand * 0.6, 300 - f.abstand * 0.8});
        welt.bilder(1);
        const double k = 2.6 * kFrame;
        EXPECT_NEAR(s->velocity().x, 0.6 * f.gewollt * k, 1e-9);
        EXPECT_NEAR(s->velocity().y, -0.8 * f.gewollt * k, 1e-9);
        EXPECT_NEAR(s->position().x, 500 + s->velocity().x * kFrame, 1e-9);
    }
    SchwalbenWelt weit;
    Schwalbe* s = weit.neu({0, 0}, {100000, 0}, 60);
    weit.bilder(180);
    EXPECT_NEAR(s->velocity().length(), 420, 1.0) << "at full speed when far";
}

// With no figure-eight it swings over its point ever more tightly, but its wanted speed of at
// least 60 px/s keeps it moving.
TEST(Schwalbe, KeepsMovingOnItsPointAlsoWithoutAFigureEight) {
    SchwalbenWelt welt;
    Schwalbe* s = welt.neu({300, 300}, {300, 300}, 0);
    welt.bilder(1);
    EXPECT_TRUE(s->position().is_finite()) << "exactly on its point";
    s->ziel = {330, 300};
    welt.bilder(300);
    for (int i = 0; i < 120; ++i) {
        Vec2 vorher = s->position();
        welt.bilder(1);
        EXPECT_GT(s->velocity().length(), 0.1);
        EXPECT_NE(s->position(), vorher);
        EXPECT_LT(s->position().distance_to(s->ziel), 2);
    }
}

TEST(Schwalbe, FigureEightAimPointMovesWithTheZiel) {
    SchwalbenWelt welt;
    Schwalbe* s = welt.neu({0, 0}, {0, 0}, 60);
    const double phase = s->phase();
    welt.bilder(1);
    const double t = kFrame;
    Vec2 punkt{std::cos(1.7 * t + phase) * 60, std::sin(3.4 * t + phase) * 30};
    Vec2 soll = punkt.normalized() * std::min(420.0, 3 * punkt.length() + 60) * (2.6 * kFrame);
    EXPECT_NEAR(s->velocity().x, soll.x, 1e-9);
    EXPECT_NEAR(s->velocity().y, soll.y, 1e-9);

    Schwalbe* zweite = welt.neu({0, 0}, {0, 0}, 60);
    EXPECT_NE(zweite->phase(), phase) << "birds of a flock fly out of step";
}

// It faces its flight: mirrored exactly while flying left faster than 20 px/s, keeping its facing
// in between; the picture tilts nose down when diving and up when climbing.
TEST(Schwalbe, FacesItsFlightWithHysteresisAndTiltsWithItsClimb) {
    SchwalbenWelt welt;
    Schwalbe* s = welt.neu({1000, 300}, {1000, 900});
    EXPECT_NEAR(s->bild().scale().x, 0.5, 1e-12) << "44 px wide from frame 0";
    welt.bilder(10);
    EXPECT_FALSE(s->gespiegelt()) << "straight down keeps its facing";
    EXPECT_GT(s->bild().rotation(), 0) << "nose down";

    s->ziel = {-5000, 300};
    bool gewendet = false;
    for (int i = 0; i < 120 && !gewendet; ++i) {
        welt.bilder(1);
        EXPECT_EQ(s->gespiegelt(), s->velocity().x < -20);
        gewendet = s->gespiegelt();
    }
    ASSERT_TRUE(gewendet);
    EXPECT_LT(s->bild().scale().x, 0);

    s->ziel = {s->position().x, -5000};
    int langsam = 0;
    for (int i = 0; i < 240; ++i) {
        welt.bilder(1);
        if (std::abs(s->velocity().x) <= 20) ++langsam;
        if (s->velocity().x < 20) {
            EXPECT_TRUE(s->gespiegelt());
        }
        double n = std::clamp(s->velocity().y / 600, -0.5, 0.5);
        EXPECT_NEAR(s->bild().rotation(), s->gespiegelt() ? -n : n, 1e-12);
    }
    EXPECT_GT(langsam, 30) << "hovering up for a while";
    EXPECT_GT(s->bild().rotation(), 0.0) << "climbing, mirrored: nose up";
}

// Diving faster than 40 px/s it glides now and then: frame 1 for 0.5 s at a time; otherwise its
// frame runs at 14 a second, offset by its phase.
TEST(Schwalbe, GlidesOnFrameOneForHalfASecondAtATime) {
    SchwalbenWelt welt;
    Schwalbe* s = welt.neu({0, 0}, {0, 1e7}, 0);
    int gleiten = 0, laeufe = 0;
    for (int i = 0; i < 3000; ++i) {
        welt.bilder(1);
        if (s->gleitet()) {
            EXPECT_EQ(s->bild_nummer(), 1);
            ++gleiten;
            continue;
        }
        if (gleiten > 0) {
            EXPECT_EQ(gleiten % 30, 0) << "a glide lasts 30 frames";
            ++laeufe;
        }
        gleiten = 0;
        double t = welt.tree.time();
        EXPECT_EQ(s->bild_nummer(),
                  static_cast<int>(std::floor(14 * t + 3 * s->phase() + 1e-9)) % 4);
    }
    EXPECT_GT(laeufe, 10);

    SchwalbenWelt steigend;
    Schwalbe* hoch = steigend.neu({0, 0}, {0, -1e7}, 0);
    for (int i = 0; i < 600; ++i) {
        steigend.bilder(1);
        EXPECT_FALSE(hoch->gleitet()) << "no glide while climbing";
    }
}

}  // namespace

namespace {

class SchwalbeBild : public gefaehrten::Buehne {};

// A little flock circling a point beside Pips and the heroine.
TEST_F(SchwalbeBild, FlockAroundItsPoint) {
    if (IsSkipped()) return;
    kamera({640, 420});
    auto* heldin = level_->add_child(std::make_unique<Wimsel>());
    heldin->set_physics_process(false);
    heldin->set_position({420, 600});
    auto p = std::make_unique<Figur>();
    p->setup("pips_", {"flug_0"}, 0.17, {560, 480}, {450, 200});
    p->set_position({500, 450});
    level_->add_child(std::move(p));
    for (int i = 0; i < 6; ++i) {
        auto s = std::make_unique<Schwalbe>();
        s->set_position({500.0 + 90 * i, 200.0 + 40 * (i % 3)});
        s->ziel = {760, 380};
        s->kreis = 40 + 12 * i;
        s->tempo = 380 + 20 * i;
        level_->add_child(std::move(s));
    }
    bilder(100);
    speichern("schwalbe");
}

}  // namespace
