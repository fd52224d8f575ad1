// Level 04 and its tunnels: the hills' rules as tables, the level played headless, and the level
// drawn at its main places.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "engine/physics/physics_body.h"
#include "scripts/figur.h"
#include "scripts/murmis_tunnel.h"
#include "scripts/tunnel.h"
#include "tests/game/level_bild.h"
#include "tests/game/level_fixture.h"

using engine::Vec2;

namespace {

// A hill 1000 px wide whose tunnel is 100 rows high; it has no "berg2" and no "schneewall".
const char* const META = R"({
  "berg1": {"width": 1000, "floor": 800, "ceiling": 700,
            "flanks": {"10": [50, 930], "90": [80, 900], "100": [90, 890]}},
  "loch": {"width": 1000, "floor": 800, "ceiling": 700, "flanks": {"10": [50, 930]}},
  "krumm": {"width": 1000, "floor": 700, "ceiling": 800,
            "flanks": {"10": [50, 930], "90": [80, 900], "100": [90, 890]}}
})";

TEST(TunnelRegeln, HillLiesByItsFlanksMirroredWhenItStandsInForAnother) {
    const engine::Json meta = engine::Json::parse(META);
    struct Case {
        int number;
        const char* bild;
        const char* name;
        bool mirrored;
        double left, right, plug_left, plug_right, ceiling_left, ceiling_right;
    };
    const double L = 1000, s = 0.7;
    const Case cases[] = {
        {1, "", "berg1", false, L + 50 * s, L + 930 * s, L + 80 * s, L + 900 * s, L + 90 * s,
         L + 890 * s},
        // The second hill without an entry of its own: berg1 turned round, its sides swapped.
        {2, "", "berg1", true, L + 69 * s, L + 949 * s, L + 99 * s, L + 919 * s, L + 109 * s,
         L + 909 * s},
        {2, "schneewall", "berg1", true, L + 69 * s, L + 949 * s, L + 99 * s, L + 919 * s,
         L + 109 * s, L + 909 * s},
        // An entry lacking a flank is passed over like a missing one.
        {1, "loch", "berg1", false, L + 50 * s, L + 930 * s, L + 80 * s, L + 900 * s, L + 90 * s,
         L + 890 * s},
    };
    for (const Case& c : cases) {
        std::optional<tunnel::HillForm> f = tunnel::hill_form(meta, L, c.number, c.bild);
        ASSERT_TRUE(f) << c.number << c.bild;
        EXPECT_EQ(f->name, c.name);
        EXPECT_EQ(f->mirrored, c.mirrored);
        EXPECT_NEAR(f->left, c.left, 1e-9);
        EXPECT_NEAR(f->right, c.right, 1e-9);
        EXPECT_NEAR(f->plug_left, c.plug_left, 1e-9);
        EXPECT_NEAR(f->plug_right, c.plug_right, 1e-9);
        EXPECT_NEAR(f->ceiling_left, c.ceiling_left, 1e-9);
        EXPECT_NEAR(f->ceiling_right, c.ceiling_right, 1e-9);
        EXPECT_NEAR(f->tunnel_height, 70, 1e-9);
        EXPECT_NEAR(f->origin.y, 600 - 800 * s, 1e-9);
        EXPECT_EQ(f->x0, L - 10);
    }
}

TEST(TunnelRegeln, UnusableEntriesBuildNoHill) {
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "no entry"},
        {R"({"berg1": {"width": 1000, "floor": 800, "ceiling": 700, "flanks": {"10": [1, 2]}}})",
         "flank \"90\" is not two numbers"},
        {R"({"berg1": {"width": 1000, "floor": 700, "ceiling": 800, "flanks": {}}})",
         "needs a width, and a ceiling row above the floor row"},
        {R"({"berg1": {"width": 0, "floor": 800, "ceiling": 700, "flanks": {}}})",
         "needs a width, and a ceiling row above the floor row"},
        {R"({"berg1": {"width": 9, "floor": 8, "ceiling": 7, "flanks": {"10": [1, "2"]}}})",
         "flank \"10\" is not two numbers"},
    };
    for (auto [text, grund] : cases) {
        std::string fehler;
        EXPECT_FALSE(tunnel::hill_form(engine::Json::parse(text), 0, 1, "", &fehler)) << text;
        EXPECT_EQ(fehler, grund) << text;
    }
}

TEST(TunnelRegeln, RevealClampsTheFrontToTheHillAndMovesTheCloud) {
    tunnel::HillForm f;
    f.left = 1035;
    f.right = 1651;
    f.x0 = 990;
    f.tunnel_height = 126;  // band from 448 to 710, radius 131
    struct Case {
        double to_x;
        bool open;
        double front, reach;
        bool emits;
    };
    const Case cases[] = {
        {0, false, 0, 1, false},         // nothing dug yet: left of x0
        {1000, false, 1035, 45, true},   // the front is held at the hill's foot
        {1300, false, 1300, 131, true},  // the reach never exceeds the radius
        {2000, false, 1651, 131, true},  // nor the front the far foot
        {1661, true, 1651, 131, false},  // open: the cloud stops
        {990, false, 1035, 45, true},    // at x0 exactly it begins
        {989.9, false, 989.9, 1, false},
    };
    for (const Case& c : cases) {
        const tunnel::Reveal r = tunnel::reveal(f, c.to_x, c.open);
        EXPECT_NEAR(r.front, c.front, 1e-9) << c.to_x;
        EXPECT_NEAR(r.reach, c.reach, 1e-9) << c.to_x;
        EXPECT_EQ(r.cloud_emits, c.emits) << c.to_x;
        EXPECT_NEAR(r.top, 448, 1e-9);
        EXPECT_NEAR(r.bottom, 710, 1e-9);
        EXPECT_EQ(r.open, c.open);
    }
    const tunnel::Reveal r = tunnel::reveal(f, 1300);
    EXPECT_NEAR(r.cloud_at.x, 1300 - 0.15 * 131, 1e-9);
    EXPECT_NEAR(r.cloud_at.y, 448 + 131 + 4, 1e-9);
    EXPECT_NEAR(r.cloud_extents.x, 0.2 * 131, 1e-9);
    EXPECT_NEAR(r.cloud_extents.y, 0.8 * 131, 1e-9);
    EXPECT_NEAR(tunnel::reveal(f, 1000).cloud_extents.x, 9, 1e-9);  // 0.2 * 45
    EXPECT_NEAR(tunnel::reveal(f, 0).cloud_extents.x, 6, 1e-9);     // never narrower than 6
}

TEST(TunnelRegeln, ShaderDepthOpensABandWithARoundHead) {
    tunnel::Reveal r;
    r.x0 = 1000;
    r.front = 1400;
    r.reach = 100;
    r.top = 450;
    r.bottom = 710;  // radius 130, middle row 580
    struct Case {
        Vec2 at;
        bool open;
        double inside;
    };
    const Case cases[] = {
        {{1200, 580}, false, 130},  // in the band behind the head: the distance to its edge
        {{1200, 460}, false, 10},   // 10 px below the band's top
        {{1300, 580}, false, 130},  // at the head's centre: still the band
        {{1350, 580}, false, 50},   // half way to the front
        {{1400, 580}, false, 0},    // the front itself
        {{1450, 580}, false, -50},  // ahead of the front: still solid
        {{1450, 580}, true, 130},   // open: the whole band
        {{999, 580}, true, -1},     // left of x0 nothing is dug
    };
    for (const Case& c : cases) {
        r.open = c.open;
        EXPECT_NEAR(tunnel::inside(r, c.at), c.inside, 1e-9) << c.at.x << "," << c.at.y;
    }
    r.front = 990;  // the front left of x0: nothing
    EXPECT_EQ(tunnel::inside(r, {1200, 580}), -1);

    const std::array<std::array<double, 3>, 5> alphas = {{
        {-1, 1, 0},      // outside: closed picture whole, dug one hidden
        {22, 1, 0.5},    // the dug picture fades in over the first 44 px
        {44, 1, 1},      // the closed one starts to fade at 44 ...
        {57.2, 0.5, 1},  // ... is half gone at 57.2 ...
        {70.4, 0, 1},    // ... and gone at 70.4
    }};
    for (auto [d, zu, gang] : alphas) {
        EXPECT_NEAR(tunnel::closed_alpha(d), zu, 1e-9) << d;
        EXPECT_NEAR(tunnel::dug_alpha(d), gang, 1e-9) << d;
    }
}

TEST(TunnelRegeln, MurmiDigsOnlyWhileSheKeepsUpAndTheBoxesFollowTheState) {
    struct Case {
        double her_x, murmi_x;
        bool digs;
    };
    const double left = 1000;
    const Case cases[] = {
        {930, 1100, true},    // past left - 80, close behind
        {920, 1100, false},   // not yet past left - 80
        {1300, 1559, true},   // 259 px behind him
        {1300, 1560, false},  // 260 px: too far behind
        {1500, 1400, true},   // never ahead of him in a tunnel, but the rule allows it
    };
    for (const Case& c : cases)
        EXPECT_EQ(tunnel::digs(c.her_x, c.murmi_x, left), c.digs) << c.her_x << " " << c.murmi_x;

    EXPECT_EQ(tunnel::boxes("zu"), (tunnel::Boxes{true, true, true}));
    EXPECT_EQ(tunnel::boxes("graben"), (tunnel::Boxes{false, true, true}));
    EXPECT_EQ(tunnel::boxes("fertig"), (tunnel::Boxes{false, false, false}));
    EXPECT_TRUE(tunnel::rock_visible(1960, 1991));
    EXPECT_FALSE(tunnel::rock_visible(1960, 1990));
}

TEST(TunnelRegeln, PagesInsideAHillShowOnceMurmiIsPastThem) {
    std::vector<tunnel::Hill> hills(2);
    hills[0].left = 1000;
    hills[0].right = 2000;
    hills[1].left = 3000;
    hills[1].right = 4000;
    struct Case {
        const char* state0;
        double x, murmi_x;
        bool hidden;
    };
    const Case cases[] = {
        {"zu", 1500, 0, true},        {"zu", 2500, 0, false},  // between the hills
        {"zu", 1000, 0, false},                                // on the foot: outside
        {"graben", 1500, 1539, true}, {"graben", 1500, 1540, false},
        {"fertig", 1500, 0, false},   {"fertig", 3500, 0, true},  // the second hill is closed
    };
    for (const Case& c : cases) {
        hills[0].state = c.state0;
        EXPECT_EQ(tunnel::seite_versteckt(hills, c.x, c.murmi_x), c.hidden)
            << c.state0 << " " << c.x << " " << c.murmi_x;
    }
}

TEST(TunnelRegeln, LayoutCheckNamesEveryOverlapWithItsCentres) {
    EXPECT_TRUE(MurmisTunnel::_layout_zeilen(MurmisTunnel::_layout_spannen()).empty());
    const std::vector<MurmisTunnel::Spanne> spannen = {{"Laterne", 1015, 1085},
                                                       {"Rufzeichen", 1060.5, 1140.5},
                                                       {"Bach", 1100, 1200},
                                                       {"Ziel", 1140.5, 1300}};
    EXPECT_EQ(MurmisTunnel::_layout_zeilen(spannen),
              (std::vector<std::string>{
                  "LAYOUT UEBERLAPPUNG: Laterne bei 1050 und Rufzeichen bei 1100",
                  "LAYOUT UEBERLAPPUNG: Rufzeichen bei 1100 und Bach bei 1150",
                  "LAYOUT UEBERLAPPUNG: Bach bei 1150 und Ziel bei 1220",
              }));
}

// The level played headless in a scene tree of its own.
class MurmisTunnelSpiel : public level_test::LevelTest {
  protected:
    MurmisTunnel* baue_level(std::vector<std::string> args = {}) {
        starte(std::move(args));
        auto* l = static_cast<MurmisTunnel*>(
            tree().set_scene_now(std::make_unique<MurmisTunnel>(), "scenes/murmis_tunnel"));
        // Into the introduction's first line, which waits for a key that never comes.
        bild(40);
        return l;
    }
    Wimsel& frei(MurmisTunnel& l, Vec2 wo) {
        l._wimsel->frozen = false;
        l._wimsel->set_position(wo);
        l._wimsel->velocity = {};
        return *l._wimsel;
    }
    static bool fest(const engine::StaticBody* body) {
        return body && body->shape(0) && body->shape(0)->is_enabled();
    }
};

TEST_F(MurmisTunnelSpiel, BuildsTwoClosedHillsAndMurmiInHisBurrow) {
    MurmisTunnel* l = baue_level();
    ASSERT_EQ(l->_hills.size(), 2u);
    for (const MurmisTunnel::Hill& h : l->_hills) {
        EXPECT_EQ(h.state, "zu");
        EXPECT_TRUE(fest(h.plug_in.get()));
        EXPECT_TRUE(fest(h.plug_out.get()));
        EXPECT_TRUE(fest(h.dig_wall.get()));
        for (const auto& fels : h.rocks) EXPECT_FALSE(fels->is_visible());
    }
    EXPECT_FALSE(l->_hills[0].form.mirrored);
    EXPECT_EQ(l->_hills[0].next_max, MurmisTunnel::STREAM_DIG);
    EXPECT_EQ(l->_stones.size(), 3u);
    EXPECT_EQ(l->_pages.size(), 4u);
    EXPECT_EQ(l->_lanterns.size(), 3u);
    EXPECT_TRUE(l->_samen.empty());
    EXPECT_EQ(l->_murmi->position(), Vec2(MurmisTunnel::BURROW, 720));  // sunk 120 px
    EXPECT_FALSE(l->_murmi_free);
    // The page inside hill 1 is hidden, the one before it is not.
    EXPECT_TRUE(l->_seite_versteckt(2080));
    EXPECT_FALSE(l->_seite_versteckt(860));
}

TEST_F(MurmisTunnelSpiel, ASteppingStoneFallsForGoodAndComesBack) {
    for (const char* stufe : {"leicht", "schwer"}) {
        MurmisTunnel* l = baue_level({std::string("--stufe=") + stufe});
        const double faellt = std::string(stufe) == "schwer" ? 0.7 : 1.1;
        MurmisTunnel::Stone& stein = l->_stones[0];
        Wimsel& w = frei(*l, {stein.x, MurmisTunnel::STONE_TOP});
        bild(1);
        ASSERT_TRUE(w.is_on_floor()) << stufe;
        EXPECT_GT(stein.timer, 0) << stufe;
        // Stepping off does not stop it.
        w.set_position({stein.x - 300, 600});
        bild(static_cast<int>(std::round(faellt * 60)) - 6);
        EXPECT_TRUE(fest(stein.body.get())) << stufe;
        bild(8);
        EXPECT_FALSE(fest(stein.body.get())) << stufe;
        EXPECT_GT(stein.away, 2.5) << stufe;
        // While she is frozen nothing counts down.
        w.frozen = true;
        const double weg = stein.away;
        bild(120);
        EXPECT_EQ(stein.away, weg) << stufe;
        w.frozen = false;
        bild(static_cast<int>(2.6 * 60) + 2);
        EXPECT_FALSE(fest(stein.body.get())) << stufe;  // rising
        bild(60);
        EXPECT_TRUE(fest(stein.body.get())) << stufe;
        EXPECT_EQ(stein.sprite->position(), stein.home) << stufe;
    }
}

TEST_F(MurmisTunnelSpiel, SheNeverPassesMurmiInsideTheHill) {
    MurmisTunnel* l = baue_level();
    MurmisTunnel::Hill& h = l->_hills[0];
    // As the opening step leaves it: Murmi 70 px into the hill, the entrance open.
    h.state = "graben";
    l->_set_solid(h.plug_in.get(), false);
    l->_murmi->sink_to(0, 600);
    l->_murmi->set_position({h.left + 70, 600});
    Wimsel& w = frei(*l, {h.left - 60, 600});
    bild(2);
    input().action_press("rechts");
    double murmi_x = l->_murmi->position().x;
    int frames = 0;
    int springt = 0;
    while (h.state == "graben" && frames++ < 60 * 12) {
        // Over the rocks in the tunnel, as a player would.
        const double x = w.position().x;
        if (springt > 0 && --springt == 0) input().action_release("springen");
        for (double fels : h.rock_x)
            if (springt == 0 && w.is_on_floor() && fels - 75 < x && x < fels - 50) {
                input().action_press("springen");
                springt = 12;
            }
        bild();
        EXPECT_LT(w.position().x, l->_murmi->position().x - 10) << frames;
        EXPECT_GE(l->_murmi->position().x, murmi_x);
        murmi_x = l->_murmi->position().x;
        EXPECT_DOUBLE_EQ(l->_pips_hoehe(), w.position().x > h.left ? -100 : -128);
    }
    EXPECT_EQ(h.state, "fertig");
    EXPECT_TRUE(l->_in_tunnel);
    // Once he is through, the way out is open.
    bild(120);
    EXPECT_GT(w.position().x, h.right);
    EXPECT_FALSE(fest(h.plug_out.get()));
    EXPECT_FALSE(fest(h.dig_wall.get()));
    for (const auto& fels : h.rocks) EXPECT_TRUE(fels->is_visible());
}

TEST_F(MurmisTunnelSpiel, MurmiWaitsWhenSheFallsBehind) {
    MurmisTunnel* l = baue_level();
    MurmisTunnel::Hill& h = l->_hills[0];
    h.state = "graben";
    l->_murmi->sink_to(0, 600);
    l->_murmi->set_position({h.left + 300, 600});
    frei(*l, {h.left + 200, 600});
    bild(30);
    EXPECT_TRUE(h.digging);
    EXPECT_NEAR(l->_murmi->position().x, h.left + 300 + 30 * 190.0 / 60, 1.0);
    frei(*l, {h.left - 100, 600});  // left of left - 80
    bild(2);
    const double steht = l->_murmi->position().x;
    bild(60);
    EXPECT_FALSE(h.digging);
    EXPECT_EQ(l->_murmi->position().x, steht);
    EXPECT_EQ(l->_murmi->current_frame(), "ruhe");
    frei(*l, {steht - 200, 600});
    bild(2);
    EXPECT_TRUE(h.digging);
    EXPECT_GT(l->_murmi->position().x, steht);
}

TEST_F(MurmisTunnelSpiel, ConesRollOnlyAtAClosedHillWhileSheIsFree) {
    struct Case {
        const char* was;
        double x;
        bool frozen;
        bool offen;
        size_t zapfen;
    };
    const double fuss = 1600 + 71 * 0.7;  // hill 1's left foot
    const Case cases[] = {
        {"in the stretch before the hill", fuss - 300, false, false, 1},
        {"just inside its far end", fuss - 519, false, false, 1},
        {"too far off", fuss - 521, false, false, 0},
        {"within 60 px of its foot", fuss - 59, false, false, 0},
        {"frozen", fuss - 300, true, false, 0},
        {"the hill open", fuss - 300, false, true, 0},
    };
    for (const Case& c : cases) {
        MurmisTunnel* l = baue_level({"--stufe=schwer"});
        if (c.offen) l->_hills[0].state = "fertig";
        frei(*l, {c.x, 600}).frozen = c.frozen;
        l->_update_gegner(1.0 / 60);
        EXPECT_EQ(l->_zapfen.size(), c.zapfen) << c.was;
        // The next one waits 3.4 s.
        l->_update_gegner(1.0);
        EXPECT_EQ(l->_zapfen.size(), c.zapfen) << c.was;
    }
}

// The level drawn as the player sees it, at its main places.
class MurmisTunnelBild : public level_test::LevelBild<MurmisTunnel> {
  protected:
    MurmisTunnelBild() : LevelBild("scenes/murmis_tunnel", "murmis_tunnel") {}
};

TEST_F(MurmisTunnelBild, BurrowAndFirstHill) {
    bild_bei(
        "start", [] { return true; }, 40);
    hin({1000, 600});  // over the walk to the burrow
    bild_bei(
        "treffen", [&] { return level_->_murmi_free; }, 10);
    bild_bei("huegel", [&] { return x() > 1300; });
    bild_bei(
        "graben", [&] { return level_->_hills[0].state == "graben" && x() > 1800; }, 0, 2400);
    bild_bei(
        "ausbruch", [&] { return level_->_murmi_free && level_->_hills[0].state == "fertig"; }, 0,
        1200);
}

TEST_F(MurmisTunnelBild, StreamSecondHillAndGoal) {
    // As the first hill leaves it, with the whistle heard.
    MurmisTunnel& l = *level_;
    for (const char* key : {"treffen", "versuch", "hilfe", "gerufen_1", "pfiff"})
        l._flags.insert(key);
    MurmisTunnel::Hill& h = l._hills[0];
    h.state = "fertig";
    for (engine::StaticBody* b : {h.plug_in.get(), h.plug_out.get(), h.dig_wall.get()})
        l._set_solid(b, false);
    l._reveal_tunnel(h, h.right + 10, true);
    l._murmi->sink_to(0, 600);
    l._murmi->set_position({2700, 600});
    l._murmi_min = h.right + 40;
    l._murmi_max = MurmisTunnel::STREAM_DIG;
    l._murmi_free = true;
    hin({2900, 600});
    bild_bei(
        "bach", [&] { return x() > 3250; }, 0, 1200);
    bild_bei(
        "tunnel2", [&] { return l._hills[1].state == "graben" && x() > 4700; }, 0, 3600);
    bild_bei(
        "offen", [&] { return l._murmi_free && l._hills[1].state == "fertig"; }, 0, 1200);
    hin({5400, 600});
    bild_bei(
        "ende", [&] { return l._endkarte_bereit; }, 10);
}

}  // namespace
