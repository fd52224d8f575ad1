/*
 * Checks how a camera chooses its view: which camera is current, and how drag margins, smoothing
 * and limits come between the target's position and the screen centre. The fixture keeps one
 * headless tree with a target node and a camera as its child, so moving the target is what moves
 * the view. A test sets a position, then either steps frames or calls reset_smoothing to jump
 * there, and reads the result from screen_center or visible_rect.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/render/camera.h"
#include "engine/render/scene_canvas.h"

namespace engine {
namespace {

// Cameras work headless: no renderer, only the tree's frames.
class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.set_headless(true);
        auto root = std::make_unique<Node2D>();
        target_ = root->add_child(std::make_unique<Node2D>());
        tree_.set_scene_now(std::move(root), "scenes/test");
        cam_ = target_->add_child(std::make_unique<Camera>());
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) tree_.frame(SceneTree::kPhysicsDelta);
    }
    SceneTree tree_;
    Node2D* target_ = nullptr;
    Camera* cam_ = nullptr;
};

TEST_F(CameraTest, FirstCameraIsCurrentAndMakeCurrentSwitches) {
    EXPECT_TRUE(cam_->is_current());
    auto* second = target_->add_child(std::make_unique<Camera>());
    EXPECT_FALSE(second->is_current());
    second->make_current();
    EXPECT_TRUE(second->is_current());
    target_->remove_child(second);  // the earlier camera takes over
    EXPECT_TRUE(cam_->is_current());
}

TEST_F(CameraTest, LooksAtItsTargetAtOnceEvenWhenPaused) {
    tree_.set_paused(true);
    target_->set_position({1000, 500});
    // This camera is added after the target moved and is not the current one, yet a single frame
    // of the paused tree must bring it to the target.
    auto* second = target_->add_child(std::make_unique<Camera>());
    step();
    EXPECT_EQ(second->screen_center(), Vec2(1000, 500));
}

TEST_F(CameraTest, DragMarginsHoldTheViewUntilTheTargetLeavesThem) {
    cam_->set_drag(true, true);
    cam_->set_drag_margins({.left = 0.1, .top = 0.5, .right = 0.1, .bottom = 0.15});
    target_->set_position({1000, 500});
    cam_->reset_smoothing();  // a jump: no drag from the old place
    EXPECT_EQ(cam_->screen_center(), Vec2(1000, 500));
    target_->set_position({1060, 500});  // within 0.1 x 640
    step();
    EXPECT_EQ(cam_->screen_center().x, 1000);
    target_->set_position({1100, 500});
    step();
    EXPECT_NEAR(cam_->screen_center().x, 1100 - 64, 1e-9);
    // x equals the present centre, so only the vertical margins are at work: 0.5 x 360 = 180 px
    // upward, 0.15 x 360 = 54 px downward.
    target_->set_position({1036, 400});  // up 100 < 0.5 x 360
    step();
    EXPECT_EQ(cam_->screen_center(), Vec2(1036, 500));
    target_->set_position({1036, 560});  // down 60 > 0.15 x 360
    step();
    EXPECT_NEAR(cam_->screen_center().y, 560 - 54, 1e-9);
}

TEST_F(CameraTest, SmoothingApproachesAndLimitsHoldAfterZoom) {
    cam_->set_smoothing(true, 5.0);
    Camera::Limits limits;
    limits.left = 0.0;
    limits.right = 5000.0;
    // At zoom 1 a centre at y 360 puts the bottom edge exactly on 720, so this limit does not
    // shift the view yet.
    limits.bottom = 720.0;
    cam_->set_limits(limits);
    target_->set_position({2000, 360});
    cam_->reset_smoothing();
    EXPECT_EQ(cam_->screen_center(), Vec2(2000, 360));
    target_->set_position({2100, 360});
    step();
    double x1 = cam_->screen_center().x;
    EXPECT_GT(x1, 2000);
    EXPECT_LT(x1, 2100);
    step(120);
    EXPECT_NEAR(cam_->screen_center().x, 2100, 0.5);
    // Near the end and the ground, zoomed: the view's edges stay inside the limits.
    cam_->set_zoom(1.3);
    // The view is now 1280 / 1.3 = 984.6 px wide, so the right limit holds the centre at 5000 -
    // 492.3 = 4507.7, short of the target.
    target_->set_position({4990, 700});
    cam_->reset_smoothing();
    Rect2 view = cam_->visible_rect();
    EXPECT_NEAR(view.right(), 5000, 1e-9);
    EXPECT_NEAR(view.bottom(), 720, 1e-9);
    EXPECT_NEAR(view.size.x, 1280 / 1.3, 1e-9);
    target_->set_position({-300, 0});
    step(300);
    EXPECT_NEAR(cam_->visible_rect().left(), 0, 1e-6);
}

}  // namespace
}  // namespace engine
