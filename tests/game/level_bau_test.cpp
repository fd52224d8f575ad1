/*
 * Builds small levels from a function given to baue and checks what the building calls leave
 * behind: the order and places of nodes, outlines, textures and floors that carry a falling body.
 * The building function has run by the time baue returns, so its results can be read at once.
 * Movement and swaying need ticks, which pass when a test calls bild.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/physics/character_body.h"
#include "engine/render/line.h"
#include "engine/render/polygon.h"
#include "scripts/gelaende.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;
using level_test::BauLevel;

namespace {

class LevelBau : public level_test::LevelTest {};

// Stands on whatever is below, with gravity; `vorher` runs inside its physics step.
struct Steher : engine::CharacterBody {
    Vec2 velocity;
    std::function<void()> vorher;
    // The box is centred 44 above the origin and 88 high, so the origin lies at the feet and
    // position().y can be compared directly with a floor's height.
    Steher() : engine::CharacterBody("Steher") { set_box({40, 88}, {0, -44}); }
    void physics_process(double dt) override {
        if (vorher) vorher();
        velocity.y += 1500 * dt;
        // The velocity left after the collision is kept; otherwise gravity would add up tick by
        // tick while the body stands.
        velocity = move_and_slide(velocity, dt);
    }
};

}  // namespace

TEST_F(LevelBau, TerrainPiecesComeInTheirOrder) {
    BauLevel* level = baue([](BauLevel& l) {
        l.level_end = 5000;
        l._add_ground(-200, 1500);
        l._add_ground(1700, 5200);
        l._build_terrain();
    });
    ASSERT_EQ(level->_segments.size(), 2u);
    // Grass stops 250 short of a gap: 1500 - 250 = 1250 and 1700 + 250 = 1950. The outer ends,
    // beyond 0 and level_end, keep their full length.
    EXPECT_EQ(level->_grass_runs[0], (std::vector<Vec2>{{-200, 600}, {1250, 600}}));
    EXPECT_EQ(level->_grass_runs[1], (std::vector<Vec2>{{1950, 600}, {5200, 600}}));
    EXPECT_EQ(level->_grass_tapers, (std::vector<std::string>{"", ""}));
    std::vector<std::string> bilder;
    // The children are compared in order: earth and edge segment by segment, then the grass of
    // both runs, then the end pieces at the gap.
    for (const auto& kind : level->_terrain->children()) bilder.emplace_back(Gelaende::bild(*kind));
    EXPECT_EQ(
        bilder,
        (std::vector<std::string>{
            "assets/gelaende/erde.png", "assets/gelaende/kante.png", "assets/gelaende/erde.png",
            "assets/gelaende/kante.png", "assets/gelaende/gras.png", "assets/gelaende/gras.png",
            "assets/gelaende/grasende_rechts.png", "assets/gelaende/grasende_links.png"}));
    EXPECT_EQ(level->_terrain->flaechen()[1]->polygon().front(), (Vec2{1718, 1020}));
}

TEST_F(LevelBau, GroundBoxesAndPlatformsCarryHer) {
    BauLevel* level = baue([](BauLevel& l) {
        l._add_ground(-200, 1000);
        // The floor is 16 narrower than the picture, 184 for 200 and so from 1408 to 1592. A width
        // of 16 would leave nothing to stand on.
        l._add_platform("gras_1", 1500, 400, 200);
        l._add_platform("gras_1", 1800, 400, 16);  // too narrow: skipped
        // The arguments are left, top, right and bottom. A right edge before the left one or equal
        // to it gives no body, so callers must expect null.
        EXPECT_EQ(l._box(2000, 300, 1900, 600), nullptr);
        EXPECT_EQ(l._box(2000, 300, 2000, 600), nullptr);
        EXPECT_NE(l._box(2000, 300, 2100, 600), nullptr);
        // _box adds its body to the level itself, whereas _one_way hands its body back and leaves
        // the adding to the caller.
        EXPECT_EQ(l._one_way(2500, 300, 100)->shape_count(), 1u);
    });
    // Ground, platform picture and floor, one box; the unadded one-way body left nothing.
    EXPECT_EQ(level->child_count(), 4u);
    auto* platte = dynamic_cast<engine::Sprite*>(level->child(1));
    ASSERT_NE(platte, nullptr);
    // The position is the picture's top left corner: 1500 - 200 / 2 = 1400, and 5 above the floor
    // at 400.
    EXPECT_EQ(platte->position(), (Vec2{1400, 395}));
    EXPECT_DOUBLE_EQ(platte->scale().x * platte->texture()->width(), 200);

    struct Case {
        Vec2 start;
        double boden;  // where her feet come to rest
    };
    // Each start lies 100 above its floor, a fall of about 0.37 s at 1500 px/s², so the 90 ticks
    // below leave time to come to rest.
    const Case cases[] = {
        {{500, 500}, 600},   // ground
        {{1500, 300}, 400},  // platform floor, from above
        {{1590, 300}, 400},  // within the floor's 184 px
        {{2050, 200}, 300},  // box top
    };
    for (const Case& c : cases) {
        auto* s = level->add_child(std::make_unique<Steher>());
        s->set_position(c.start);
        bild(90);
        EXPECT_NEAR(s->position().y, c.boden, 0.2) << c.start.x;
        EXPECT_TRUE(s->is_on_floor()) << c.start.x;
        level->remove_child(s);
    }
}

TEST_F(LevelBau, SetSolidTakesEffectAfterTheRunningTick) {
    engine::StaticBody* tor = nullptr;
    // The gate's pointer is carried out of the building function by reference, because the test
    // switches the gate later.
    BauLevel* level = baue([&](BauLevel& l) { tor = l._box(0, 600, 400, 700); });
    auto* s = level->add_child(std::make_unique<Steher>());
    s->set_position({200, 560});
    bild(60);
    ASSERT_TRUE(s->is_on_floor());
    s->vorher = [&] {
        Level::_set_solid(tor, false);
        s->vorher = nullptr;
    };
    // In this tick the switch comes before move_and_slide, which still finds the floor. The shape
    // reads as disabled once the tick is over, and the next tick is the first without support.
    bild();
    EXPECT_TRUE(s->is_on_floor()) << "the tick that switches still stands on the gate";
    EXPECT_FALSE(tor->shape(0)->is_enabled());
    bild();
    EXPECT_FALSE(s->is_on_floor());
    bild(20);
    EXPECT_GT(s->position().y, 610);
    Level::_set_solid(nullptr, true);  // nothing to switch
}

TEST_F(LevelBau, PicturesStandOnTheirFeet) {
    BauLevel* level = baue([](BauLevel& l) {
        // _add_grounded puts its pictures into _props, so the node has to exist before the call.
        l._props = l.add_child(std::make_unique<engine::Node2D>());
        l._add_grounded("gras_1", 300, 0.5, 4, 120);
    });
    ASSERT_EQ(level->_props->child_count(), 2u);
    auto* schatten = static_cast<engine::Sprite*>(level->_props->child(0));
    auto* bild = static_cast<engine::Sprite*>(level->_props->child(1));
    // The shadow is the first child, ahead of its picture, and lies 3 above the ground line at
    // 600.
    EXPECT_EQ(schatten->position(), (Vec2{300, 597}));
    const double w = schatten->texture()->width();
    // The last argument, 120, is the shadow's width in the level whatever the texture's size; its
    // height is scaled by 0.35 of the same factor.
    EXPECT_DOUBLE_EQ(schatten->scale().x, 120 / w);
    EXPECT_DOUBLE_EQ(schatten->scale().y, 120 / w * 0.35);
    EXPECT_EQ(bild->texture()->path(), "assets/alpen/gras_1.png");
    // The middle of the picture's lower edge is converted to level coordinates, so the check holds
    // for any picture size or scale. The sink of 4 puts it at 600 + 4.
    engine::Rect2 r = bild->rect();
    EXPECT_DOUBLE_EQ(bild->to_global({r.center().x, r.bottom()}).x, 300);
    EXPECT_DOUBLE_EQ(bild->to_global({r.center().x, r.bottom()}).y, 604);
    // A whole path is used as it stands, while a bare name gets bild_ordner in front and .png
    // behind.
    EXPECT_EQ(level->_bild("assets/ui/samen.png")->path(), "assets/ui/samen.png");
    level->bild_ordner = "assets/wald/";
    EXPECT_EQ(level->_bild("pilz")->path(), "assets/wald/pilz.png");
}

TEST_F(LevelBau, PlantsSwayAndGroupsNeedFlowers) {
    constexpr std::array<std::string_view, 2> blumen = {"klee", "rosa"};
    BauLevel* level = baue([&](BauLevel& l) {
        l._props = l.add_child(std::make_unique<engine::Node2D>());
        l._add_cluster(1234, blumen);
        l._add_cluster(-15, blumen);
        l._add_cluster(50, {});
    });
    // 1234 gives three plants and -15 gives four; a group without flowers adds none, not even its
    // grass.
    ASSERT_EQ(level->_props->child_count(), 7u);
    auto* halter = static_cast<engine::Node2D*>(level->_props->child(0));
    EXPECT_EQ(halter->position(), (Vec2{1200, 605}));
    bild(30);
    // The time is read after the frames, as the skew belongs to the latest one. The plant's x
    // shifts the phase, here by 1200 * 0.02 = 24, so neighbours do not sway in step.
    double t = level->_time;
    EXPECT_NEAR(halter->skew(), std::sin(t * 1.3 + 1200 * 0.02) * 0.035, 1e-12);
}

TEST_F(LevelBau, StreamsJoinAndSoftTextureFades) {
    BauLevel* level = baue([](BauLevel& l) {
        l._add_stream(1000, 1400, 640);
        l._add_stream(1400, 1800, 640);
    });
    auto* a = static_cast<engine::Polygon*>(level->child(0));
    auto* b = static_cast<engine::Polygon*>(level->child(1));
    const double h = a->texture()->height() * 0.4;
    EXPECT_EQ(a->position(), (Vec2{0, 640}));
    // The x values are level coordinates and the node itself is moved just in y. That gives both
    // streams the same origin.
    EXPECT_EQ(a->polygon(), (std::vector<Vec2>{{1000, 0}, {1400, 0}, {1400, h}, {1000, h}}));
    // Both repeat from the same origin at the same scale: the second goes on where the first ends.
    EXPECT_EQ(a->position(), b->position());
    EXPECT_EQ(b->texture_scale(), (Vec2{0.4, 0.4}));

    engine::TextureRef weich = level->_soft_texture();
    const engine::Image& bild = weich->image();
    ASSERT_EQ(bild.width(), 64);
    ASSERT_EQ(bild.height(), 64);
    // Opacity falls from the centre outwards: pixel 48 is about 16 of 32 away and half opaque, 63
    // is almost clear, and the corner lies outside the circle, so it is exactly 0.
    EXPECT_GT(bild.pixel(32, 32).a, 0.95f);
    EXPECT_NEAR(bild.pixel(48, 32).a, 0.5f, 0.03f);
    EXPECT_LT(bild.pixel(63, 32).a, 0.03f);
    EXPECT_EQ(bild.pixel(0, 0).a, 0.0f);
    EXPECT_EQ(bild.pixel(32, 32).r, 1.0f);
}

TEST_F(LevelBau, FrontGrassFollowsTheRunsAndTheirTapers) {
    BauLevel* level = baue([](BauLevel& l) {
        l.level_end = 5000;
        l._add_ground(-200, 1500);
        l._add_ground(1700, 5200);
        l._build_terrain();
        // This has to happen between the two calls: _build_terrain fills the runs, and
        // _add_grass_front reads them as they are then.
        l._grass_runs[1][1].x = 4000;  // a level shortens a run and fades it out
        l._grass_tapers[1] = "ende";
        l._add_grass_front();
    });
    // The front grass is a Gelaende of its own, added last, and holds nothing but its two bands.
    auto* vorn = dynamic_cast<Gelaende*>(level->child(level->child_count() - 1));
    ASSERT_NE(vorn, nullptr);
    ASSERT_NE(vorn, level->_terrain);
    std::vector<engine::Line*> baender = vorn->baender("/gras_vorn.png");
    ASSERT_EQ(baender.size(), 2u);
    EXPECT_EQ(vorn->child_count(), 2u);
    // The band lies on its run (shifted only vertically onto its picture's surface row).
    EXPECT_DOUBLE_EQ(baender[1]->points().front().x, 1950);
    EXPECT_DOUBLE_EQ(baender[1]->points().back().x, 4000);
    EXPECT_TRUE(baender[0]->gradient().empty());
    EXPECT_FALSE(baender[1]->gradient().empty()) << "the run's taper fades it";
}
