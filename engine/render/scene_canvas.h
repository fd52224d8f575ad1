#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene_tree.h"
#include "engine/core/service.h"
#include "engine/math/color.h"
#include "engine/math/transform2d.h"

namespace engine {

class Camera;
class PointLight;
class SceneTint;

/// What the drawing of one tree needs besides its nodes: the clear colour, the cameras (one of
/// them current), the scene tint and the lights. Exists headless too, so cameras work there.
class SceneCanvas : public Service {
  public:
    /// The tree's scene canvas, made on first use.
    static SceneCanvas& of(SceneTree& tree);

    Color clear_color() const { return clear_color_; }
    /// The colour behind everything; a scene sets its own.
    void set_clear_color(Color c) { clear_color_ = c; }

    /// The camera the world is drawn through, or null (the world then maps 1:1 to the view).
    Camera* current_camera() const;
    /// From world pixels to view pixels through the current camera.
    Transform2D world_to_view() const;

    /// The visible scene tint's colour (white without one).
    Color tint() const;
    std::vector<PointLight*> lights() const;

    // Registration by the nodes themselves.
    void add_camera(Camera* c);
    void remove_camera(Camera* c);
    void make_current(Camera* c);
    void add_tint(SceneTint* t);
    void remove_tint(SceneTint* t);
    void add_light(PointLight* l);
    void remove_light(PointLight* l);

  private:
    Color clear_color_{0, 0, 0, 1};
    std::vector<Camera*> cameras_;  // in order of entering; the current one last made current
    Camera* current_ = nullptr;
    std::vector<SceneTint*> tints_;
    std::vector<PointLight*> lights_;
};

}  // namespace engine
