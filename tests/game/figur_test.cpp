/*
 * Drives one figure through a scene tree at 60 frames a second and checks which frame it shows,
 * where it stands and how much of its picture it draws. Movements return a task, so a test starts
 * one, steps a worked number of frames and then looks at both the task and the figure. No resource
 * folder is prepared here, so the drawing checks need the pictures of the given prefix to be
 * loadable.
 */
#include "scripts/figur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"

namespace {

using engine::Vec2;

constexpr double kFrame = 1.0 / 60;
const std::vector<std::string> kPipsFrames = {"flug_0", "flug_1", "flug_2", "flug_3",
                                              "zeig",   "froh",   "angst",  "sitz"};

/// Pips as the level makes him: scale 0.17, canvas 560 x 480, anchor (450, 200).
struct FigurWelt {
    engine::SceneTree tree;
    Figur* figur;

    explicit FigurWelt(std::string prefix = "pips_",
                       std::vector<std::string> frames = kPipsFrames) {
        engine::Node* root =
            tree.set_scene_now(std::make_unique<engine::Node2D>("Level"), "scenes/test");
        auto f = std::make_unique<Figur>();
        f->setup(prefix, frames, 0.17, {560, 480}, {450, 200});
        f->set_position({100, 600});
        // The tree owns the figure from here on; the pointer only refers to it.
        figur = root->add_child(std::move(f));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) tree.frame(kFrame);
    }
    /// What the figure draws, in its own space; empty when nothing.
    engine::Rect2 gezeichnet() {
        engine::Canvas canvas;
        figur->draw(canvas);
        // An empty canvas becomes an empty rectangle, so has_area() tells whether anything was
        // drawn.
        return canvas.empty() ? engine::Rect2{} : canvas.bounds();
    }
};

TEST(Figur, SetupShowsTheFirstFrameAnchored) {
    FigurWelt welt;
    EXPECT_EQ(welt.figur->current_frame(), "flug_0");
    engine::Rect2 r = welt.gezeichnet();
    // The anchor must fall on the origin, so the picture starts at (-76.5, -34) and measures 95.2
    // x 81.6 px.
    EXPECT_NEAR(r.position.x, -450 * 0.17, 1e-4);
    EXPECT_NEAR(r.position.y, -200 * 0.17, 1e-4);
    EXPECT_NEAR(r.size.x, 560 * 0.17, 1e-4);
    EXPECT_NEAR(r.size.y, 480 * 0.17, 1e-4);
}

TEST(Figur, PlayCyclesAtItsRate) {
    FigurWelt welt;
    welt.figur->play({"zeig", "froh"}, 4);
    EXPECT_EQ(welt.figur->current_frame(), "zeig") << "the first frame shows at once";
    struct Zeit {
        int frame;
        const char* zeigt;
    };
    int bisher = 0;
    // At 4 a second a picture lasts 15 frames, so the change falls between 14 and 15 and the list
    // starts over at 30.
    for (Zeit z : {Zeit{14, "zeig"}, Zeit{15, "froh"}, Zeit{29, "froh"}, Zeit{30, "zeig"}}) {
        welt.frames(z.frame - bisher);
        bisher = z.frame;
        EXPECT_EQ(welt.figur->current_frame(), z.zeigt) << "after " << z.frame << " frames";
    }
    // A rate of 0 holds the frame, while the empty list further down clears both the name and the
    // picture.
    welt.figur->play({"froh"}, 0);
    welt.frames(5);
    EXPECT_EQ(welt.figur->current_frame(), "froh");
    welt.figur->play({}, 8);
    welt.frames(5);
    EXPECT_EQ(welt.figur->current_frame(), "");
    EXPECT_FALSE(welt.gezeichnet().has_area());
}

TEST(Figur, FaceMirrorsByTheSign) {
    FigurWelt welt;
    // Only the sign counts, so the scale keeps its size of 1; 0 names no direction and leaves the
    // last one.
    welt.figur->face(-3);
    EXPECT_EQ(welt.figur->scale(), Vec2(-1, 1));
    welt.figur->face(0);
    EXPECT_EQ(welt.figur->scale(), Vec2(-1, 1));
    welt.figur->face(0.5);
    EXPECT_EQ(welt.figur->scale(), Vec2(1, 1));
}

// The run cycle and the rest frame come from Murmi-like frames; Pips has none, so a figure of
// the heroine's pictures stands in.
TEST(Figur, RunToMovesLinearlyThenRests) {
    FigurWelt welt("assets/wimsel/", {"ruhe", "lauf_0", "lauf_1", "lauf_2", "lauf_3"});
    engine::Task<> da = welt.figur->run_to(100);
    EXPECT_TRUE(da.done()) << "its own x finishes at once";
    EXPECT_EQ(welt.figur->current_frame(), "ruhe");

    engine::Task<> lauf = welt.figur->run_to(-140, 240);
    EXPECT_EQ(welt.figur->scale().x, -1.0);
    EXPECT_EQ(welt.figur->current_frame(), "lauf_0");
    // The 240 px at 240 px/s take 60 frames, so this is half the way, at x -20.
    welt.frames(30);
    EXPECT_NEAR(welt.figur->position().x, 100 - 120, 1e-6);
    EXPECT_NE(welt.figur->current_frame(), "ruhe");
    welt.frames(30);
    EXPECT_TRUE(lauf.done());
    EXPECT_EQ(welt.figur->position(), Vec2(-140, 600));
    EXPECT_EQ(welt.figur->current_frame(), "ruhe");

    // Unlike Fenni's laufe_zu(), which replaces a speed of 0 by a default, this reaches the target
    // without a frame passing.
    engine::Task<> still = welt.figur->run_to(300, 0);
    EXPECT_TRUE(still.done()) << "speed 0 moves at once";
    EXPECT_EQ(welt.figur->position().x, 300.0);
}

TEST(Figur, HopOverFollowsAnArc) {
    FigurWelt welt("assets/wimsel/", {"ruhe", "lauf_1"});
    engine::Task<> hops = welt.figur->hop_over({{200, 600}, {150, 560}}, 70);
    EXPECT_EQ(welt.figur->current_frame(), "lauf_1");
    // 0.42 s per hop: at a quarter (6.3 frames) and the top (12.6 frames) of the first.
    welt.frames(6);
    // The share of the hop done: 0.1 / 0.42 = 0.238, so x is about 123.8 and the sine lifts the
    // figure by about 47.6 px. Both ends of this hop lie at y 600, which leaves the arc as the
    // only change in height.
    double t = 6 * kFrame / 0.42;
    EXPECT_NEAR(welt.figur->position().x, 100 + 100 * t, 1e-6);
    EXPECT_NEAR(welt.figur->position().y, 600 - std::sin(t * M_PI) * 70, 1e-6);
    // 26 frames are past the first hop's 25.2, so the second, from x 200 to 150, is under way. The
    // 30 after that make 56, past the 50.4 of both.
    welt.frames(20);
    EXPECT_EQ(welt.figur->scale().x, -1.0) << "faces the second point";
    welt.frames(30);
    EXPECT_TRUE(hops.done());
    EXPECT_EQ(welt.figur->position(), Vec2(150, 560));
    EXPECT_EQ(welt.figur->current_frame(), "ruhe");
}

// Sunk into a hole, only the rows above the ground show: above anchor y - depth / scale.
TEST(Figur, SinkingCutsThePictureAtTheGround) {
    FigurWelt welt;
    struct Fall {
        double tiefe;
        double zeilen;  // picture rows drawn, 0 for none
    };
    // A depth of 17 hides 17 / 0.17 = 100 of the 200 rows above the anchor. At a depth of 0 or
    // less nothing is cut and the rows below the anchor show too, hence 480 and not 200. At 199
    // rows deep one row would be left, but that already counts as nothing.
    for (Fall f : {Fall{0, 480}, Fall{-10, 480}, Fall{17, 100}, Fall{198 * 0.17, 2},
                   Fall{199 * 0.17, 0}, Fall{34, 0}, Fall{60, 0}}) {
        SCOPED_TRACE("depth " + std::to_string(f.tiefe));
        welt.figur->sink_to(f.tiefe, 600);
        EXPECT_EQ(welt.figur->position().y, 600 + f.tiefe);
        engine::Rect2 r = welt.gezeichnet();
        EXPECT_NEAR(r.size.y, f.zeilen * 0.17, 1e-4);
    }
}

TEST(Figur, SinkOverRunsFromThePresentDepth) {
    FigurWelt welt;
    welt.figur->sink_to(10, 600);
    engine::Task<> sinkt = welt.figur->sink_over(30, 600, 0.5);
    welt.frames(15);
    // Halfway from 10 to 30 is 20, so y is 620; a start from depth 0 would give 615.
    EXPECT_NEAR(welt.figur->position().y, 620, 1e-6);
    welt.frames(15);
    EXPECT_TRUE(sinkt.done());
    EXPECT_EQ(welt.figur->position().y, 630.0);
}

TEST(Figur, WithoutPicturesItDrawsNothing) {
    FigurWelt welt("gibt_es_nicht_", {"a", "b"});
    // The name is kept although no picture stands behind it, so current_frame() does not tell
    // whether anything is drawn.
    EXPECT_EQ(welt.figur->current_frame(), "a");
    EXPECT_FALSE(welt.gezeichnet().has_area());
    welt.figur->play({"a", "b"}, 8);
    welt.frames(20);
    EXPECT_FALSE(welt.gezeichnet().has_area());
}

}  // namespace
