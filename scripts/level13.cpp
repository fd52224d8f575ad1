// Level 13 "Elos Wasserloch": its tables, its set-up and its story.

#include "scripts/level13.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/waits.h"
#include "engine/render/scene_canvas.h"
#include "scripts/dohle.h"
#include "scripts/einstellungen.h"
#include "scripts/level12.h"
#include "scripts/reittier.h"
#include "scripts/wimsel.h"

namespace {

// Nothing reads this constant, and its unnamed namespace hides it from other files. Its
// construction at start-up is what counts, so it must not be removed as unused.
const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level13",
                                          .name = "Level13",
                                          .basis = "Level",
                                          .seiten = {{"SEITEN", Level13::SEITEN}},
                                          .samen = {{"SAMEN", Level13::SAMEN}}});

constexpr Level::Vec2 START{560, 600};

const std::vector<Zeile> INTRO = {
    {"Elo",
     "Das ist meine Familie! Und das hier war mal ein Fluss. Jetzt ist er ganz "
     "ausgetrocknet."},
    {"Wimsel", "Wo trinkt ihr denn, wenn kein Wasser mehr da ist?"},
    {"Elo", "Keine Sorge. Wir Elefanten wissen, wo sich das Wasser versteckt."},
};

}  // namespace

const std::array<SeitenZeile, 5> Level13::SEITEN = {{
    {700, 470, "Elefanten graben mit dem Rüssel und den Füßen im trockenen Flussbett nach Wasser."},
    {1300, 400, "Aus den Wasserlöchern der Elefanten trinken auch viele andere Tiere."},
    {GRABEN_1.first + 200, 420,
     "Seerosen öffnen am Tag ihre Blüten. Am Abend machen sie sie wieder zu."},
    {3350, 230, "Ein Elefant trinkt jeden Tag so viel Wasser, wie in eine ganze Badewanne passt."},
    {4700, 470, "Elefantenbabys trinken sehr lange die Milch ihrer Mutter."},
}};

// Points 0 to 8 hang on the rock's start, the rest on its end: point 8 lands at 3080 + 69 = 3149,
// point 9 at 3600 - 63 = 3537. Adding a point on the left side means changing the 8 as well.
std::vector<Level::Vec2> Level13::_fels_umriss() {
    std::vector<Vec2> umriss;
    for (size_t i = 0; i < FELS_UMRISS.size(); ++i)
        umriss.push_back(
            {(i <= 8 ? FELS.first : FELS.second) + FELS_UMRISS[i].x, FELS_UMRISS[i].y});
    return umriss;
}

// With Elo at 2000 and her at 2700 the wish is 2520, but the first ditch holds him at 2240 - 60 =
// 2180. The same works backwards: from 2700, with her at 2500, he stops at 2640. So he stays on
// his side of an obstacle until something else moves him.
double Level13::_elo_ziel(double elo_x, double ihr_x) {
    double ziel = ihr_x - 180;
    // He never crosses a ditch or climbs the rock: he waits before the first one on his way.
    for (auto [a, b] : {GRABEN_1, FELS, GRABEN_2}) {
        const double links = a - ABSTAND, rechts = b + ABSTAND;
        if (elo_x <= links && ziel > links) ziel = std::min(ziel, links);
        if (elo_x >= rechts && ziel < rechts) ziel = std::max(ziel, rechts);
    }
    return ziel;
}

void Level13::_aufbau() {
    level_end = ENDE;
    bild_ordner = std::string(WL);
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0xa8d4f0));
    Level12::_savanne_hintergrund(*this);
    for (auto [a, b] : BODEN) _add_ground(a, b);
    _build_terrain();
    _boden();

    _props = add_child(std::make_unique<engine::Node2D>("Props"));
    _fels();
    _wasserloch();
    for (const PflanzenZeile& p : PFLANZEN) _pflanze(p);
    for (double x : RUFE) _rufzeichen(x);
    for (double x : LATERNEN) _add_lantern(x);
    for (const SeitenZeile& seite : SEITEN) _add_page(seite);
    for (size_t i = 0; i < SAMEN.size(); ++i) _add_samen(static_cast<int>(i), SAMEN[i]);

    _box(ENDE - 10, -2000, ENDE + 40, GROUND_Y);
    _box(-60, -2000, -10, GROUND_Y);
    _familie_anlegen();
    // Elo is set up while the unique_ptr still owns him. After add_child the tree owns him and
    // _elo is a plain pointer into it.
    auto elo = std::make_unique<Reittier>();
    elo->setup("elo");
    elo->set_collision_layer(0);
    elo->set_z_index(Z_FIGUREN - 1);
    _elo = add_child(std::move(elo));
    _elo->set_position({420, GROUND_Y});
    engine::Sprite* schatten = _add_shadow(420, 165, GROUND_Y + 1);
    // The shadow changes parents so that it walks with Elo. eigen keeps it alive in between, and
    // its position becomes relative to his feet: {0, 1} is the same spot as GROUND_Y + 1 in the
    // level.
    std::unique_ptr<engine::Node> eigen = schatten->parent()->remove_child(schatten);
    schatten->set_position({0, 1});
    schatten->set_draw_behind_parent(true);
    _elo->add_child(std::move(eigen));
    // Without this call _raben stays empty, and _raben_schritt then only counts the grace time.
    if (_schwer()) _raben_anlegen();

    _figuren_anlegen(START);
    _bedienung_anlegen();
}

int Level13::_samen_zahl() const {
    return static_cast<int>(
        std::count_if(_samen.begin(), _samen.end(), [](const Samen& s) { return s.found; }));
}

engine::Task<> Level13::_intro() {
    // _busy and frozen are held until the talk has ended, which also keeps Elo and the birds'
    // touches idle.
    _busy = true;
    _wimsel->frozen = true;
    co_await engine::seconds(0.5);
    auto gespraech = _talk(INTRO);
    co_await gespraech;
    _wimsel->frozen = false;
    _busy = false;
}

// Until the hole is full only the digging can start, from x = 1050 - 250 = 800, and the return
// holds back the call signs and the ending. At most one scene starts per call.
void Level13::_check_story() {
    const double x = _wimsel->position().x;
    const bool boden = _wimsel->is_on_floor();
    if (!_loch_voll) {
        if (x > LOCH.first - 250 && _once("graben")) _run_story([this] { return _graben(); });
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (_gespritzt[i] || !(std::abs(x - RUFE[i]) < 60) || !boden) continue;
        // Marked before the scene starts, so the next frame cannot start it again while she still
        // stands at the sign.
        _gespritzt[i] = true;
        _run_story([this, i] { return _spritzen(i); });
        return;
    }
    if (x > ZIEL_X && boden && _once("ziel")) _run_story([this] { return _finish(); });
}

void Level13::_level_process(double delta) {
    // Elo stays put while she is frozen, so that scenes can place and pose him themselves.
    if (!_loch_voll || !_wimsel || _wimsel->frozen) return;
    const double x = _elo->position().x;
    const double ziel = _elo_ziel(x, _wimsel->position().x);
    // The 30 px margin keeps him from setting off at each of her small steps, and from 600 px on
    // he stays where he is. The step is capped at the remaining distance, so he cannot overshoot.
    if (std::abs(ziel - x) > 30 && std::abs(ziel - x) < 600) {
        _elo->pose = "geht";
        const double schritt = std::min(ELO_TEMPO * delta, std::abs(ziel - x));
        // Only the walking pose is ended here; a pose set by a scene is left alone.
        _elo->set_position({x + std::copysign(schritt, ziel - x), GROUND_Y});
    } else if (_elo->pose == "geht") {
        _elo->pose = "steht";
    }
}

void Level13::_update_gegner(double delta) {
    _raben_schritt(*this, _raben, delta);
}

void Level13::_raben_schritt(Level& level, const std::vector<Dohle*>& raben, double delta) {
    // Counted before the early return, so the grace time also runs down while she is frozen or a
    // scene is playing.
    const bool gnade = level._unverwundbar_zaehlen(delta);
    if (level._wimsel->frozen || level._busy || gnade) return;
    for (Dohle* rabe : raben) {
        const std::string_view was = rabe->pruefe(*level._wimsel);
        if (was == "verscheucht") {
            level._wimsel->velocity.y = -420;
        } else if (was == "treffer") {
            level._getroffen(rabe->position().x);
            // Ends the loop so that a second bird cannot hit her in the same frame. A scared bird
            // does not end it.
            return;
        }
    }
}

engine::Task<> Level13::_finish() {
    _wimsel->frozen = true;
    _wimsel->face(1);
    // He is put here directly, since following may have left him waiting behind a ditch or the
    // rock.
    _elo->set_position({ZIEL_X + 160, GROUND_Y});
    _elo->set_modulate({1, 1, 1, 1});
    _elo->pose = "trompetet";
    co_await engine::seconds(0.8);
    _elo->pose = "spricht";
    auto gespraech = _talk({
        {"Elo", "Hinter dem Hügel liegt das Schilf. Dort schlafen die Schwalben."},
        {"Schwalbe", "Ich kann sie hören! Aber sie klingen so müde."},
        {"Wimsel", "Dann bringen wir ihnen Wasser. Hilfst du uns, Elo?"},
        {"Elo", "Na klar! Törööö!"},
    });
    co_await gespraech;
    // Set again so that she holds still for the cheer, whatever state the talk left her in.
    _wimsel->frozen = true;
    _wimsel->show_pose("jubel");
    // Set before the card is awaited, so it already holds while the card is showing.
    finished = true;
    co_await _show_end_card(
        "Geschafft!\n\nElos Wasserloch\nTagebuchseiten: " + std::to_string(pages_found) + " von " +
            std::to_string(_pages.size()) + "\nBlumensamen: " + std::to_string(_samen_zahl()) +
            " von " + std::to_string(_samen.size()) +
            "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter"),
        true);
}

// The x values are tied by hand to the tables: 640, 1240 and 4640 lie 60 px before pages, 2225
// lies 15 px before the first ditch, and 2350 and 2480 lie on the lilies at 2350 and 2475. Moving
// one of those means adjusting its jump here.
std::vector<Sprung> Level13::autotest_spruenge() {
    // Besides the lilies, reeds and rock, a jump at each page above the ground's reach.
    return {{640, 0.2},   {1240, 0.45}, {2225, 0.2},  {2350, 0.2}, {2480, 0.2},
            {2725, 0.23}, {2850, 0.23}, {2982, 0.42}, {4640, 0.2}};
}
