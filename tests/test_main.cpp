#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/paths.h"

// Every test process gets its own empty user data folder and the build tree's resources, so no
// test ever touches a real player's files.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string tmpl = (std::filesystem::temp_directory_path() / "wimsel-test-XXXXXX").string();
    if (char* dir = mkdtemp(tmpl.data())) {
        setenv("XDG_DATA_HOME", dir, 1);
        engine::Paths::set_user_data(std::filesystem::path(dir) / "wimsel");
        std::filesystem::create_directories(std::filesystem::path(dir) / "wimsel");
    }
    engine::Paths::set_resources(WIMSEL_TEST_RESOURCES);
    int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    return result;
}
