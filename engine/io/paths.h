#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Where the game finds its resources and keeps the user's files.
class Paths {
public:
    /// The resource folder: $WIMSEL_RESOURCES when set, else "share/wimsel" beside the
    /// executable (build tree) or in its parent (install prefix).
    static const std::filesystem::path& resources();
    /// Overrides the resource folder (tests).
    static void set_resources(std::filesystem::path dir);
    /// A resource path such as "assets/ui/rahmen.png" resolved inside the resource folder.
    /// Absolute paths and paths that climb out with ".." are refused (empty result).
    static std::filesystem::path resource(std::string_view relative);
    /// Whether a resource file exists.
    static bool resource_exists(std::string_view relative);

    /// The user's data folder ("~/.local/share/wimsel/", honouring XDG_DATA_HOME), created on
    /// first use.
    static const std::filesystem::path& user_data();
    static void set_user_data(std::filesystem::path dir);
    static std::filesystem::path user_file(std::string_view name);
};

}  // namespace engine
