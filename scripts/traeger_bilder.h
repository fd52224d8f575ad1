#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "engine/math/vec2.h"
#include "engine/render/texture.h"

/// The pictures of a figure's poses, by name.
using Posenbilder = std::map<std::string, engine::TextureRef, std::less<>>;

/// Loads `praefix` + name + ".png" for each name whose picture exists; the others are left out.
Posenbilder posenbilder_laden(std::string_view praefix, std::span<const std::string_view> namen);

/// A picture point [x, y] of a meta file; absent unless it is exactly two numbers.
std::optional<engine::Vec2> meta_punkt(const engine::Json& wert);
