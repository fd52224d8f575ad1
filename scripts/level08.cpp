// Level 08 "Nacht am Strand": its tables, its set-up, its story and its ending.

#include "scripts/level08.h"

#include <cmath>
#include <string>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/render/scene_canvas.h"
#include "scripts/figur.h"
#include "scripts/karla.h"
#include "scripts/pusteblume.h"
#include "scripts/wimsel.h"

using engine::Vec2;

namespace {

// A namespace-scope object, so its constructor runs during static initialisation without a call
// from the level's own methods.
const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level08",
                                          .name = "Level08",
                                          .basis = "Level",
                                          .seiten = {{"SEITEN", Level08::SEITEN}},
                                          .samen = {{"SAMEN", Level08::SAMEN}}});

const std::vector<Zeile> INTRO = {
    {"Pips", "Schau mal, wie der Mond auf dem Meer glitzert!"},
    {"Karla",
     "Psst! Heute Nacht schlüpfen meine Kleinen. Sie krabbeln zum hellsten Licht, und "
     "das ist das Meer."},
    {"Wimsel", "Wir passen auf, dass alle gut im Meer ankommen, Karla. Versprochen!"},
};
const std::vector<Zeile> ERSTES_NEST = {
    {"Pips", "Sie schlüpfen! Aber oh nein, sie krabbeln zur Lampe und nicht zum Meer!"},
};
const std::vector<Zeile> NOCH_LAMPE = {
    {"Pips", "Da oben leuchtet noch eine Lampe. Die Kleinen laufen in die falsche Richtung!"},
};
const std::vector<Zeile> ERSTE_LAMPE = {
    {"Wimsel", "Klick! Schon ist sie aus."},
    {"Pips", "Schau, jetzt drehen sie sich zum Meer um!"},
};
const std::vector<Zeile> NOCH_NICHT = {
    {"Karla", "Warte! Ein paar Kleine sind noch nicht im Meer."},
};
const std::vector<Zeile> SCHWALBE = {
    {"Pips", "Schau mal, da kommt eine Schwalbe! Sie ist ganz erschöpft."},
    {"Schwalbe", "Darf ich mich bei euch ausruhen? Ich bin so weit geflogen."},
    {"Wimsel", "Ruh dich aus, kleine Schwalbe. Morgen erzählst du uns alles."},
};

// The first nest opens a little before she reaches the switch of the lamp that lures it, so its
// hatchlings are seen crawling the wrong way before the lamp goes out.
constexpr double NEST_NAEHE = 420;
// Nest 0 lies at x 1250 and so opens past x 700, beyond the start at 560 but before its lamp at
// 820. With NEST_NAEHE it would open at 830, only after she has passed that lamp.
constexpr double ERSTES_NEST_NAEHE = 550;
constexpr double SCHALTER_NAEHE = 70;

}  // namespace

const std::string_view Level08::BABY_WILLKOMMEN = "Willkommen im Meer, mein Kleines!";

// Each row holds x, number of hatchlings, indices into LAMPEN and the direction of the sea. The
// lamps must lie on the side away from the sea: nest 0 at 1250 crawls right to the water, while
// its lamp stands at 820. The order of the indices counts too, because the first lit lamp listed
// is the one that lures.
const std::array<Level08::NestZeile, 3> Level08::NESTER = {{
    {1250, 4, {0}, 1},
    {3700, 5, {1, 2}, 1},
    {5900, 6, {3, 4}, -1},
}};

// Several pages hang above entries of STEINE, such as the one at 3120, 300 over the rock at 3120,
// 430, so rock and page have to be moved together.
const std::array<SeitenZeile, 5> Level08::SEITEN = {{
    {700, 330, "Meeresschildkröten legen ihre Eier nachts in den warmen Sand."},
    {2080, 440, "Der Mond spiegelt sich im Meer. Darum ist es über dem Wasser am hellsten."},
    {3120, 300, "Kleine Schildkröten krabbeln zum hellsten Licht. Normalerweise ist das das Meer."},
    {4680, 450, "Helle Lampen am Strand locken die Kleinen in die falsche Richtung."},
    {6550, 210,
     "Nachts laufen Geisterkrabben über den Strand. Man kann fast durch sie hindurchsehen."},
}};

Level08::Level08() = default;
Level08::~Level08() = default;

void Level08::_aufbau() {
    level_end = ENDE;
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0x1b2550));
    _build_background();
    _strand_boden();
    _straende();
    _props = add_child(std::make_unique<engine::Node2D>("Props"));
    _deko();
    _steine();
    // Nests name their lamps by index, so _lampen has to end up in the order of LAMPEN.
    for (int i = 0; i < static_cast<int>(LAMPEN.size()); ++i) _lampe_anlegen(i);
    for (int i = 0; i < static_cast<int>(NESTER.size()); ++i) _nest_anlegen(i);
    _meere();
    for (double x : LATERNEN) _add_lantern(x);
    for (const SeitenZeile& s : SEITEN) _add_page(s);
    for (int i = 0; i < static_cast<int>(SAMEN.size()); ++i) _add_samen(i, SAMEN[i]);
    _add_grass_front();
    _box(7240, -2000, 7290, 600);
    _karla_anlegen();
    _schiff_anlegen();
    if (_schwer()) _krabben_anlegen();
    _figuren_anlegen(START);
    _nacht();
    _bedienung_anlegen();
}

// She stays hidden with physics off until it is her turn to leave the ship. The first two exits
// are not awaited and are spaced by the fixed pauses alone; hers is awaited, so physics resumes
// only after it. _crew must already hold two figures, in the order kobold, murmi.
engine::Task<> Level08::_intro() {
    _busy = true;
    _wimsel->frozen = true;
    _wimsel->hide();
    _wimsel->set_physics_process(false);
    _pips_folgt = false;
    co_await _pusteblume->einfliegen(_pips);
    co_await engine::seconds(0.4);
    _pusteblume->aussteigen("kobold", _crew[0]);
    co_await engine::seconds(0.45);
    _pusteblume->aussteigen("murmi", _crew[1]);
    co_await engine::seconds(0.55);
    _pips_folgt = true;
    co_await _pusteblume->aussteigen("wimsel", _wimsel);
    _wimsel->set_physics_process(true);
    // She starts from rest, so that no speed left from before the pause acts on the first physics
    // step.
    _wimsel->velocity = {};
    co_await engine::seconds(0.4);
    co_await _talk(INTRO);
    _wimsel->frozen = false;
    _busy = false;
}

// Nests are handled before lamps, so a nest opening in the same call as a switch is pressed still
// sees its lamp lit and gets its line. At the goal the hatchlings are counted before _once is
// asked: arriving early uses up only "noch_nicht", and a later call can still start the ending.
void Level08::_check_story() {
    const Vec2 fuesse = _wimsel->position();
    for (int i = 0; i < static_cast<int>(_nester.size()); ++i) {
        const double naehe = i == 0 ? ERSTES_NEST_NAEHE : NEST_NAEHE;
        // Nest 1 at 3700 opens once her x exceeds 3280. The flag keeps a nest from hatching again
        // when she walks back and forth.
        if (!_nester[i].offen && fuesse.x > _nester[i].x - naehe) _nest_oeffnen(i);
    }
    _lampen_pruefen();
    if (fuesse.x > ZIEL_X && _wimsel->is_on_floor()) {
        if (_alle_im_meer()) {
            if (_once("ziel")) _run_story([this] { return _finish(); });
        } else if (_once("noch_nicht")) {
            _plaudern(NOCH_NICHT);
        }
    }
}

// The nest hatches even when its lamps are already dark; then there is no remark, since the
// hatchlings head straight for the sea.
void Level08::_nest_oeffnen(int i) {
    Nest& nest = _nester[i];
    nest.offen = true;
    _schluepfen(i);
    // Only while one of its lamps still shines do the little ones go the wrong way.
    if (!_lampen_an(nest.lampen)) return;
    if (i == 0) {
        _plaudern(ERSTES_NEST);
        _tipp("Lauf zur Lampe und knips sie aus.");
    } else {
        _plaudern(NOCH_LAMPE);
    }
}

void Level08::_lampen_pruefen() {
    // Distance is measured from 40 px above her position, which lies at her feet.
    const Vec2 punkt = _wimsel->position() + Vec2{0, -40};
    for (int i = 0; i < static_cast<int>(_lampen.size()); ++i) {
        if (!_lampen[i].an || !(_lampen[i].schalter.distance_to(punkt) < SCHALTER_NAEHE)) continue;
        _lampe_aus(i);
        if (_once("erste_lampe")) _plaudern(ERSTE_LAMPE);
    }
}

void Level08::_level_process(double delta) {
    // The loop holds references into _babys, so nothing called from a step may add a hatchling;
    // hatching is started from _check_story instead.
    for (Baby& baby : _babys) _baby_schritt(baby, delta);
    if (_karla) _karla->set_position({_karla->position().x, 606 + std::sin(_time * 2) * 2.5});
    for (Lampe& lampe : _lampen) {
        if (!lampe.an) continue;
        engine::Color c = lampe.glanz->modulate();
        // The opacity swings between 0.47 and 0.63. Using the lamp's x as the phase keeps the
        // lamps from pulsing in step.
        c.a = static_cast<float>(0.55 + std::sin(_time * 3 + lampe.x) * 0.08);
        lampe.glanz->set_modulate(c);
    }
}

// The ship and crew from the start are hidden and a second ship flies in at SCHIFF_ZIEL. The
// landing must come before the talk and the sleeping pose, because it creates _schwalbe and fills
// _schwalbe_posen.
engine::Task<> Level08::_finish() {
    finished = true;
    _wimsel->frozen = true;
    co_await _wimsel_neben_schiff();
    _pusteblume->hide();
    for (Figur* f : _crew) f->hide();

    auto zweites = std::make_unique<Pusteblume>();
    zweites->setup({"kobold", "murmi"});
    zweites->set_position(SCHIFF_ZIEL);
    Pusteblume* schiff = add_child(std::move(zweites));
    co_await schiff->einfliegen(nullptr, 2.8);
    co_await _schwalbe_landet();

    co_await _talk(SCHWALBE);
    _schwalbe->play({_schwalbe_posen[2]});
    // Set again so that she stands still under the end card, whatever state the dialogue leaves
    // her in.
    _wimsel->frozen = true;
    const std::string text = _zaehler(
        "Die Nacht am Strand", "Kleine Schildkröten im Meer: " + std::to_string(_babys_im_meer()) +
                                   " von " + std::to_string(_babys_gesamt()));
    co_await _show_end_card(text, true);
}

// Either picture set must leave the sitting pose at index 1 of _schwalbe_posen and the sleeping
// pose at index 2, because this method and _finish pick them by position.
engine::Task<> Level08::_schwalbe_landet() {
    auto schwalbe = std::make_unique<Figur>();
    if (engine::Texture::exists(std::string(NACHT) + "schwalbe_gleit.png")) {
        _schwalbe_posen = {"gleit", "sitzt", "schlaeft", "erzaehlt"};
        const double fuss = _meta(NACHT)["schwalbe"]["fuss"].number().value_or(349);
        schwalbe->setup(std::string(NACHT) + "schwalbe_", _schwalbe_posen, 0.4, {324, 432},
                        {162, fuss});
        schwalbe->play({"gleit"});
    } else {
        // The second flight frame "flug_1" is left out here, although setup gets it, so that
        // indices 1 and 2 remain the resting poses.
        _schwalbe_posen = {"flug_0", "muede", "sitz_zu"};
        schwalbe->setup("silli_", {"flug_0", "flug_1", "muede", "sitz_zu"}, 0.17, {560, 480},
                        {280, 400});
        schwalbe->play({"flug_0", "flug_1"}, 4);
    }
    schwalbe->set_position({7450, 106});
    schwalbe->face(-1);
    schwalbe->set_z_index(Z_PIPS + 2);
    _schwalbe = add_child(std::move(schwalbe));
    // From beyond the level's end she glides 380 px left and 416 px down, slowing toward the
    // landing. The pose changes only after the tween has been awaited.
    auto flug = _schwalbe->create_tween();
    flug->tween_property(_schwalbe, &engine::Node2D::position, &engine::Node2D::set_position,
                         Vec2{7070, 522}, 2.4)
        .set_trans(engine::Trans::Sine)
        .set_ease(engine::Ease::Out);
    co_await *flug;
    _schwalbe->play({_schwalbe_posen[1]});
}

// The stops depend on STEINE. Taking x as a rock's middle, the one at 1840 with width 150 ends at
// 1915, and the jump from 1890 comes 25 px before that edge.
std::vector<Sprung> Level08::autotest_spruenge() {
    // Up to the first page; from the slope a short hop onto the low rock and from there over the
    // high rock's page onto it; on the last rock she stops under its page and jumps for it.
    return {590,  1650, 1890, 2150, 2390, 2620, {2860, 0.2},          2990, 4250,
            4490, 4750, 4990, 5220, 6150, 6380, {6530, 0.3, "links"}, 6530};
}
