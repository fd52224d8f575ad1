/*
 * Checks which picture the heroine shows in each state and how it is placed, mirrored and scaled.
 * Most tests build a WimselWelt, let her settle on the ground, set her public fields or press
 * actions, step the world, and then read current_frame() or the transforms of the holder and the
 * sprite below it. Her own physics step picks the frame, so tests that show a picture by hand
 * switch that step off first. The last test renders real images and searches their pixels for her
 * feet.
 */
#include "scripts/wimsel_bild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/input/input.h"
#include "engine/io/paths.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "scripts/wimsel.h"
#include "tests/engine/render/render_fixture.h"
#include "wimsel_welt.h"

namespace wimsel_test {
namespace {

using Frames = std::set<std::string>;

// The frames she shows over `schritte` steps.
Frames gezeigt(WimselWelt& welt, const Wimsel& w, int schritte) {
    // The set drops order and repeats: a comparison with it fails on a missing frame or on one
    // stray frame in a single step, but not on timing. Each step runs before the read, so the
    // frame shown on entry is not counted.
    Frames frames;
    for (int i = 0; i < schritte; ++i) {
        welt.schritt();
        frames.insert(w.current_frame());
    }
    return frames;
}

// A blink may fall on the step that is read, so both idle frames count as resting.
bool ruht(const Wimsel& w) {
    return w.current_frame() == "ruhe" || w.current_frame() == "blinzeln";
}

const engine::Sprite& bildsprite(const Wimsel& w) {
    // The cast is unchecked and relies on the sprite being the holder's first child.
    return static_cast<const engine::Sprite&>(*w.bild().halter().child(0));
}

// The frame choice, first match wins, each case from a settled stand on the ground at x 0.
TEST(WimselBild, FrameChoice) {
    // `tun` brings her into the state and may take steps of its own; only the `schritte` steps
    // after it are recorded, and `frames` must match them exactly.
    struct Fall {
        const char* name;
        std::function<void(WimselWelt&, Wimsel&)> tun;
        int schritte;
        Frames frames;
    };
    // High up, falling, her coyote time over.
    auto in_der_luft = [](WimselWelt& welt, Wimsel& w) {
        // y grows downward, so -2000 is far above the ground at 600. The 15 steps outlast the 10
        // in which a jump still counts on "leicht"; a later press of "springen" therefore glides
        // instead of jumping.
        w.set_position({0, -2000});
        welt.schritt(15);
    };
    std::vector<Fall> faelle = {
        {"climbing, a frame per 28 px",
         [](WimselWelt& welt, Wimsel& w) {
             // A ladder is its x, its top and its bottom. She climbs 2.5 px a step, so 20 steps
             // cover 50 px: enough to pass a 28 px boundary and show both frames, and far from the
             // top at 300.
             w.leitern = {{0, 300, 600}};
             welt.druecke("hoch");
         },
         20,
         {"kletter_0", "kletter_1"}},
        {"holding still on the ladder",
         [](WimselWelt& welt, Wimsel& w) {
             w.leitern = {{0, 300, 600}};
             welt.druecke("hoch");
             welt.schritt(2);
             welt.lass_los("hoch");
             // Umbrella and stuck are set as well, to show that the ladder comes before both.
             w.schirm = w.steckt = true;
         },
         10,
         {"kletter_ruhe"}},
        {"umbrella falling slowly",
         [&](WimselWelt& welt, Wimsel& w) {
             in_der_luft(welt, w);
             // With both flags set the umbrella frame has to win over "steckt".
             w.schirm = w.steckt = true;
         },
         10,
         {"schirm_0"}},
        {"umbrella drifting sideways",
         [&](WimselWelt& welt, Wimsel& w) {
             in_der_luft(welt, w);
             w.schirm = true;
             w.velocity = {400, 0};
         },
         5,
         {"schirm_1"}},
        {"umbrella rising",
         [&](WimselWelt& welt, Wimsel& w) {
             in_der_luft(welt, w);
             w.schirm = true;
             w.velocity = {0, -400};
         },
         5,
         {"schirm_2"}},
        {"stuck, before riding",
         [](WimselWelt&, Wimsel& w) { w.steckt = w.reitet = true; },
         5,
         {"steckt"}},
        {"seated",
         [](WimselWelt&, Wimsel& w) {
             // The first 6 recorded steps show "lande" and the rest "reitet";
             // SeatedSheSettlesOntoTheSeat checks that timing step by step.
             w.sitzpunkt = {-12, 23};
         },
         30,
         {"lande", "reitet"}},
        {"riding, before sliding",
         [](WimselWelt&, Wimsel& w) {
             w.reitet = true;
             w.rutschen = 380;
         },
         5,
         {"reitet"}},
        {"sliding", [](WimselWelt&, Wimsel& w) { w.rutschen = 380; }, 30, {"rutsch_0", "rutsch_1"}},
        {"paddling",
         [](WimselWelt& welt, Wimsel& w) {
             w.unterwasser = true;
             welt.druecke("springen");
             welt.schritt();
         },
         30,
         {"paddel_0", "paddel_1"}},
        {"sinking under water",
         [&](WimselWelt& welt, Wimsel& w) {
             in_der_luft(welt, w);
             w.unterwasser = true;
         },
         10,
         {"paddel_0"}},
        {"jumping", [](WimselWelt& welt, Wimsel&) { welt.druecke("springen"); }, 10, {"sprung"}},
        {"falling", in_der_luft, 10, {"fall"}},
        {"gliding",
         [&](WimselWelt& welt, Wimsel& w) {
             in_der_luft(welt, w);
             welt.druecke("springen");
         },
         10,
         {"gleit"}},
        {"landing",
         [](WimselWelt& welt, Wimsel& w) {
             w.set_position({0, 500});
             welt.schritt();
             // Recording starts right after the step that touches the floor, and its 5 steps end
             // before the 0.1 s (6 steps) of "lande" are over.
             welt.schritte_bis([&] { return w.is_on_floor(); });
         },
         5,
         {"lande"}},
        {"running",
         [](WimselWelt& welt, Wimsel&) { welt.druecke("rechts"); },
         40,
         {"lauf_0", "lauf_1", "lauf_2", "lauf_3"}},
        {"a pose", [](WimselWelt&, Wimsel& w) { w.show_pose("jubel"); }, 60, {"jubel"}},
        {"idle", [](WimselWelt&, Wimsel&) {}, 60, {"ruhe"}},
        {"idle, blinking after 2.5 s", [](WimselWelt&, Wimsel&) {}, 150, {"ruhe", "blinzeln"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        WimselWelt welt;
        welt.boden();
        // stehend() has already taken 30 steps. The 60-step idle case thus ends at step 90 (1.5
        // s), before a blink is due, while the 150-step case runs on past 2.5 s.
        Wimsel* w = welt.stehend(0);
        f.tun(welt, *w);
        EXPECT_EQ(gezeigt(welt, *w, f.schritte), f.frames);
    }
}

TEST(WimselBild, SeatedSheSettlesOntoTheSeat) {
    WimselWelt welt;
    welt.boden();
    Wimsel* w = welt.stehend(0);
    // Turned left first, so that facing right below can only come from sitting down.
    w->face(-1);
    w->sitzpunkt = {-12, 23};
    const engine::Node2D& halter = w->bild().halter();
    struct Zeit {
        int schritt;
        const char* frame;
        double anteil;
    };
    // "lande" for 0.1 s (6 steps), then the glide onto the seat from 0.07 s to 0.27 s
    // (smoothstep).
    int bisher = 0;
    // At step 6, t = 0.1 s and the glide is at (0.1 - 0.07) / 0.2 = 0.15, which smoothstep turns
    // into 3 x 0.15² - 2 x 0.15³ = 0.06075. Step 17 (0.283 s) lies past the end and stays at 1.
    for (Zeit z : {Zeit{1, "lande", 0.0}, Zeit{4, "lande", 0.0}, Zeit{6, "lande", 0.06075},
                   Zeit{7, "reitet", 0.13793}, Zeit{12, "reitet", 0.71825}, Zeit{17, "reitet", 1.0},
                   Zeit{30, "reitet", 1.0}}) {
        SCOPED_TRACE("step " + std::to_string(z.schritt));
        // The table counts steps from sitting down, so only the difference is taken here; its rows
        // must stay in ascending order.
        welt.schritt(z.schritt - bisher);
        bisher = z.schritt;
        EXPECT_EQ(w->current_frame(), z.frame);
        EXPECT_NEAR(halter.position().x, -12 * z.anteil, 1e-4);
        EXPECT_NEAR(halter.position().y, 23 * z.anteil, 1e-4);
        EXPECT_GT(halter.scale().x, 0) << "seated she faces right";
    }
    EXPECT_EQ(w->facing(), 1.0);
}

TEST(WimselBild, PosesOnlyOnAFloorAndWalkingEndsThem) {
    WimselWelt welt;
    welt.boden();
    Wimsel* w = welt.stehend(0);
    // tippe() includes a step, so she has already left the floor when the pose is asked for.
    welt.tippe("springen");
    w->show_pose("jubel");
    // Long enough for the short, cut jump to end on the ground, where a pose that had merely been
    // kept waiting would show.
    welt.schritt(70);
    EXPECT_TRUE(ruht(*w)) << "a pose asked for in the air is dropped";

    w->show_pose("wink");
    welt.schritt(30);
    EXPECT_EQ(w->current_frame(), "wink");
    welt.druecke("rechts");
    welt.schritt();
    EXPECT_EQ(w->current_frame(), "lauf_0");
    welt.lass_los("rechts");
    // Time to come to a stop; a pose that was only interrupted would reappear now.
    welt.schritt(20);
    EXPECT_TRUE(ruht(*w)) << "the pose does not come back";

    w->show_pose("gibt_es_nicht");
    welt.schritt();
    EXPECT_NE(w->current_frame(), "gibt_es_nicht");
}

// The holder carries the mirroring and the squash; the picture's feet point lies on her feet.
TEST(WimselBild, AnchorMirrorAndSquash) {
    WimselWelt welt;
    welt.boden();
    Wimsel* w = welt.stehend(0);
    const engine::Node2D& halter = w->bild().halter();
    const engine::Sprite& sprite = bildsprite(*w);
    // The offset is in picture pixels, before scaling: column 280 and row 410 land on the holder's
    // origin.
    EXPECT_EQ(sprite.offset(), Vec2(-280, -410));
    EXPECT_DOUBLE_EQ(sprite.scale().x, 96.0 / 245.0);

    w->face(-1);
    welt.schritt();
    EXPECT_LT(halter.scale().x, 0);
    welt.tippe("springen");
    // Set to (0.9, 1.1) by the jump, eased toward 1 by a fifth in the same step.
    EXPECT_NEAR(halter.scale().x, -0.92, 1e-9);
    // Height goes from 1.1 to 1.1 - 0.1 / 5 = 1.08, and width from 0.9 to 0.9 + 0.1 / 5 = 0.92,
    // negative above because she faces left.
    EXPECT_NEAR(halter.scale().y, 1.08, 1e-9);

    w->schirm = true;
    welt.schritt(10);
    EXPECT_EQ(w->current_frame(), "schirm_2");
    EXPECT_EQ(sprite.offset(), Vec2(-280, -710)) << "tall pictures keep the feet 20 px up";
}

TEST(WimselBild, ShowingAndReplacingPictures) {
    WimselWelt welt;
    welt.boden();
    Wimsel* w = welt.stehend(0);
    for (std::string_view frame : WimselBild::PFLICHT) EXPECT_TRUE(w->hat_bild(frame)) << frame;
    EXPECT_FALSE(w->hat_bild("lehm_traegt"));
    // A path without a file must not register the frame, or hat_bild() would promise a picture
    // that is not there.
    w->bild_ersetzen("lehm_traegt", "assets/wimsel/gibt_es_nicht.png");
    EXPECT_FALSE(w->hat_bild("lehm_traegt"));
    w->bild_ersetzen("lehm_traegt", "assets/wimsel/krug.png");
    EXPECT_TRUE(w->hat_bild("lehm_traegt"));

    w->face(-1);
    // With her physics step running, the next step would choose a frame again and replace the one
    // shown by hand, as the end of this test confirms.
    w->set_physics_process(false);
    w->bild_zeigen("lehm_traegt");
    welt.schritt(10);
    EXPECT_EQ(w->current_frame(), "lehm_traegt");
    EXPECT_EQ(bildsprite(*w).texture()->path(), "assets/wimsel/krug.png");
    EXPECT_EQ(w->bild().halter().scale(), Vec2(-1, 1));
    // An unknown name leaves the current picture in place.
    w->bild_zeigen("gibt_es_nicht");
    EXPECT_EQ(w->current_frame(), "lehm_traegt");
    w->set_physics_process(true);
    welt.schritt();
    EXPECT_EQ(w->current_frame(), "ruhe");
}

// Without any picture file: the required frames are the placeholder over her box, swimming
// shows the jump and fall frames, and climbing shows the jump picture turning with each rung.
TEST(WimselBild, WithoutPictures) {
    std::filesystem::path echt = engine::Paths::resources();
    std::filesystem::path leer = std::filesystem::temp_directory_path() / "wimsel-ohne-bilder";
    std::filesystem::create_directories(leer);
    engine::Paths::set_resources(leer.string());
    // Pictures cached by earlier tests would otherwise still be found despite the empty folder.
    engine::Texture::release_unused();
    WimselWelt welt;
    welt.boden();
    Wimsel* w = welt.wimsel({0, GROUND_Y - 1});
    // The resource folder is global state that later tests need. It can be restored this early
    // because she has looked for her pictures by now and keeps the placeholders.
    engine::Paths::set_resources(echt);
    welt.schritt(30);

    const engine::Sprite& sprite = bildsprite(*w);
    ASSERT_TRUE(sprite.texture()->is_placeholder());
    Vec2 groesse = sprite.texture()->size();
    EXPECT_EQ(sprite.offset(), Vec2(-groesse.x / 2, -groesse.y));
    // Whatever the placeholder's size, it is stretched to 40 x 88 px with the middle of its lower
    // edge at her feet.
    EXPECT_EQ(sprite.scale(), Vec2(40 / groesse.x, 88 / groesse.y));
    EXPECT_FALSE(w->hat_bild("paddel_0"));
    EXPECT_FALSE(w->hat_bild("schirm_0"));

    w->unterwasser = true;
    welt.druecke("springen");
    EXPECT_EQ(gezeigt(welt, *w, 20), Frames({"sprung"}));
    welt.lass_los("springen");
    EXPECT_EQ(gezeigt(welt, *w, 20), Frames({"fall"}));
    w->unterwasser = false;
    // Lets her sink back to the ground, so that the climb below starts from the ladder's foot.
    welt.schritt(120);

    w->leitern = {{0, 200, 600}};
    welt.druecke("hoch");
    for (int rung = 0; rung < 4; ++rung) {
        SCOPED_TRACE("rung " + std::to_string(rung));
        // At 2.5 px a step the reads come after 12.5, 40, 67.5 and 95 px, each inside a different
        // 28 px rung: 0, 1, 2 and 3.
        welt.schritt(rung == 0 ? 5 : 11);
        EXPECT_EQ(w->current_frame(), rung % 2 ? "kletter_1" : "kletter_0");
        EXPECT_EQ(w->facing(), rung % 2 ? -1.0 : 1.0);
        EXPECT_TRUE(bildsprite(*w).texture()->is_placeholder());
    }
    std::filesystem::remove_all(leer);
}

// Drawn for real: in every standing frame her feet reach the ground line (the picture's feet
// row 410 lies on her feet; the toes' outline reaches 4 picture rows, 1.6 px, below it).
using engine::test::RenderTest;
TEST_F(RenderTest, WimselStandsOnTheGroundLine) {
    // There is no WimselWelt here, so the input and the actions it would register are set up by
    // hand.
    engine::Input& input = engine::Input::install(tree());
    for (const char* name : {"links", "rechts", "springen", "hoch", "runter"})
        input.map().add_action(name, 0.4);
    engine::Color himmel{1, 1, 1, 1};
    engine::SceneCanvas::of(tree()).set_clear_color(himmel);
    auto boden = std::make_unique<engine::StaticBody>();
    boden->add_rect({0, GROUND_Y, 1280, 400});
    add(std::move(boden));
    auto neu = std::make_unique<Wimsel>();
    neu->set_position({640, GROUND_Y - 1});
    Wimsel* w = add(std::move(neu));
    for (int i = 0; i < 30; ++i) frame();
    // Keeps her in place and stops her from replacing the pictures shown below.
    w->set_physics_process(false);
    for (const char* bild : {"ruhe", "blinzeln", "lauf_1", "lauf_3", "jubel", "wink"}) {
        SCOPED_TRACE(bild);
        w->bild_zeigen(bild);
        engine::Image img = frame();
        // Rows are scanned downward, so the last hit is the lowest painted row. If nothing is
        // drawn, -1 remains and the check fails. Columns 500 to 779 reach 140 px to either side of
        // her x, 640.
        int unten = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 500; x < 780; ++x)
                if (!engine::test::near_color(img.pixel(x, y), himmel, 0.1f)) unten = y;
        // Rows 600 to 602 pass, which leaves room for the outline below the ground line and for
        // smoothed edges.
        EXPECT_NEAR(unten, GROUND_Y + 1, 1.5);
    }
}

}  // namespace
}  // namespace wimsel_test
