/*
 * Checks how the credits text becomes columns of typed lines: zeilen() splits and trims the text
 * and gives each line one kind, spalten() groups the result and uses up comments and column
 * changes, and lesen() supplies the text from the resource folder. The first tests feed short
 * strings, the last one the game's own file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "ressourcen.h"
#include "scripts/mitwirkende.h"

namespace {

using Art = MitwirkendeZeile::Art;
using Spalten = std::vector<std::vector<MitwirkendeZeile>>;

MitwirkendeZeile name(std::string t) {
    return {Art::Name, std::move(t)};
}
// Takes the heading without its final colon, as zeilen() returns it: "Bilder:" becomes "Bilder".
MitwirkendeZeile kopf(std::string t) {
    return {Art::Ueberschrift, std::move(t)};
}
const MitwirkendeZeile LEER{Art::Leer, ""};

}  // namespace

TEST(MenueMitwirkende, EachTrimmedLineHasOneKindInTheTablesOrder) {
    struct Fall {
        const char* zeile;
        MitwirkendeZeile erwartet;
    };
    // Trimming comes first, so spaces and a carriage return do not hide a column change. That mark
    // must match exactly, any other "#" line is a comment, and only a colon at the very end makes
    // a heading: "a: b" stays a name.
    const Fall faelle[] = {
        {"# Spaltenwechsel", {Art::Spaltenwechsel, ""}},
        {"  # Spaltenwechsel\r", {Art::Spaltenwechsel, ""}},
        {"# Spaltenwechsel!", {Art::Kommentar, ""}},
        {"#Spaltenwechsel", {Art::Kommentar, ""}},
        {"# Bilder:", {Art::Kommentar, ""}},  // a heading with "#" in front is a comment
        {"Bilder:", kopf("Bilder")},
        {"\tMusik und Ton: \r", kopf("Musik und Ton")},
        {":", kopf("")},
        {"", LEER},
        {" \t\r", LEER},
        {"  Das Wimsel-Team  ", name("Das Wimsel-Team")},
        {"Fredoka – The Fredoka Project Authors", name("Fredoka – The Fredoka Project Authors")},
        {"a: b", name("a: b")},
    };
    for (const Fall& f : faelle) {
        std::vector<MitwirkendeZeile> z = Mitwirkende::zeilen(f.zeile);
        ASSERT_EQ(z.size(), 1u) << f.zeile;
        EXPECT_EQ(z[0], f.erwartet) << f.zeile;
    }
}

TEST(MenueMitwirkende, SplitsAtLineFeedsKeepingAFinalEmptyLine) {
    EXPECT_EQ(Mitwirkende::zeilen(""), std::vector{LEER});
    // Two line feeds make three lines, the last of them empty.
    EXPECT_EQ(Mitwirkende::zeilen("Ton:\r\nOtto\r\n"),
              (std::vector{kopf("Ton"), name("Otto"), LEER}));
}

TEST(MenueMitwirkende, ColumnsOpenAtTheFirstLineAndAtEveryLaterColumnChange) {
    struct Fall {
        const char* text;
        Spalten erwartet;
    };
    // A column change before any content opens no extra column, while two in a row leave an empty
    // one between them and one at the end leaves an empty last column. Comments vanish, but empty
    // lines stay as spacing.
    const Fall faelle[] = {
        {"", {{LEER}}},  // a missing file: one empty column
        {"# Spaltenwechsel\nA", {{name("A")}}},
        {"# nur Notiz\nA", {{name("A")}}},
        {"A\n# Spaltenwechsel\nB:\nC", {{name("A")}, {kopf("B"), name("C")}}},
        {"A\n# Spaltenwechsel\n# Spaltenwechsel\nB", {{name("A")}, {}, {name("B")}}},
        {"A\n\nB\n# Spaltenwechsel", {{name("A"), LEER, name("B")}, {}}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Mitwirkende::spalten(Mitwirkende::zeilen(f.text)), f.erwartet) << f.text;
}

TEST(MenueMitwirkende, ReadsTheFileOfTheResourceFolderAndAMissingOneAsEmpty) {
    test::EigeneRessourcen res;
    EXPECT_EQ(Mitwirkende::lesen(), "");
    std::ofstream(res.datei(Mitwirkende::DATEI)) << "Bilder:\nDas Wimsel-Team\n";
    EXPECT_EQ(Mitwirkende::lesen(), "Bilder:\nDas Wimsel-Team\n");
}

TEST(MenueMitwirkende, TheGamesOwnFileHasHeadingsNamesAndColumns) {
    std::vector<MitwirkendeZeile> z = Mitwirkende::zeilen(Mitwirkende::lesen());
    Spalten spalten = Mitwirkende::spalten(z);
    EXPECT_EQ(spalten.size(), 3u);
    EXPECT_EQ(spalten[0].front(), kopf("Idee, Bilder und Texte"));
    EXPECT_NE(std::find(z.begin(), z.end(), name("Das Wimsel-Team")), z.end());
}
