#include "scripts/karla.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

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

Karla* karla(WimselWelt& welt, Vec2 ort) {
    auto k = std::make_unique<Karla>();
    k->set_position(ort);
    return welt.level->add_child(std::move(k));
}

/// Her pictures in a folder of the test's own, one plain picture each.
void bilder(const test::EigeneRessourcen& res, const std::vector<std::string>& namen) {
    for (const std::string& name : namen)
        res.bild(std::string(Karla::BILDER) + name + ".png", 40, 30, engine::Color::rgb(0x6fa35e));
}

}  // namespace

// She carries the heroine standing on a floor less than 67 px beside and 26 px above or below
// her origin; never while the heroine is in the air.
TEST(Karla, TraegtBoundaries) {
    struct Fall {
        double dx, dy;
        bool traegt;
    };
    for (const Fall& f :
         {Fall{0, 0, true}, Fall{66.9, 0, true}, Fall{-66.9, 25.9, true}, Fall{67, 0, false},
          Fall{-67, 0, false}, Fall{0, 26, false}, Fall{0, -26, false}}) {
        SCOPED_TRACE(testing::Message() << f.dx << ", " << f.dy);
        WimselWelt welt;
        welt.boden();
        Wimsel* w = welt.stehend(500);
        Karla* k = karla(welt, {0, 0});
        k->set_collision_layer(0);
        k->set_position(w->position() - Vec2{f.dx, f.dy});
        EXPECT_EQ(k->traegt(*w), f.traegt);
    }
    WimselWelt welt;
    welt.boden();
    Wimsel* w = welt.stehend(500);
    Karla* k = karla(welt, {0, 0});
    k->set_collision_layer(0);
    welt.tippe("springen");
    k->set_position(w->position());
    EXPECT_FALSE(k->traegt(*w)) << "in the air";
}

// The level moves her at 150 px/s with the bobbing of the sea and lifts her 10.5 px at once
// where she crawls ashore: the heroine standing on the shell rides along and stays on, and
// jumping off she keeps nothing of Karla's speed.
TEST(Karla, CarriesHerWhereTheLevelPutsHer) {
    WimselWelt welt;
    Karla* k = karla(welt, {1000, 606});
    double zeit = 0.0;
    welt.level->physics_hook = [&] {
        zeit += kSchritt;
        double x = 1000 + 150 * zeit;
        double y = x < 1300 ? 606 + std::sin(zeit * 2) * 2.5 : 595.5;
        k->set_position({x, y});
    };
    Wimsel* w = welt.wimsel({1000, 600});
    welt.schritt(20);
    ASSERT_TRUE(w->is_on_floor());
    double abstand = w->position().x - k->position().x;
    for (int i = 0; i < 4 * 60; ++i) {
        welt.schritt();
        ASSERT_TRUE(k->traegt(*w)) << "step " << i;
        ASSERT_EQ(w->floor_body(), k);
        ASSERT_NEAR(w->position().y, k->position().y - kRand, 0.01) << "step " << i;
        ASSERT_NEAR(w->position().x - k->position().x, abstand, 1e-6);
    }
    EXPECT_GT(k->position().x, 1500) << "the ride went ashore";
    welt.tippe("springen");
    welt.schritt(5);
    EXPECT_FALSE(w->is_on_floor());
    EXPECT_EQ(w->velocity.x, 0.0);
}

// Which picture she shows, by pose, the pictures present and the clock (in frames of 1/60 s).
TEST(Karla, PictureChoice) {
    const std::vector<std::string> alle(Karla::POSEN.begin(), Karla::POSEN.end());
    struct Fall {
        std::string pose;
        std::vector<std::string> bilder;
        int frames;
        std::string gezeigt;
    };
    std::vector<std::string> ohne_zu = {"schwimm_0", "spricht"};
    std::vector<std::string> ohne_schreck = {"schwimm_0", "schwimm_1", "liegt"};
    for (const Fall& f :
         {Fall{"schwimm", alle, 1, "schwimm_0"}, Fall{"schwimm", alle, 12, "schwimm_1"},
          Fall{"schwimm", alle, 36, "schwimm_3"}, Fall{"schwimm", alle, 48, "schwimm_0"},
          Fall{"schwimm", ohne_schreck, 24, "schwimm_0"}, Fall{"spricht", alle, 1, "zu"},
          Fall{"spricht", alle, 14, "zu"}, Fall{"spricht", alle, 15, "spricht"},
          Fall{"spricht", alle, 89, "spricht"}, Fall{"spricht", alle, 90, "zu"},
          Fall{"spricht", alle, 105, "spricht"}, Fall{"spricht", ohne_zu, 1, "spricht"},
          Fall{"spricht", ohne_zu, 90, "spricht"}, Fall{"schreck", ohne_schreck, 1, "schwimm_0"},
          Fall{"liegt", ohne_schreck, 1, "liegt"}}) {
        SCOPED_TRACE(testing::Message() << f.pose << " " << f.bilder.size() << " " << f.frames);
        test::EigeneRessourcen res;
        bilder(res, f.bilder);
        WimselWelt welt;
        Karla* k = karla(welt, {0, 0});
        k->pose = f.pose;
        welt.schritt(f.frames);
        EXPECT_EQ(k->bild_name(), f.gezeigt);
        ASSERT_NE(k->bild(), nullptr);
    }
    test::EigeneRessourcen res;
    bilder(res, {"spricht", "liegt"});
    WimselWelt welt;
    Karla* k = karla(welt, {0, 0});
    welt.schritt();
    EXPECT_EQ(k->bild(), nullptr) << "without schwimm_0 she is drawn";
    EXPECT_EQ(k->bild_name(), "");
}

// Her height above the sand comes from the meta file once she is added; 62 before that and
// without a "liegt" entry.
TEST(Karla, BauchLand) {
    struct Fall {
        std::string meta;
        double bauch;
    };
    for (const Fall& f : {Fall{R"({"liegt": {"oben": 100, "unten": 300}})", 200 * 0.52 - 12},
                          Fall{R"({"liegt": {"unten": 400}})", 220 * 0.52 - 12},
                          Fall{R"({"schwimm_1": {"oben": 100, "unten": 300}})", 62},
                          Fall{"nicht json", 62}, Fall{"", 62}}) {
        SCOPED_TRACE(f.meta);
        test::EigeneRessourcen res;
        if (!f.meta.empty()) std::ofstream(res.datei("assets/karla/meta.json")) << f.meta;
        WimselWelt welt;
        auto neu = std::make_unique<Karla>();
        EXPECT_EQ(neu->bauch_land(), 62.0) << "before she is added";
        Karla* k = welt.level->add_child(std::move(neu));
        EXPECT_NEAR(k->bauch_land(), f.bauch, 1e-9);
    }
}

// Tilted, the picture turns about her origin: the shell's surface point stays 6 px above it
// along her tilted vertical, and the floor she carries on stays level at her origin.
TEST(Karla, TiltTurnsThePictureNotTheFloor) {
    for (double neigung : {0.0, 0.2, -0.35}) {
        SCOPED_TRACE(neigung);
        test::EigeneRessourcen res;
        bilder(res, {"schwimm_0", "schwimm_1"});
        std::ofstream(res.datei("assets/karla/meta.json")) << R"({"schwimm_1": {"oben": 120}})";
        WimselWelt welt;
        Karla* k = karla(welt, {300, 500});
        k->neigung = neigung;
        welt.schritt(2);
        Vec2 punkt = k->bild()->to_global(Vec2{Karla::PANZER_MITTE, 120} + k->bild()->offset());
        Vec2 soll = k->position() + Vec2{6 * std::sin(neigung), -6 * std::cos(neigung)};
        EXPECT_NEAR(punkt.x, soll.x, 1e-9);
        EXPECT_NEAR(punkt.y, soll.y, 1e-9);
        engine::Rect2 boden = k->shape(0)->world_geometry().bounds;
        EXPECT_EQ(boden.top(), 500.0);
        EXPECT_EQ(boden.size, Vec2(122, 16));
    }
}

namespace {
using KarlaBild = traeger_test::Buehne;
}

// Karla swimming with the heroine on her shell, and Karla lying tilted on the beach.
TEST_F(KarlaBild, SwimmingWithTheHeroineAndLyingOnTheBeach) {
    flaeche({0, 600, 1280, 120}, WASSER, 2);
    flaeche({0, 640, 1280, 80}, WASSER.with_alpha(0.5f), 5);
    flaeche({860, 560, 420, 160}, SAND, -1);
    auto schwimmt = std::make_unique<Karla>();
    schwimmt->set_position({420, 606});
    schwimmt->set_z_index(3);
    Karla* k = level_->add_child(std::move(schwimmt));
    auto liegt = std::make_unique<Karla>();
    liegt->pose = "spricht";
    liegt->neigung = -0.12;
    liegt->set_collision_layer(0);
    liegt->set_z_index(3);
    Karla* l = level_->add_child(std::move(liegt));
    l->set_position({1030, 560 - l->bauch_land()});
    Wimsel* w = wimsel({400, 604});
    bild("karla", 40);
    EXPECT_TRUE(k->traegt(*w));
}
