#include "scripts/treibholz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/render/sprite.h"
#include "tests/game/ressourcen.h"
#include "tests/game/traeger_buehne.h"
#include "tests/game/wimsel_welt.h"

namespace {

using engine::Vec2;
using wimsel_test::kRand;
using wimsel_test::WimselWelt;

Treibholz* treibholz(WimselWelt& welt, Vec2 mitte, double breite, double weit = 0.0) {
    auto t = std::make_unique<Treibholz>();
    t->setup(mitte, breite, weit);
    return welt.level->add_child(std::move(t));
}

}  // namespace

// Over 20 s: a platform without drift stays at its rest x and bobs by its amplitude; a raft
// drifts between its rest x and rest x + distance, starting at its phase position.
TEST(Treibholz, DriftAndBobbingStayInTheirRanges) {
    struct Fall {
        Vec2 mitte;
        double weit;
        double min_x, max_x, erstes_x;
    };
    double raft_start = 2040 + (0.5 - 0.5 * std::cos((20.4 + 1.0 / 60) * 0.45)) * 80;
    for (const Fall& f :
         {Fall{{500, 560}, 0.0, 500, 500, 500}, Fall{{500, 560}, -30.0, 500, 500, 500},
          Fall{{2040, 560}, 80.0, 2040, 2120, raft_start}}) {
        SCOPED_TRACE(f.weit);
        WimselWelt welt;
        Treibholz* t = treibholz(welt, f.mitte, 170, f.weit);
        welt.schritt();
        EXPECT_NEAR(t->position().x, f.erstes_x, 1e-9);
        double min_x = t->position().x, max_x = min_x, min_y = t->position().y, max_y = min_y;
        for (int i = 0; i < 20 * 60; ++i) {
            welt.schritt();
            min_x = std::min(min_x, t->position().x);
            max_x = std::max(max_x, t->position().x);
            min_y = std::min(min_y, t->position().y);
            max_y = std::max(max_y, t->position().y);
        }
        EXPECT_NEAR(min_x, f.min_x, 0.05);
        EXPECT_NEAR(max_x, f.max_x, 0.05);
        EXPECT_NEAR(min_y, f.mitte.y - 7, 0.01);
        EXPECT_NEAR(max_y, f.mitte.y + 7, 0.01);
    }
}

// Standing still for 20 s she rides up and down (and sideways on the raft) and stays on; she
// never gets the platform's motion as her own speed.
TEST(Treibholz, CarriesHerWithoutAKey) {
    for (double weit : {0.0, 80.0}) {
        SCOPED_TRACE(weit);
        WimselWelt welt;
        Treibholz* t = treibholz(welt, {2040, 560}, 170, weit);
        welt.schritt();
        Wimsel* w = welt.wimsel(t->position() + Vec2{10, -1});
        welt.schritt(20);
        ASSERT_TRUE(w->is_on_floor());
        double abstand = w->position().x - t->position().x;
        double min_x = t->position().x, max_x = min_x;
        for (int i = 0; i < 20 * 60; ++i) {
            welt.schritt();
            ASSERT_TRUE(w->is_on_floor()) << "step " << i;
            ASSERT_EQ(w->floor_body(), t);
            ASSERT_NEAR(w->position().y, t->position().y - kRand, 0.01) << "step " << i;
            ASSERT_NEAR(w->position().x - t->position().x, abstand, 1e-6);
            ASSERT_EQ(w->velocity.x, 0.0);
            min_x = std::min(min_x, t->position().x);
            max_x = std::max(max_x, t->position().x);
        }
        EXPECT_NEAR(max_x - min_x, weit, 0.1);
    }
}

// The floor is 0.86 of the width: she stands until her box is past its end, then falls.
TEST(Treibholz, TheFloorIsNarrowerThanThePicture) {
    struct Fall {
        double x;
        bool steht;
    };
    double rand = 140 * 0.86 / 2 + 20;  // floor half width + her half box
    for (const Fall& f : {Fall{0, true}, Fall{rand - 1, true}, Fall{-(rand - 1), true},
                          Fall{rand + 1, false}, Fall{-(rand + 1), false}}) {
        SCOPED_TRACE(f.x);
        WimselWelt welt;
        Treibholz* t = treibholz(welt, {0, 500}, 140);
        t->hub = 0;
        Wimsel* w = welt.wimsel({f.x, 490});
        welt.schritt(60);
        EXPECT_EQ(w->is_on_floor(), f.steht);
        EXPECT_EQ(w->position().y < 510, f.steht);
    }
}

// Jumping off the drifting raft, she flies straight up: nothing of its speed is added.
TEST(Treibholz, JumpingOffAddsNothingOfItsSpeed) {
    WimselWelt welt;
    Treibholz* t = treibholz(welt, {0, 500}, 170, 200);
    t->tempo = 2.0;
    welt.schritt();
    Wimsel* w = welt.wimsel(t->position() + Vec2{0, -1});
    welt.schritt(40);
    ASSERT_TRUE(w->is_on_floor());
    double tempo = 0.0;
    Vec2 vorher = t->position();
    welt.schritt();
    tempo = (t->position().x - vorher.x) * 60;
    ASSERT_GT(std::abs(tempo), 50.0) << "the raft moves fast";
    welt.tippe("springen");
    ASSERT_FALSE(w->is_on_floor());
    double x = w->position().x;
    welt.schritt(10);
    EXPECT_FALSE(w->is_on_floor());
    EXPECT_EQ(w->velocity.x, 0.0);
    EXPECT_EQ(w->position().x, x);
}

// Its picture: the art picture with its meta row "oben" on the walk surface, else the plank
// stretched to 26 px, else a drawn plank.
TEST(Treibholz, PictureOrPlank) {
    struct Fall {
        bool art, planke;
        Vec2 scale, ort;
    };
    for (const Fall& f : {Fall{true, true, {0.5, 0.5}, {0, 10}},
                          Fall{false, true, {0.7, 0.65}, {0, 11}}, Fall{false, false, {}, {}}}) {
        SCOPED_TRACE(f.art);
        test::EigeneRessourcen res;
        if (f.art) {
            res.bild("assets/kueste/floss.png", 280, 100, engine::Color::rgb(0x9a6239));
            std::ofstream(res.datei("assets/kueste/meta.json")) << R"({"floss": {"oben": 30}})";
        }
        if (f.planke) res.bild("assets/pass/planke.png", 200, 40, engine::Color::rgb(0xd9a46a));
        WimselWelt welt;
        auto neu = std::make_unique<Treibholz>();
        neu->art = "floss";
        neu->setup({0, 500}, 140);
        Treibholz* t = welt.level->add_child(std::move(neu));
        ASSERT_EQ(t->bild() != nullptr, f.planke);
        if (!t->bild()) continue;
        EXPECT_EQ(t->bild()->scale(), f.scale);
        EXPECT_EQ(t->bild()->position(), f.ort);
    }
}

namespace {
using TreibholzBild = traeger_test::Buehne;
}

TEST_F(TreibholzBild, LogAndRaftWithTheHeroine) {
    flaeche({0, 560, 1280, 160}, WASSER, 2);
    flaeche({0, 578, 1280, 142}, WASSER.with_alpha(0.5f), 5);
    auto holz = std::make_unique<Treibholz>();
    holz->setup({380, 560}, 140);
    holz->set_z_index(3);
    Treibholz* log = level_->add_child(std::move(holz));
    auto floss = std::make_unique<Treibholz>();
    floss->art = "floss";
    floss->setup({820, 555}, 170, 80);
    floss->set_z_index(3);
    Treibholz* raft = level_->add_child(std::move(floss));
    app_->run_frame();
    Wimsel* w = wimsel(raft->position() + Vec2{0, -2});
    wimsel(log->position() + Vec2{-30, -2})->face(-1);
    bild("treibholz", 40);
    EXPECT_TRUE(w->is_on_floor());
}
