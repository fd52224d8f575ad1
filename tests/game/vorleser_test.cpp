/*
 * Checks how a line of text becomes sound: the narrator derives a file path from the role's voice
 * and the text, then either plays the recording found there or has the tree's Speech synthesise
 * the line. lies() returns the playing time of a recording and 0.0 when there is none to play, so
 * the tests read that value together with is_playing() and is_speaking(). A recording has to be in
 * place before lies() is called.
 */
#include "scripts/vorleser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "engine/audio/mixer.h"
#include "engine/core/scene_tree.h"
#include "ressourcen.h"

namespace {

const std::filesystem::path kDreiSekunden =
    std::filesystem::path(WIMSEL_TEST_FIXTURES) / "vorleser" / "ton_3s.mp3";

// Members initialise in declaration order, and both later ones need the tree to exist first. The
// tree owns the narrator; `vorleser` only points at it.
struct Buehne {
    engine::SceneTree tree;
    engine::Speech& speech = engine::Speech::of(tree);
    Vorleser* vorleser = tree.root().add_child(std::make_unique<Vorleser>());
};

}  // namespace

TEST(Vorleser, TableHasTwentyThreeRolesOnElevenVoices) {
    EXPECT_EQ(Vorleser::STIMMEN.size(), 23u);
    std::set<std::string_view> ids;
    // The set keeps one entry per id, so the 23 rows collapse to the 11 distinct voices.
    for (const auto& [rolle, stimme] : Vorleser::STIMMEN) ids.insert(stimme.id);
    EXPECT_EQ(ids.size(), 11u);
    EXPECT_DOUBLE_EQ(Vorleser::stimme("Wuschelchen").pitch, 1.2);
    EXPECT_EQ(Vorleser::stimme("Reisetagebuch").id, Vorleser::stimme("Erzählung").id);
}

TEST(Vorleser, PathHashesVoiceIdAndTextSoRolesOfOneVoiceShareFiles) {
    // Digests of "de+f1|…" and "de+f4|…", worked out independently.
    EXPECT_EQ(Vorleser::pfad("Erzählung", "Hallo, Wimsel!"),
              "assets/stimmen/93804d99e6a31130b65e.mp3");
    EXPECT_EQ(Vorleser::pfad("Silli", "Hallo, Wimsel!"),
              Vorleser::pfad("Erzählung", "Hallo, Wimsel!"));
    EXPECT_EQ(Vorleser::pfad("Tipp", "Hallo, Wimsel!"),
              Vorleser::pfad("Erzählung", "Hallo, Wimsel!"));
    EXPECT_EQ(Vorleser::pfad("Wimsel", "Hallo, Wimsel!"),
              "assets/stimmen/39722125438ca515c47b.mp3");
    // Typographic quotes and umlauts hash as their UTF-8 bytes.
    EXPECT_EQ(Vorleser::pfad("Dora", "„Schön, dass du da bist!“"),
              "assets/stimmen/d691af475bdbb2cd4884.mp3");
}

TEST(Vorleser, RecordingPlaysAtTheRolesPitchAndReturnsItsPlayingTime) {
    test::EigeneRessourcen res;
    // One file serves both roles of the voice.
    res.kopie(kDreiSekunden, Vorleser::pfad("Wimsel", "Hui!"));
    Buehne b;

    // A higher pitch also shortens the clip: 3 s at pitch 1.2 last 3 / 1.2 = 2.5 s.
    EXPECT_NEAR(b.vorleser->lies("Wuschelchen", "Hui!"), 2.5, 1e-6);
    EXPECT_TRUE(b.vorleser->is_playing());
    EXPECT_DOUBLE_EQ(b.vorleser->pitch(), 1.2);
    EXPECT_FALSE(b.speech.is_speaking()) << "a recording needs no synthesis";

    EXPECT_NEAR(b.vorleser->lies("Wimsel", "Hui!"), 3.0 / 1.08, 1e-6);
    EXPECT_DOUBLE_EQ(b.vorleser->pitch(), 1.08);

    // A line without a recording cuts the recording off.
    EXPECT_EQ(b.vorleser->lies("Wimsel", "Etwas anderes."), 0.0);
    EXPECT_FALSE(b.vorleser->is_playing());
}

TEST(Vorleser, BrokenRecordingFallsBackToSpeech) {
    test::EigeneRessourcen res;
    std::filesystem::path kaputt = res.datei(Vorleser::pfad("Pips", "Piep!"));
    // A text file under the .mp3 name is found but cannot be decoded, which is a different way
    // into the fallback than a missing file.
    std::filesystem::copy_file(kDreiSekunden.parent_path() / "README.md", kaputt);
    Buehne b;
    EXPECT_EQ(b.vorleser->lies("Pips", "Piep!"), 0.0);
    EXPECT_FALSE(b.vorleser->is_playing());
    EXPECT_TRUE(b.speech.is_speaking());
}

TEST(Vorleser, WithoutRecordingSpeaksWithTheGermanVoiceUntilEndedOrRemoved) {
    ASSERT_FALSE(engine::Speech::voices("de").empty())
        << "espeak-ng's German voice is a dependency";
    Buehne b;
    EXPECT_EQ(b.vorleser->lies("Wimsel", "Guten Morgen, kleiner Wald!"), 0.0);
    EXPECT_TRUE(b.speech.is_speaking());
    b.vorleser->beenden();
    EXPECT_FALSE(b.speech.is_speaking());

    b.vorleser->lies("Pips", "Piep, piep!");
    EXPECT_TRUE(b.speech.is_speaking());
    // `weg` keeps the removed node alive, so the silence checked next comes from leaving the tree
    // and not from destruction.
    std::unique_ptr<engine::Node> weg = b.tree.root().remove_child(b.vorleser);
    EXPECT_FALSE(b.speech.is_speaking()) << "removing the narrator stops its voice";
}

TEST(Vorleser, EndingLeavesSpeechItDidNotStartAlone) {
    Buehne b;
    // This speech is started past the narrator, so beenden() has nothing of its own to stop.
    b.speech.speak("Das sagt jemand anders.", engine::Speech::voices("de").front().id);
    b.vorleser->beenden();
    EXPECT_TRUE(b.speech.is_speaking());
}
