/*
 * Pins down the shared look of the interface: portraits, knob pictures, fonts, the frame and the
 * theme built from them. Where a test makes its own resource folder, pictures are looked up there,
 * so it decides which files exist and which fallback is reached; elsewhere the game's own
 * resources are used. Plain test colours and differing sizes reveal which file a portrait came
 * from. Style boxes come back as a base type, so the tests cast them to learn which kind was made.
 */
#include "scripts/ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/ui/style_box.h"
#include "engine/ui/theme.h"
#include "ressourcen.h"

using engine::Color;

namespace {

// The colours mark the source: in the portrait test red is a picture named by the table, green and
// blue are own pictures; in the cut-out test red lies inside the rectangle and blue around it.
const Color kRot{1, 0, 0, 1};
const Color kBlau{0, 0, 1, 1};
const Color kGruen{0, 1, 0, 1};

// One step of an 8-bit channel is about 0.0039, so a channel may be two steps off (0.0078) and
// still count as equal, but not three.
bool gleich(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f &&
           std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
}

}  // namespace

TEST(Ui, PortraitTableHasTwentyRowsAndTippShowsPips) {
    EXPECT_EQ(Ui::PORTRAETS.size(), 20u);
    EXPECT_EQ(Ui::PORTRAETS.at("Tipp").bild, Ui::PORTRAETS.at("Pips").bild);
    EXPECT_EQ(Ui::PORTRAETS.at("Tipp").ausschnitt, Ui::PORTRAETS.at("Pips").ausschnitt);
    // A rectangle without area stands for the whole picture, not for an empty cut-out; the 90 x
    // 120 case in the next test relies on this.
    EXPECT_FALSE(Ui::PORTRAETS.at("Reisetagebuch").ausschnitt.has_area());
}

TEST(Ui, PortraitIsTheOwnPictureThenTheTableCutOutThenNothing) {
    // Each file gets a size of its own where it matters, so the size alone tells which picture was
    // found and how much of it was cut out.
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
    // Has to exist: the two names with ".." lead to this very file once their path is resolved. If
    // it were missing, they would give no portrait for the wrong reason.
    res.bild("assets/ui/rahmen.png", 8, 8, kRot);

    struct Fall {
        const char* name;
        int breite, hoehe;  // 0: no portrait
        Color farbe;
    };
    // For "Großmutter" the cut-out starts at x 455 in a picture 1000 wide, leaving 1000 - 455 =
    // 545 columns, and its 1200 rows shrink to the 800 there are. For "Murmelkind" the last column
    // is 15 and the cut-out starts at 17, so nothing is left and the result is null, not an empty
    // picture.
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
        // Leaves the round early, since a null portrait has no size or pixels to check.
        if (f.breite == 0) {
            EXPECT_EQ(bild, nullptr);
            continue;
        }
        ASSERT_NE(bild, nullptr);
        // A texture can be a placeholder without being null, so the null check alone would not
        // prove that a file was loaded.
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
    // Covers columns 150 to 479 and rows 70 to 399, so a cut shifted by a single pixel brings in
    // blue.
    bild.fill_rect(150, 70, 330, 330, kRot);
    ASSERT_TRUE(bild.save_png(res.datei("assets/figuren/pips_froh.png").string()));

    engine::TextureRef p = Ui::portraet("Pips");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->width(), 330);
    const engine::Image& pixel = p->image();
    std::set<std::pair<int, int>> blau;
    // Goes through every pixel, because an error of one would show only along an edge.
    for (int y = 0; y < pixel.height(); ++y)
        for (int x = 0; x < pixel.width(); ++x)
            if (!gleich(pixel.pixel(x, y), kRot)) blau.insert({x, y});
    // The message is built only when the check fails, and then the set is not empty, so reading
    // its first element is valid. The set is sorted by x, then y, so the leftmost wrong pixel is
    // named.
    EXPECT_TRUE(blau.empty()) << "a neighbouring pixel at " << blau.begin()->first << ", "
                              << blau.begin()->second;
}

TEST(Ui, KnobIsADiscWithADarkRingAndASoftEdge) {
    engine::TextureRef knopf = Ui::_punkt(30, Ui::HOLZ);
    ASSERT_EQ(knopf->width(), 30);
    ASSERT_EQ(knopf->height(), 30);
    const engine::Image& p = knopf->image();
    // With 30 pixels the middle lies at 15, between two pixels. Pixel (14, 1) is about 13.5 away
    // from it and falls in the ring, (0, 14) is about 14.5 away and falls on the soft edge, and
    // the corner at about 20.5 is far outside.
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
    // Must stop the test when there is no weight, because the next line reads the value.
    ASSERT_TRUE(titel.weight().has_value());
    EXPECT_DOUBLE_EQ(*titel.weight(), 600.0);
    // Two calls must compare equal; the theme test uses the same comparison to recognise its
    // default font.
    EXPECT_TRUE(titel == Ui::titelschrift());
    EXPECT_FALSE(Ui::textschrift().is_fallback());
    EXPECT_FALSE(Ui::textschrift(true).is_fallback());
    EXPECT_FALSE(Ui::textschrift(true) == Ui::textschrift());
}

TEST(Ui, FrameIsTheNinePatchPictureElseADrawnFrameWithTheCallersRadius) {
    // A failed cast gives null, so the check below tells the picture frame from the drawn one.
    auto bild = std::dynamic_pointer_cast<engine::StyleBoxTexture>(Ui::rahmen(30));
    ASSERT_NE(bild, nullptr) << "the frame picture is part of the game";
    EXPECT_EQ(bild->style().patch, engine::Margins::all(64));
    EXPECT_EQ(bild->content_margins(), (engine::Margins{74, 30, 74, 30}));
    // Compares the pointers, not the contents: a caller that changes its frame does not change
    // another's.
    EXPECT_NE(Ui::rahmen(30), Ui::rahmen(30)) << "made anew for each caller";

    // From here to the end of the test the frame picture cannot be found, so the picture half has
    // to come first.
    test::EigeneRessourcen ohne_bild;
    auto gezeichnet = std::dynamic_pointer_cast<engine::StyleBoxFlat>(Ui::rahmen(34));
    ASSERT_NE(gezeichnet, nullptr);
    const engine::FlatStyle& s = gezeichnet->style();
    EXPECT_EQ(s.radius.top_left, 34);
    EXPECT_EQ(s.border, engine::Margins::all(6));
    EXPECT_EQ(s.border_color, Ui::HOLZ);
    EXPECT_EQ(s.fill, Ui::PAPIER);
    EXPECT_EQ(s.shadow_size, 10);
    EXPECT_EQ(s.shadow_offset, engine::Vec2(0, 5));
    EXPECT_EQ(gezeichnet->content_margins(), engine::Margins::all(18));
    auto standard = std::dynamic_pointer_cast<engine::StyleBoxFlat>(Ui::rahmen());
    // Without an argument the radius is 26; the 34 passed above arrived unchanged.
    EXPECT_EQ(standard->style().radius.bottom_right, 26);
}

TEST(Ui, ThemeGivesButtonsTheirBoxesInkAndFocusRing) {
    std::shared_ptr<engine::Theme> thema = Ui::thema();
    EXPECT_NE(thema, Ui::thema()) << "a new theme on every call";
    EXPECT_EQ(thema->default_font_size(), 30);
    // Compares the fonts themselves, whereas the theme check above compares addresses.
    EXPECT_TRUE(*thema->default_font() == Ui::titelschrift());
    EXPECT_EQ(thema->color("Label", "font_color"), Ui::TINTE);

    struct Zustand {
        const char* name;
        uint32_t fuellung;
        Color rand;
    };
    for (const char* typ : {"Label", "OptionButton"})
        EXPECT_EQ(thema->color(typ, "font_color"), Ui::TINTE) << typ;
    // An option button gets its ink from the theme but no box, so a missing style reads as null
    // here.
    EXPECT_EQ(thema->style("OptionButton", "normal"), nullptr) << "only buttons and switches";
    for (const char* typ : {"Button", "Switch"}) {
        SCOPED_TRACE(typ);
        for (const char* farbe : {"font_color", "font_hover_color", "font_focus_color",
                                  "font_pressed_color", "font_hover_pressed_color"})
            EXPECT_EQ(thema->color(typ, farbe), Ui::TINTE) << farbe;
        // The fill changes with the state, but "hover_pressed" looks just like "pressed"; the
        // lighter rim belongs to "normal" alone.
        for (Zustand z :
             {Zustand{"normal", 0xfbe7c4, Ui::HOLZ_HELL}, Zustand{"hover", 0xffd98f, Ui::HOLZ},
              Zustand{"pressed", 0xf2c36b, Ui::HOLZ},
              Zustand{"hover_pressed", 0xf2c36b, Ui::HOLZ}}) {
            auto box = std::dynamic_pointer_cast<engine::StyleBoxFlat>(thema->style(typ, z.name));
            ASSERT_NE(box, nullptr) << z.name;
            EXPECT_EQ(box->style().fill, Color::rgb(z.fuellung)) << z.name;
            EXPECT_EQ(box->style().border_color, z.rand) << z.name;
            EXPECT_EQ(box->style().border, engine::Margins::all(4));
            EXPECT_EQ(box->style().radius.top_right, 18);
            EXPECT_EQ(box->content_margins(), (engine::Margins{22, 8, 22, 10}));
        }
        // The focus ring is a box without a fill, so the button's face stays visible within it. It
        // expands by 4 and has a radius of 20 against the button's 18, which lets it run around
        // the outside of the corners.
        auto ring = std::dynamic_pointer_cast<engine::StyleBoxFlat>(thema->style(typ, "focus"));
        ASSERT_NE(ring, nullptr);
        EXPECT_FALSE(ring->style().draw_fill);
        EXPECT_EQ(ring->style().border, engine::Margins::all(5));
        EXPECT_EQ(ring->style().border_color, Ui::AKZENT);
        EXPECT_EQ(ring->style().radius.top_left, 20);
        EXPECT_EQ(ring->style().expand, engine::Margins::all(4));
    }
}

TEST(Ui, ThemeGivesSlidersTheirTrackFillAndKnobs) {
    std::shared_ptr<engine::Theme> thema = Ui::thema();
    struct Teil {
        const char* name;
        uint32_t farbe;
    };
    // The filled part has the same colour with and without highlight; only the knob changes.
    for (Teil t : {Teil{"slider", 0xe8cfa6}, Teil{"grabber_area", 0xe59a4b},
                   Teil{"grabber_area_highlight", 0xe59a4b}}) {
        auto balken =
            std::dynamic_pointer_cast<engine::StyleBoxFlat>(thema->style("HSlider", t.name));
        ASSERT_NE(balken, nullptr) << t.name;
        EXPECT_EQ(balken->style().fill, Color::rgb(t.farbe)) << t.name;
        EXPECT_EQ(balken->style().radius.top_left, 8);
        // The margins of 8 above and below make a bar 16 high, and a radius of 8 is half of that,
        // so its ends are round.
        EXPECT_EQ(balken->content_margins().top, 8);
        EXPECT_EQ(balken->content_margins().bottom, 8);
    }
    engine::TextureRef knopf = thema->icon("HSlider", "grabber");
    engine::TextureRef hell = thema->icon("HSlider", "grabber_highlight");
    // Both pictures are read below, so a missing one ends the test here.
    ASSERT_TRUE(knopf && hell);
    EXPECT_EQ(knopf->width(), 30);
    EXPECT_TRUE(gleich(knopf->image().pixel(15, 15), Ui::HOLZ));
    // The highlighted knob is larger, 34 against 30, as well as differently coloured, so each is
    // sampled at half its own width.
    EXPECT_EQ(hell->width(), 34);
    EXPECT_TRUE(gleich(hell->image().pixel(17, 17), Ui::AKZENT));
    EXPECT_NE(thema->style("HSlider", "focus"), nullptr);
}
