/*
 * Checks that JSON access answers with absence instead of failing, for wrong types, missing keys,
 * broken text and unreadable files. A missing step yields an absent value that can be indexed
 * further, so lookups chain without checks in between.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/io/paths.h"

using engine::Json;

TEST(Json, ValuesOfTheWrongKindReadAsAbsent) {
    Json doc = Json::parse(R"({"pilz": {"oben": 42, "breite": 0, "name": "Pilz", "flach": true},
                               "flanks": {"10": [3, 97.5]}, "neg": -4, "liste": [1, 2]})");
    ASSERT_TRUE(doc.is_object());
    EXPECT_EQ(doc["pilz"]["oben"].number(), 42.0);
    EXPECT_EQ(doc["pilz"]["oben"].size(), 42.0);
    EXPECT_EQ(doc["pilz"]["breite"].number(), 0.0);
    // size() accepts only numbers above zero: 42 passes, while 0 and -4 read as absent. The count
    // of entries is length().
    EXPECT_FALSE(doc["pilz"]["breite"].size()) << "a size of 0 is no size";
    EXPECT_FALSE(doc["neg"].size());
    EXPECT_FALSE(doc["pilz"]["name"].number());
    EXPECT_EQ(doc["pilz"]["name"].string(), "Pilz");
    EXPECT_EQ(doc["pilz"]["flach"].boolean(), true);
    EXPECT_FALSE(doc["pilz"]["flach"].number());
    EXPECT_EQ(doc["flanks"]["10"][1].number(), 97.5);
    EXPECT_FALSE(doc["flanks"]["10"][2].exists());
    EXPECT_FALSE(doc["liste"]["0"].exists()) << "an array has no keys";
    EXPECT_FALSE(doc["neg"][0].exists());
    EXPECT_FALSE(doc["fehlt"]["tiefer"]["noch"].number());
    EXPECT_EQ(doc.length(), 4u);
    // Keys come in document order, not sorted.
    EXPECT_EQ(doc.keys(), (std::vector<std::string>{"pilz", "flanks", "neg", "liste"}));
    EXPECT_TRUE(doc["neg"].keys().empty());
}

TEST(Json, BrokenDocumentsAreAbsent) {
    // A trailing comma or text after the closing brace makes the whole document absent; the
    // readable `a` is not rescued.
    for (const char* text : {"", "{", "{\"a\": 1,}", "nicht json", "{\"a\": 1} x", "[1, 2"}) {
        SCOPED_TRACE(text);
        Json doc = Json::parse(text);
        EXPECT_FALSE(doc.exists());
        EXPECT_FALSE(doc["a"].number());
    }
    EXPECT_TRUE(Json::parse("[]").is_array()) << "a list is a document, just not an object";
    EXPECT_FALSE(Json::parse("[]")["a"].exists());
}

TEST(Json, LoadsFilesAndToleratesMissingAndBrokenOnes) {
    auto dir = engine::Paths::user_data();
    ASSERT_TRUE(engine::write_file_atomic(dir / "meta.json", R"({"boden": 1202})"));
    ASSERT_TRUE(engine::write_file_atomic(dir / "kaputt.json", R"({"boden": )"));
    EXPECT_EQ(Json::load(dir / "meta.json")["boden"].number(), 1202.0);
    EXPECT_FALSE(Json::load(dir / "fehlt.json").exists());
    EXPECT_FALSE(Json::load("").exists());
    ::testing::internal::CaptureStderr();
    // A broken file is absent like a missing one, but it also names itself on stderr, which is
    // captured here to check that.
    EXPECT_FALSE(Json::load(dir / "kaputt.json").exists());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("kaputt.json"), std::string::npos);
}
