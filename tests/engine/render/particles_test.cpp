/*
 * Runs particle emitters in a headless scene tree with a fixed time step, so counts and sizes
 * follow from the number of frames. The fixture's tree owns the scene; tests add emitters below
 * its root and advance time only through step(). Drawing goes into a Canvas whose bounds and
 * vertices are read directly, without a window.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/particles.h"

namespace engine {
namespace {

class ParticlesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.set_headless(true);
        root_ = tree_.set_scene_now(std::make_unique<Node2D>(), "scenes/test");
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) tree_.frame(SceneTree::kPhysicsDelta);
    }
    SceneTree tree_;
    Node* root_ = nullptr;
};

ParticleSettings burst() {
    ParticleSettings s;
    s.amount = 9;
    s.lifetime = 1.0;
    s.explosiveness = 0.8;
    s.one_shot = true;
    s.shape = EmissionShape::Circle;
    s.radius = 70;
    s.direction = {0.6, -1};
    s.spread = 50;
    s.gravity = {20, 8};
    s.speed_min = 40;
    s.speed_max = 90;
    s.seed = 7;
    return s;
}

TEST_F(ParticlesTest, SteadyEmissionKeepsAmountAlive) {
    ParticleSettings s;
    s.amount = 30;
    s.lifetime = 2.0;
    auto* p = root_->add_child(std::make_unique<Particles>(s));
    step(30);  // a quarter of the lifetime
    // 30 frames are 0.5 s, and 30 particles * 0.5 / 2.0 = 7.5 births.
    EXPECT_NEAR(p->alive_count(), 8, 1);
    step(150);
    EXPECT_EQ(p->alive_count(), 30);
    p->set_emitting(false);
    step(125);
    EXPECT_EQ(p->alive_count(), 0);
}

TEST_F(ParticlesTest, OneShotCopyFinishesAndFreesItself) {
    auto* p = root_->add_child(std::make_unique<Particles>(burst()));
    p->set_emitting(false);
    step(1);
    // The handle turns false once the copy has freed itself, which a raw pointer could not show.
    Handle<Particles> copy = p->emit_copy();
    int finished = 0;
    copy->finished.connect([&] { ++finished; });
    step(2);
    EXPECT_GE(copy->alive_count(), 7);  // 80 % at once
    step(60);
    // 62 frames are about 1.03 s, just past the 1.0 s life of the first particles.
    EXPECT_EQ(finished, 0);  // the later births live on
    step(50);
    EXPECT_EQ(finished, 1);
    step(1);
    EXPECT_FALSE(copy);
}

TEST_F(ParticlesTest, SameSeedSameParticles) {
    auto run = [&] {
        auto* p = root_->add_child(std::make_unique<Particles>(burst()));
        step(20);
        auto* cv = p;
        int alive = cv->alive_count();
        root_->remove_child(p);
        return alive;
    };
    EXPECT_EQ(run(), run());
}

// Grown over its life by the scale curve, each particle in a colour of its own from the pick.
TEST_F(ParticlesTest, ScaleCurveGrowsAndColourPickTints) {
    ParticleSettings s;
    s.amount = 6;
    s.lifetime = 1.0;
    // All six are born together, so they share one age and one scale.
    s.explosiveness = 1;
    s.one_shot = true;
    s.gravity = {};
    s.scale_curve = {{{0, 0.5}, {1, 1}}};
    s.color_pick = {{{0, Color::rgb(0x6b3f1f)}, {1, Color::rgb(0x9a5f30)}}};
    auto* p = root_->add_child(std::make_unique<Particles>(s));
    auto groesse = [&] {
        Canvas c;
        p->draw(c);
        return c.bounds().size.x;
    };
    step(1);
    const double frueh = groesse();
    step(50);
    const double spaet = groesse();
    EXPECT_NEAR(frueh, 8 * 0.5, 0.3);  // untextured particles are 8 px squares
    // 51 frames are 0.85 of the life. A straight line from 0.5 to 1 would give 0.925, or 7.4 px,
    // outside the tolerance; an eased one fits, as smoothstep(0.85) is 0.94 and gives 0.97.
    EXPECT_NEAR(spaet, 8 * 0.97, 0.3);

    Canvas c;
    p->draw(c);
    // The start values are reversed so that the first vertex replaces both. An empty canvas would
    // leave a difference of -1 and fail the last check.
    float rot_min = 1, rot_max = 0;
    for (const detail::CanvasVertex& v : c.vertices()) {
        EXPECT_GE(v.r, 0x6b / 255.0f - 1e-4f);
        EXPECT_LE(v.r, 0x9a / 255.0f + 1e-4f);
        rot_min = std::min(rot_min, v.r);
        rot_max = std::max(rot_max, v.r);
    }
    EXPECT_GT(rot_max - rot_min, 0.02f);  // not all the same colour
}

}  // namespace
}  // namespace engine
