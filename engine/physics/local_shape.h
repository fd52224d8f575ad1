#pragma once

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <memory>
#include <span>
#include <string>

#include "engine/math/rect2.h"
#include "engine/math/vec2.h"

namespace engine::detail {

/// A shape's geometry in its body's space, kept in Box2D's shapes: a convex polygon of at most
/// eight corners, or a closed chain whose edges know their neighbours (ghost vertices).
struct LocalShape {
    bool outline = false;
    b2PolygonShape polygon;
    b2ChainShape chain;
};

/// A rectangle, or null with the reason in `problem` (not finite, no width or height).
std::unique_ptr<LocalShape> make_rect_shape(const Rect2& rect, std::string& problem);
/// A simple polygon of any winding, or null with the reason in `problem`.
std::unique_ptr<LocalShape> make_polygon_shape(std::span<const Vec2> points, std::string& problem);

}  // namespace engine::detail
