#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The command line split into the engine's own options and the game's user arguments.
/// A first argument that names a scene ("scenes/level03") chooses the first scene; `--headless`
/// runs without window, GPU or sound device. Everything else belongs to the game.
struct Args {
    std::optional<std::string> scene;
    bool headless = false;
    std::vector<std::string> user;

    static Args parse(int argc, const char* const* argv);
    static Args parse(const std::vector<std::string>& args);

    bool has(std::string_view flag) const;
    /// The rest of the first argument that starts with `prefix` ("--stufe=" gives "schwer").
    std::optional<std::string> value(std::string_view prefix) const;
};

/// Whether a command-line word looks like a scene path rather than an option.
bool is_scene_path(std::string_view arg);

}  // namespace engine
