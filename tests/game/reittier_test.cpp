#include "scripts/reittier.h"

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

Reittier* tier(WimselWelt& welt, std::string_view art, Vec2 ort, double scale_x = 1.0) {
    auto t = std::make_unique<Reittier>();
    t->setup(art);
    t->set_position(ort);
    t->set_scale({scale_x, 1.0});
    return welt.level->add_child(std::move(t));
}

/// The seat's top middle in the world.
Vec2 sitz(const Reittier& t) {
    engine::Rect2 r = t.sitz()->world_geometry().bounds;
    return {r.center().x, r.top()};
}

void bilder(const test::EigeneRessourcen& res, std::string_view art,
            const std::vector<std::string>& namen, int breite = 600, int hoehe = 500) {
    for (const std::string& name : namen)
        res.bild(std::string(Reittier::BILDER) + std::string(art) + "_" + name + ".png", breite,
                 hoehe, engine::Color::rgb(0xe0b060));
}

}  // namespace

// Without metadata the table holds: the giraffe's seat at 330 px and x 70 with the head up,
// sliding to 60 px and x 0 as `hoehe` falls; the others keep one seat.
TEST(Reittier, TableSeatsAndTheGiraffesSlidingSeat) {
    struct Fall {
        std::string art;
        double hoehe;
        Vec2 sitz;
    };
    for (const Fall& f : {Fall{"giraffe", 330, {70, -330}}, Fall{"giraffe", 195, {35, -195}},
                          Fall{"giraffe", 60, {0, -60}}, Fall{"giraffe", 20, {0, -20}},
                          Fall{"giraffe", 400, {70, -400}}, Fall{"nashorn", 115, {-10, -115}},
                          Fall{"elo", 190, {-10, -190}}, Fall{"zebra", 115, {-10, -115}}}) {
        SCOPED_TRACE(f.art + " " + std::to_string(f.hoehe));
        test::EigeneRessourcen res;
        WimselWelt welt;
        Reittier* t = tier(welt, f.art, {1000, 600});
        t->hoehe = f.hoehe;
        welt.schritt();
        EXPECT_NEAR(t->versatz, f.sitz.x, 1e-9);
        EXPECT_NEAR(sitz(*t).x, 1000 + f.sitz.x, 1e-9);
        EXPECT_NEAR(sitz(*t).y, 600 + f.sitz.y, 1e-9);
    }
}

// The meta entry of its kind, read when a "steht" picture exists: head points for the giraffe,
// the back for the others (the rhinoceros always on row 536), scaled to `figur_hoehe`.
TEST(Reittier, MetaEntry) {
    struct Fall {
        std::string art, meta;
        double oben, unten, versatz, versatz_unten;
    };
    // Pictures 600 x 500; g = figur_hoehe / figur.
    for (const Fall& f : {
             Fall{"giraffe",
                  R"({"giraffe": {"figur": 760, "fuss": 800, "breite": 600,
                       "kopf_steht": [400, 100], "kopf_unten": [450, 700]}})",
                  700 * 0.5 - 14, 100 * 0.5, 100 * 0.5, 150 * 0.5},
             Fall{"giraffe", R"({"giraffe": {"figur": 760, "kopf_steht": [400, 100]}})",
                  400 * 0.5 - 14, 60, 100 * 0.5, 0},
             Fall{"nashorn", R"({"nashorn": {"figur": 650, "fuss": 736, "ruecken": [350, 100]}})",
                  200 * 0.2, 200 * 0.2, 50 * 0.2, 50 * 0.2},
             Fall{"elo", R"({"elo": {"figur": 1000, "fuss": 1000, "ruecken": [300, 240]}})",
                  760 * 0.25, 760 * 0.25, 0, 0},
             Fall{"nashorn", R"({"nashorn": {"fuss": 736, "ruecken": [350, 100]}})", 115, 115, -10,
                  0},
             Fall{"nashorn", R"({"nashorn": {"figur": 0, "ruecken": [350, 100]}})", 115, 115, -10,
                  0},
             Fall{"giraffe", R"({"giraffe": {"figur": 760, "kopf_steht": [400]}})", 330, 60, 70, 0},
         }) {
        SCOPED_TRACE(f.meta);
        test::EigeneRessourcen res;
        bilder(res, f.art, {"steht"});
        std::ofstream(res.datei("assets/savanne/meta.json")) << f.meta;
        WimselWelt welt;
        Reittier* t = tier(welt, f.art, {0, 600});
        EXPECT_NEAR(t->hoehe_oben, f.oben, 1e-9);
        EXPECT_NEAR(t->hoehe_unten, f.unten, 1e-9);
        EXPECT_NEAR(t->hoehe, f.oben, 1e-9);
        EXPECT_NEAR(t->versatz, f.versatz, 1e-9);
        EXPECT_NEAR(t->versatz_unten, f.versatz_unten, 1e-9);
    }
}

// Frames: walking at 6 a second through four frames, or two without "geh_2"; a pose without
// its picture shows "steht". Elo's still frames stand on row 998, his walking frames on "fuss".
TEST(Reittier, FramesAndFootRows) {
    struct Fall {
        std::string art;
        std::vector<std::string> bilder;
        std::string pose;
        int frames;
        std::string gezeigt;
        double fuss;
    };
    const std::vector<std::string> zwei = {"steht", "geh_0", "geh_1"};
    const std::vector<std::string> vier = {"steht", "geh_0", "geh_1", "geh_2", "geh_3", "spritzt"};
    for (const Fall& f : {Fall{"nashorn", zwei, "geht", 1, "geh_0", 900},
                          Fall{"nashorn", zwei, "geht", 11, "geh_1", 900},
                          Fall{"nashorn", zwei, "geht", 21, "geh_0", 900},
                          Fall{"nashorn", vier, "geht", 21, "geh_2", 900},
                          Fall{"nashorn", vier, "geht", 31, "geh_3", 900},
                          Fall{"nashorn", vier, "spricht", 1, "steht", 900},
                          Fall{"elo", vier, "steht", 1, "steht", 998},
                          Fall{"elo", vier, "spritzt", 1, "spritzt", 998},
                          Fall{"elo", vier, "geht", 11, "geh_1", 900}}) {
        SCOPED_TRACE(f.art + " " + f.pose + " " + std::to_string(f.frames));
        test::EigeneRessourcen res;
        bilder(res, f.art, f.bilder, 60, 100);
        std::ofstream(res.datei("assets/savanne/meta.json"))
            << R"({")" << f.art << R"(": {"fuss": 900, "figur": 800}})";
        WimselWelt welt;
        Reittier* t = tier(welt, f.art, {0, 600});
        t->pose = f.pose;
        welt.schritt(f.frames);
        EXPECT_EQ(t->bild_name(), f.gezeigt);
        EXPECT_EQ(t->bild()->offset(), Vec2(-30, -f.fuss));
    }
}

// The push lean shears the picture: its foot point stays on the origin, the front sinks by
// 0.065 px per px of distance from the middle at full lean, and nothing leans at 0.
TEST(Reittier, PushLeanKeepsTheFootPoint) {
    test::EigeneRessourcen res;
    bilder(res, "nashorn", {"steht"}, 600, 500);
    WimselWelt welt;
    Reittier* t = tier(welt, "nashorn", {200, 600});
    double g = 130.0 / 500;
    for (double drueckt : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(drueckt);
        t->drueckt = drueckt;
        welt.schritt();
        const engine::Sprite* b = t->bild();
        Vec2 fuss = b->to_global(Vec2{300, 500} + b->offset());
        Vec2 vorn = b->to_global(Vec2{600, 300} + b->offset());
        EXPECT_NEAR(fuss.x, 200, 1e-9);
        EXPECT_NEAR(fuss.y, 600, 1e-9);
        EXPECT_NEAR(vorn.x, 200 + 300 * g, 1e-9);
        EXPECT_NEAR(vorn.y, 600 - 200 * g + drueckt * 0.065 * 300 * g, 1e-9);
    }
}

// `kopf_heben` jumps the lowered head's seat up in the same call, without a frame.
TEST(Reittier, KopfHebenMovesTheSeatAtOnce) {
    test::EigeneRessourcen res;
    WimselWelt welt;
    Reittier* t = tier(welt, "giraffe", {2050, 600});
    t->pose = "unten";
    t->hoehe = t->hoehe_unten;
    welt.schritt();
    EXPECT_NEAR(sitz(*t).y, 600 - 60, 1e-9);
    t->kopf_heben();
    EXPECT_EQ(t->pose, "steht");
    EXPECT_NEAR(sitz(*t).y, 600 - 330, 1e-9);
    EXPECT_NEAR(sitz(*t).x, 2050 + 70, 1e-9);
}

// She stands on the seat of a plain and of a mirrored animal (the seat lies where the mirror
// puts it, and so does the point `traegt` asks about), not beside it, and never in the air.
TEST(Reittier, TraegtOnThePlainAndTheMirroredSeat) {
    for (double spiegel : {1.0, -1.0}) {
        SCOPED_TRACE(spiegel);
        WimselWelt welt;
        welt.boden();
        Reittier* t = tier(welt, "nashorn", {1000, 600}, spiegel);
        welt.schritt();
        EXPECT_NEAR(sitz(*t).x, 1000 + t->versatz * spiegel, 1e-9);
        Wimsel* w = welt.wimsel(sitz(*t) + Vec2{0, -1});
        welt.schritt(20);
        ASSERT_TRUE(w->is_on_floor());
        EXPECT_NEAR(w->position().y, 600 - t->hoehe - kRand, 1e-6);
        EXPECT_TRUE(t->traegt(*w));
        w->set_position(sitz(*t) + Vec2{(t->halb + 8) * spiegel, 0});
        EXPECT_FALSE(t->traegt(*w)) << "at the seat's edge + 8";
        w->set_position(sitz(*t) + Vec2{(t->halb + 7.9) * spiegel, 0});
        EXPECT_TRUE(t->traegt(*w));
        w->set_position(sitz(*t) + Vec2{0, -1});
        welt.tippe("springen");
        welt.schritt(2);
        ASSERT_FALSE(w->is_on_floor());
        w->set_position(sitz(*t));
        EXPECT_FALSE(t->traegt(*w)) << "in the air right above the seat";
    }
}

// The level walks the rhinoceros at 130 px/s with her on its back: she is carried along; the
// giraffe's head, raised by a tween while the level lifts her, takes her up with it; jumping
// off she keeps nothing of the animal's speed.
TEST(Reittier, CarriesHerAlongAndUp) {
    WimselWelt welt;
    welt.boden();
    Reittier* nashorn = tier(welt, "nashorn", {3450, 600});
    bool trabt = false;
    welt.level->physics_hook = [&] {
        if (trabt) nashorn->set_position(nashorn->position() + Vec2{130 * kSchritt, 0});
    };
    welt.schritt();
    Wimsel* w = welt.wimsel(sitz(*nashorn) + Vec2{0, -1});
    welt.schritt(20);
    ASSERT_TRUE(nashorn->traegt(*w));
    trabt = true;
    double abstand = w->position().x - nashorn->position().x;
    for (int i = 0; i < 3 * 60; ++i) {
        welt.schritt();
        ASSERT_TRUE(nashorn->traegt(*w)) << "step " << i;
        ASSERT_NEAR(w->position().x - nashorn->position().x, abstand, 1e-6);
    }
    welt.tippe("springen");
    welt.schritt(5);
    EXPECT_FALSE(w->is_on_floor());
    EXPECT_EQ(w->velocity.x, 0.0);
}

TEST(Reittier, TheRaisedHeadLiftsHer) {
    WimselWelt welt;
    welt.boden();
    Reittier* g = tier(welt, "giraffe", {2050, 600});
    g->pose = "unten";
    g->hoehe = g->hoehe_unten;
    welt.schritt();
    Wimsel* w = welt.wimsel(sitz(*g) + Vec2{0, -1});
    welt.schritt(20);
    ASSERT_TRUE(g->traegt(*w));
    double hoehe = g->hoehe, versatz = g->versatz;
    // Level 12's "lift riders": moved with the seat when its height changes.
    welt.level->physics_hook = [&] {
        if (g->hoehe != hoehe && std::abs(w->position().x - (g->position().x + versatz)) < 68 &&
            std::abs(w->position().y - (g->position().y - hoehe)) < 16)
            w->set_position(w->position() + Vec2{g->versatz - versatz, -(g->hoehe - hoehe)});
        hoehe = g->hoehe;
        versatz = g->versatz;
    };
    g->kopf_heben();
    for (int i = 0; i < 30; ++i) {
        welt.schritt();
        ASSERT_TRUE(g->traegt(*w)) << "step " << i;
    }
    EXPECT_NEAR(w->position().y, 600 - g->hoehe_oben - kRand, 1e-6);
}

namespace {
using ReittierBild = traeger_test::Buehne;
}

// The giraffe with the heroine on its head, the rhinoceros with her on its back (mirrored, in
// a push) and Elo.
TEST_F(ReittierBild, GiraffeRhinocerosAndElo) {
    flaeche({0, 600, 1280, 120}, SAND, 6, true);
    auto neu = [&](std::string_view art, Vec2 ort, double spiegel) {
        auto t = std::make_unique<Reittier>();
        t->setup(art);
        t->set_position(ort);
        t->set_scale({spiegel, 1});
        t->set_z_index(3);
        return level_->add_child(std::move(t));
    };
    Reittier* giraffe = neu("giraffe", {260, 600}, 1);
    Reittier* nashorn = neu("nashorn", {700, 600}, -1);
    nashorn->pose = "geht";
    nashorn->drueckt = 1;
    Reittier* elo = neu("elo", {1080, 600}, -1);
    elo->pose = "spritzt";
    app_->run_frame();
    Wimsel* oben = wimsel(sitz(*giraffe) + Vec2{0, -2});
    Wimsel* hinten = wimsel(sitz(*nashorn) + Vec2{0, -2});
    hinten->face(-1);
    bild("reittier", 30);
    EXPECT_TRUE(giraffe->traegt(*oben));
    EXPECT_TRUE(nashorn->traegt(*hinten));
}
