/*
 * Finds the resource folder and the user's folder and builds paths below them. Each folder is kept
 * in a function-local static that a setter can fill; otherwise the first getter call searches and
 * stores the result. A later change of the environment therefore has no effect. The getters return
 * references into these statics, so a later setter call also changes what such a reference shows.
 */
#include "engine/io/paths.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::optional<fs::path>& resources_override() {
    static std::optional<fs::path> dir;
    return dir;
}
std::optional<fs::path>& user_override() {
    static std::optional<fs::path> dir;
    return dir;
}

fs::path find_resources() {
    // An empty variable counts as unset; a set one is used without a check that the folder exists.
    if (const char* env = std::getenv("WIMSEL_RESOURCES"); env && *env) return env;
    fs::path base;
    if (char* b = SDL_GetBasePath()) {
        base = b;
        SDL_free(b);
    }
    // SDL's base path ends in a separator, which the first parent_path() merely strips:
    // "/opt/x/bin/" becomes "/opt/x/bin", then "/opt/x".
    for (fs::path candidate : {base / "share" / "wimsel", base.parent_path().parent_path() / "share" / "wimsel"}) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate;
    }
    log_error("io", "resource folder not found beside " + base.string());
    return base / "share" / "wimsel";
}

fs::path find_user_data() {
    fs::path dir;
    if (char* p = SDL_GetPrefPath("", "wimsel")) {
        dir = p;
        SDL_free(p);
    } else {
        log_error("io", std::string("no user data folder: ") + SDL_GetError());
        dir = fs::temp_directory_path() / "wimsel";
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

}  // namespace

const fs::path& Paths::resources() {
    auto& o = resources_override();
    if (!o) o = find_resources();
    return *o;
}

void Paths::set_resources(fs::path dir) { resources_override() = std::move(dir); }

fs::path Paths::resource(std::string_view relative) {
    fs::path rel(relative);
    // Joining with an absolute path would drop the resource folder altogether.
    if (rel.is_absolute()) return {};
    // Whole components are compared, so "a..b.png" passes, while "ui/../x.png" is refused although
    // it would stay inside.
    for (const auto& part : rel)
        if (part == "..") return {};
    return resources() / rel;
}

bool Paths::resource_exists(std::string_view relative) {
    fs::path p = resource(relative);
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

const fs::path& Paths::user_data() {
    auto& o = user_override();
    if (!o) o = find_user_data();
    return *o;
}

void Paths::set_user_data(fs::path dir) { user_override() = std::move(dir); }

fs::path Paths::user_file(std::string_view name) { return user_data() / fs::path(name); }

}  // namespace engine
