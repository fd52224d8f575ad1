/*
 * Checks how a word list is split into a scene, a headless flag and the remaining user words, and
 * how those words are looked up by prefix.
 */
#include <gtest/gtest.h>

#include "engine/io/args.h"

using engine::Args;

TEST(Args, SplitsEngineOptionsFromUserArguments) {
    struct Case {
        std::vector<std::string> words;
        std::optional<std::string> scene;
        bool headless;
        std::vector<std::string> user;
    };
    // Position matters: "scenes/nichts" after --headless is the scene, but "scenes/level01" after
    // the user word --autotest stays a user word. So does "level01", which lacks the "scenes/"
    // prefix.
    const Case cases[] = {
        {{}, std::nullopt, false, {}},
        {{"scenes/level03", "--autotest", "--stufe=schwer"}, "scenes/level03", false, {"--autotest", "--stufe=schwer"}},
        {{"--headless", "scenes/nichts"}, "scenes/nichts", true, {}},
        {{"--autotest", "scenes/level01"}, std::nullopt, false, {"--autotest", "scenes/level01"}},
        {{"--tagebuch-pdf=/tmp/a.pdf"}, std::nullopt, false, {"--tagebuch-pdf=/tmp/a.pdf"}},
        {{"level01"}, std::nullopt, false, {"level01"}},
    };
    for (const Case& c : cases) {
        Args a = Args::parse(c.words);
        EXPECT_EQ(a.scene, c.scene);
        EXPECT_EQ(a.headless, c.headless);
        EXPECT_EQ(a.user, c.user);
    }
}

TEST(Args, ValuesByPrefix) {
    Args a = Args::parse(std::vector<std::string>{"--stufe=schwer", "--start=10,20", "--stufe=leicht"});
    EXPECT_EQ(a.value("--stufe="), "schwer") << "the first one counts";
    EXPECT_EQ(a.value("--start="), "10,20");
    // A prefix that no word has yields no value at all.
    EXPECT_FALSE(a.value("--bilder="));
    EXPECT_FALSE(a.has("--autotest"));
}
