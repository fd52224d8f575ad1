// Level 03 "Die Bergwiese": its tables, its set-up and its story.

#include "scripts/level03.h"

#include <string>

#include "engine/core/waits.h"
#include "engine/render/camera.h"
#include "engine/render/scene_canvas.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/figur.h"
#include "scripts/pusteblume.h"

namespace {

const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level03",
                                          .name = "Level03",
                                          .basis = "Level",
                                          .seiten = {{"PAGES", Level03::PAGES}},
                                          .samen = {{"SAMEN", Level03::SAMEN}}});

const std::vector<Zeile> INTRO = {
    {"Pips", "Wir sind gelandet! Schau mal, Wimsel, wie riesig die Berge sind!"},
    {"Windwichtel", "Wir ruhen uns hier bei der Pusteblume aus. Schaut ihr euch ruhig um!"},
    {"Wimsel", "Ich klettere ganz nach oben. Von dort sehe ich bestimmt den Weg nach Süden."},
};
const std::vector<Zeile> STUFEN = {
    {"Pips", "Schau, die Felsen sind wie eine Treppe. Spring hinauf, Stufe für Stufe!"},
};
const std::vector<Zeile> AUFWIND = {
    {"Pips", "Spürst du das, Wimsel? Hier steigt warme Luft nach oben."},
    {"Wimsel", "Dann lasse ich mich von ihr tragen, wie ein Vogel!"},
};
const std::vector<Zeile> NOCH_EIN_AUFWIND = {
    {"Pips", "Da drüben ist noch ein Aufwind! Der trägt uns bis ganz nach oben."},
};
const std::vector<Zeile> GIPFEL = {
    {"Wimsel", "Oh, ist das schön hier oben! Ich kann so weit sehen."},
    {"Pips", "Schau, da hinten, die großen grünen Hügel! Dahinter muss der Pass sein."},
    {"Wimsel", "Dann gehen wir dorthin. Der Weg nach Süden führt über den Pass."},
};

}  // namespace

// World y grows downward, so the pages at -270 and -262 hang above the summit ledges, whose top is
// GIPFEL_Y = -200.
const std::array<SeitenZeile, 5> Level03::PAGES = {{
    {1930, 30, "Im Sommer leben die Kühe oben auf der Alm. Dort fressen sie frische Bergkräuter."},
    {2720, 185, "Warme Luft steigt nach oben. Sie trägt die Vögel hoch in den Himmel."},
    {3330, 310, "Der Enzian blüht hoch oben in den Bergen. Seine Blüten sind leuchtend blau."},
    {4060, -270, "Je höher man auf einen Berg steigt, desto kälter wird die Luft."},
    {4250, -262,
     "Das Edelweiß wächst hoch oben zwischen den Steinen. Es steht unter Schutz: Man darf es "
     "nicht pflücken."},
}};

// The order matters. _strecke_anlegen fills _leitern_hier through _heustadel, so it must run
// before _wimsel_einrichten hands the ladders over, and the camera lines need the figures and the
// camera that _wimsel_einrichten makes.
void Level03::_aufbau() {
    _grund_anlegen();
    _alm_deko();
    _strecke_anlegen();
    _sammeln_anlegen();
    _wimsel_einrichten();
    _camera->set_drag_margins({.left = 0.1, .top = 0.24, .right = 0.1, .bottom = 0.15});
    _camera->set_smoothing(true, 7.0);
    _bedienung_anlegen();
}

void Level03::_grund_anlegen() {
    level_end = LEVEL_END;
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0xa9d4fb));
    _build_background();
    // The gorge's stream reaches 30 px under each bank.
    _add_stream(SCHLUCHT_LINKS - 30, SCHLUCHT_RECHTS + 30, WATER_TOP);
    // The two stretches leave the gorge open from 2250 to 2800, which is 550 px. WIND_1, centred
    // at 2450 and 340 wide, covers 2280 to 2620 of it.
    _add_ground(-200, SCHLUCHT_LINKS);
    _add_ground(SCHLUCHT_RECHTS, 4900);
    _build_terrain();
    _props = add_child(std::make_unique<engine::Node2D>("Props"));
}

void Level03::_strecke_anlegen() {
    _felsblock(640, 170);
    _heustadel();
    for (const Sims& s : FELSBAND) _stein(s.art, s.x, s.top, s.breite);
    _felssaeule(2960, 100);
    _kuh();
    for (const Sims& s : GIPFELWEG) _stein(s.art, s.x, s.top, s.breite);
    _gipfel_deko();
}

void Level03::_sammeln_anlegen() {
    for (double x : LANTERNS) _add_lantern(x);
    for (const SeitenZeile& seite : PAGES) _add_page(seite);
    // The index identifies a seed: _samen_schon asks Ablauf with the same number, so reordering
    // SAMEN would change which place a found mark stands for.
    for (size_t i = 0; i < SAMEN.size(); ++i) _add_samen(static_cast<int>(i), SAMEN[i]);
    _add_grass_front();
    for (const Wind& w : {WIND_1, WIND_2})
        _aufwind_anlegen(w.x, w.breite, w.unten, w.oben, true, w.steig);
    _box(LEVEL_END - 10, -2000, LEVEL_END + 40, GROUND_Y);
    _schiff_anlegen();
}

void Level03::_wimsel_einrichten() {
    _figuren_anlegen(START);
    _wimsel->leitern = _leitern_hier;
    // Any position other than START counts as a start given from outside. It has to be kept here
    // because _im_schiff moves her to SCHIFF before the intro.
    if (_wimsel->position() != START) _start_gegeben = _wimsel->position();
}

void Level03::_im_schiff() {
    _busy = true;
    _wimsel->frozen = true;
    _wimsel->set_physics_process(false);
    _wimsel->hide();
    // She waits at the ship, not at her start: nothing there is picked up before she lands.
    _wimsel->set_position(SCHIFF);
    _pips_folgt = false;
}

void Level03::_ausgestiegen() {
    // The position is set before the physics step comes back, so her first step already starts
    // from the given place. Without one she stays where the jump left her.
    if (_start_gegeben) _wimsel->set_position(*_start_gegeben);
    _wimsel->set_physics_process(true);
    _wimsel->velocity = {};
}

engine::Task<> Level03::_intro() {
    _im_schiff();
    co_await _pusteblume->einfliegen(_pips);
    co_await engine::seconds(0.4);
    // The kobold's exit is not awaited: 0.55 s later hers begins, whether or not his is over. The
    // crew may be empty when a derived level builds its ship differently.
    if (!_crew.empty()) _pusteblume->aussteigen("kobold", _crew.front());
    co_await engine::seconds(0.55);
    _pips_folgt = true;
    co_await _pusteblume->aussteigen("wimsel", _wimsel);
    _ausgestiegen();
    co_await engine::seconds(0.5);
    auto gespraech = _talk(INTRO);
    co_await gespraech;
    // Her physics has been running since _ausgestiegen, but both locks set by _im_schiff hold
    // until the dialogue has ended.
    _wimsel->frozen = false;
    _busy = false;
}

// At most one row fires per call, and table order decides which. With no key spent, x = 3700 and y
// = 550 satisfy the first three rows, yet only "stufen" is returned.
void Level03::_check_story() {
    std::optional<std::string_view> zeile =
        _story_zeile(STORY, _wimsel->position(), _wimsel->is_on_floor(), _flags);
    if (!zeile || !_once(*zeile)) return;
    if (*zeile == "stufen") {
        _plaudern(STUFEN);
    } else if (*zeile == "wind_1") {
        // The chatter first: the tip then waits behind it instead of being replaced by it.
        _plaudern(AUFWIND);
        _tipp("Spring in den Aufwind. Er trägt dich nach oben.");
    } else if (*zeile == "wind_2") {
        _plaudern(NOCH_EIN_AUFWIND);
    } else if (*zeile == "ziel") {
        // This row needs x > 4350, y < -180 and a floor under her, so drifting past in the updraft
        // does not end the level.
        _run_story([this] { return _finish(); });
    }
}

engine::Task<> Level03::_finish() {
    _wimsel->frozen = true;
    _wimsel->face(1);
    _wimsel->show_pose("jubel");
    auto gespraech = _talk(GIPFEL);
    co_await gespraech;
    // Set again so that she stays still behind the end card, whatever state the dialogue left the
    // flag in.
    _wimsel->frozen = true;
    finished = true;
    co_await _show_end_card(
        "Geschafft!\n\nDie Bergwiese\nTagebuchseiten: " + std::to_string(pages_found) + " von " +
            std::to_string(_pages.size()) + "\nBlumensamen: " +
            std::to_string(samen_hier + _samen_schon()) + " von " + std::to_string(SAMEN.size()) +
            "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter"),
        true);
}

// Counts all marks for this scene and takes off this run's finds, which must therefore be marked
// already. With 7 marks and 3 finds it returns 4, and the end card adds them up to 7 again.
int Level03::_samen_schon() const {
    int markiert = 0;
    for (size_t i = 0; i < SAMEN.size(); ++i)
        if (Ablauf::get().samen_hat(_szene(), static_cast<int>(i))) ++markiert;
    return markiert - samen_hier;
}

// The jumps follow the route in rising x and are tuned to the ledges and rocks, so moving one of
// those means checking the jumps near it.
std::vector<Sprung> Level03::autotest_spruenge() {
    return {{480, 0.3}, 680, {1000, 0.25}, 1170, {1600, 0.3}, 1760, 2150, 2790, 2960, 3380};
}
