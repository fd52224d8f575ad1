#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/core/node.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/node2d.h"
#include "engine/render/renderer.h"

namespace engine::test {

/// Keeps the loaded GL driver libraries in memory until the process ends, so the leak checker
/// at exit can name their frames (Mesa keeps a few allocations for good).
inline void keep_gl_driver_loaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string::npos ||
                name.find("libLLVM") != std::string::npos ||
                name.find("libgallium") != std::string::npos)
                dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD);
            return 0;
        },
        nullptr);
}

/// A window on the offscreen driver with the renderer, and a scene root to fill.
class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app_ = std::make_unique<App>(AppConfig{});
        if (!app_->init()) GTEST_SKIP() << "no OpenGL context";
        keep_gl_driver_loaded();
        install_renderer(*app_);
        root_ = app_->tree().set_scene_now(std::make_unique<Node>("root"), "scenes/test");
    }
    void TearDown() override { app_.reset(); }

    SceneTree& tree() { return app_->tree(); }
    Renderer& renderer() { return *Renderer::of(app_->tree()); }
    template <class T>
    T* add(std::unique_ptr<T> node, Node* parent = nullptr) {
        return (parent ? parent : root_)->add_child(std::move(node));
    }
    /// Draws one frame and reads the view back.
    Image frame() {
        app_->run_frame();
        return renderer().read_view();
    }

    std::unique_ptr<App> app_;
    Node* root_ = nullptr;
};

/// An item that draws whatever the test gives it.
class Drawing : public Node2D {
  public:
    explicit Drawing(std::function<void(Canvas&)> fn) : fn_(std::move(fn)) {}
    void draw(Canvas& c) override { fn_(c); }

  private:
    std::function<void(Canvas&)> fn_;
};

inline std::unique_ptr<Drawing> drawing(std::function<void(Canvas&)> fn) {
    return std::make_unique<Drawing>(std::move(fn));
}

/// Whether two colours match within `tol` per channel (0..1).
inline ::testing::AssertionResult near_color(Color got, Color want, float tol = 0.03f) {
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol &&
        std::abs(got.b - want.b) <= tol && std::abs(got.a - want.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << ") want ("
           << want.r << ", " << want.g << ", " << want.b << ", " << want.a << ")";
}

}  // namespace engine::test
