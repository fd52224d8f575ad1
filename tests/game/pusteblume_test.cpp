/*
 * Flies, lands and empties the dandelion ship frame by frame and compares its nodes with numbers
 * worked out by hand. Most tests first register plain pictures of known size, then build a
 * SchiffWelt, whose ship is set up before it enters the tree. The calls einfliegen() and
 * aussteigen() return tasks that move on only while welt.bilder(n) runs frames, 60 to the second,
 * so every duration turns into an exact frame count. The last two tests use the game's real
 * pictures instead: one checks the rows the ship is placed by, the other saves views of a flight
 * and its landing.
 */
#include "scripts/pusteblume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "scripts/figur.h"
#include "scripts/wimsel.h"
#include "tests/game/gefaehrten_fixture.h"

namespace {

using engine::Vec2;
using gefaehrten::bild_mit_rand;
using gefaehrten::Welt;

constexpr Vec2 kBasis{1000, 600};

/// Pictures of known shapes: ship and front shell, and seat pictures whose opaque rows are known.
struct Schiffsbilder {
    // Has to be filled before a ship is set up, which is why each test declares its Schiffsbilder
    // ahead of its SchiffWelt.
    test::EigeneRessourcen res;
    Schiffsbilder() {
        res.bild("assets/level02/bau_3.png", 400, 1210, {0.8f, 0.6f, 0.4f});
        res.bild("assets/level02/schale_vorn.png", 400, 1210, {0.7f, 0.5f, 0.3f});
        // The last two numbers bound the opaque rows: 20 to 280 leaves 260 rows of figure in a
        // picture 300 high, and the seat test calculates with those 260.
        bild_mit_rand(res, "assets/wimsel/ruhe.png", 100, 300, 20, 280);
        bild_mit_rand(res, "assets/level02/kobold_ruhe.png", 200, 800, 0, 780);
        bild_mit_rand(res, "assets/figuren/murmi_ruhe.png", 100, 100, 10, 90);
        bild_mit_rand(res, "assets/nacht/schwalbe_sitzt.png", 60, 40, 0, 30);
    }
    /// Rim poses 0 to 3 of a passenger, each 50 + its number px wide.
    void am_rand(std::string_view wer) {
        // The widths differ so that a test can tell from the texture alone which pose is shown: 52
        // px means pose 2.
        for (int p = 0; p < 4; ++p)
            res.bild(
                "assets/pusteblume/" + std::string(wer) + "_rand_" + std::to_string(p) + ".png",
                50 + p, 200, {0.5f, 0.4f, 0.3f});
    }
};

// A world with one ship at kBasis. The tree owns the ship once dazu() has taken it; schiff only
// points to it and is valid as long as the world lives.
struct SchiffWelt : Welt {
    Pusteblume* schiff;
    explicit SchiffWelt(std::vector<std::string> wer, bool wichtel = false) {
        auto s = std::make_unique<Pusteblume>();
        s->setup(wer, wichtel);
        s->set_position(kBasis);
        schiff = dazu(std::move(s));
    }
    // Gives nullptr for a name that setup() left out, so callers check it before they use the
    // picture.
    engine::Sprite* sitz(std::string_view name) {
        for (auto& i : schiff->insassen)
            if (i.name == name) return i.bild;
        return nullptr;
    }
    // Looks only at the ship's direct children, since dust lies beside the body and does not share
    // its squash. Clouds already queued for deletion are left out. The pointers go stale when a
    // cloud ends, so tests that run on for long fetch the list again.
    std::vector<engine::Sprite*> staub() {
        std::vector<engine::Sprite*> out;
        for (const auto& k : schiff->children())
            if (k->name() == "Staub" && !k->is_queued_for_deletion())
                out.push_back(static_cast<engine::Sprite*>(k.get()));
        return out;
    }
};

TEST(Pusteblume, SetupBuildsShipShellShadowAndSeatsInOrder) {
    Schiffsbilder bilder;
    SchiffWelt welt({"wimsel", "kobold", "drache", "wimsel"}, true);
    Pusteblume& s = *welt.schiff;
    ASSERT_EQ(s.insassen.size(), 2u) << "unknown and repeated names stay out";
    EXPECT_EQ(s.insassen[0].name, "wimsel");
    EXPECT_EQ(s.insassen[1].name, "kobold");
    EXPECT_EQ(s.schiff->scale(), (Vec2{0.38, 0.38}));
    // Half of the 400 px width centres the ship, and -1202 puts picture row 1202 on the base
    // point, leaving the last 8 of the 1210 rows below it.
    EXPECT_EQ(s.schiff->offset(), (Vec2{-200, -1202}));
    EXPECT_EQ(s.schale_vorn->offset(), s.schiff->offset());
    // An absolute index, so the shell keeps its 6 whatever its parents have. The swallow and the
    // landing dust use 7 and are drawn over it.
    EXPECT_EQ(s.schale_vorn->effective_z_index(), 6);
    EXPECT_FALSE(s.schale_vorn->is_z_relative());
    EXPECT_EQ(s.schatten->parent(), &s) << "the shadow stays on the ground";
    EXPECT_EQ(s.schatten->modulate().a, 0.0f) << "invisible until placed";
    EXPECT_EQ(s.koerper->position(), Vec2{});
    ASSERT_EQ(s.wichtel.size(), 2u);
    EXPECT_EQ(s.wichtel[0]->position(), (Vec2{-140, -330}));
    EXPECT_EQ(s.wichtel[0]->scale().x, 1.0);
    EXPECT_EQ(s.wichtel[1]->position(), (Vec2{160, -310}));
    EXPECT_EQ(s.wichtel[1]->scale().x, -1.0);
    EXPECT_EQ(s.wichtel[0]->parent(), s.koerper);
    // Drawn in this order inside the body: ship, seats, Windwichtel, front shell.
    EXPECT_EQ(s.koerper->child(0), s.schiff);
    EXPECT_EQ(s.koerper->child(1), s.insassen[0].bild);
    EXPECT_EQ(s.koerper->child(3), s.wichtel[0]);
    EXPECT_EQ(s.koerper->child(5), s.schale_vorn);
}

// Default pictures sit with their top 46 px above the rim, cut 6 px above the base when too tall;
// a rim pose is as tall as the default and sits 30 % below the rim; the swallow perches in front.
TEST(Pusteblume, SeatPicturesStandAndAreCutByTheirOpaqueRows) {
    Schiffsbilder bilder;
    bilder.am_rand("murmi");
    SchiffWelt welt({"wimsel", "kobold", "murmi", "schwalbe"});
    const double rand = Pusteblume::RAND;
    struct Fall {
        const char* name;
        double x;
        double scale;
        double fuss;   // height of the drawn bottom above the base
        double unten;  // the picture row on the seat picture's position
        bool geschnitten;
    };
    // At this scale the heroine's 260 opaque rows are about 101.9 px tall. With her top 46 px
    // above the rim, her lowest row ends 55.9 px below the rim.
    const double ws = 96.0 / 245.0;
    // The default picture shows 80 opaque rows at 0.33, which is 26.4 px. The rim pose is 200 px
    // high and needs the scale 0.132 to match; 30 % of that height, 7.92 px, lies below the rim.
    const double ms = 80 * 0.33 / 200;
    // The kobold's 780 rows at 0.24 are 187.2 px tall and would end at rand - 141.2, lower than
    // the 6 px allowed. The missing height divided by 0.24 is the number of rows cut away, so its
    // picture ends at a row above 780.
    for (Fall f : {Fall{"wimsel", 55, ws, rand + 46 - 260 * ws, 280, false},
                   Fall{"kobold", -95, 0.24, 6, 780 - (6 - (rand + 46 - 780 * 0.24)) / 0.24, true},
                   Fall{"murmi", -25, ms, rand - 0.3 * 200 * ms, 200, false},
                   Fall{"schwalbe", 150, 0.4, rand - 4, 30, false}}) {
        SCOPED_TRACE(f.name);
        engine::Sprite* b = welt.sitz(f.name);
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(b->scale().x, f.scale, 1e-9);
        EXPECT_NEAR(b->position().x, f.x, 1e-9);
        EXPECT_NEAR(b->position().y, -f.fuss, 1e-6);
        engine::Rect2 r = b->rect();
        // The node sits at the foot of the picture and the offset lifts the picture by its bottom
        // row, so scaling never moves the foot off its height.
        EXPECT_NEAR(r.position.y, -f.unten, 1e-6);
        if (f.geschnitten) {
            EXPECT_NEAR(r.end().y, 0, 1e-6) << "nothing drawn below the cut";
        }
        EXPECT_NEAR(r.position.x + r.size.x / 2, 0, 1e-9) << "centred on the seat";
    }
    EXPECT_EQ(welt.sitz("schwalbe")->effective_z_index(), 7);
    EXPECT_FALSE(welt.sitz("schwalbe")->is_z_relative());
}

TEST(Pusteblume, StehtStandsLandedWithTheFullShadowAndNoDust) {
    Schiffsbilder bilder;
    SchiffWelt welt({"schwalbe"});
    welt.schiff->steht();
    welt.bilder(3);
    Pusteblume& s = *welt.schiff;
    EXPECT_EQ(s.koerper->position(), Vec2{});
    EXPECT_EQ(s.koerper->rotation(), 0.0);
    // These are the end values of the shadow in flight: with the body on the ground, 2 + 3 * 1
    // gives the width 5 and 0.05 + 0.25 * 1 the alpha 0.3.
    EXPECT_NEAR(s.schatten->modulate().a, 0.3, 1e-6);
    EXPECT_EQ(s.schatten->scale(), (Vec2{5, 0.7}));
    EXPECT_EQ(s.schatten->position(), (Vec2{0, 4}));
    EXPECT_TRUE(s.schale_vorn->is_visible()) << "until the level hides it";
    EXPECT_TRUE(welt.staub().empty());
}

// A 3.6 s flight: progress runs linearly with the frames, the body follows the eased curve.
TEST(Pusteblume, FlightFollowsTheEasedCurveRockingAndCastsAGrowingShadow) {
    Schiffsbilder bilder;
    SchiffWelt welt({});
    engine::Task<> flug = welt.schiff->einfliegen(nullptr, 3.6);
    Pusteblume& s = *welt.schiff;
    struct Punkt {
        int frames;
        Vec2 ort;
        double neigung;
        double schatten_x;
        double alpha;
    };
    // Half way through, at 1.8 s, the rocking and the steady tilt of -0.08 are both down to an
    // eighth, about -0.0174 together. At the start the sine is 0 and the full -0.08 remains.
    const double mitte_neigung = (0.07 * std::sin(2.3 * 1.8) - 0.08) * 0.125;
    // The shadow's strength falls with the height over the ground. 131.75 px up, k is about 0.78,
    // giving a width of 4.34 and an alpha of 0.245. The start lies 620 px up, where k would be
    // negative; it is held at 0, hence 2 and 0.05.
    const double k = 1 - 131.75 / 600;
    int bisher = 0;
    for (Punkt p : {Punkt{0, {-760, -620}, -0.08, 2, 0.05},
                    Punkt{108, {-53.4375, -131.75}, mitte_neigung, 2 + 3 * k, 0.05 + 0.25 * k}}) {
        // The first round runs no frame at all: the call to einfliegen() itself already puts the
        // body at the start of its curve.
        welt.bilder(p.frames - bisher);
        bisher = p.frames;
        SCOPED_TRACE(p.frames);
        EXPECT_TRUE(s.fliegt());
        EXPECT_NEAR(s.koerper->position().x, p.ort.x, 1e-6);
        EXPECT_NEAR(s.koerper->position().y, p.ort.y, 1e-6);
        EXPECT_NEAR(s.koerper->rotation(), p.neigung, 1e-9);
        EXPECT_NEAR(s.schatten->position().x, p.ort.x, 1e-6);
        EXPECT_NEAR(s.schatten->scale().x, p.schatten_x, 1e-6);
        EXPECT_NEAR(s.schatten->modulate().a, p.alpha, 1e-6);
    }
    // Frame 215 is the last one in the air; 3.6 s make 216 frames.
    welt.bilder(107);
    EXPECT_TRUE(s.fliegt());
    welt.bilder(1);
    EXPECT_FALSE(s.fliegt()) << "touch-down after 216 frames";
    EXPECT_EQ(s.koerper->position(), Vec2{});
    EXPECT_EQ(s.koerper->rotation(), 0.0);
    EXPECT_NEAR(s.schatten->modulate().a, 0.3, 1e-6);
    EXPECT_FALSE(flug.done()) << "the squash follows";
}

// The squash: (1.04, 0.95) in 0.12 s, (0.98, 1.02) in 0.16 s, (1, 1) in 0.2 s; the call returns
// after it. The dust clouds are soft spots without dust pictures and no seeds fly without theirs.
TEST(Pusteblume, LandingSquashesRaisesSoftDustAndReturnsAfterTheSquash) {
    Schiffsbilder bilder;
    SchiffWelt welt({});
    engine::Task<> flug = welt.schiff->einfliegen(nullptr, 1.0);
    // Stops exactly on the touch-down frame, so the clouds still have their starting place, size
    // and colour.
    welt.bilder(60);
    std::vector<engine::Sprite*> staub = welt.staub();
    ASSERT_EQ(staub.size(), 2u);
    struct Wolke {
        Vec2 ort;
        double richtung;
    };
    for (size_t i = 0; i < 2; ++i) {
        Wolke w = i == 0 ? Wolke{{-120, -10}, -1} : Wolke{{120, -10}, 1};
        EXPECT_EQ(staub[i]->position(), w.ort);
        EXPECT_EQ(staub[i]->scale(), (Vec2{1.2, 0.6}));
        EXPECT_EQ(staub[i]->effective_z_index(), 7);
        EXPECT_NEAR(staub[i]->modulate().r, 0.93, 1e-6);
        EXPECT_NEAR(staub[i]->modulate().a, 0.8, 1e-6);
        EXPECT_EQ(staub[i]->texture()->width(), 64);
    }
    EXPECT_EQ(welt.schiff->koerper->find_child("Samen"), nullptr);

    double tiefste = 1, hoechste_danach = 0;
    int frames = 0;
    // The limit of 60 frames lets a task that never ends fail the count below instead of hanging
    // the test.
    while (!flug.done() && frames < 60) {
        welt.bilder(1);
        ++frames;
        double y = welt.schiff->koerper->scale().y;
        tiefste = std::min(tiefste, y);
        // The highest value counts only once the lowest point is reached, so the stretch to 1.02
        // must come after the squeeze to 0.95.
        if (tiefste < 0.951) hoechste_danach = std::max(hoechste_danach, y);
    }
    EXPECT_NEAR(tiefste, 0.95, 1e-3);
    EXPECT_NEAR(hoechste_danach, 1.02, 1e-3);
    // 0.12 + 0.16 + 0.2 s are 28.8 frames, and the task ends with the first whole frame after
    // that.
    EXPECT_EQ(frames, 29) << "0.48 s after the touch-down";
    EXPECT_EQ(welt.schiff->koerper->scale(), (Vec2{1, 1}));
    staub = welt.staub();
    ASSERT_EQ(staub.size(), 2u);
    EXPECT_NEAR(staub[1]->position().x, 120 + 50 * 0.7, 20) << "drifting right";
    EXPECT_GT(staub[1]->scale().x, 1.2 * 1.5);
    // 29 + 15 frames are 0.73 s, just past the clouds' life.
    welt.bilder(15);
    EXPECT_TRUE(welt.staub().empty()) << "gone after 0.7 s";
}

TEST(Pusteblume, DustFramesAndSeedBurstWhenTheirPicturesExist) {
    Schiffsbilder bilder;
    // Number 1 is left out on purpose: a gap in the numbering must neither end the list of dust
    // pictures nor bring back the soft spot.
    bilder.res.bild("assets/pusteblume/staub_0.png", 180, 100, {0.9f, 0.8f, 0.7f});
    bilder.res.bild("assets/pusteblume/staub_2.png", 200, 100, {0.9f, 0.8f, 0.7f});
    bilder.res.bild("assets/alm/schirmchen.png", 30, 40, {1, 1, 1});
    SchiffWelt welt({});
    welt.schiff->steht();
    engine::Task<> flug = welt.schiff->einfliegen(nullptr, 0.5);
    welt.bilder(30);
    std::vector<engine::Sprite*> staub = welt.staub();
    ASSERT_EQ(staub.size(), 2u);
    EXPECT_EQ(staub[0]->texture()->width(), 180);
    EXPECT_NEAR(staub[0]->scale().x, 90.0 / 180, 1e-9);
    welt.bilder(1);
    auto* samen = dynamic_cast<engine::Particles*>(welt.schiff->koerper->find_child("Samen"));
    ASSERT_NE(samen, nullptr);
    EXPECT_EQ(samen->position(), (Vec2{0, Pusteblume::SCHIRM}));
    // 0.8 * 9 is 7.2, cut down to 7 seeds.
    EXPECT_EQ(samen->alive_count(), 7) << "80 % of nine at once";
    std::set<int> breiten;
    // 45 frames are 0.75 s and cover a cloud's whole life. The list is fetched anew before each
    // step, so no freed sprite is touched.
    for (int i = 0; i < 45; ++i) {
        for (engine::Sprite* w : welt.staub()) breiten.insert(w->texture()->width());
        welt.bilder(1);
    }
    EXPECT_EQ(breiten, (std::set<int>{180, 200})) << "the frames that exist, in order";
}

TEST(Pusteblume, PipsIsHeldBesideTheFlyingShipOnlyWhenGiven) {
    Schiffsbilder bilder;
    SchiffWelt welt({});
    auto* pips = welt.dazu(std::make_unique<Figur>());
    pips->set_position({50, 50});
    // Turned left beforehand, so the scale of 1 checked during the flight shows that the ship
    // turned him round.
    pips->face(-1);
    engine::Task<> ohne = welt.schiff->einfliegen();
    // A flight without a given duration takes 216 frames, and the squash 29 more; 250 cover both.
    welt.bilder(250);
    ASSERT_TRUE(ohne.done());
    EXPECT_EQ(pips->position(), (Vec2{50, 50}));

    welt.schiff->set_position({3000, 500});
    engine::Task<> mit = welt.schiff->einfliegen(pips, 2.0);
    // The steps add up to 120 frames, so the last check falls on the touch-down of the 2 s flight,
    // where Pips is still placed beside the body.
    for (int n : {1, 60, 59}) {
        welt.bilder(n);
        Vec2 koerper = welt.schiff->koerper->global_position();
        double zeit = welt.tree.time();
        EXPECT_NEAR(pips->position().x, koerper.x + 230, 1e-6);
        // The hovering follows the tree's running time, not the time since take-off, so its phase
        // at the start depends on what ran before.
        EXPECT_NEAR(pips->position().y, koerper.y - 190 + 12 * std::sin(3 * zeit), 1e-6);
        EXPECT_EQ(pips->scale().x, 1.0);
    }
    welt.bilder(2);
    Vec2 gelandet = pips->position();
    EXPECT_NEAR(gelandet.x, 3230, 1e-6);
    welt.bilder(40);
    EXPECT_TRUE(mit.done());
    EXPECT_EQ(pips->position(), gelandet) << "hovering where the level picks it up";
}

TEST(Pusteblume, PassengersChangeMoodInFlightAndSitStillAfterIt) {
    Schiffsbilder bilder;
    bilder.am_rand("murmi");
    bilder.am_rand("wimsel");
    SchiffWelt welt({"murmi", "wimsel"});
    engine::Task<> flug = welt.schiff->einfliegen();
    std::set<int> posen;
    // One frame short of the landing, because touching down sets the poses back to 0.
    for (int i = 0; i < 215; ++i) {
        welt.bilder(1);
        for (const auto& p : welt.schiff->insassen) {
            posen.insert(p.pose);
            EXPECT_EQ(p.bild->texture()->width(), 50 + p.pose) << "its rim pose picture";
        }
    }
    EXPECT_GT(posen.size(), 1u);
    EXPECT_FALSE(posen.contains(3)) << "pose 3 is for getting out";
    welt.bilder(1);
    EXPECT_FALSE(welt.schiff->fliegt());
    for (const auto& p : welt.schiff->insassen) EXPECT_EQ(p.pose, 0);
    EXPECT_EQ(welt.sitz("murmi")->texture()->width(), 50);
}

TEST(Pusteblume, AFlightWithoutDurationLandsAtOnceAndAFreedPipsIsLetGo) {
    Schiffsbilder bilder;
    SchiffWelt welt({});
    auto* pips = welt.dazu(std::make_unique<Figur>());
    // With no duration the touch-down happens inside the call, before any frame. The squash still
    // needs its 29 frames, so the task is not done until later.
    engine::Task<> sofort = welt.schiff->einfliegen(pips, 0);
    EXPECT_FALSE(welt.schiff->fliegt());
    EXPECT_EQ(welt.schiff->koerper->position(), Vec2{});
    welt.bilder(40);
    EXPECT_TRUE(sofort.done());
    engine::Task<> flug = welt.schiff->einfliegen(pips, 1.0);
    welt.bilder(10);
    pips->queue_free();
    // 10 + 80 frames just cover the 60 of the flight and the 29 of the squash. The ship has to
    // finish both without its companion.
    welt.bilder(80);
    EXPECT_TRUE(flug.done());
}

TEST(Pusteblume, AShipWithoutSetupNeitherStandsNorFliesNorLetsOut) {
    Welt welt;
    auto* schiff = welt.dazu(std::make_unique<Pusteblume>());
    auto* figur = welt.dazu(std::make_unique<Figur>());
    // Before setup() there is no body to move. Each call must notice that and return, and both
    // tasks are done without a single frame.
    schiff->steht();
    engine::Task<> flug = schiff->einfliegen();
    engine::Task<> raus = schiff->aussteigen("murmi", figur);
    EXPECT_TRUE(flug.done());
    EXPECT_TRUE(raus.done());
    EXPECT_EQ(schiff->koerper, nullptr);
}

// Holding the pictures in the fixture has them registered before a test body creates its ship.
class Aussteigen : public ::testing::Test {
  protected:
    Schiffsbilder bilder;
};

// The kobold floats (1.4 s, eased, arc 50), the others jump (0.6 s, linear, arc 120), each after
// its seat picture rose 14 px in 0.28 s (17 frames): they land left and right of the base point.
TEST_F(Aussteigen, EachPassengerReachesItsLandingSpotOnItsArc) {
    struct Fall {
        const char* name;
        // Counted from the call, with the 17 frames of rising included: 17 + 84 for 1.4 s of
        // floating, 17 + 36 for 0.6 s of jumping.
        int frames;
        double landung;
        double bogen;
        bool schwebt;
    };
    for (Fall f : {Fall{"kobold", 101, -330, 50, true}, Fall{"murmi", 53, -230, 120, false},
                   Fall{"wimsel", 53, 230, 120, false}}) {
        SCOPED_TRACE(f.name);
        SchiffWelt welt({"kobold", "murmi", "wimsel"});
        welt.schiff->steht();
        engine::Node2D* figur =
            f.name == std::string("wimsel")
                ? static_cast<engine::Node2D*>(welt.dazu(std::make_unique<Wimsel>()))
                : welt.dazu(std::make_unique<Figur>());
        // Its own physics step would move the figure as well; with that off, its position comes
        // from the ship's arc alone.
        figur->set_physics_process(false);
        figur->hide();
        engine::Sprite* sitz = welt.sitz(f.name);
        const Vec2 sitz_vorher = sitz->position();
        engine::Task<> raus = welt.schiff->aussteigen(f.name, figur);
        // Pose 3 is set by the call itself, and only for the one who gets out.
        for (const auto& i : welt.schiff->insassen) EXPECT_EQ(i.pose, i.name == f.name ? 3 : 0);
        welt.bilder(17);
        EXPECT_FALSE(sitz->is_visible());
        EXPECT_TRUE(figur->is_visible());
        // The figure takes over from its seat picture half a rim height above the raised seat,
        // converted from the body's coordinates to the world's.
        const Vec2 start =
            welt.schiff->koerper->to_global(sitz->position() + Vec2{0, -Pusteblume::RAND / 2});
        EXPECT_NEAR(sitz->position().y - sitz_vorher.y, -14, 1e-6) << "rose 14 px in pose 3";
        EXPECT_NEAR(figur->position().distance_to(start), 0, 1e-9);
        const Vec2 ziel = kBasis + Vec2{f.landung, 0};
        // 42 frames for the kobold and 18 for a jump. The next two steps run to one frame before
        // the landing and then onto it, which pins the duration to the frame.
        int mitte = (f.frames - 17) / 2;
        welt.bilder(mitte);
        // Half the time is half the way, eased or not, at the top of the arc.
        Vec2 soll = start + (ziel - start) * 0.5 - Vec2{0, f.bogen};
        EXPECT_NEAR(figur->position().x, soll.x, 1e-6);
        EXPECT_NEAR(figur->position().y, soll.y, 1e-6);
        welt.bilder(f.frames - 17 - mitte - 1);
        EXPECT_FALSE(raus.done());
        welt.bilder(1);
        EXPECT_TRUE(raus.done());
        // Compared without tolerance: the last frame has to put the figure on the spot itself,
        // with no rest of the arc left over.
        EXPECT_EQ(figur->position(), ziel);
        EXPECT_EQ(welt.staub().size(), f.schwebt ? 0u : 1u) << "a jump lands in dust";
        if (auto* w = dynamic_cast<Wimsel*>(figur)) {
            EXPECT_EQ(w->current_frame(), "fall");
        }
        if (auto* fig = dynamic_cast<Figur*>(figur)) {
            EXPECT_EQ(fig->scale().x, f.landung < 0 ? -1.0 : 1.0) << "faces its landing spot";
        }
        EXPECT_TRUE(welt.schiff->schale_vorn->is_visible()) << "others are still aboard";
    }
}

TEST_F(Aussteigen, HeroineJumpsThenFallsAndDustDriftsHerWay) {
    SchiffWelt welt({"wimsel"});
    welt.schiff->steht();
    auto* heldin = welt.dazu(std::make_unique<Wimsel>());
    heldin->set_physics_process(false);
    heldin->hide();
    engine::Task<> raus = welt.schiff->aussteigen("wimsel", heldin);
    welt.bilder(17);
    EXPECT_EQ(heldin->current_frame(), "sprung");
    // 34 frames in all, so 17 of the 36 jump frames are done. Two more take her past the middle at
    // 18, where her picture changes.
    welt.bilder(17);
    EXPECT_EQ(heldin->current_frame(), "sprung") << "until half the jump";
    welt.bilder(2);
    EXPECT_EQ(heldin->current_frame(), "fall");
    welt.bilder(17);
    ASSERT_TRUE(raus.done());
    std::vector<engine::Sprite*> staub = welt.staub();
    ASSERT_EQ(staub.size(), 1u);
    // The landing dust of the ship, made smaller by the factor 0.6.
    EXPECT_EQ(staub[0]->scale(), (Vec2{1.2 * 0.6, 0.6 * 0.6}));
    EXPECT_EQ(staub[0]->position(), (Vec2{230, -10}));
    // A cloud lives about 42 frames, so after 10 the pointer fetched above is still good.
    welt.bilder(10);
    EXPECT_GT(staub[0]->position().x, 230) << "drifting her way";
    EXPECT_FALSE(welt.schiff->schale_vorn->is_visible()) << "hidden with the last seat";
}

TEST_F(Aussteigen, TheSwallowStaysSeatedSoTheShellStays) {
    SchiffWelt welt({"murmi", "schwalbe"});
    welt.schiff->steht();
    auto* murmi = welt.dazu(std::make_unique<Figur>());
    engine::Task<> raus = welt.schiff->aussteigen("murmi", murmi);
    welt.bilder(60);
    ASSERT_TRUE(raus.done());
    EXPECT_TRUE(welt.schiff->schale_vorn->is_visible());

    // Leaving a seat works once. The second call must neither wait nor move Murmi, whose position
    // is checked below.
    engine::Task<> nochmal = welt.schiff->aussteigen("murmi", murmi);
    EXPECT_TRUE(nochmal.done()) << "an empty seat lets nobody out";
    engine::Task<> fremd = welt.schiff->aussteigen("kobold", murmi);
    EXPECT_TRUE(fremd.done());
    EXPECT_EQ(murmi->position(), (kBasis + Vec2{-230, 0}));

    // A figure freed on its way does not stop the ship.
    auto* schwalbe = welt.dazu(std::make_unique<Figur>());
    engine::Task<> weg = welt.schiff->aussteigen("schwalbe", schwalbe);
    // Three frames past the rise, so the swallow's figure is already on its arc when it is freed.
    welt.bilder(20);
    schwalbe->queue_free();
    welt.bilder(40);
    EXPECT_TRUE(weg.done());
    // Both seats are empty now, and the shell goes even though the last figure never landed.
    EXPECT_FALSE(welt.schiff->schale_vorn->is_visible());
}

}  // namespace

namespace {

// The ship picture's rows are what the seats and the seed burst are placed by.
TEST(PusteblumeBilder, ShipRowsLieWhereTheShipIsPlacedBy) {
    engine::TextureRef schiff = engine::Texture::load("assets/level02/bau_3.png");
    engine::TextureRef vorn = engine::Texture::load("assets/level02/schale_vorn.png");
    ASSERT_FALSE(schiff->is_placeholder());
    // Ship and shell share one offset, so they only fit together if both pictures have the same
    // size.
    EXPECT_EQ(schiff->size(), vorn->size());
    EXPECT_EQ(schiff->used_rect().end().y, Pusteblume::BASIS_ZEILE)
        << "the shell stands on the base";
    EXPECT_NEAR(vorn->used_rect().position.y, Pusteblume::RAND_ZEILE, 6) << "the rim";
    EXPECT_GT(schiff->image().pixel(schiff->width() / 2, Pusteblume::SCHIRM_ZEILE).a, 0.9f)
        << "the seed head's middle";
}

class PusteblumeBild : public gefaehrten::Buehne {};

// Flying in with Pips and the Windwichtel, then landed in its dust with everyone aboard.
TEST_F(PusteblumeBild, FlightAndLanding) {
    if (IsSkipped()) return;
    kamera({900, 420});
    auto s = std::make_unique<Pusteblume>();
    s->setup({"kobold", "murmi", "wimsel", "schwalbe"}, true);
    s->set_position({900, 600});
    Pusteblume* schiff = level_->add_child(std::move(s));
    auto p = std::make_unique<Figur>();
    p->setup("pips_", {"flug_0", "flug_1", "flug_2", "flug_3"}, 0.17, {560, 480}, {450, 200});
    p->play({"flug_0", "flug_1", "flug_2", "flug_3"}, 9);
    p->set_z_index(5);
    Figur* pips = level_->add_child(std::move(p));
    engine::Task<> flug = schiff->einfliegen(pips, 3.6);
    // 2.5 s into a flight of 3.6 s, so the ship is still in the air and nearing the ground.
    bilder(150);
    speichern("pusteblume_flug");
    // Frame 230 is 14 after the touch-down, in the middle of the squash and with the dust still
    // up.
    bilder(80);
    speichern("pusteblume_gelandet");
    EXPECT_FALSE(schiff->fliegt());
}

}  // namespace
