#include "scripts/dora.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/tween.h"
#include "engine/physics/collision_shape.h"
#include "engine/render/sprite.h"
#include "tests/game/ressourcen.h"
#include "tests/game/traeger_buehne.h"
#include "tests/game/wimsel_welt.h"

namespace {

using engine::Vec2;
using wimsel_test::kRand;
using wimsel_test::kSchritt;
using wimsel_test::WimselWelt;

Dora* dora(WimselWelt& welt, Vec2 ort) {
    auto d = std::make_unique<Dora>();
    d->set_position(ort);
    return welt.level->add_child(std::move(d));
}

double sitz_oben(const Dora& d) {
    return d.sitz()->world_geometry().bounds.top();
}

double sitz_mitte_x(const Dora& d) {
    return d.sitz()->world_geometry().bounds.center().x;
}

}  // namespace

// traegt: strictly less than 72 px beside the seat's middle (which `blick` mirrors) and 14 px
// above or below its top, and never in the air.
TEST(Dora, TraegtBoundaries) {
    struct Fall {
        double blick, dx, dy;
        bool traegt;
    };
    for (const Fall& f : {Fall{1, 0, 0, true}, Fall{1, 71.9, 13.9, true}, Fall{1, 72, 0, false},
                          Fall{1, -72, 0, false}, Fall{1, 0, 14, false}, Fall{1, 0, -14, false},
                          Fall{-1, -71.9, -13.9, true}, Fall{-1, 72, 0, false}}) {
        SCOPED_TRACE(testing::Message() << f.blick << ": " << f.dx << ", " << f.dy);
        WimselWelt welt;
        welt.boden();
        Wimsel* w = welt.stehend(500);
        Dora* d = dora(welt, {0, 0});
        d->set_collision_layer(0);
        d->blick = f.blick;
        d->set_position(w->position() - Vec2{d->hoecker_x() + f.dx, f.dy - d->hoecker});
        EXPECT_EQ(d->traegt(*w), f.traegt);
    }
    WimselWelt welt;
    welt.boden();
    Wimsel* w = welt.stehend(500);
    Dora* d = dora(welt, {0, 0});
    d->set_collision_layer(0);
    welt.tippe("springen");
    d->set_position(w->position() + Vec2{-d->hoecker_x(), d->hoecker});
    EXPECT_FALSE(d->traegt(*w)) << "in the air";
}

// Before her first frame the seat lies 8 px above her origin; from then on it follows the hump:
// 14 px left of her origin facing right, 14 px right facing left, and down with a tween of
// `hoecker` frame by frame.
TEST(Dora, TheSeatFollowsTheHump) {
    test::EigeneRessourcen res;
    WimselWelt welt;
    Dora* d = dora(welt, {1000, 600});
    EXPECT_NEAR(sitz_oben(*d), 600 - 8.0, 1e-9);
    EXPECT_NEAR(sitz_mitte_x(*d), 1000.0, 1e-9);
    welt.schritt();
    EXPECT_NEAR(sitz_oben(*d), 600 - 160.0, 1e-9);
    EXPECT_NEAR(sitz_mitte_x(*d), 1000 - 14.0, 1e-9);
    d->blick = -1;
    welt.schritt();
    EXPECT_NEAR(sitz_mitte_x(*d), 1000 + 14.0, 1e-9);

    auto tween = d->create_tween();
    tween->tween_property(
        d, [](Dora& x) { return x.hoecker; }, [](Dora& x, double h) { x.hoecker = h; },
        d->hoecker_kniet, 0.6);
    double vorher = sitz_oben(*d);
    for (int i = 0; i < 37; ++i) {
        double hoecker = d->hoecker;
        welt.schritt();
        EXPECT_NEAR(sitz_oben(*d), 600 - hoecker, 1e-9) << "frame " << i;
        if (i > 0) {
            EXPECT_GT(sitz_oben(*d), vorher) << "frame " << i;
        }
        vorher = sitz_oben(*d);
    }
    welt.schritt();
    EXPECT_NEAR(sitz_oben(*d), 600 - Dora::HOECKER_KNIET, 1e-9);
}

// The meta entry "dora" sets her picture scale, kneeling height and hump offset once she is
// added with a standing picture; anything missing or unusable keeps the defaults.
TEST(Dora, MetaEntry) {
    struct Fall {
        std::string meta;
        bool steht;
        double massstab, kniet, versatz;
    };
    const std::string voll =
        R"({"dora": {"fuss": 480, "hoecker_steht": [180, 160], "hoecker_kniet": [180, 280],
                     "breite": 400}})";
    for (const Fall& f : {
             Fall{voll, true, 0.5, 100, -10},
             Fall{voll, false, 0.62, 105, -14},
             Fall{R"({"dora": {"hoecker_steht": [250, 180]}})", true, 0.5, 105, 0},
             Fall{R"({"dora": {"fuss": 100, "hoecker_steht": [180, 160]}})", true, 0.62, 105, -14},
             Fall{R"({"dora": {"fuss": 480, "hoecker_steht": "hoch"}})", true, 0.62, 105, -14},
             Fall{R"({"andere": {}})", true, 0.62, 105, -14},
             Fall{"", true, 0.62, 105, -14},
         }) {
        SCOPED_TRACE(f.meta + (f.steht ? " with pictures" : " drawn"));
        test::EigeneRessourcen res;
        if (f.steht)
            res.bild("assets/wueste/dora_steht.png", 500, 500, engine::Color::rgb(0xddb078));
        if (!f.meta.empty()) std::ofstream(res.datei("assets/wueste/meta.json")) << f.meta;
        WimselWelt welt;
        auto neu = std::make_unique<Dora>();
        EXPECT_EQ(neu->hoecker_kniet, 105.0) << "before she is added";
        Dora* d = welt.level->add_child(std::move(neu));
        EXPECT_NEAR(d->bild_massstab(), f.massstab, 1e-9);
        EXPECT_NEAR(d->hoecker_kniet, f.kniet, 1e-9);
        EXPECT_NEAR(d->hoecker_x(), f.versatz, 1e-9);
        EXPECT_EQ(d->hoecker, 160.0);
    }
}

// The picture: walking frames at 6 a second, a missing pose shows "steht", mirrored facing
// left, the middle of the foot row on her origin.
TEST(Dora, PictureChoiceAndPlacement) {
    test::EigeneRessourcen res;
    for (const char* name : {"steht", "geh_0", "geh_1", "geh_2", "geh_3", "kniet"})
        res.bild(std::string("assets/wueste/dora_") + name + ".png", 400, 300,
                 engine::Color::rgb(0xddb078));
    std::ofstream(res.datei("assets/wueste/meta.json")) << R"({"dora": {"fuss": 280}})";
    WimselWelt welt;
    Dora* d = dora(welt, {500, 600});
    struct Fall {
        std::string pose;
        double blick;
        int frames;
        std::string gezeigt;
    };
    for (const Fall& f :
         {Fall{"geht", 1, 1, "geh_0"}, Fall{"geht", 1, 10, "geh_1"}, Fall{"geht", -1, 10, "geh_2"},
          Fall{"geht", 1, 10, "geh_3"}, Fall{"lacht", 1, 1, "steht"}, Fall{"kniet", -1, 1, "kniet"},
          Fall{"geh_2", 1, 1, "geh_2"}}) {
        SCOPED_TRACE(f.pose);
        d->pose = f.pose;
        d->blick = f.blick;
        welt.schritt(f.frames);
        EXPECT_EQ(d->bild_name(), f.gezeigt);
        Vec2 fuss = d->bild()->to_global(Vec2{200, 280} + d->bild()->offset());
        EXPECT_NEAR(fuss.distance_to(d->position()), 0.0, 1e-9);
        Vec2 rechts = d->bild()->to_global(Vec2{400, 280} + d->bild()->offset());
        EXPECT_NEAR(rechts.x - d->position().x, 200 * 0.62 * f.blick, 1e-9);
    }
}

// Level 09's ride: she stands on the kneeling seat, the level tweens the hump up (lifting her
// with it in its physics step) and walks Dora on at 130 px/s; she stays on the seat all the way,
// and jumping off she keeps nothing of Dora's speed.
TEST(Dora, CarriesHerUpAndAlong) {
    WimselWelt welt;
    welt.boden();
    Dora* d = dora(welt, {3240, 600});
    d->pose = "kniet";
    d->hoecker = d->hoecker_kniet;
    double letzte = d->hoecker;
    bool geht = false;
    welt.level->physics_hook = [&] {
        Wimsel* w = nullptr;
        for (auto& kind : welt.level->children())
            if (auto* x = dynamic_cast<Wimsel*>(kind.get())) w = x;
        double dh = d->hoecker - letzte;
        if (w && dh != 0 && std::abs(w->position().x - d->position().x) < Dora::HALB + 30 &&
            std::abs(w->position().y - (d->position().y - letzte)) < 16)
            w->set_position(w->position() - Vec2{0, dh});
        letzte = d->hoecker;
        if (geht) d->set_position(d->position() + Vec2{130 * kSchritt, 0});
    };
    welt.schritt();
    Wimsel* w = welt.wimsel({3240 + d->hoecker_x(), 600 - d->hoecker - 1});
    welt.schritt(20);
    ASSERT_TRUE(d->traegt(*w));

    auto tween = d->create_tween();
    tween->tween_property(
        d, [](Dora& x) { return x.hoecker; }, [](Dora& x, double h) { x.hoecker = h; },
        d->hoecker_steht, 0.5);
    d->pose = "steht";
    for (int i = 0; i < 40; ++i) {
        welt.schritt();
        ASSERT_TRUE(d->traegt(*w)) << "frame " << i;
    }
    EXPECT_NEAR(w->position().y, 600 - Dora::HOECKER_STEHT - kRand, 0.01);

    geht = true;
    d->pose = "geht";
    double abstand = w->position().x - d->position().x;
    for (int i = 0; i < 3 * 60; ++i) {
        welt.schritt();
        ASSERT_TRUE(d->traegt(*w)) << "step " << i;
        ASSERT_NEAR(w->position().x - d->position().x, abstand, 1e-6);
    }
    welt.tippe("springen");
    welt.schritt(5);
    EXPECT_FALSE(w->is_on_floor());
    EXPECT_EQ(w->velocity.x, 0.0);
}

namespace {
using DoraBild = traeger_test::Buehne;
}

// Dora kneeling, and Dora walking with the heroine on her hump, facing left.
TEST_F(DoraBild, KneelingAndCarryingTheHeroine) {
    flaeche({0, 600, 1280, 120}, SAND, 6, true);
    auto kniet = std::make_unique<Dora>();
    kniet->pose = "kniet";
    kniet->set_position({330, 600});
    kniet->set_z_index(3);
    Dora* k = level_->add_child(std::move(kniet));
    k->hoecker = k->hoecker_kniet;
    auto traegt = std::make_unique<Dora>();
    traegt->pose = "geht";
    traegt->blick = -1;
    traegt->set_position({880, 600});
    traegt->set_z_index(3);
    Dora* d = level_->add_child(std::move(traegt));
    app_->run_frame();
    Wimsel* w = wimsel({880 + d->hoecker_x(), 600 - d->hoecker - 1});
    w->face(-1);
    bild("dora", 30);
    EXPECT_TRUE(d->traegt(*w));
}
