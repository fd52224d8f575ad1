/*
 * Loads pose pictures by name and reads picture points from metadata, answering bad or absent
 * input with a missing entry or nullopt.
 */
#include "scripts/traeger_bilder.h"

Posenbilder posenbilder_laden(std::string_view praefix, std::span<const std::string_view> namen) {
    Posenbilder bilder;
    for (std::string_view name : namen) {
        std::string pfad = std::string(praefix) + std::string(name) + ".png";
        if (engine::Texture::exists(pfad)) bilder.emplace(name, engine::Texture::load(pfad));
    }
    return bilder;
}

std::optional<engine::Vec2> meta_punkt(const engine::Json& wert) {
    auto x = wert[size_t{0}].number();
    auto y = wert[size_t{1}].number();
    // A longer array such as [1, 2, 3] fails too.
    if (!x || !y || wert.length() != 2) return std::nullopt;
    return engine::Vec2{*x, *y};
}
