#include "scripts/gelaende.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/paths.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/polygon.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/gelaende_fixture.h"

namespace {

using engine::Vec2;
using gelaende_test::baue_gelaende;
using gelaende_test::GROUND_Y;

void expect_points(const std::vector<Vec2>& got, const std::vector<Vec2>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << "point " << i;
    }
}

TEST(Gelaende, PiecesComeInOrderAndAreFoundByPictureName) {
    Gelaende g;
    baue_gelaende(g, {{-200, 1500}, {1700, 5200}}, 5000);
    // Earth, right bank; earth, left bank; two grass bands; two grass ends.
    ASSERT_EQ(g.child_count(), 8u);
    std::vector<std::string> bilder;
    for (const auto& kind : g.children()) bilder.emplace_back(Gelaende::bild(*kind));
    EXPECT_EQ(
        bilder,
        (std::vector<std::string>{
            "assets/gelaende/erde.png", "assets/gelaende/kante.png", "assets/gelaende/erde.png",
            "assets/gelaende/kante.png", "assets/gelaende/gras.png", "assets/gelaende/gras.png",
            "assets/gelaende/grasende_rechts.png", "assets/gelaende/grasende_links.png"}));

    auto flaechen = g.flaechen();
    ASSERT_EQ(flaechen.size(), 2u);
    EXPECT_EQ(flaechen[0]->polygon()[1], (Vec2{-200, GROUND_Y}));
    EXPECT_EQ(flaechen[1]->polygon()[2], (Vec2{1734, GROUND_Y}));
    EXPECT_EQ(g.baender("/gras.png").size(), 2u);
    EXPECT_EQ(g.baender("/kante.png").size(), 2u);
    EXPECT_EQ(g.baender().size(), 4u);
    ASSERT_EQ(g.grasenden().size(), 2u);

    // A piece queued for freeing is no longer found.
    g.baender("/gras.png")[0]->queue_free();
    EXPECT_EQ(g.baender("/gras.png").size(), 1u);
    EXPECT_EQ(Gelaende::bild(g), "");
}

TEST(Gelaende, AreaTilesFromTheWorldOriginAtTileScale) {
    Gelaende g;
    auto* area = g.add_area({{0, 600}, {100, 600}, {100, 700}});
    ASSERT_TRUE(area->texture());
    EXPECT_EQ(area->texture()->path(), "assets/gelaende/erde.png");
    EXPECT_EQ(area->texture_scale(), (Vec2{0.4, 0.4}));
    EXPECT_EQ(area->texture_offset(), (Vec2{0, 0}));
    EXPECT_EQ(area->position(), (Vec2{0, 0}));

    Gelaende::fuellen(*area, "assets/gelaende/wasser.png");
    EXPECT_EQ(area->texture()->path(), "assets/gelaende/wasser.png");
    EXPECT_EQ(Gelaende::bild(*area), "assets/gelaende/wasser.png");
    EXPECT_EQ(area->texture_scale(), (Vec2{0.4, 0.4}));
}

TEST(Gelaende, BandWidthAndSurfaceRowFromPictureAndMeta) {
    Gelaende g;  // meta: gras_flaeche 90 of 180 rows, kante_flaeche 40 of 120
    ASSERT_EQ(g.meta.at("gras_flaeche"), 90);
    const std::vector<Vec2> top{{0, 600}, {300, 600}, {600, 620}};

    // Surface row at half the picture: exactly the given points.
    auto* gras = g.add_band("gras", top);
    EXPECT_DOUBLE_EQ(gras->width(), 180 * 0.4);
    expect_points(gras->points(), top);
    EXPECT_EQ(gras->texture()->path(), "assets/gelaende/gras.png");

    // Surface row 40 of 120: the band's centre 8 px inward (down for a top drawn left to right).
    auto* kante = g.add_band("kante", std::vector<Vec2>{{0, 600}, {100, 600}});
    EXPECT_DOUBLE_EQ(kante->width(), 120 * 0.4);
    expect_points(kante->points(), {{0, 608}, {100, 608}});
    // Drawn right to left the band lies upside down, its surface row still on the line.
    auto* umgedreht = g.add_band("kante", std::vector<Vec2>{{100, 600}, {0, 600}});
    expect_points(umgedreht->points(), {{100, 592}, {0, 592}});
    expect_points(g.band_points("kante", std::vector<Vec2>{{100, 600}, {0, 600}}),
                  umgedreht->points());
}

TEST(Gelaende, TapersShapeWidthOrOpacityAlongDensePoints) {
    Gelaende g;
    const std::vector<Vec2> run{{0, 600}, {1000, 600}};

    auto* beide = g.add_band("gras", run, "beide");
    EXPECT_EQ(beide->points().size(), 51u);  // 50 steps of 20 px and the end point
    for (size_t i = 1; i < beide->points().size(); ++i)
        EXPECT_NEAR(beide->points()[i].x - beide->points()[i - 1].x, 20, 1e-9);
    // The width profile is eased: zero slope at each key.
    struct Probe {
        double t, width;
    };
    for (Probe p : {Probe{0, 0}, Probe{0.06, 0.5}, Probe{0.12, 1}, Probe{0.5, 1}, Probe{0.94, 0.5},
                    Probe{1, 0}}) {
        SCOPED_TRACE(p.t);
        EXPECT_NEAR(beide->width_curve().sample(p.t), p.width, 1e-9);
    }
    EXPECT_TRUE(beide->gradient().empty());

    // "ende" fades out over the last 60 px (6 % of 1000), "anfang" fades in over the first.
    auto* ende = g.add_band("gras", run, "ende");
    EXPECT_TRUE(ende->width_curve().empty());
    EXPECT_NEAR(ende->gradient().sample(0.5).a, 1, 1e-6);
    EXPECT_NEAR(ende->gradient().sample(0.94).a, 1, 1e-6);
    EXPECT_NEAR(ende->gradient().sample(0.97).a, 0.5, 1e-6);
    EXPECT_NEAR(ende->gradient().sample(1).a, 0, 1e-6);
    auto* anfang = g.add_band("gras", run, "anfang");
    EXPECT_NEAR(anfang->gradient().sample(0).a, 0, 1e-6);
    EXPECT_NEAR(anfang->gradient().sample(0.03).a, 0.5, 1e-6);
    EXPECT_NEAR(anfang->gradient().sample(0.06).a, 1, 1e-6);

    // A short line fades over 60 % of its length.
    auto* kurz = g.add_band("gras", std::vector<Vec2>{{0, 600}, {50, 600}}, "ende");
    EXPECT_NEAR(kurz->gradient().sample(0.4).a, 1, 1e-6);
    EXPECT_NEAR(kurz->gradient().sample(0.7).a, 0.5, 1e-6);
}

TEST(Gelaende, GrassEndsSitOnTheGroundBeyondTheEdges) {
    Gelaende g;  // meta: surface row 100 of both end pictures, 720 px wide
    auto* links = g.add_grass_end("links", 500, 600);
    auto* rechts = g.add_grass_end("rechts", 800, 600);
    EXPECT_FALSE(links->is_centered());
    EXPECT_EQ(links->scale(), (Vec2{0.4, 0.4}));
    EXPECT_DOUBLE_EQ(links->position().x, 488);
    EXPECT_DOUBLE_EQ(links->position().y, 600 - 100 * 0.4);
    EXPECT_DOUBLE_EQ(rechts->position().x + rechts->texture()->width() * 0.4, 812);
    EXPECT_DOUBLE_EQ(rechts->position().y, 560);
}

TEST(Gelaende, MissingPicturesDrawATintAndKeepTheirPath) {
    Gelaende g;
    auto* area = g.add_area({{0, 0}, {10, 0}, {10, 10}}, "gibt_es_nicht");
    EXPECT_FALSE(area->texture());
    EXPECT_LT(area->color().b, 1.0f);
    EXPECT_EQ(Gelaende::bild(*area), "assets/gelaende/gibt_es_nicht.png");
    Gelaende::fuellen(*area, "assets/gelaende/erde.png");
    EXPECT_TRUE(area->texture());
    EXPECT_EQ(area->color().b, 1.0f);

    auto* band = g.add_band("fehlt", std::vector<Vec2>{{0, 0}, {100, 0}}, "beide");
    EXPECT_FALSE(band->texture());
    EXPECT_GT(band->width(), 0);
    EXPECT_EQ(g.baender("/fehlt.png").size(), 1u);

    auto* ende = g.add_grass_end("oben", 100, 600);
    EXPECT_FALSE(ende->texture());
    EXPECT_EQ(g.child_count(), 3u);
}

TEST(Gelaende, DegenerateLinesGiveCleanPieces) {
    Gelaende g;
    for (const auto& points :
         std::vector<std::vector<Vec2>>{{}, {{5, 5}}, {{5, 5}, {5, 5}}, {{5, 5}, {5, 5}, {9, 5}}}) {
        for (std::string_view taper : {"", "beide", "ende"}) {
            auto* band = g.add_band("gras", points, taper);
            for (Vec2 p : band->points()) EXPECT_TRUE(p.is_finite());
            for (const auto& [t, c] : band->gradient().stops) EXPECT_TRUE(std::isfinite(c.a));
        }
    }
    EXPECT_EQ(g.child_count(), 12u);
}

TEST(Gelaende, BeachReshapesTheAreaAndDrawsItsSand) {
    Gelaende g;
    baue_gelaende(g, {{-200, 900}, {2400, 2800}}, 6400);
    size_t vorher = g.child_count();
    auto* bucht = g.flaechen()[1];
    g.sandufer(*bucht, {2400, 2800}, 600, 615, 0.26, 6400);

    ASSERT_EQ(g.child_count(), vorher + 1);
    EXPECT_EQ(Gelaende::bild(*bucht), "assets/gelaende/erde_sand.png");
    const auto& outline = bucht->polygon();
    ASSERT_EQ(outline.size(), 22u);  // 20 contour points and two down below
    EXPECT_EQ(outline.front(), (Vec2{2400 - 615, 600 + 615 * 0.26}));
    EXPECT_EQ(outline[outline.size() - 2], (Vec2{2800 + 615, 1101}));
    ASSERT_EQ(g.sandflaechen().size(), 1u);
    EXPECT_EQ(g.sandflaechen()[0], outline);

    auto* sand = dynamic_cast<engine::Line*>(g.child(g.child_count() - 1));
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(Gelaende::bild(*sand), "assets/gelaende/sand.png");
    EXPECT_EQ(sand->points().size(), 20u);
    EXPECT_TRUE(sand->gradient().empty());
    EXPECT_TRUE(sand->width_curve().empty());

    // A reversed segment is refused and changes nothing.
    g.sandufer(*g.flaechen()[0], {900, -200}, 600, 615, 0.26, 6400);
    EXPECT_EQ(g.child_count(), vorher + 1);
    EXPECT_EQ(g.sandflaechen().size(), 1u);
}

TEST(Gelaende, CoastalWaterIsCutByEarlierBeachesOnly) {
    Gelaende g;
    auto* bucht = g.add_area({{0, 600}, {1, 600}, {1, 700}});
    g.sandufer(*bucht, {2400, 2800}, 600, 615, 0.26, 6400);
    auto bild = engine::Texture::load("assets/gelaende/wasser.png");
    const engine::Color tief = engine::Color::rgb(0x2f7fae);

    auto meer = g.kuestenwasser(1000, 4000, 628, bild, tief);
    EXPECT_EQ(meer->parent(), nullptr);
    ASSERT_EQ(meer->child_count(), 4u);  // two surface parts first, then two deep parts
    for (size_t i = 0; i < 4; ++i) {
        auto* teil = dynamic_cast<engine::Polygon*>(meer->child(i));
        ASSERT_NE(teil, nullptr);
        EXPECT_EQ(teil->texture() != nullptr, i < 2);
        double top = 1e9;
        for (Vec2 p : teil->polygon()) top = std::min(top, p.y);
        EXPECT_NEAR(top, i < 2 ? 628 : 628 + 320 * 0.4 - 2, 1e-3);
    }
    auto* oben = dynamic_cast<engine::Polygon*>(meer->child(0));
    EXPECT_EQ(oben->texture_scale(), (Vec2{0.4, 0.4}));
    EXPECT_EQ(oben->texture_offset(), (Vec2{0, -628 / 0.4}));

    // A beach made afterwards does not cut water made before it; water beside it stays whole.
    auto* spaeter = g.add_area({{0, 600}, {1, 600}, {1, 700}});
    g.sandufer(*spaeter, {4500, 5000}, 600, 615, 0.26, 6400);
    EXPECT_EQ(meer->child_count(), 4u);
    auto daneben = g.kuestenwasser(100, 1000, 628, bild, tief);
    EXPECT_EQ(daneben->child_count(), 2u);
}

// Reads the drawer's metadata from a resource folder of the test's own.
class GelaendeMeta : public ::testing::Test {
  protected:
    void SetUp() override {
        alt_ = engine::Paths::resources();
        dir_ = std::filesystem::temp_directory_path() /
               ("gelaende-meta-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "assets/gelaende");
        engine::Paths::set_resources(dir_);
    }
    void TearDown() override {
        engine::Paths::set_resources(alt_);
        std::filesystem::remove_all(dir_);
    }
    void write(const std::string& text) {
        std::ofstream(dir_ / "assets/gelaende/meta.json") << text;
    }
    std::filesystem::path alt_, dir_;
};

TEST_F(GelaendeMeta, ReadsNumbersOnlyAndFallsBackToEmpty) {
    EXPECT_TRUE(Gelaende().meta.empty());  // no file
    for (const char* text : {"", "{kaputt", "[1, 2]", "17"}) {
        write(text);
        EXPECT_TRUE(Gelaende().meta.empty()) << text;
    }
    write(R"({"gras_flaeche": 70, "name": "gras", "kante_flaeche": null, "tief": {"a": 1}})");
    EXPECT_EQ(Gelaende().meta, (Gelaende::Meta{{"gras_flaeche", 70}}));
}

// The rendered check: two ground segments with their banks and grass ends, then a third turned
// into a beach with the sea between, behind the terrain. The pictures go to the build's
// test-output folder to be looked at: the whole scene and a close-up of the banks.
class GelaendeBild : public engine::test::RenderTest {};

TEST_F(GelaendeBild, TwoSegmentsBankGrassEndsAndShore) {
    const engine::Color himmel = engine::Color::rgb(0xa9d4fb), tief = engine::Color::rgb(0x2f7fae);
    engine::SceneCanvas::of(tree()).set_clear_color(himmel);
    auto* g = add(std::make_unique<Gelaende>());
    baue_gelaende(*g, {{-200, 700}, {950, 1500}, {1900, 5000}}, 5000);
    g->sandufer(*g->flaechen()[2], {1900, 5000}, 600, 300, 0.26, 5000);
    auto am_strand = [](double x) { return x > 1800; };
    for (auto* band : g->baender())
        if (Gelaende::bild(*band).ends_with("/gras.png") ||
            Gelaende::bild(*band).ends_with("/kante.png"))
            if (am_strand(band->points().front().x)) band->queue_free();
    for (auto* ende : g->grasenden())
        if (am_strand(ende->position().x)) ende->queue_free();
    auto* meer = add(g->kuestenwasser(1460, 1940, 628,
                                      engine::Texture::load("assets/gelaende/wasser.png"), tief));
    meer->set_z_index(-1);
    auto* cam = add(std::make_unique<engine::Camera>());
    cam->make_current();
    auto out =
        std::filesystem::path(WIMSEL_TEST_RESOURCES).parent_path().parent_path() / "test-output";
    std::filesystem::create_directories(out);

    cam->set_position({1100, 560});
    cam->set_zoom(0.5);
    frame();
    engine::Image ganz = frame();  // queued frees are gone from the second frame on
    ASSERT_TRUE(ganz.save_png((out / "gelaende.png").string()));
    // View = (world - centre) x zoom + (640, 360).
    auto at = [&](double wx, double wy) {
        return ganz.pixel(int((wx - 1100) * 0.5 + 640), int((wy - 560) * 0.5 + 360));
    };
    using engine::test::near_color;
    EXPECT_TRUE(near_color(at(800, 300), himmel));
    EXPECT_TRUE(near_color(at(825, 900), himmel));         // the gap between the first two segments
    EXPECT_FALSE(near_color(at(300, 800), himmel, 0.1f));  // earth
    EXPECT_TRUE(near_color(at(1530, 1000), tief, 0.05f));  // deep water before the beach
    EXPECT_FALSE(near_color(at(2200, 1000), tief, 0.1f));  // the beach
    EXPECT_FALSE(near_color(at(1200, 590), himmel, 0.1f));  // grass reaches above the ground line
    EXPECT_TRUE(near_color(at(1200, 540), himmel));         // and not far

    cam->set_position({825, 600});
    cam->set_zoom(1.0);
    engine::Image nah = frame();
    ASSERT_TRUE(nah.save_png((out / "gelaende_ufer.png").string()));
}

}  // namespace
