/*
 * Checks how a level collects things and lifts her: pages, seeds, lanterns and updraft columns.
 * The tests call the level's check methods directly, mostly without running frames, so the level's
 * time and the position passed in decide the result. Pages and seeds bob with that time, and the
 * helpers of the test class repeat the formula to aim at the exact spot. Progress is kept under
 * the scene path, which is why a rebuilt level sees seeds found before it. The updraft tests check
 * the speed after a single step and the particle settings derived from the column's size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/files.h"
#include "engine/render/particles.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;
using level_test::BauLevel;

namespace {

constexpr SeitenZeile SEITE{1000, 400, "Schwalben fliegen im Winter nach Süden."};

// A level whose pages can be hidden.
struct VersteckLevel : BauLevel {
    // Can be flipped on a living level, because the next page check asks the override again.
    bool versteckt = false;
    bool _seite_versteckt(double) override { return versteckt; }
};

class LevelSammeln : public level_test::LevelTest {
  protected:
    // The lantern, the page and the two seeds are at least 200 apart in x, far more than the
    // pickup radii, so one check cannot reach two things.
    BauLevel* mit_allem() {
        return baue([](BauLevel& l) {
            l._props = l.add_child(std::make_unique<engine::Node2D>());
            l._add_lantern(800);
            l._add_page(SEITE);
            l._add_samen(0, {1500, 450});
            l._add_samen(1, {1700, 450});
        });
    }
    // Where the picture is in this frame (it bobs with the level's time).
    static Vec2 seite_bei(const Level& l) {
        // This has to match the level's own bobbing, because the radius cases differ by as little
        // as 0.1 while the offset can be up to 5. The x in the phase lets neighbours bob out of
        // step. At time 0.7 the page at x 1000 is about 2.03 lower, at y 402.03.
        return {SEITE.x, SEITE.y + std::sin(l._time * 2.5 + SEITE.x) * 5};
    }
    // Seeds bob faster than pages and by 4 at the most, so the two helpers cannot be exchanged.
    static Vec2 samen_bei(const Level& l, Vec2 ort) {
        return {ort.x, ort.y + std::sin(l._time * 3 + ort.x) * 4};
    }
};

}  // namespace

TEST_F(LevelSammeln, PickupRadii) {
    struct Case {
        double abstand;
        bool seite, samen;
    };
    // The radii are 75 for a page and 55 for a seed, and the exact distance is already too far.
    const Case cases[] = {{0, true, true},     {54.9, true, true},   {55.0, true, false},
                          {74.9, true, false}, {75.0, false, false}, {75.1, false, false}};
    for (const Case& c : cases) {
        tree();
        ablauf->samen_gefunden.clear();
        BauLevel* l = mit_allem();
        // Set before the positions are worked out, since both helpers read it.
        l->_time = 0.7;
        // Diagonally off, so both coordinates count.
        Vec2 weg = Vec2{0.6, 0.8} * c.abstand;
        // The direction has length 1, so 75 becomes the offset (45, 60). A test of x or y by
        // itself would still count that as near, while the real distance does not.
        l->_seiten_pruefen(seite_bei(*l) + weg);
        l->_samen_pruefen(samen_bei(*l, {1500, 450}) + weg);
        EXPECT_EQ(l->pages_found, c.seite ? 1 : 0) << c.abstand;
        EXPECT_EQ(l->_pages[0].found, c.seite) << c.abstand;
        EXPECT_EQ(l->samen_hier, c.samen ? 1 : 0) << c.abstand;
        EXPECT_FALSE(l->_samen[1].found);
    }
}

TEST_F(LevelSammeln, PagesAreSavedAtOnceAndNotTwice) {
    BauLevel* l = mit_allem();
    l->_seiten_pruefen(seite_bei(*l));
    EXPECT_EQ(l->pages_found, 1);
    EXPECT_FALSE(l->_pages[0].sprite->is_visible());
    EXPECT_EQ(ablauf->seiten_gefunden["scenes/testbau"][0], SEITE.text);
    // The file is read with no frame in between, so the pickup itself must have written it.
    std::string datei = engine::read_file(engine::Paths::user_file("spielstand.cfg")).value_or("");
    EXPECT_NE(datei.find("Schwalben fliegen"), std::string::npos) << datei;
    // The hidden page is still in the list; its found flag keeps it from counting again.
    l->_seiten_pruefen(seite_bei(*l));
    EXPECT_EQ(l->pages_found, 1);

    // Built again, the page shows and counts again; the saved game keeps it once.
    l = mit_allem();
    // Unlike seeds, pages do not take their found state from the saved game. Only the saved list
    // drops the duplicate.
    EXPECT_TRUE(l->_pages[0].sprite->is_visible());
    l->_seiten_pruefen(seite_bei(*l));
    EXPECT_EQ(l->pages_found, 1);
    EXPECT_EQ(ablauf->seiten(), 1);
}

TEST_F(LevelSammeln, HiddenPagesCannotBePicked) {
    starte();
    auto level = std::make_unique<VersteckLevel>();
    // The build function and the hidden flag are set before the scene change, because the level is
    // built during it.
    level->bau = [](BauLevel& b) { b._add_page(SEITE); };
    level->versteckt = true;
    auto* l = static_cast<VersteckLevel*>(tree().set_scene_now(std::move(level), "scenes/testbau"));
    l->_seiten_pruefen(seite_bei(*l));
    EXPECT_EQ(l->pages_found, 0);
    // The page is invisible without having been found, so visibility alone does not tell whether
    // it was picked.
    EXPECT_FALSE(l->_pages[0].sprite->is_visible());
    l->versteckt = false;
    l->_seiten_pruefen(seite_bei(*l));
    EXPECT_EQ(l->pages_found, 1);
}

TEST_F(LevelSammeln, SeedsSavedEarlierAreFaintAndStay) {
    starte();
    // Saved before the build and under the path the fixture builds with, since the level marks its
    // found seeds while it is built.
    ablauf->samen_dazu("scenes/testbau", 1);
    BauLevel* l = mit_allem();
    EXPECT_FALSE(l->_samen[0].found);
    EXPECT_TRUE(l->_samen[1].found);
    EXPECT_FLOAT_EQ(l->_samen[1].sprite->modulate().a, 0.25f);
    l->_samen_pruefen(samen_bei(*l, {1700, 450}));
    // This counter takes in what was picked in this build, so a seed known from the saved game
    // leaves it at 0.
    EXPECT_EQ(l->samen_hier, 0);
    EXPECT_EQ(ablauf->samen(), 1);
    // A faint seed still bobs.
    l->_time = 0.3;
    // The point is far from everything: the call is made for its side effect of moving the seeds.
    l->_samen_pruefen({0, 0});
    EXPECT_EQ(l->_samen[1].sprite->position(), samen_bei(*l, {1700, 450}));
}

TEST_F(LevelSammeln, APickedSeedRisesAndFadesWithoutBobbing) {
    BauLevel* l = mit_allem();
    l->_time = 0.5;
    Vec2 p = samen_bei(*l, {1500, 450});
    l->_samen_pruefen(p);
    ASSERT_TRUE(l->_samen[0].found);
    EXPECT_EQ(ablauf->samen_gefunden["scenes/testbau"], std::vector<int>{0});
    // At 60 frames per second this is the half second in which the seed rises by 40 and fades out.
    for (int i = 0; i < 30; ++i) {
        bild();
        l->_samen_pruefen({0, 0});  // what the frame loop does every frame
    }
    engine::Node2D* halter = l->_samen[0].sprite.get();
    EXPECT_NEAR(halter->position().y, p.y - 40, 1e-9);
    EXPECT_EQ(halter->position().x, p.x);
    EXPECT_FLOAT_EQ(halter->modulate().a, 0.0f);
}

TEST_F(LevelSammeln, LanternsLightByXOnly) {
    // The reach is less than 40 to either side of x 800, with both ends left out.
    const std::pair<double, bool> cases[] = {
        {760.1, true}, {839.9, true}, {760, false}, {840, false}};
    for (auto [x, an] : cases) {
        // A lit lantern stays lit in its level, so every x needs a new build.
        BauLevel* l = mit_allem();
        auto cp = l->_laternen_pruefen(x);
        EXPECT_EQ(cp.has_value(), an) << x;
        EXPECT_EQ(l->_lanterns[0].lit, an) << x;
        EXPECT_EQ(l->_lanterns[0].an->is_visible(), an) << x;
        EXPECT_EQ(l->_lanterns[0].aus->is_visible(), !an) << x;
        if (an) {
            // The checkpoint has y 600 although the lantern was added by its x alone.
            EXPECT_EQ(*cp, (Vec2{800, 600}));
        }
        // A lantern that is already lit gives no checkpoint again, so walking past it reports it
        // once. For the cases outside the reach this is simply a second miss.
        EXPECT_FALSE(l->_laternen_pruefen(x).has_value()) << "a lit lantern stays lit";
    }
}

TEST_F(LevelSammeln, UpdraftLiftPerStep) {
    BauLevel* l = baue([](BauLevel& b) {
        EXPECT_NE(b._aufwind_anlegen(1000, 200, 500, 100), nullptr);
        EXPECT_NE(b._aufwind_anlegen(3000, 200, 500, 100, false), nullptr);
        // A column without width, without height or with its top below its bottom is refused with
        // null and not stored, which leaves the two valid ones. The one that is switched off
        // counts among them.
        EXPECT_EQ(b._aufwind_anlegen(2000, 0, 500, 100), nullptr);
        EXPECT_EQ(b._aufwind_anlegen(2000, 200, 100, 100), nullptr);
        EXPECT_EQ(b._aufwind_anlegen(2000, 200, 100, 500), nullptr);
    });
    ASSERT_EQ(l->_aufwinde.size(), 2u);
    constexpr double dt = 1.0 / 60;
    struct Case {
        Vec2 fuesse;
        double vy, danach;
    };
    // One step adds 3400 / 60, about 56.67, upwards. From -400 that would give -456.67, so the
    // limit of 420 cuts it. The reach goes 220 below the column, to y 720 for unten 500, with that
    // line itself left out.
    const Case cases[] = {
        {{1000, 400}, 0, -3400 * dt},
        {{1100, 400}, 0, -3400 * dt},  // at the column's edge
        {{1100.1, 400}, 0, 0},         // beside it
        {{1000, 719.9}, 100, 100 - 3400 * dt},
        {{1000, 720}, 100, 100},    // below unten + 220
        {{1000, 100}, 0, 0},        // at the top
        {{1000, 300}, -400, -420},  // capped at steig
        {{1000, 300}, -500, -500},  // rising faster is not slowed
        {{3000, 300}, 0, 0},        // switched off
    };
    for (const Case& c : cases)
        EXPECT_NEAR(l->_aufwind_heben(c.fuesse, {7, c.vy}, dt).y, c.danach, 1e-9)
            << c.fuesse.x << "," << c.fuesse.y << " vy " << c.vy;
    // The lift works on y and hands the sideways speed back as it came.
    EXPECT_EQ(l->_aufwind_heben({1000, 400}, {7, 0}, dt).x, 7);
}

TEST_F(LevelSammeln, UpdraftParticles) {
    struct Case {
        double breite, unten, oben;
        int menge;
        double lebenszeit, halb_breit;
    };
    // The numbers follow the height: 400 / 12 gives 33 particles, 120 / 12 would give 10 and is
    // raised to 20, 2400 / 12 would give 200 and is cut to 80. The lifetimes fit height / 250, and
    // the half width is 200 / 2 - 20 = 80, or 0 where that would be negative.
    const Case cases[] = {
        {200, 500, 100, 33, 1.6, 80},
        {200, 220, 100, 20, 0.48, 80},  // few: at least 20
        {30, 2500, 100, 80, 9.6, 0},    // many: at most 80; narrow: no negative extent
    };
    for (const Case& c : cases) {
        Level::Aufwind* a = nullptr;
        // The pointer is carried out of the build through the capture and belongs to the level, so
        // it is used before the next pass builds another.
        baue([&](BauLevel& b) { a = b._aufwind_anlegen(1000, c.breite, c.unten, c.oben); });
        ASSERT_TRUE(a && a->teilchen) << c.unten;
        const engine::ParticleSettings& s = a->teilchen->settings();
        EXPECT_EQ(s.amount, c.menge) << c.unten;
        EXPECT_DOUBLE_EQ(s.lifetime, c.lebenszeit) << c.unten;
        EXPECT_EQ(s.rect_extents, (Vec2{c.halb_breit, 10})) << c.unten;
        EXPECT_EQ(a->teilchen->position(), (Vec2{1000, c.unten}));
        EXPECT_EQ(a->teilchen->z_index(), Level::Z_FIGUREN - 1);
        EXPECT_EQ(s.gravity, (Vec2{0, 0}));
        EXPECT_EQ(s.color_ramp.sample(0.2).a, 0.75f);
        // Alive after a while, bounded by the amount.
        bild(120);
        EXPECT_GT(a->teilchen->alive_count(), 0);
        EXPECT_LE(a->teilchen->alive_count(), c.menge);
    }
    Level::Aufwind* aus = nullptr;
    baue([&](BauLevel& b) { aus = b._aufwind_anlegen(1000, 200, 500, 100, false); });
    ASSERT_NE(aus, nullptr);
    // The column exists but has no particles, so code that touches them must check first.
    EXPECT_FALSE(aus->teilchen);
}
