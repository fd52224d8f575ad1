#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/render/canvas.h"
#include "engine/render/node2d.h"

/// A drawing element of a diary sheet: whatever its function draws, in its own space.
class TagebuchZeichnung : public engine::Node2D {
  public:
    explicit TagebuchZeichnung(std::function<void(engine::Canvas&)> malen)
        : malen_(std::move(malen)) {}
    void draw(engine::Canvas& canvas) override { malen_(canvas); }

  private:
    std::function<void(engine::Canvas&)> malen_;
};

/// Adds a drawing element at a place, turned by `grad` degrees (clockwise) about that place.
inline TagebuchZeichnung& tagebuch_malen(engine::Node2D& eltern,
                                         std::function<void(engine::Canvas&)> malen,
                                         engine::Vec2 ort = {}, double grad = 0.0) {
    auto* z = eltern.add_child(std::make_unique<TagebuchZeichnung>(std::move(malen)));
    z->set_position(ort);
    z->set_rotation(grad * 3.14159265358979323846 / 180.0);
    return *z;
}

/// Adds an empty holder at a place, turned by `grad` degrees about it.
inline engine::Node2D& tagebuch_halter(engine::Node2D& eltern, engine::Vec2 ort, double grad) {
    auto* h = eltern.add_child(std::make_unique<engine::Node2D>());
    h->set_position(ort);
    h->set_rotation(grad * 3.14159265358979323846 / 180.0);
    return *h;
}
