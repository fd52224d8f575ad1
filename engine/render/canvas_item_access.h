#pragma once

#include <memory>

#include "engine/render/canvas.h"
#include "engine/render/canvas_item.h"

namespace engine::detail {

/// The renderer's access to an item's recorded drawing.
struct CanvasItemAccess {
    /// The item's canvas, recorded again first when the item asked to be redrawn.
    static const Canvas& refreshed_canvas(CanvasItem& item) {
        if (!item.canvas_) item.canvas_.reset(new Canvas());
        if (item.needs_redraw()) {
            item.canvas_->clear();
            item.clear_redraw();
            item.draw(*item.canvas_);
        }
        return *item.canvas_;
    }
};

}  // namespace engine::detail
