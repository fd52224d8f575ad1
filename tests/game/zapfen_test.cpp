#include "scripts/zapfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/handle.h"
#include "tests/game/traeger_buehne.h"
#include "tests/game/wimsel_welt.h"

namespace {

using engine::Vec2;
using wimsel_test::WimselWelt;

Zapfen* zapfen(WimselWelt& welt, std::vector<Vec2> punkte, int art = 1) {
    auto z = std::make_unique<Zapfen>();
    z->setup(std::move(punkte), art);
    return welt.level->add_child(std::move(z));
}

/// Level 04's cone path at a closed hill whose left foot is at `fuss`.
std::vector<Vec2> hangweg(double fuss) {
    return {
        {fuss + 150, 300}, {fuss - 4, 600 - Zapfen::RADIUS}, {fuss - 700, 600 - Zapfen::RADIUS}};
}

}  // namespace

// Down level 04's 322 px flank it reaches 320 px/s, then rolls 696 px along the ground and
// reaches the path's end, still faster than 40 px/s, about 4.1 s after the start; it turns
// counter-clockwise as it rolls left, fades harmlessly in 0.6 s and frees itself.
TEST(Zapfen, RollsDownTheFlankToThePathsEnd) {
    WimselWelt welt;
    welt.boden();
    Wimsel* w = welt.stehend(1000);
    Zapfen* z = zapfen(welt, hangweg(3000));
    engine::Handle<Zapfen> halter(z);
    double hoechstes = 0.0;
    int frames = welt.schritte_bis([&] {
        hoechstes = std::max(hoechstes, z->tempo());
        return !z->rollt();
    });
    EXPECT_EQ(hoechstes, 320.0);
    EXPECT_GT(z->tempo(), 150.0);
    EXPECT_NEAR(frames / 60.0, 4.15, 0.05);
    EXPECT_NEAR(z->position().distance_to({2300, 583}), 0.0, 2.0);
    EXPECT_NEAR(z->rotation(), -z->gerollt() / Zapfen::RADIUS, 1e-9);
    EXPECT_LT(z->rotation(), 0.0);

    w->set_position(z->position() + Vec2{0, Zapfen::RADIUS});
    EXPECT_TRUE(z->trifft(*w)) << "rolling, it hits";
    welt.schritt(4);
    EXPECT_FALSE(z->trifft(*w)) << "fading, it is harmless";
    int bis_weg = 1 + 4 + welt.schritte_bis([&] { return !halter; }, 60);
    EXPECT_NEAR(bis_weg, 36, 1) << "0.6 s of fading";
}

// On a path without a slope it slows from 60 to 40 px/s and rolls on at 40 until it has
// rolled 200 px, or until the path's end if that comes first.
TEST(Zapfen, SlowsOnTheFlat) {
    struct Fall {
        double laenge;
        double gerollt;
        double sekunden;
    };
    // 60 -> 40 takes 20/55 s and about 18.2 px; the rest of 200 px at 40 px/s.
    for (const Fall& f : {Fall{1000, 200, 20.0 / 55 + (200 - 18.18) / 40},
                          Fall{100, 98, 20.0 / 55 + (98 - 18.18) / 40}}) {
        SCOPED_TRACE(f.laenge);
        WimselWelt welt;
        Zapfen* z = zapfen(welt, {{500, 583}, {500 - f.laenge, 583}});
        int frames = welt.schritte_bis([&] { return !z->rollt(); }, 1200);
        EXPECT_NEAR(z->gerollt(), f.gerollt, 2.0);
        EXPECT_NEAR(frames / 60.0, f.sekunden, 0.05);
        EXPECT_LE(z->tempo(), 40.0);
    }
}

// It hits her box, 36 px wide from her feet to 84 px above them, within its radius.
TEST(Zapfen, TrifftHerBox) {
    struct Fall {
        Vec2 zu_fuessen;
        bool trifft;
    };
    constexpr double r = Zapfen::RADIUS;
    for (const Fall& f :
         {Fall{{0, -44}, true}, Fall{{18 + r - 0.1, -44}, true}, Fall{{18 + r, -44}, false},
          Fall{{-(18 + r), -10}, false}, Fall{{0, r - 0.1}, true}, Fall{{0, r}, false},
          Fall{{0, -84 - r + 0.1}, true}, Fall{{0, -84 - r}, false}, Fall{{18 + 12, 12}, true},
          Fall{{18 + 12.1, 12.1}, false}}) {
        SCOPED_TRACE(testing::Message() << f.zu_fuessen.x << ", " << f.zu_fuessen.y);
        WimselWelt welt;
        welt.boden();
        Wimsel* w = welt.stehend(500);
        Zapfen* z = zapfen(welt, {{0, 0}, {-1000, 0}});
        z->set_position(w->position() + f.zu_fuessen);
        EXPECT_EQ(z->trifft(*w), f.trifft);
    }
}

namespace {
using ZapfenBild = traeger_test::Buehne;
}

// Three cones rolling down a flank toward the heroine.
TEST_F(ZapfenBild, ConesRollTowardTheHeroine) {
    flaeche({0, 600, 1280, 120}, engine::Color::rgb(0x7fbb4f), 6, true);
    // The closed hill whose flank the cones roll down.
    add(engine::test::drawing([](engine::Canvas& c) {
            std::vector<Vec2> hang{
                {1030, 602}, {1200, 300 + Zapfen::RADIUS}, {1300, 280}, {1300, 602}};
            c.draw_polygon(hang, engine::Color::rgb(0x8fc761));
            c.draw_polyline(std::vector<Vec2>(hang.begin(), hang.begin() + 3), Ui::TINTE, 3, true);
        }),
        level_)
        ->set_z_index(2);
    for (int art = 1; art <= 3; ++art) {
        auto z = std::make_unique<Zapfen>();
        z->setup({{1200, 300}, {1046, 583}, {350, 583}}, art);
        z->set_z_index(4);
        level_->add_child(std::move(z));
        for (int i = 0; i < 25; ++i) app_->run_frame();
    }
    Wimsel* w = wimsel({300, 598});
    w->face(1);
    bild("zapfen", 10);
}
