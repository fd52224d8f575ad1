/*
 * Tests how the diary's pages are put together without drawing them: the page builders return node
 * trees, and the tests read names, texts, places and tilts out of those. The fixture gives its
 * tests a resource folder with small story pictures, because the picture files present decide
 * which story pages appear. The text tables are held against the story table and the stations of
 * the journey, so these have to grow together. The last test starts the whole export and expects
 * it to give up without leaving a file.
 */
#include "scripts/tagebuch_pdf.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/io/paths.h"
#include "engine/render/text_item.h"
#include "scripts/ablauf.h"
#include "scripts/geschichten.h"
#include "scripts/level_tabellen.h"
#include "tests/game/ressourcen.h"

namespace {

constexpr std::array<SeitenZeile, 5> PROBE_SEITEN = {
    {{0, 0, "Eins."}, {0, 0, "Zwei."}, {0, 0, "Drei."}, {0, 0, "Vier."}, {0, 0, "Fünf."}}};
// The facts hang on the base entry and the scene's own entry has none, so they are found only by
// following basis from TagebuchProbe to TagebuchProbeBasis. Both register themselves when these
// constants are initialised, before the tests run.
const LevelTabellen::Anmeldung probe_basis({.name = "TagebuchProbeBasis",
                                            .basis = "Level",
                                            .seiten = {{"PAGES", PROBE_SEITEN}}});
const LevelTabellen::Anmeldung probe({.szene = "scenes/tagebuch_probe",
                                      .name = "TagebuchProbe",
                                      .basis = "TagebuchProbeBasis"});

// The number of pictures of every story, as the story table has lines.
const std::map<std::string, int> BILDER = {{"seq01", 6}, {"seq02", 4}, {"seq03", 3}, {"seq04", 4},
                                           {"seq05", 3}, {"seq06", 5}, {"seq07", 3}, {"seq08", 4},
                                           {"seq09", 5}, {"seq10", 3}, {"seq11", 2}, {"seq12", 2},
                                           {"seq13", 2}, {"seq14", 2}, {"seq15", 2}, {"seq16", 2},
                                           {"seq17", 2}, {"seq18", 2}, {"seq19", 2}, {"seq20", 2}};

// A resource folder with the fonts, the cover picture and small story pictures.
class TagebuchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& e : std::filesystem::directory_iterator(
                 std::filesystem::path(WIMSEL_TEST_RESOURCES) / "fonts"))
            res.kopie(e.path(), "fonts/" + e.path().filename().string());
        res.bild(TagebuchPdf::EINBAND, 40, 30, {0.5f, 0.3f, 0.2f, 1});
    }
    void geschichte(const std::string& schluessel, int bilder) {
        for (int k = 1; k <= bilder; ++k)
            res.bild("assets/geschichten/" + schluessel + "_" + std::to_string(k) + ".png", 32, 18,
                     {0.4f, 0.7f, 0.9f, 1});
    }
    void alle_geschichten() {
        for (const auto& [schluessel, n] : BILDER) geschichte(schluessel, n);
    }

    test::EigeneRessourcen res;
};

std::vector<std::string> namen(const std::vector<TagebuchPdf::Blatt>& blaetter) {
    std::vector<std::string> out;
    for (const auto& b : blaetter) out.push_back(b->name());
    return out;
}

// Every element's place and turn, depth first.
std::vector<double> lage(const engine::Node& knoten) {
    // A node that is no Node2D adds no numbers itself, but its children are still visited. A
    // Node2D gives three values, so a shift or turn anywhere in the tree makes two lists unequal.
    std::vector<double> out;
    if (auto* n = dynamic_cast<const engine::Node2D*>(&knoten))
        out = {n->position().x, n->position().y, n->rotation()};
    for (const auto& kind : knoten.children()) {
        std::vector<double> unten = lage(*kind);
        out.insert(out.end(), unten.begin(), unten.end());
    }
    return out;
}

// Appends a node's own text before those of its children and never clears out, so the caller
// empties the list before using it again.
void texte_sammeln(const engine::Node& knoten, std::vector<std::string>& out) {
    if (auto* t = dynamic_cast<const engine::TextItem*>(&knoten)) out.push_back(t->text());
    for (const auto& kind : knoten.children()) texte_sammeln(*kind, out);
}

}  // namespace

TEST_F(TagebuchTest, WithEveryStoryPictureTheDiaryHasFortyEightPagesInJourneyOrder) {
    alle_geschichten();
    TagebuchPdf tagebuch;
    std::vector<std::string> seiten = namen(tagebuch._blaetter());
    std::vector<std::string> erwartet = {"deckblatt", "besitzerin"};
    for (const Station& s : Ablauf::STATIONEN) {
        std::string schluessel(s.schluessel), szene(s.szene);
        // A station with a key is a story, one without is a level named by its scene; substr(7)
        // cuts off "scenes/". The closing scene gets no page of its own.
        if (!schluessel.empty()) {
            // The comparison gives 0 or 1 further pages: these three stories have five photos each
            // and need two pages. seq01 has six pictures, but its third gets no photo of its own.
            int anzahl = schluessel == "seq01" || schluessel == "seq06" || schluessel == "seq09";
            for (int i = 0; i <= anzahl; ++i) erwartet.push_back("geschichte " + schluessel);
        } else if (szene != "scenes/abspann") {
            erwartet.push_back("etappe " + szene.substr(7));
        }
    }
    for (const char* n : {"freunde", "schaetze", "malseite", "schluss"}) erwartet.push_back(n);
    // 2 opening pages, 20 stories with 3 second pages, 19 levels and 4 closing pages add up to 48.
    ASSERT_EQ(erwartet.size(), 48u);
    EXPECT_EQ(seiten, erwartet);
    EXPECT_EQ(tagebuch._blatt_nr, 48);
    EXPECT_EQ(seiten[9], "etappe murmis_tunnel") << "the tunnel is stage 4, on page 10";
}

TEST_F(TagebuchTest, AStoryWithoutItsFirstPictureAddsNoPage) {
    alle_geschichten();
    // The second picture of seq12 stays in place, so the missing first one alone drops the page:
    // 48 - 1 = 47.
    std::filesystem::remove(res.datei("assets/geschichten/seq12_1.png"));
    TagebuchPdf tagebuch;
    std::vector<std::string> seiten = namen(tagebuch._blaetter());
    EXPECT_EQ(seiten.size(), 47u);
    EXPECT_EQ(std::count(seiten.begin(), seiten.end(), "geschichte seq12"), 0);
}

TEST_F(TagebuchTest, StoryPhotosAreSpreadOverPagesByCount) {
    struct Fall {
        std::string schluessel;
        int bilder;
        int texte;
        std::vector<std::string> seiten;  // per page: L large, S side
    };
    // Each row uses another story, because the pictures of earlier rows stay in the folder. Two
    // photos on a page are both large, three are one large and two at the side, four are all at
    // the side, and five are split 3 + 2.
    const Fall faelle[] = {
        {"seq02", 1, 4, {"L"}},         {"seq03", 3, 3, {"LSS"}}, {"seq04", 4, 4, {"SSSS"}},
        {"seq06", 5, 5, {"LSS", "LL"}}, {"seq10", 3, 2, {"LL"}},  // no more photos than texts
        {"seq11", 2, 0, {"LL"}},  // without texts every picture counts
    };
    for (const Fall& f : faelle) {
        geschichte(f.schluessel, f.bilder);
        std::vector<std::string> texte(f.texte, "Text");
        std::vector<std::string> seiten;
        for (const auto& seite : TagebuchPdf::_geschichte_fotos(f.schluessel, texte)) {
            std::string art;
            for (const TagebuchFoto& foto : seite) art += foto.gross ? "L" : "S";
            seiten.push_back(art);
        }
        EXPECT_EQ(seiten, f.seiten) << f.schluessel;
    }
}

TEST_F(TagebuchTest, TheThirdPictureOfTheFirstStoryJoinsTheSecond) {
    geschichte("seq01", 6);
    std::vector<std::string> texte = {"a", "b", "c", "d", "e", "f"};
    // Six pictures become five photos: seq01_3 is left out and its text c is joined to b with a
    // space, so no line of the story is lost.
    auto seiten = TagebuchPdf::_geschichte_fotos("seq01", texte);
    ASSERT_EQ(seiten.size(), 2u);
    std::vector<std::string> bilder, unter;
    for (const auto& seite : seiten)
        for (const TagebuchFoto& f : seite) {
            bilder.push_back(std::filesystem::path(f.bild).filename().string());
            unter.push_back(f.text);
        }
    EXPECT_EQ(bilder, (std::vector<std::string>{"seq01_1.png", "seq01_2.png", "seq01_4.png",
                                                "seq01_5.png", "seq01_6.png"}));
    EXPECT_EQ(unter, (std::vector<std::string>{"a", "b c", "d", "e", "f"}));
}

TEST(TagebuchTexte, StoriesAreRetoldLineByLineAndEveryLevelIsSummed) {
    EXPECT_EQ(TagebuchPdf::GESCHICHTEN_TAGEBUCH.size(), GESCHICHTEN.size());
    for (const auto& [schluessel, zeilen] : GESCHICHTEN) {
        auto it = TagebuchPdf::GESCHICHTEN_TAGEBUCH.find(schluessel);
        ASSERT_NE(it, TagebuchPdf::GESCHICHTEN_TAGEBUCH.end()) << schluessel;
        EXPECT_EQ(it->second.size(), zeilen.size()) << schluessel;
        // Holds the hand-written counts in BILDER against the story table; at() throws on a
        // missing key, which fails the test too.
        EXPECT_EQ(BILDER.at(std::string(schluessel)), static_cast<int>(zeilen.size()));
    }
    int levels = 0;
    for (const Station& s : Ablauf::STATIONEN) {
        if (!s.schluessel.empty() || s.szene == "scenes/abspann") continue;
        ++levels;
        std::string name(s.szene.substr(7));
        EXPECT_TRUE(TagebuchPdf::ERLEBT.contains(name)) << name;
        EXPECT_TRUE(TagebuchPdf::SEITEN_QUELLEN.contains(name)) << name;
    }
    EXPECT_EQ(levels, 19);
    // Every level was found in the table above, so the equal size of 19 leaves no room for an
    // entry without a level, provided no level comes twice.
    EXPECT_EQ(TagebuchPdf::ERLEBT.size(), 19u);
}

TEST(TagebuchTexte, FactNotesComeFromTheLevelsTableAlongItsBaseClasses) {
    EXPECT_EQ(TagebuchPdf::_tagebuchseiten("tagebuch_probe"),
              (std::vector<std::string>{"Eins.", "Zwei.", "Drei.", "Vier.", "Fünf."}));
    EXPECT_TRUE(TagebuchPdf::_tagebuchseiten("gibt_es_nicht").empty());
}

TEST(TagebuchTexte, FactTextsAreSplitEvenlyIntoNotesOfAtMostThree) {
    // The number of notes is the count divided by three, rounded up, and the first notes take the
    // remainder: 7 texts make 3, 2 and 2, and 4 make 2 and 2 rather than 3 and 1.
    const std::pair<int, std::vector<size_t>> faelle[] = {
        {0, {}}, {1, {1}}, {3, {3}}, {4, {2, 2}}, {5, {3, 2}}, {6, {3, 3}}, {7, {3, 2, 2}}};
    for (const auto& [anzahl, groessen] : faelle) {
        std::vector<std::string> texte(anzahl, "x");
        std::vector<size_t> got;
        for (const auto& zettel : TagebuchPdf::_zettel_texte(texte)) got.push_back(zettel.size());
        EXPECT_EQ(got, groessen) << anzahl;
    }
}

TEST_F(TagebuchTest, TiltsFollowTheirRulesAndRepeatInEveryExport) {
    TagebuchPdf a;
    std::vector<double> fotos, zettel;
    for (int i = 0; i < 6; ++i) fotos.push_back(a._foto_neigung());
    for (int i = 0; i < 6; ++i) zettel.push_back(a._zettel_neigung());
    for (int i = 0; i < 6; ++i) {
        // Counted from 1, even photos tilt to the positive side and odd ones to the negative.
        // Among the notes it is every third that turns positive, here notes 3 and 6.
        bool gerade = (i + 1) % 2 == 0;
        EXPECT_EQ(fotos[i] > 0, gerade) << "photo " << i + 1;
        EXPECT_GE(std::abs(fotos[i]), 0.4);
        EXPECT_LE(std::abs(fotos[i]), 2.8);
        bool dritte = (i + 1) % 3 == 0;
        EXPECT_TRUE(dritte ? zettel[i] >= 0.5 && zettel[i] <= 1.5
                           : zettel[i] <= -1.0 && zettel[i] >= -3.8)
            << "note " << i + 1 << ": " << zettel[i];
    }

    alle_geschichten();
    // Two fresh objects must give exactly equal numbers, so the tilts may depend neither on the
    // clock nor on a random state that runs on from one export to the next.
    TagebuchPdf eins, zwei;
    auto erste = eins._blaetter();
    auto zweite = zwei._blaetter();
    ASSERT_EQ(erste.size(), zweite.size());
    for (size_t i = 0; i < erste.size(); ++i)
        EXPECT_EQ(lage(*erste[i]), lage(*zweite[i])) << "page " << i + 1;
}

TEST_F(TagebuchTest, AStagePageShowsItsTitleSummaryAndNotes) {
    geschichte("seq02", 4);
    TagebuchPdf tagebuch;
    // The number is raised before it is printed: 4 beforehand gives 5 at the foot of the page.
    tagebuch._blatt_nr = 4;
    TagebuchPdf::Blatt blatt = tagebuch._etappe("level02", 2);
    std::vector<std::string> texte;
    texte_sammeln(*blatt, texte);
    ASSERT_GE(texte.size(), 4u);
    EXPECT_EQ(texte[0], "2. Etappe");
    EXPECT_EQ(texte[1], "Alle packen an");
    EXPECT_EQ(texte[2], TagebuchPdf::ERLEBT.at("level02"));
    EXPECT_EQ(texte.back(), "– 5 –");

    // Notes of a level with five facts: three with the heading, then two.
    TagebuchPdf::Blatt probe = tagebuch._etappe("tagebuch_probe", 3);
    texte.clear();
    texte_sammeln(*probe, texte);
    std::vector<std::string> zettel(std::find(texte.begin(), texte.end(), "Gut zu wissen!"),
                                    texte.end() - 1);
    EXPECT_EQ(zettel, (std::vector<std::string>{"Gut zu wissen!", "Eins.", "Zwei.", "Drei.",
                                                "Vier.", "Fünf."}));
}

TEST_F(TagebuchTest, PaperColourIsTheBrightestOpaqueSpot) {
    // Opaque grey fills the picture, so the 0.9 patch has to win. The white patch would win with
    // 1.0 if its alpha of 0.5 were ignored.
    engine::Image bild(200, 100, {0.5f, 0.5f, 0.5f, 1});
    bild.fill_rect(80, 0, 40, 30, {0.9f, 0.85f, 0.7f, 1});  // around (0.5, 0.09)
    bild.fill_rect(0, 40, 30, 20, {1, 1, 1, 0.5f});         // bright but see-through
    engine::Color c = TagebuchPdf::_papierfarbe(bild);
    EXPECT_NEAR(c.r, 0.9f, 0.01f);
    EXPECT_NEAR(c.b, 0.7f, 0.01f);
    engine::Image klar(50, 50, {1, 1, 1, 0});
    c = TagebuchPdf::_papierfarbe(klar);
    EXPECT_NEAR(c.g, 0.92f, 0.001f) << "no spot counts: the usual paper";
}

TEST_F(TagebuchTest, WithoutItsCoverPictureOrWithoutGraphicsNoDiaryIsWritten) {
    std::string pfad = (engine::Paths::user_data() / "reise.pdf").string();
    engine::SceneTree baum;  // headless: nothing can be drawn
    testing::internal::CaptureStderr();
    // The cover is still there, so this run fails for want of graphics. The second run follows
    // with the cover removed, and the messages then have to name that picture as well.
    engine::Task<bool> ohne_grafik = TagebuchPdf::erstellen(baum, pfad);
    std::filesystem::remove(res.datei(TagebuchPdf::EINBAND));
    engine::Task<bool> ohne_einband = TagebuchPdf::erstellen(baum, pfad);
    std::string meldungen = testing::internal::GetCapturedStderr();
    // Nothing advances the tree, so both tasks must have ended within their calls; result() is
    // read only once that is certain.
    ASSERT_TRUE(ohne_grafik.done() && ohne_einband.done());
    EXPECT_FALSE(ohne_grafik.result());
    EXPECT_FALSE(ohne_einband.result());
    EXPECT_FALSE(std::filesystem::exists(pfad));
    EXPECT_NE(meldungen.find("needs graphics"), std::string::npos) << meldungen;
    EXPECT_NE(meldungen.find("assets/tagebuch/einband.png"), std::string::npos) << meldungen;
}
