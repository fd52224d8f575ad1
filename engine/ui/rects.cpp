/*
 * Implements three controls that fill their rectangle with a colour, a picture or a nine-patch.
 * Setters store the value and request a redraw, a new minimum size or both, depending on what the
 * value affects. Without a texture the two picture controls draw nothing.
 */
#include "engine/ui/rects.h"

namespace engine {

ColorRect::ColorRect(Color color) : color_(color) {}

void ColorRect::set_color(Color c) {
    color_ = c;
    queue_redraw();
}

void ColorRect::draw_control(Canvas& canvas) {
    canvas.draw_rect({{0, 0}, size()}, color_);
}

TextureRect::TextureRect(TextureRef texture) : texture_(std::move(texture)) {
    set_mouse_filter(MouseFilter::Pass);
}

void TextureRect::set_texture(TextureRef t) {
    texture_ = std::move(t);
    queue_redraw();
    update_minimum_size();
}

// The mode changes only how the picture is painted, so the minimum size is left alone.
void TextureRect::set_stretch_mode(StretchMode m) {
    mode_ = m;
    queue_redraw();
}

void TextureRect::set_expand(bool expand) {
    expand_ = expand;
    update_minimum_size();
}

Vec2 TextureRect::content_minimum_size() const {
    // A missing texture asks for no room, just as an expanding one does.
    return texture_ && !expand_ ? texture_->size() : Vec2{};
}

void TextureRect::draw_control(Canvas& canvas) {
    if (!texture_) return;
    Rect2 r{{0, 0}, size()};
    switch (mode_) {
        case StretchMode::Scale:
            canvas.draw_texture_rect(texture_, r);
            break;
        case StretchMode::KeepAspectCentered:
            canvas.draw_texture_rect(texture_, r, AspectMode::Fit);
            break;
        case StretchMode::KeepAspectCovered:
            canvas.draw_texture_rect(texture_, r, AspectMode::Cover);
            break;
        case StretchMode::Tile:
            // The control's rectangle is both the target and the source region: a 200 wide control
            // with a 64 wide picture shows just over three copies.
            canvas.draw_texture_rect_region(texture_, r, r, {}, true);
            break;
    }
}

NinePatchRect::NinePatchRect(TextureRef texture, const Margins& patch)
    : texture_(std::move(texture)), patch_(patch) {
    set_mouse_filter(MouseFilter::Pass);
}

// Unlike in TextureRect, the minimum size comes from the patch margins, so a new texture does not
// affect it.
void NinePatchRect::set_texture(TextureRef t) {
    texture_ = std::move(t);
    queue_redraw();
}

void NinePatchRect::set_patch_margins(const Margins& m) {
    patch_ = m;
    queue_redraw();
    update_minimum_size();
}

void NinePatchRect::set_region(const Rect2& r) {
    region_ = r;
    queue_redraw();
}

void NinePatchRect::set_draw_center(bool on) {
    draw_center_ = on;
    queue_redraw();
}

void NinePatchRect::draw_control(Canvas& canvas) {
    if (!texture_) return;
    // The region falls back to the whole texture at draw time, so it follows a texture set later.
    Rect2 source = region_.has_area() ? region_ : Rect2{{0, 0}, texture_->size()};
    canvas.draw_nine_patch(texture_, {{0, 0}, size()}, source, patch_, draw_center_);
}

}  // namespace engine
