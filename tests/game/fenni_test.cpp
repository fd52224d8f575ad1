/*
 * Checks Fenni's poses, drawing and runs with one fox at (850, 600) in a headless world: a test
 * sets a pose or starts a run, steps whole frames and compares the result with worked values.
 * Every headless test creates its resources before the world, so C++ destroys the world first,
 * while the resources still exist. The last test instead draws a row of foxes through the app and
 * saves a picture to look at.
 */
#include "scripts/fenni.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/canvas.h"
#include "scripts/wimsel.h"
#include "tests/game/gefaehrten_fixture.h"

namespace {

using engine::Vec2;
using gefaehrten::Welt;

struct FenniWelt : Welt {
    // Not owned: the tree holds the fox once dazu() has taken it.
    Fenni* fenni;
    FenniWelt() {
        auto f = std::make_unique<Fenni>();
        f->set_position({850, 600});
        fenni = dazu(std::move(f));
    }
    // Draws straight into a fresh canvas, without the tree, so the bounds are relative to the
    // fox's position: y 0 is the height it stands at, negative y lies above.
    engine::Rect2 gezeichnet() {
        engine::Canvas canvas;
        fenni->draw(canvas);
        return canvas.bounds();
    }
};

void meta(const test::EigeneRessourcen& res, const std::string& text) {
    std::ofstream(res.datei("assets/wuestennacht/meta.json")) << text;
}

TEST(Fenni, APoseWithoutItsOwnPictureShowsSitting) {
    test::EigeneRessourcen res;
    res.bild("assets/wuestennacht/fenni_sitzt.png", 100, 200, {0.9f, 0.8f, 0.6f});
    res.bild("assets/wuestennacht/fenni_lacht.png", 120, 200, {0.9f, 0.8f, 0.6f});
    FenniWelt welt;
    struct Fall {
        const char* pose;
        const char* bild;
    };
    // Only sitzt and lacht have pictures here; lauf falls back too, since its numbered frames are
    // absent as well.
    for (Fall f : {Fall{"sitzt", "sitzt"}, Fall{"zeigt", "sitzt"}, Fall{"lacht", "lacht"},
                   Fall{"lauf", "sitzt"}, Fall{"tanzt", "sitzt"}}) {
        welt.fenni->pose = f.pose;
        welt.bilder(1);
        EXPECT_EQ(welt.fenni->bild_name(), f.bild) << f.pose;
    }
}

// 88 px tall: scale 88 / "figur" with the feet on the position, centred; without meta.json the
// fox is 290 picture px tall and stands on the picture's bottom edge.
TEST(Fenni, ScaleAndFeetComeFromMetaOrTheirDefaults) {
    struct Fall {
        const char* meta;
        double scale;
        double fuss;
    };
    // A fuss that is no number, a figur of 0 or less and text that is not JSON leave the defaults
    // in place. With figur 176 the scale is 88 / 176 = 0.5, so the 200 rows span y from -90 to 10:
    // fuss 180 leaves 20 rows, or 10 px, below the position.
    for (Fall f : {Fall{nullptr, 88.0 / 290, 200},
                   Fall{R"({"fenni": {"fuss": 180, "figur": 176}})", 0.5, 180},
                   Fall{R"({"fenni": {"fuss": "tief", "figur": 0}})", 88.0 / 290, 200},
                   Fall{R"({"fenni": {"figur": -3}, "x": 1})", 88.0 / 290, 200},
                   Fall{"kein json", 88.0 / 290, 200}}) {
        SCOPED_TRACE(f.meta ? f.meta : "no meta.json");
        test::EigeneRessourcen res;
        res.bild("assets/wuestennacht/fenni_sitzt.png", 100, 200, {0.9f, 0.8f, 0.6f});
        if (f.meta) meta(res, f.meta);
        FenniWelt welt;
        EXPECT_NEAR(welt.fenni->bild_scale(), f.scale, 1e-12);
        engine::Rect2 r = welt.gezeichnet();
        EXPECT_NEAR(r.position.x, -50 * f.scale, 1e-9);
        EXPECT_NEAR(r.position.y, -f.fuss * f.scale, 1e-9);
        EXPECT_NEAR(r.size.y, 200 * f.scale, 1e-9);
    }
}

TEST(Fenni, RunningCyclesFourFramesAtTwelveASecond) {
    test::EigeneRessourcen res;
    for (const char* n : {"sitzt", "lauf_0", "lauf_1", "lauf_2", "lauf_3"})
        res.bild(std::string("assets/wuestennacht/fenni_") + n + ".png", 100, 200, {1, 1, 1});
    FenniWelt welt;
    welt.fenni->pose = "lauf";
    struct Zeit {
        int frames;
        const char* bild;
    };
    int bisher = 0;
    // The times count from the start, so each turn steps only the difference. At 60 frames a
    // second a picture lasts 60 / 12 = 5 frames: frame 4 still shows lauf_0, frame 5 lauf_1, and
    // frame 20 starts over.
    for (Zeit z : {Zeit{4, "lauf_0"}, Zeit{5, "lauf_1"}, Zeit{15, "lauf_3"}, Zeit{20, "lauf_0"}}) {
        welt.bilder(z.frames - bisher);
        bisher = z.frames;
        EXPECT_EQ(welt.fenni->bild_name(), z.bild) << z.frames;
    }
}

TEST(Fenni, LaufeZuRunsLinearlyAndSitsFacingRight) {
    test::EigeneRessourcen leer;
    FenniWelt welt;
    engine::Task<> da = welt.fenni->laufe_zu(850);
    EXPECT_TRUE(da.done()) << "its own x takes no time";
    EXPECT_EQ(welt.fenni->pose, "sitzt");
    EXPECT_EQ(welt.fenni->scale().x, 1.0);

    // 260 px/s to the left: 130 px in 0.5 s.
    engine::Task<> links = welt.fenni->laufe_zu(720, 260);
    EXPECT_EQ(welt.fenni->pose, "lauf");
    EXPECT_EQ(welt.fenni->scale().x, -1.0) << "mirrored toward a target on the left";
    welt.bilder(15);
    EXPECT_NEAR(welt.fenni->position().x, 785, 1e-6);
    EXPECT_FALSE(links.done());
    welt.bilder(15);
    EXPECT_TRUE(links.done());
    EXPECT_EQ(welt.fenni->position(), (Vec2{720, 600}));
    EXPECT_EQ(welt.fenni->pose, "sitzt");
    EXPECT_EQ(welt.fenni->scale().x, 1.0) << "facing right again";

    // From 720 to 1020 is 300 px, so the fallback speed needs all 60 frames stepped below.
    engine::Task<> still = welt.fenni->laufe_zu(1020, 0);
    EXPECT_EQ(welt.fenni->pose, "lauf") << "a speed of 0 runs at 300 px/s";
    welt.bilder(60);
    EXPECT_TRUE(still.done());
    // Compared without a tolerance: the run must land on the target itself, not merely near it
    // after many small steps.
    EXPECT_EQ(welt.fenni->position().x, 1020.0);
}

TEST(Fenni, ANewRunEndsTheOneBefore) {
    test::EigeneRessourcen leer;
    FenniWelt welt;
    engine::Task<> erster = welt.fenni->laufe_zu(1150);
    welt.bilder(30);
    EXPECT_NEAR(welt.fenni->position().x, 1000, 1e-6);
    engine::Task<> zweiter = welt.fenni->laufe_zu(700);
    // No frame passes between the second call and this check, so the call itself must finish the
    // first run. That ending must not put the pose back to sitzt either.
    EXPECT_TRUE(erster.done()) << "the first returns where it stands";
    EXPECT_EQ(welt.fenni->pose, "lauf");
    EXPECT_EQ(welt.fenni->scale().x, -1.0);
    welt.bilder(30);
    // 1000 - 300 x 0.5 = 850. If the first run still added its 150 px to the right, x would stay
    // near 1000.
    EXPECT_NEAR(welt.fenni->position().x, 850, 1e-6) << "only the second moves it";
    welt.bilder(30);
    EXPECT_TRUE(zweiter.done());
    EXPECT_EQ(welt.fenni->position().x, 700.0);
    EXPECT_EQ(welt.fenni->pose, "sitzt");
}

TEST(Fenni, WithoutPicturesItDrawsAFoxThatHopsWhileRunning) {
    test::EigeneRessourcen leer;
    FenniWelt welt;
    welt.bilder(1);
    EXPECT_EQ(welt.fenni->bild_name(), "");
    engine::Rect2 sitzt = welt.gezeichnet();
    EXPECT_NEAR(sitzt.end().y, 0, 0.01) << "standing on its position";
    EXPECT_GT(sitzt.end().x, 40) << "its head looks right";
    EXPECT_LT(sitzt.position.x, -55) << "its tail behind";

    welt.fenni->pose = "lauf";
    // A rise of the top edge is negative, as y grows downward. Taking the minimum keeps the
    // highest of the eight frames, so the hop may peak in any of them.
    double hoechster = 0;
    for (int i = 0; i < 8; ++i) {
        welt.bilder(1);
        hoechster = std::min(hoechster, welt.gezeichnet().position.y - sitzt.position.y);
    }
    EXPECT_LT(hoechster, -4) << "hopping";

    welt.fenni->pose = "lauscht";
    welt.bilder(1);
    engine::Rect2 lauscht = welt.gezeichnet();
    EXPECT_GT(lauscht.end().x, sitzt.end().x) << "its ears turned forward";
}

}  // namespace

namespace {

// GoogleTest does not let TEST and TEST_F share a suite name, so the drawn test gets its own.
class FenniBild : public gefaehrten::Buehne {};

// Every pose in a row beside the heroine, the runner halfway through its cycle.
TEST_F(FenniBild, Poses) {
    // A skipped SetUp() leaves level_ null, and kamera() would go through it.
    if (IsSkipped()) return;
    kamera({640, 480});
    auto* heldin = level_->add_child(std::make_unique<Wimsel>());
    heldin->set_physics_process(false);
    heldin->set_position({260, 600});
    double x = 420;
    for (const char* pose : {"sitzt", "lauscht", "zeigt", "lacht", "lauf"}) {
        auto f = std::make_unique<Fenni>();
        f->pose = pose;
        f->set_position({x, 600});
        level_->add_child(std::move(f));
        x += 150;
    }
    bilder(7);
    // No pixels are compared: the check is that the picture can be written.
    speichern("fenni");
}

}  // namespace
