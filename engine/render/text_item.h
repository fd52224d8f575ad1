#pragma once

#include <string>

#include "engine/render/canvas.h"
#include "engine/render/node2d.h"
#include "engine/text/text_layout.h"

namespace engine {

/// A text in the world or on a screen layer: laid out in a box whose top-left corner is the
/// node's position, with fill colour, outline and shadow. Its measured size is the drawn block.
class TextItem : public Node2D {
  public:
    TextItem() = default;
    TextItem(Font font, std::string text, TextSettings settings = {})
        : font_(std::move(font)), text_(std::move(text)), settings_(settings) {}

    const std::string& text() const { return text_; }
    void set_text(std::string t) {
        text_ = std::move(t);
        changed();
    }
    const Font& font() const { return font_; }
    void set_font(Font f) {
        font_ = std::move(f);
        changed();
    }
    const TextSettings& settings() const { return settings_; }
    void set_settings(const TextSettings& s) {
        settings_ = s;
        changed();
    }
    const TextStyle& style() const { return style_; }
    void set_style(const TextStyle& s) {
        style_ = s;
        queue_redraw();
    }

    /// The layout as drawn (built when first asked for after a change).
    const TextLayout& layout() const;
    Vec2 size() const { return layout().size(); }

    void draw(Canvas& canvas) override { canvas.draw_text(layout(), {0, 0}, style_); }

  private:
    void changed() {
        layout_valid_ = false;
        queue_redraw();
    }
    Font font_;
    std::string text_;
    TextSettings settings_;
    TextStyle style_;
    mutable TextLayout layout_;
    mutable bool layout_valid_ = false;
};

inline const TextLayout& TextItem::layout() const {
    if (!layout_valid_) {
        layout_ = TextLayout(font_, text_, settings_);
        layout_valid_ = true;
    }
    return layout_;
}

}  // namespace engine
