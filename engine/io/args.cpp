/*
 * Sorts the command-line words into the scene, the headless switch and the game's own arguments,
 * which has and value then search in order.
 */
#include "engine/io/args.h"

namespace engine {

bool is_scene_path(std::string_view arg) {
    return !arg.empty() && arg.front() != '-' && arg.find('/') != std::string_view::npos;
}

Args Args::parse(int argc, const char* const* argv) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
    return parse(words);
}

Args Args::parse(const std::vector<std::string>& words) {
    Args out;
    bool first = true;  // the engine's own options do not count as the first argument
    for (const std::string& w : words) {
        // Recognised at any position and not passed on to the game.
        if (w == "--headless") {
            out.headless = true;
            continue;
        }
        // "scenes/level03" is the scene only as the first word; after "--foo" it goes to the game.
        if (first && is_scene_path(w))
            out.scene = w;
        else
            out.user.push_back(w);
        first = false;
    }
    return out;
}

bool Args::has(std::string_view flag) const {
    for (const auto& u : user)
        if (u == flag) return true;
    return false;
}

std::optional<std::string> Args::value(std::string_view prefix) const {
    // An argument equal to the prefix gives an empty string, not nothing.
    for (const auto& u : user)
        if (u.starts_with(prefix)) return u.substr(prefix.size());
    return std::nullopt;
}

}  // namespace engine
