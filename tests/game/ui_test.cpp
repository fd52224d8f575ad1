#include "scripts/ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ressourcen.h"

using engine::Color;

namespace {

const Color kRot{1, 0, 0, 1};
const Color kBlau{0, 0, 1, 1};
const Color kGruen{0, 1, 0, 1};

bool gleich(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f &&
           std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
}

}  // namespace

TEST(Ui, PortraitTableHasTwentyRowsAndTippShowsPips) {
    EXPECT_EQ(Ui::PORTRAETS.size(), 20u);
    EXPECT_EQ(Ui::PORTRAETS.at("Tipp").bild, Ui::PORTRAETS.at("Pips").bild);
    EXPECT_EQ(Ui::PORTRAETS.at("Tipp").ausschnitt, Ui::PORTRAETS.at("Pips").ausschnitt);
    EXPECT_FALSE(Ui::PORTRAETS.at("Reisetagebuch").ausschnitt.has_area());
}

TEST(Ui, PortraitIsTheOwnPictureThenTheTableCutOutThenNothing) {
    test::EigeneRessourcen res;
    res.bild("assets/portraets/wimsel.png", 12, 10, kGruen);
    res.bild("assets/wimsel/ruhe.png", 480, 430, kRot);
    res.bild("assets/portraets/ömi.png", 7, 7, kBlau);
    res.bild("assets/portraets/müll.png", 9, 9, kBlau);
    res.bild("assets/figuren/pips_froh.png", 560, 480, kRot);
    res.bild("assets/alpen/seite.png", 90, 120, kRot);
    // Reaches 455 + 1265 wide and 1200 high: far beyond a picture of 1000 x 800.
    res.bild("assets/wasserloch/elefant_oma.png", 1000, 800, kRot);
    // Its cut-out starts at x 17: wholly outside this picture.
    res.bild("assets/almsommer/kind_kichert.png", 16, 16, kRot);
    res.bild("assets/ui/rahmen.png", 8, 8, kRot);

    struct Fall {
        const char* name;
        int breite, hoehe;  // 0: no portrait
        Color farbe;
    };
    const Fall faelle[] = {
        {"Wimsel", 12, 10, kGruen},        // own picture before the table row
        {"Ömi", 7, 7, kBlau},              // capitals lower-cased inside UTF-8
        {"Müll", 9, 9, kBlau},             // own picture of a row without its table picture
        {"Pips", 330, 330, kRot},          // cut-out inside the picture
        {"Reisetagebuch", 90, 120, kRot},  // whole picture
        {"Großmutter", 545, 800, kRot},    // cut-out cut to the picture's bounds
        {"Murmelkind", 0, 0, {}},          // cut-out outside the picture
        {"Krug", 0, 0, {}},                // table picture missing
        {"Niemand", 0, 0, {}},             // neither
        {"../ui/rahmen", 0, 0, {}},        // a name never leaves the portrait folder
        {"x/../../ui/rahmen", 0, 0, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        engine::TextureRef bild = Ui::portraet(f.name);
        if (f.breite == 0) {
            EXPECT_EQ(bild, nullptr);
            continue;
        }
        ASSERT_NE(bild, nullptr);
        EXPECT_FALSE(bild->is_placeholder());
        EXPECT_EQ(bild->width(), f.breite);
        EXPECT_EQ(bild->height(), f.hoehe);
        EXPECT_TRUE(gleich(bild->image().pixel(0, 0), f.farbe));
    }
}

TEST(Ui, CutOutHoldsOnlyThePixelsInsideItsRectangle) {
    test::EigeneRessourcen res;
    // Pips's cut-out is (150, 70, 330, 330); everything around it is blue.
    engine::Image bild(560, 480, kBlau);
    bild.fill_rect(150, 70, 330, 330, kRot);
    ASSERT_TRUE(bild.save_png(res.datei("assets/figuren/pips_froh.png").string()));

    engine::TextureRef p = Ui::portraet("Pips");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->width(), 330);
    const engine::Image& pixel = p->image();
    std::set<std::pair<int, int>> blau;
    for (int y = 0; y < pixel.height(); ++y)
        for (int x = 0; x < pixel.width(); ++x)
            if (!gleich(pixel.pixel(x, y), kRot)) blau.insert({x, y});
    EXPECT_TRUE(blau.empty()) << "a neighbouring pixel at " << blau.begin()->first << ", "
                              << blau.begin()->second;
}

TEST(Ui, KnobIsADiscWithADarkRingAndASoftEdge) {
    engine::TextureRef knopf = Ui::_punkt(30, Ui::HOLZ);
    ASSERT_EQ(knopf->width(), 30);
    ASSERT_EQ(knopf->height(), 30);
    const engine::Image& p = knopf->image();
    EXPECT_TRUE(gleich(p.pixel(15, 15), Ui::HOLZ));
    EXPECT_TRUE(gleich(p.pixel(14, 1), Ui::TINTE));  // in the ring near the top
    EXPECT_EQ(p.pixel(0, 0).a, 0.0f);                // corner outside the disc
    // The edge between inside and outside is about one pixel soft.
    float rand = p.pixel(0, 14).a;
    EXPECT_GT(rand, 0.0f);
    EXPECT_LT(rand, 1.0f);
    EXPECT_TRUE(gleich(Ui::_punkt(34, Ui::AKZENT)->image().pixel(17, 17), Ui::AKZENT));
}

TEST(Ui, FontsAreTheSharedFacesWithTheTitleWeight) {
    engine::Font titel = Ui::titelschrift();
    EXPECT_FALSE(titel.is_fallback());
    ASSERT_TRUE(titel.weight().has_value());
    EXPECT_DOUBLE_EQ(*titel.weight(), 600.0);
    EXPECT_TRUE(titel == Ui::titelschrift());
    EXPECT_FALSE(Ui::textschrift().is_fallback());
    EXPECT_FALSE(Ui::textschrift(true).is_fallback());
    EXPECT_FALSE(Ui::textschrift(true) == Ui::textschrift());
}
