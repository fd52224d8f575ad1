/*
 * Checks the diary page, with its list of found pages, scrolling and download entry, and the
 * credits page as it appears on screen. Diary pages and the highest station are put into the flow
 * before the menu opens, and credits text is written to a replaced resource folder. The tests then
 * read the visible labels and buttons below the menu.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "menue_welt.h"
#include "ressourcen.h"
#include "scripts/ui.h"

using test::MenueWelt;
using Texte = std::vector<std::string>;

using test::alle;
using test::label_texte;

TEST(MenueTagebuch, ListsTheFoundPagesLevelByLevel) {
    {
        MenueWelt welt(1);
        welt.oeffnen(false);
        ASSERT_TRUE(welt.tippen("Tagebuch (0 Seiten)"));
        EXPECT_EQ(
            label_texte(welt.menue()),
            (Texte{"Reisetagebuch",
                   "Noch keine Seiten gefunden. Sammle die glänzenden Seiten in den Leveln!"}));
        EXPECT_EQ(welt.fokus_text(), "Zurück");
    }
    {
        MenueWelt welt(1);
        // Added in reverse order on purpose: the list follows the page number, not the order of
        // finding.
        welt.ablauf->seite_dazu("scenes/level03", 2, "Zweite Seite.");
        welt.ablauf->seite_dazu("scenes/level03", 1, "Erste Seite.");
        welt.oeffnen(false);
        ASSERT_TRUE(welt.tippen("Tagebuch (2 Seiten)"));
        Texte texte = label_texte(welt.menue());
        EXPECT_EQ(texte,
                  (Texte{"Reisetagebuch", "Die Bergwiese", "• Erste Seite.", "• Zweite Seite."}));
        EXPECT_EQ(welt.fokus_text(), "Zurück");
    }
}

TEST(MenueTagebuch, TheListScrollsByKeysOnceItHasTheFocus) {
    MenueWelt welt(1);
    // Twelve long entries are more than the scroll area can show, so max_scroll() is above 0 and
    // the keys have something to move.
    for (int i = 1; i <= 12; ++i)
        welt.ablauf->seite_dazu("scenes/level02", i,
                                "Seite " + std::to_string(i) +
                                    ": Heute haben wir wieder etwas Schönes am Weg gefunden.");
    welt.oeffnen(false);
    ASSERT_TRUE(welt.tippen("Tagebuch (12 Seiten)"));
    EXPECT_EQ(welt.fokus_text(), "Zurück");
    welt.aktion("ui_up");
    auto* rolle = dynamic_cast<engine::ScrollArea*>(welt.fokus());
    ASSERT_TRUE(rolle);
    EXPECT_EQ(rolle->size(), engine::Vec2(760, 430));
    EXPECT_GT(rolle->max_scroll(), 0);
    // While the list can still scroll, down moves its content and does not hand the focus on to
    // "Zurück".
    welt.aktion("ui_down");
    EXPECT_GT(rolle->scroll(), 0);
    EXPECT_EQ(welt.fokus(), rolle);
}

TEST(MenueTagebuch, TheDownloadIsOfferedOnceTheGameIsFinished) {
    // The values lie on both sides of the limit: -1 and 20 are too early, 38 is the first station
    // that counts as finished, and 39 lies past it.
    for (int hoechste : {-1, 20, 38, 39}) {
        MenueWelt welt(0);
        welt.ablauf->hoechste_station = hoechste;
        welt.oeffnen(true);
        ASSERT_TRUE(welt.tippen("Tagebuch"));
        // Developer builds have the entry at any station, so there all four rounds expect it.
        bool angeboten = hoechste >= 38 || Ablauf::entwickler();
        EXPECT_EQ(welt.button("Tagebuch herunterladen") != nullptr, angeboten) << hoechste;
        if (!angeboten) continue;
        // The heading and the sentence about the empty diary. label_texte() skips hidden nodes, so
        // the note would make it three.
        EXPECT_EQ(label_texte(welt.menue()).size(), 2u);  // the note is hidden at first
        ASSERT_TRUE(welt.tippen("Tagebuch herunterladen"));
        // No host is set in this build: no browser is started, and the page says so.
        Texte texte = label_texte(welt.menue());
        EXPECT_EQ(texte.back(), "Das Tagebuch zum Ausdrucken gibt es noch nicht im Internet.");
    }
}

TEST(MenueTagebuch, TheDownloadAddressHasThePathAndNoHostYet) {
    EXPECT_EQ(Menue::TAGEBUCH_URL, "/downloads-wimsel/Wimsels_Reisetagebuch.pdf");
}

TEST(MenueMitwirkendeSeite, ShowsTheFileInColumnsByLineKind) {
    Ui::titelschrift();  // the fonts stay loaded for the run: load them from the real folder
    Ui::textschrift();
    test::EigeneRessourcen res;
    // Covers each kind of line: the leading column change adds no column, the two in a row leave
    // the middle one empty, "# Bilder:" is dropped as a comment, and the name comes with spaces
    // and a carriage return to trim.
    std::ofstream(res.datei("mitwirkende.txt"))
        << "# Spaltenwechsel\nTon:\n  Otto Hall  \r\n\n# Bilder:\n# Spaltenwechsel\n"
           "# Spaltenwechsel\nBilder:\nEva";
    MenueWelt welt(0);
    welt.oeffnen(true);
    ASSERT_TRUE(welt.tippen("Mitwirkende"));
    std::vector<engine::HBox*> reihen = alle<engine::HBox>(welt.menue());
    ASSERT_EQ(reihen.size(), 1u);
    struct Zeile {
        std::string text;
        double groesse;
        engine::Color farbe;
    };
    // One inner list per column. The empty line becomes a label of its own with size 9, which
    // keeps the gap, and "Eva" ends the text without a line feed, so no empty line follows it.
    std::vector<std::vector<Zeile>> erwartet = {
        {{"Ton", 21, Ui::HOLZ}, {"Otto Hall", 20, Ui::TINTE}, {"", 9, Ui::TINTE}},
        {},
        {{"Bilder", 21, Ui::HOLZ}, {"Eva", 20, Ui::TINTE}},
    };
    // The empty column still has its node in the row; without it the outer columns would move
    // together.
    ASSERT_EQ(reihen[0]->child_count(), erwartet.size());
    for (size_t s = 0; s < erwartet.size(); ++s) {
        std::vector<engine::Label*> zeilen = alle<engine::Label>(*reihen[0]->child(s));
        ASSERT_EQ(zeilen.size(), erwartet[s].size()) << s;
        for (size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_EQ(zeilen[i]->text(), erwartet[s][i].text);
            EXPECT_EQ(zeilen[i]->theme_font_size(), erwartet[s][i].groesse);
            EXPECT_EQ(zeilen[i]->theme_color("font_color"), erwartet[s][i].farbe);
            // Size 21 occurs only in headings here, so it also tells which of the two fonts to
            // expect.
            bool kopf = erwartet[s][i].groesse == 21;
            EXPECT_EQ(zeilen[i]->theme_font(), kopf ? Ui::titelschrift() : Ui::textschrift());
        }
    }
    EXPECT_EQ(welt.fokus_text(), "Zurück");
}

TEST(MenueMitwirkendeSeite, AMissingFileShowsOneEmptyColumn) {
    Ui::titelschrift();
    Ui::textschrift();
    test::EigeneRessourcen ohne_datei;
    MenueWelt welt(0);
    welt.oeffnen(true);
    ASSERT_TRUE(welt.tippen("Mitwirkende"));
    std::vector<engine::HBox*> reihen = alle<engine::HBox>(welt.menue());
    ASSERT_EQ(reihen.size(), 1u);
    ASSERT_EQ(reihen[0]->child_count(), 1u);
    // An empty text still counts as one line, so the column holds one empty label, and the page
    // keeps its way back.
    EXPECT_EQ(label_texte(*reihen[0]), Texte{""});
    EXPECT_EQ(welt.texte(), Texte{"Zurück"});
}
