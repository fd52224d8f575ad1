/*
 * Implements the font handle as a face pointer plus a weight and passes glyph and metric questions
 * on to the shared FontFace. A handle without a face is resolved to the fallback in face(), so a
 * default-constructed Font compares equal to Font::fallback().
 */
#include "engine/text/font.h"

#include "engine/text/font_face.h"

namespace engine {

namespace {

constexpr std::string_view kFallbackPath = "fonts/Fallback.ttf";

const std::shared_ptr<detail::FontFace>& fallback_face() {
    static const std::shared_ptr<detail::FontFace> face = [] {
        auto f = detail::face_for(kFallbackPath);
        // The invalid face steps in when the file cannot be opened, so this pointer is never null.
        return f ? f : detail::FontFace::invalid();
    }();
    return face;
}

double default_weight(const detail::FontFace& face) {
    return face.weight_axis() ? face.weight_axis()->def : 0.0;
}

}  // namespace

Font::Font(std::shared_ptr<detail::FontFace> face, double weight)
    : face_(std::move(face)), weight_(weight) {}

Font Font::load(std::string_view resource_path) {
    auto face = detail::face_for(resource_path);
    if (!face) return fallback();
    double weight = default_weight(*face);
    return Font(std::move(face), weight);
}

Font Font::fallback() {
    const auto& face = fallback_face();
    return Font(face, default_weight(*face));
}

Font Font::with_weight(double weight) const {
    // The face is filled in here because weight_value() ignores weight_ in a handle that has none.
    return Font(face_ ? face_ : fallback_face(), face().clamp_weight(weight));
}

std::optional<double> Font::weight() const {
    if (!face().weight_axis()) return std::nullopt;
    return weight_value();
}

double Font::weight_value() const {
    return face_ ? weight_ : default_weight(face());
}

std::optional<WeightAxis> Font::weight_axis() const {
    return face().weight_axis();
}

bool Font::is_fallback() const {
    // Compares addresses, so loading the fallback's own path by name counts too: face_for()
    // returns the same object.
    return &face() == fallback_face().get();
}

bool Font::has_glyph(char32_t code_point) const {
    return face().has_glyph(code_point);
}

FontMetrics Font::metrics(double size) const {
    return face().metrics(size, weight_value());
}

bool Font::operator==(const Font& other) const {
    return &face() == &other.face() && weight_value() == other.weight_value();
}

detail::FontFace& Font::face() const {
    return face_ ? *face_ : *fallback_face();
}

}  // namespace engine
