/*
 * Checks the registry in which level classes record their scene, base class and tables of pages
 * and seeds. The probe classes register through static objects before the tests run, and lookups
 * then climb from a class to its base by name until a table of the wanted name turns up. The
 * probes include a chain of several classes and two classes that are each other's base. Names and
 * scenes are separate ways to the same entry.
 */
#include "scripts/level_tabellen.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The arrays have to live as long as the registry, because lookups return views of them and the
// test compares addresses.
constexpr std::array<SeitenZeile, 2> SEITEN_A = {{{100, 200, "eins"}, {300, 400, "zwei"}}};
constexpr std::array<SeitenZeile, 1> SEITEN_C = {{{500, 600, "drei"}}};
constexpr std::array<engine::Vec2, 2> SAMEN_A = {{{1, 2}, {3, 4}}};

// The base named here is registered further down, so a base name can be resolved no earlier than
// at the lookup.
const LevelTabellen::Anmeldung a({.szene = "scenes/probe_a",
                                  .name = "ProbeA",
                                  .basis = "ProbeBasis",
                                  .seiten = {{"PAGES", SEITEN_A}},
                                  .samen = {{"SAMEN", SAMEN_A}}});
const LevelTabellen::Anmeldung basis({.name = "ProbeBasis", .basis = "Level"});
// A derived level with a page table of its own beside the inherited one.
const LevelTabellen::Anmeldung c({.szene = "scenes/probe_c",
                                  .name = "ProbeC",
                                  .basis = "ProbeA",
                                  .seiten = {{"PAGES_HEIM", SEITEN_C}}});
// A derived level without tables.
const LevelTabellen::Anmeldung d({.szene = "scenes/probe_d", .name = "ProbeD", .basis = "ProbeC"});
// These two name each other as base. A search for a missing table must notice the circle and end
// instead of running forever.
const LevelTabellen::Anmeldung schleife_x({.name = "ProbeX", .basis = "ProbeY"});
const LevelTabellen::Anmeldung schleife_y({.name = "ProbeY", .basis = "ProbeX"});

}  // namespace

TEST(LevelTabellen, TablesAreFoundAlongTheBaseClasses) {
    struct Case {
        const char* klasse;
        const char* tabelle;
        const SeitenZeile* erste;  // null: no table
    };
    // The search goes towards the bases and not back: ProbeD reaches PAGES over ProbeC and ProbeA,
    // but ProbeA does not see the PAGES_HEIM of ProbeC. A class of its own table still has the
    // inherited one, since the two names differ.
    const Case cases[] = {
        {"ProbeA", "PAGES", &SEITEN_A[0]},      {"ProbeC", "PAGES", &SEITEN_A[0]},
        {"ProbeC", "PAGES_HEIM", &SEITEN_C[0]}, {"ProbeD", "PAGES", &SEITEN_A[0]},
        {"ProbeD", "PAGES_HEIM", &SEITEN_C[0]}, {"ProbeA", "PAGES_HEIM", nullptr},
        {"ProbeBasis", "PAGES", nullptr},       {"Unbekannt", "PAGES", nullptr},
        {"ProbeX", "PAGES", nullptr},
    };
    for (const Case& k : cases) {
        auto t = LevelTabellen::seiten(k.klasse, k.tabelle);
        EXPECT_EQ(t.has_value(), k.erste != nullptr) << k.klasse << " " << k.tabelle;
        if (t && k.erste) {
            // Comparing addresses shows that it is the registered array itself; equal contents in
            // a copy would not pass.
            EXPECT_EQ(t->data(), k.erste) << k.klasse << " " << k.tabelle;
        }
    }
    auto samen = LevelTabellen::samen("ProbeD", "SAMEN");
    ASSERT_TRUE(samen.has_value());
    EXPECT_EQ(samen->size(), 2u);
    // The class has an inherited seed table, but under another name, and a near match is not
    // accepted.
    EXPECT_FALSE(LevelTabellen::samen("ProbeD", "L5_SAMEN").has_value());
}

TEST(LevelTabellen, ClassesByNameAndScene) {
    ASSERT_NE(LevelTabellen::zur_szene("scenes/probe_c"), nullptr);
    EXPECT_EQ(LevelTabellen::zur_szene("scenes/probe_c")->name, "ProbeC");
    EXPECT_EQ(LevelTabellen::zur_szene(""), nullptr);
    EXPECT_EQ(LevelTabellen::zur_szene("scenes/keine"), nullptr);
    EXPECT_EQ(LevelTabellen::klasse("ProbeA")->szene, "scenes/probe_a");
    // A second class of a registered name is refused; the first stays.
    LevelTabellen::Anmeldung doppelt({.szene = "scenes/anders", .name = "ProbeA"});
    EXPECT_EQ(LevelTabellen::klasse("ProbeA")->szene, "scenes/probe_a");
}
