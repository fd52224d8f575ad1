#include "scripts/wimsel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/physics_body.h"
#include "wimsel_welt.h"

namespace wimsel_test {
namespace {

// The step in which a falling heroine first reads the floor: the one after her landing slide.
int erster_boden_schritt(std::string_view stufe) {
    WimselWelt welt;
    welt.boden();
    Wimsel* w = welt.wimsel({0, 300}, stufe);
    return welt.schritte_bis([&] { return w->is_on_floor(); }) + 1;
}

// A jump press counts for `jump_buffer`: it jumps when the first step that reads the floor comes
// at most 9 steps after it (6 on "schwer", where 0.1 s is exactly 6 steps).
TEST(Wimsel, JumpBufferCountsFromThePress) {
    struct Fall {
        const char* stufe;
        int vorher;
        bool springt;
    };
    for (Fall f : {Fall{"leicht", 9, true}, Fall{"leicht", 10, false}, Fall{"schwer", 6, true},
                   Fall{"schwer", 7, false}, Fall{"schwer", 9, false}}) {
        SCOPED_TRACE(std::string(f.stufe) + ", pressed " + std::to_string(f.vorher) +
                     " steps before");
        int boden = erster_boden_schritt(f.stufe);
        WimselWelt welt;
        welt.boden();
        Wimsel* w = welt.wimsel({0, 300}, f.stufe);
        welt.schritt(boden - f.vorher - 1);
        welt.tippe("springen");
        welt.schritt(f.vorher);
        if (f.springt) {
            EXPECT_EQ(w->velocity.y, -Wimsel::JUMP_VELOCITY);
        } else {
            EXPECT_TRUE(w->is_on_floor());
            EXPECT_EQ(w->velocity.y, 0.0);
        }
    }
}

// Running off an edge, a jump is still taken for `coyote_time`: at most 10 steps after the last
// step that read the floor (6 on "schwer").
TEST(Wimsel, CoyoteTimeAfterWalkingOffAnEdge) {
    struct Fall {
        const char* stufe;
        int spaeter;
        bool springt;
    };
    for (Fall f : {Fall{"leicht", 10, true}, Fall{"leicht", 11, false}, Fall{"schwer", 6, true},
                   Fall{"schwer", 7, false}, Fall{"schwer", 10, false}}) {
        SCOPED_TRACE(std::string(f.stufe) + ", pressed " + std::to_string(f.spaeter) +
                     " steps after");
        WimselWelt welt;
        welt.boden(-2000, 500);
        Wimsel* w = welt.stehend(300, f.stufe);
        welt.druecke("rechts");
        ASSERT_GT(welt.schritte_bis([&] { return !w->is_on_floor(); }), 0);
        welt.schritt(f.spaeter - 1);
        welt.tippe("springen");
        if (f.springt)
            EXPECT_EQ(w->velocity.y, -Wimsel::JUMP_VELOCITY);
        else
            EXPECT_GT(w->velocity.y, 0.0);
    }
}

// Gravity comes before the cut: (-680 + 1500 / 60) x 0.45 = -294.75 in the step after the jump.
TEST(Wimsel, LettingGoOfTheJumpCutsItOnce) {
    WimselWelt welt;
    welt.boden();
    Wimsel* w = welt.stehend(0);
    welt.tippe("springen");
    EXPECT_EQ(w->velocity.y, -680.0);
    welt.schritt();
    EXPECT_DOUBLE_EQ(w->velocity.y, -294.75);
    welt.schritt();
    EXPECT_DOUBLE_EQ(w->velocity.y, -269.75) << "cut once only";

    welt.schritt(120);
    welt.druecke("springen");
    welt.schritt(2);
    EXPECT_DOUBLE_EQ(w->velocity.y, -655.0) << "held, the jump goes on";
}

TEST(Wimsel, HoldingJumpWhileFallingGlides) {
    for (bool halten : {true, false}) {
        SCOPED_TRACE(halten ? "held" : "not held");
        WimselWelt welt;
        welt.boden();
        Wimsel* w = welt.wimsel({0, -3000});
        if (halten) welt.druecke("springen");
        welt.schritt(90);
        EXPECT_EQ(w->velocity.y, halten ? Wimsel::GLIDE_FALL : Wimsel::MAX_FALL);
    }
}

// A carrier moved by the level carries her; with `mitfahrt` she cannot walk on it, and jumping
// off she keeps its speed plus 120 px/s of steering.
TEST(Wimsel, JumpingOffACarrierKeepsItsSpeed) {
    WimselWelt welt;
    auto* traeger = welt.level->add_child(std::make_unique<engine::MovingBody>());
    traeger->add_rect({-100, 0, 200, 20});
    traeger->set_position({0, 500});
    welt.level->physics_hook = [&] { traeger->translate({200 * kSchritt, 0}); };
    Wimsel* w = welt.wimsel({0, 499});
    w->mitfahrt = 200;
    welt.schritt(30);
    ASSERT_TRUE(w->is_on_floor());
    welt.druecke("rechts");
    double abstand = w->position().x - traeger->position().x;
    welt.schritt(20);
    EXPECT_NEAR(w->position().x - traeger->position().x, abstand, 1e-6);
    EXPECT_EQ(w->velocity.x, 0.0);
    welt.tippe("springen");
    welt.schritt();
    EXPECT_FALSE(w->is_on_floor());
    EXPECT_EQ(w->velocity.x, 320.0);
}

TEST(Wimsel, RespawnKeepsTheModes) {
    WimselWelt welt;
    welt.boden();
    Wimsel* w = welt.stehend(0);
    w->checkpoint = {500, 300};
    w->leitern = {{0, 400, 600}};
    welt.druecke("hoch");
    welt.druecke("springen");
    welt.schritt(3);
    ASSERT_TRUE(w->klettert());
    w->unterwasser = w->schirm = w->steckt = w->frozen = true;
    w->auto_x = 900;
    w->wind = {30, 0};
    w->mitfahrt = 200;
    w->velocity = {100, -100};
    w->respawn();
    EXPECT_EQ(w->position(), Vec2(500, 300));
    EXPECT_EQ(w->velocity, Vec2(0, 0));
    EXPECT_FALSE(std::isfinite(w->mitfahrt));
    EXPECT_FALSE(w->klettert());
    EXPECT_TRUE(w->unterwasser && w->schirm && w->steckt && w->frozen);
    EXPECT_EQ(w->auto_x, 900.0);
    EXPECT_EQ(w->wind, Vec2(30, 0));
}

// Neither a knock-back nor a level's bounce after a jump is cut when the jump key is let go.
TEST(Wimsel, KnockBackAndBouncesAreNotCut) {
    WimselWelt welt;
    welt.boden();
    Wimsel* w = welt.stehend(0);
    welt.druecke("springen");
    welt.schritt();
    w->stoss(1);
    welt.lass_los("springen");
    welt.schritt();
    EXPECT_DOUBLE_EQ(w->velocity.y, -320.0 + 25.0);

    welt.schritt(120);
    welt.druecke("springen");
    welt.schritt();
    w->respawn();
    w->velocity.y = -400;
    welt.lass_los("springen");
    welt.schritt();
    EXPECT_DOUBLE_EQ(w->velocity.y, -375.0);
}

// Climbing moves her without collision and ends exactly at the ladder's ends; a jump lets go.
TEST(Wimsel, LadderEndsAndJumpingOff) {
    WimselWelt welt;
    welt.boden();
    welt.box(750, 400, 850, 418, true);
    Wimsel* w = welt.stehend(315);
    w->leitern = {{300, 400, 600}, {800, 400, 520}};

    welt.druecke("hoch");
    welt.schritt();
    ASSERT_TRUE(w->klettert());
    EXPECT_DOUBLE_EQ(w->position().x, 315 - 200 * kSchritt);
    EXPECT_NEAR(w->position().y, GROUND_Y - kRand - 2.5, 1e-6);
    ASSERT_GT(welt.schritte_bis([&] { return !w->klettert(); }), 0);
    EXPECT_EQ(w->position(), Vec2(300, 400)) << "let go at the top, nothing to stand on";
    welt.lass_los("hoch");

    // Down from the plank at the top of the second ladder to its bottom end in the air.
    w->set_position({800, 399});
    w->velocity = {};
    welt.schritt(10);
    ASSERT_TRUE(w->is_on_floor());
    welt.druecke("runter");
    ASSERT_GT(welt.schritte_bis([&] { return !w->klettert(); }), 0);
    EXPECT_EQ(w->position(), Vec2(800, 520));
    welt.lass_los("runter");
    welt.schritt(60);

    // Taken from the ground, the stale floor lets the jump off go up at full jump speed; taken
    // in the air, at 0.75 of it (after a step of gravity).
    struct Fall {
        const char* wie;
        double hoehe;
        double steigt;
    };
    for (Fall f :
         {Fall{"from the ground", GROUND_Y - 1, -680.0}, Fall{"in the air", 500, -510.0 + 25.0}}) {
        SCOPED_TRACE(f.wie);
        w->set_position({300, f.hoehe});
        w->velocity = {};
        welt.schritt(60);
        if (f.hoehe < GROUND_Y - 1) {
            welt.tippe("springen");
            welt.schritt(8);
        }
        welt.druecke("hoch");
        welt.schritt(10);
        ASSERT_TRUE(w->klettert());
        welt.lass_los("hoch");
        welt.druecke("springen");
        welt.schritt();
        EXPECT_FALSE(w->klettert());
        EXPECT_DOUBLE_EQ(w->velocity.y, f.steigt);
        welt.lass_los("springen");
        welt.schritt(120);
    }
}

// With the game's keys the up arrow is both "springen" and "hoch": at a ladder it climbs,
// elsewhere it jumps; Space lets go of the ladder with a jump.
TEST(Wimsel, TheUpKeyClimbsAtALadderAndJumpsElsewhere) {
    WimselWelt welt(true);
    welt.boden();
    Wimsel* w = welt.stehend(0);
    w->leitern = {{500, 300, 600}};
    welt.taste(engine::Key::Up, true);
    welt.schritt();
    EXPECT_EQ(w->velocity.y, -Wimsel::JUMP_VELOCITY);
    welt.taste(engine::Key::Up, false);
    welt.schritt(120);

    w->set_position({490, GROUND_Y - kRand});
    welt.schritt();
    welt.taste(engine::Key::Up, true);
    welt.schritt(10);
    EXPECT_TRUE(w->klettert());
    EXPECT_NEAR(w->position().y, GROUND_Y - kRand - 10 * 2.5, 1e-6);
    welt.taste(engine::Key::Up, false);
    welt.taste(engine::Key::Space, true);
    welt.schritt();
    EXPECT_FALSE(w->klettert());
    EXPECT_LT(w->velocity.y, 0.0);
}

// The rules of her other modes, each after a settled stand on the ground.
TEST(Wimsel, ModeRules) {
    struct Fall {
        const char* name;
        std::function<void(WimselWelt&, Wimsel&)> tun;
        std::function<void(Wimsel&)> pruefen;
    };
    std::vector<Fall> faelle = {
        {"frozen ignores the walk axis and the jump",
         [](WimselWelt& welt, Wimsel& w) {
             w.frozen = true;
             welt.druecke("rechts");
             welt.tippe("springen");
             welt.schritt(30);
         },
         [](Wimsel& w) {
             EXPECT_EQ(w.position().x, 0.0);
             EXPECT_TRUE(w.is_on_floor());
         }},
        {"auto_x walks at 0.6 of full speed even when frozen and stops near the target",
         [](WimselWelt& welt, Wimsel& w) {
             w.frozen = true;
             w.auto_x = 400;
             welt.schritt(60);
             EXPECT_DOUBLE_EQ(w.velocity.x, 150.0);
             welt.schritt(120);
         },
         [](Wimsel& w) {
             EXPECT_NEAR(w.position().x, 400, 6 + 5);
             EXPECT_EQ(w.velocity.x, 0.0);
         }},
        {"stuck on a floor: top speed 95",
         [](WimselWelt& welt, Wimsel& w) {
             w.steckt = true;
             welt.druecke("rechts");
             welt.schritt(30);
         },
         [](Wimsel& w) { EXPECT_DOUBLE_EQ(w.velocity.x, 95.0); }},
        {"slide floor: at least its speed, also against the input",
         [](WimselWelt& welt, Wimsel& w) {
             w.rutschen = 380;
             welt.druecke("links");
             welt.schritt(10);
         },
         [](Wimsel& w) { EXPECT_EQ(w.velocity.x, 380.0); }},
        {"umbrella brakes the fall to 220",
         [](WimselWelt& welt, Wimsel& w) {
             w.set_position({0, -2000});
             welt.schritt();
             w.velocity = {0, 600};
             w.schirm = true;
             welt.schritt();
             EXPECT_NEAR(w.velocity.y, Wimsel::MAX_FALL - 2200 * kSchritt, 1e-9);
             welt.schritt(40);
         },
         [](Wimsel& w) { EXPECT_EQ(w.velocity.y, Wimsel::SCHIRM_FALL); }},
        {"wind pushes the move but not her speed; on a floor half its x",
         [](WimselWelt& welt, Wimsel& w) {
             w.wind = {120, 0};
             welt.schritt(60);
         },
         [](Wimsel& w) {
             EXPECT_NEAR(w.position().x, 60 * 60 * kSchritt, 1e-6);
             EXPECT_EQ(w.velocity.x, 0.0);
         }},
        {"swimming: paddling rises at most 230",
         [](WimselWelt& welt, Wimsel& w) {
             w.unterwasser = true;
             welt.druecke("hoch");
             welt.schritt(30);
         },
         [](Wimsel& w) { EXPECT_EQ(w.velocity.y, -Wimsel::WASSER_STEIG); }},
        {"swimming: sinks at most 140 and walks at 200",
         [](WimselWelt& welt, Wimsel& w) {
             w.unterwasser = true;
             w.set_position({0, -500});
             welt.druecke("rechts");
             welt.schritt(30);
         },
         [](Wimsel& w) {
             EXPECT_EQ(w.velocity.y, Wimsel::WASSER_SINK);
             EXPECT_EQ(w.velocity.x, 200.0);
         }},
        {"swimming comes before the ladder, auto_x ignores it",
         [](WimselWelt& welt, Wimsel& w) {
             w.leitern = {{0, 300, 600}};
             w.unterwasser = true;
             welt.druecke("hoch");
             welt.schritt(5);
             EXPECT_FALSE(w.klettert());
             w.unterwasser = false;
             w.auto_x = 200;
             welt.schritt(5);
         },
         [](Wimsel& w) { EXPECT_FALSE(w.klettert()); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        WimselWelt welt;
        welt.boden();
        Wimsel* w = welt.stehend(0);
        f.tun(welt, *w);
        f.pruefen(*w);
    }
}

TEST(Wimsel, FacesWhereSheMoves) {
    WimselWelt welt;
    welt.boden();
    Wimsel* w = welt.stehend(0);
    EXPECT_EQ(w->facing(), 1.0);
    w->face(-3);
    EXPECT_EQ(w->facing(), -1.0);
    w->face(0);
    EXPECT_EQ(w->facing(), -1.0);
    welt.druecke("rechts");
    welt.schritt();
    EXPECT_EQ(w->facing(), 1.0) << "31.7 px/s after one step is above 10";
}

TEST(Wimsel, WalkToEndsWhenThereOrBlocked) {
    WimselWelt welt;
    welt.boden();
    welt.box(300, 400, 340, 600);
    Wimsel* w = welt.stehend(0);
    engine::Task<> hin = w->walk_to(-200);
    int schritte = welt.schritte_bis([&] { return hin.done(); });
    EXPECT_NEAR(schritte, 200 / 150.0 * 60, 12);
    EXPECT_LE(std::abs(w->position().x + 200), 6.0);
    EXPECT_FALSE(std::isfinite(w->auto_x));

    // A wall stops her short: the walk gives up after the time it needs and 3 s more.
    engine::Task<> gegen = w->walk_to(500);
    schritte = welt.schritte_bis([&] { return gegen.done(); }, 1200);
    EXPECT_NEAR(schritte, (700 / 150.0 + 3) * 60, 2);
    EXPECT_LT(w->position().x, 300);
    EXPECT_FALSE(std::isfinite(w->auto_x));

    // A walk ends at once when she is there, and leaves auto_x alone when others changed it.
    EXPECT_TRUE(w->walk_to(w->position().x + 3).done());
    engine::Task<> alt = w->walk_to(-500);
    welt.schritt();
    w->auto_x = 100;
    welt.schritt();
    EXPECT_TRUE(alt.done());
    EXPECT_EQ(w->auto_x, 100.0);
}

}  // namespace
}  // namespace wimsel_test
