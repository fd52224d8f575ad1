// Level 14 "Das Schilf": its tables, its set-up and its story hook.

#include "scripts/level14.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/waits.h"
#include "engine/render/scene_canvas.h"
#include "scripts/fenni.h"
#include "scripts/reittier.h"
#include "scripts/wimsel.h"

namespace {

// A static object, so the level's tables are registered while this file's statics are set up,
// without a level being built.
const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level14",
                                          .name = "Level14",
                                          .basis = "Level",
                                          .seiten = {{"SEITEN", Level14::SEITEN}},
                                          .samen = {{"SAMEN", Level14::SAMEN}}});

constexpr Level::Vec2 START{560, 600};
// Half the width of the waking zone: a group stirs when she is less than 120 px from it on either
// side.
constexpr double NAEHE = 120;

}  // namespace

const std::array<SeitenZeile, 5> Level14::SEITEN = {{
    {900, 430, "Schwalben schlafen oft im Schilf. Manchmal sind es viele tausend zusammen."},
    {2000, 400, "Schilf ist innen hohl. Im Wind biegt es sich, aber es bricht nicht."},
    {3950, 120,
     "Nach der langen Trockenzeit kommt die Regenzeit. Dann wird die Savanne wieder grün."},
    {4800, 200, "Nach dem Regen schlüpfen viele Insekten. Davon leben die Schwalben."},
    {6340, 160, "Rauchschwalben kommen oft viele Jahre lang zu ihrem alten Nest zurück."},
}};

// A stalk of height 190 with its foot at 600 has its platform at 488.2 with the picture and at 486
// without. _halm_prueft compares her feet with this kind of value.
double Level14::_halm_oben(double hoehe, double fuss, bool mit_bild) {
    return mit_bild ? fuss + 6 - 0.62 * hoehe : fuss - 0.6 * hoehe;
}

// Walking right from 1000 while she is at 1600, he aims for 1380 but is held at 1125, before the
// arm at 1250. From the right the far edge counts the same way. With several arms between them,
// the one nearest to him wins in both directions.
double Level14::_elo_ziel(double elo_x, double ihr_x) {
    double ziel = ihr_x - 220;
    for (auto [a, b] : ARME) {
        if (elo_x < a && ziel > a - 125) ziel = a - 125;
        if (elo_x > b && ziel < b + 125) ziel = b + 125;
    }
    return ziel;
}

bool Level14::_halm_prueft(Halm& halm, double delta, bool am_boden, Vec2 fuesse, bool frozen) {
    // Runs down on each call, whether she stands here or not, and stops at 0.
    halm.warte = std::max(0.0, halm.warte - delta);
    // She has to be within 55 px of the middle and 8 px of the top. The bundle's stalks at x -9999
    // can never meet this.
    const bool steht = am_boden && std::abs(fuesse.x - halm.x) < HALM_BREITE / 2 &&
                       std::abs(fuesse.y - halm.oben) < 8;
    if (!steht || frozen || halm.warte > 0) return false;
    // Blocks a second bounce for 0.35 s, while she may still count as standing on the stalk.
    halm.warte = 0.35;
    return true;
}

void Level14::_aufbau() {
    level_end = ENDE;
    // Set before the first picture is placed, because names such as halm_trocken_knick are passed
    // without a folder.
    bild_ordner = std::string(SCH);
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0xa8d4f0));
    _build_background();
    for (auto [a, b] : BODEN) _add_ground(a, b);
    _build_terrain();
    _boden();

    _props = add_child(std::make_unique<engine::Node2D>("Props"));
    if (engine::Texture::exists(std::string(SCH) + "halm_trocken_knick.png"))
        for (double x : SCHILF) _add_grounded("halm_trocken_knick", x, 0.36, 8, 60);
    for (const HalmZeile& h : HALME) _halm(h);
    _buendel();
    for (double x : GRUPPEN) _gruppe(x);
    for (double x : LATERNEN) _add_lantern(x);
    for (const SeitenZeile& seite : SEITEN) _add_page(seite);
    for (size_t i = 0; i < SAMEN.size(); ++i) _add_samen(static_cast<int>(i), SAMEN[i]);

    // Walls at both ends of the level reach up to y -2000, so no bounce carries her over them.
    _box(ENDE - 10, -2000, ENDE + 40, GROUND_Y);
    _box(-60, -2000, -10, GROUND_Y);

    auto elo = std::make_unique<Reittier>();
    elo->setup("elo");
    elo->set_collision_layer(0);
    elo->set_z_index(Z_FIGUREN - 1);
    _elo = add_child(std::move(elo));
    _elo->set_position({330, GROUND_Y});
    engine::Sprite* schatten = _add_shadow(330, 165, GROUND_Y + 1);
    // The shadow moves from the level to Elo so that it walks with him. eigen owns it in between,
    // which keeps the schatten pointer valid.
    std::unique_ptr<engine::Node> eigen = schatten->parent()->remove_child(schatten);
    // Now relative to Elo: one px below his feet, the same height as before.
    schatten->set_position({0, 1});
    // A child would otherwise be drawn over him.
    schatten->set_draw_behind_parent(true);
    _elo->add_child(std::move(eigen));
    auto fenni = std::make_unique<Fenni>();
    fenni->set_z_index(Z_FIGUREN - 1);
    _fenni = add_child(std::move(fenni));
    _fenni->set_position({FENNI_X + 70, GROUND_Y});
    if (_schwer()) _raben_anlegen();

    _figuren_anlegen(START);
    _bedienung_anlegen();
}

int Level14::_samen_zahl() const {
    return static_cast<int>(
        std::count_if(_samen.begin(), _samen.end(), [](const Samen& s) { return s.found; }));
}

engine::Task<> Level14::_intro() {
    // Held together with frozen until the talk is over; both are released before the hint appears.
    _busy = true;
    _wimsel->frozen = true;
    co_await engine::seconds(0.5);
    auto gespraech = _talk({
        {"Schwalbe", "Das ist das große Schilf! Hier schläft mein Schwarm."},
        {"Pips", "Aber hier ist ja alles vertrocknet. Ob Silli auch hier ist?"},
        {"Elo", "Das Schilf federt ganz wild. Wer draufspringt, fliegt fast wie ein Vogel!"},
    });
    co_await gespraech;
    _wimsel->frozen = false;
    _busy = false;
    _tipp("Spring auf einen kräftigen Schilfhalm. Er federt dich hoch.");
}

void Level14::_check_story() {
    const Vec2 p = _wimsel->position();
    const bool boden = _wimsel->is_on_floor();
    // Scenes start from the ground, so none of them freezes her in mid-air.
    if (!boden) return;
    for (size_t n = 0; n < _gruppen.size(); ++n) {
        if (_gruppen[n].wach || !(std::abs(p.x - _gruppen[n].x) < NAEHE)) continue;
        // Marked before the scene starts, so the next check cannot wake the same group again. The
        // return allows one scene per check.
        _gruppen[n].wach = true;
        _run_story([this, n] { return _aufwecken(static_cast<int>(n)); });
        return;
    }
    // _once stands last in each condition, so the name is not used up until she is really in the
    // right place.
    if (std::abs(p.x - FENNI_X) < 90 && _once("fenni")) {
        _run_story([this] { return _fenni_hoert(); });
    } else if (std::abs(p.x - BUENDEL.x) < 80 && p.y < BUENDEL.y + 10 && _once("ziel")) {
        // Her y must be above 340, which means on top of the bundle and not on the ground beneath
        // it.
        _run_story([this] { return _wiedersehen(); });
    } else if (p.x > BUENDEL.x + 120 && _once("zu_weit")) {
        // Reached from x 6460 on, when she has walked past the bundle; it gives a hint and starts
        // no scene.
        _plaudern({{"Fenni",
                    "Silli sitzt oben auf dem hohen Schilf! Federe über den Halm "
                    "hinauf."}});
    }
}

std::vector<Sprung> Level14::autotest_spruenge() {
    // Besides the stalks, small hops at the two low pages, and a brake ("links" beside
    // "rechts") in the air twice, so she lands on the next stalk of the thicket and bounces
    // up to the page above it.
    return {{860, 0.12},          {1030, 0.45},          {1950, 0.15}, {2430, 0.45}, {3200, 0.45},
            {3400, 0.3, "links"}, {3650, 0.45, "links"}, {4470, 0.45}, {5900, 0.45}};
}
