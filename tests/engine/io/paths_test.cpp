/*
 * Checks that plain relative paths join onto the resource folder, that absolute or climbing ones
 * yield an empty path, and that user files land under XDG_DATA_HOME.
 */
#include <gtest/gtest.h>

#include "engine/io/paths.h"

using engine::Paths;

TEST(Paths, ResourcePathsStayInsideTheResourceFolder) {
    EXPECT_EQ(Paths::resource("assets/ui/rahmen.png"), Paths::resources() / "assets/ui/rahmen.png");
    EXPECT_TRUE(Paths::resource("/etc/passwd").empty());
    EXPECT_TRUE(Paths::resource("assets/../../secret").empty());
    EXPECT_FALSE(Paths::resource_exists("assets/nichts/da.png"));
}

TEST(Paths, TestsUseAPrivateUserFolder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(xdg, nullptr);
    // Two parents up: exactly one folder lies between XDG_DATA_HOME and the file.
    EXPECT_EQ(Paths::user_file("spielstand.cfg").parent_path().parent_path(), std::filesystem::path(xdg));
}
