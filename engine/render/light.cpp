/*
 * Tints and lights register with their tree's `SceneCanvas` on entering and unregister on leaving,
 * while `tree()` still leads to the same canvas.
 */
#include "engine/render/light.h"

#include "engine/render/scene_canvas.h"

namespace engine {

void SceneTint::enter_tree() {
    SceneCanvas::of(*tree()).add_tint(this);
}
void SceneTint::exit_tree() {
    SceneCanvas::of(*tree()).remove_tint(this);
}
void PointLight::enter_tree() {
    SceneCanvas::of(*tree()).add_light(this);
}
void PointLight::exit_tree() {
    SceneCanvas::of(*tree()).remove_light(this);
}

}  // namespace engine
