/*
 * Keeps, for one tree, the cameras, tints and lights that drawing asks for. Nodes are held by raw
 * pointer and not owned, so each must be removed before it dies. The camera list doubles as the
 * fallback order when the current camera leaves.
 */
#include "engine/render/scene_canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace engine {

namespace {
// Takes out every entry equal to x and keeps the order of the rest; an absent x changes nothing.
template <class T>
void erase_one(std::vector<T*>& v, T* x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
}  // namespace

SceneCanvas& SceneCanvas::of(SceneTree& tree) {
    if (auto* s = tree.service<SceneCanvas>()) return *s;
    return *tree.add_service(std::make_unique<SceneCanvas>());
}

Camera* SceneCanvas::current_camera() const {
    return current_;
}

Transform2D SceneCanvas::world_to_view() const {
    return current_ ? current_->view_transform() : Transform2D{};
}

void SceneCanvas::add_camera(Camera* c) {
    cameras_.push_back(c);
    if (!current_) current_ = c;
}

void SceneCanvas::remove_camera(Camera* c) {
    erase_one(cameras_, c);
    // With cameras A and B added in that order, make_current(B) and then removing B brings back A.
    if (current_ == c) current_ = cameras_.empty() ? nullptr : cameras_.back();
}

void SceneCanvas::make_current(Camera* c) {
    // The current camera goes last, so removing a later one falls back to it.
    erase_one(cameras_, c);
    cameras_.push_back(c);
    current_ = c;
}

Color SceneCanvas::tint() const {
    // The first visible tint in order of adding wins.
    for (auto* t : tints_)
        if (t->is_visible()) return t->color();
    return {1, 1, 1, 1};
}

std::vector<PointLight*> SceneCanvas::lights() const {
    return lights_;
}

void SceneCanvas::add_tint(SceneTint* t) {
    tints_.push_back(t);
}
void SceneCanvas::remove_tint(SceneTint* t) {
    erase_one(tints_, t);
}
void SceneCanvas::add_light(PointLight* l) {
    lights_.push_back(l);
}
void SceneCanvas::remove_light(PointLight* l) {
    erase_one(lights_, l);
}

}  // namespace engine
