/*
 * Stores each kind of theme item in its own map under a joined type and name. Setters overwrite an
 * earlier entry, and getters report a miss instead of inventing a default, which lets the caller
 * go on looking elsewhere.
 */
#include "engine/ui/theme.h"

#include "engine/ui/style_box.h"

namespace engine {

namespace {

// Builds "Button/font" from its two parts. The slash keeps "AB" + "C" apart from "A" + "BC",
// provided type names contain no slash themselves.
std::string key(std::string_view type, std::string_view name) {
    std::string k;
    k.reserve(type.size() + name.size() + 1);
    k.append(type).push_back('/');
    k.append(name);
    return k;
}

// Returns a copy, so the result outlives later changes to the map. An empty optional means no
// entry, which differs from a stored 0.
template <class Map>
auto find(const Map& map, std::string_view type, std::string_view name)
    -> std::optional<typename Map::mapped_type> {
    auto it = map.find(key(type, name));
    if (it == map.end()) return std::nullopt;
    return it->second;
}

}  // namespace

void Theme::set_color(std::string_view type, std::string_view name, Color c) {
    colors_[key(type, name)] = c;
}
void Theme::set_constant(std::string_view type, std::string_view name, double v) {
    constants_[key(type, name)] = v;
}
void Theme::set_font(std::string_view type, std::string_view name, Font f) {
    fonts_[key(type, name)] = std::move(f);
}
void Theme::set_font_size(std::string_view type, std::string_view name, double size) {
    font_sizes_[key(type, name)] = size;
}
void Theme::set_style(std::string_view type, std::string_view name, std::shared_ptr<StyleBox> s) {
    styles_[key(type, name)] = std::move(s);
}
void Theme::set_icon(std::string_view type, std::string_view name, TextureRef t) {
    icons_[key(type, name)] = std::move(t);
}

std::optional<Color> Theme::color(std::string_view type, std::string_view name) const {
    return find(colors_, type, name);
}
std::optional<double> Theme::constant(std::string_view type, std::string_view name) const {
    return find(constants_, type, name);
}
std::optional<Font> Theme::font(std::string_view type, std::string_view name) const {
    return find(fonts_, type, name);
}
std::optional<double> Theme::font_size(std::string_view type, std::string_view name) const {
    return find(font_sizes_, type, name);
}
std::shared_ptr<StyleBox> Theme::style(std::string_view type, std::string_view name) const {
    // Flattens the optional into the pointer: a style stored as null reads the same as one never
    // set, and so does an icon.
    return find(styles_, type, name).value_or(nullptr);
}
TextureRef Theme::icon(std::string_view type, std::string_view name) const {
    return find(icons_, type, name).value_or(nullptr);
}

}  // namespace engine
