// Level 05 "Der Pass": its tables, its set-up, its story and its enemies.

#include "scripts/level05.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "scripts/dialog.h"
#include "scripts/dohle.h"
#include "scripts/einstellungen.h"
#include "scripts/figur.h"
#include "scripts/wimsel.h"

namespace {

const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level05",
                                          .name = "Level05",
                                          .basis = "MurmisTunnel",
                                          .seiten = {{"L5_SEITEN", Level05::L5_SEITEN}}});

const std::vector<std::string> PIPS_FLUG = {"flug_0", "flug_1", "flug_2", "flug_3"};

const std::vector<Zeile> INTRO = {
    {"Murmi", "Der Pass liegt dort oben, zwischen den zwei Gipfeln. Ich kenne den Weg!"},
    {"Pips", "So hoch hinauf? Und da oben liegt ja Schnee!"},
    {"Wimsel", "Zusammen schaffen wir das. Murmi, zeig uns, wo es sicher ist!"},
};
const std::vector<Zeile> PFIFF_ERKLAERT = {
    {"Murmi", "Püüüt! Die Platten, die jetzt wackeln, sind locker."},
    {"Murmi", "Bleib nicht darauf stehen. Spring ganz schnell weiter!"},
};
const std::vector<Zeile> BRUECKE = {
    {"Pips", "Ich schaue lieber nicht nach unten …"},
    {"Wimsel", "Bleib dicht bei mir, Pips. Schritt für Schritt."},
};
const std::vector<Zeile> BRUECKE_GESCHAFFT = {
    {"Pips", "Geschafft! So schlimm war es gar nicht."},
};
const std::vector<Zeile> WAND = {
    {"Wimsel", "Oh, eine Wand aus Schnee! Da kommen wir nicht hinauf."},
    {"Pips", "Murmi gräbt doch so gern! Stell dich auf sein Zeichen."},
};
const std::vector<Zeile> WIND_WARTET = {
    {"Murmi", "Ich warte hier unten. Lass dich vom Wind nach oben tragen!"},
};
const std::vector<Zeile> STEINBOCK = {
    {"Pips", "Schau mal, ist der Steinbock aber klein!"},
    {"Steinbock", "Ich bin ja auch erst ein Steinböckchen!"},
};
const std::vector<Zeile> FEDER_GEFUNDEN = {
    {"Wimsel", "Da liegt etwas im Schnee!"},
    {"Pips", "Eine Schwalbenfeder! Die Schwalben sind hier vorbeigeflogen."},
    {"Murmi", "Dann seid ihr auf dem richtigen Weg. Immer nach Süden!"},
    {"Wimsel", "Danke, Murmi! Ohne dich wären wir nie hier oben."},
};

}  // namespace

// A smaller y lies higher: the last two pages, at 20 and 40, hang above the pass floor at PASS_Y =
// 150, while the page at 430 belongs to the plate gorge. A row added here is built by _aufbau and
// enters the table registered above.
const std::array<SeitenZeile, 5> Level05::L5_SEITEN = {{
    {1120, 190, "Alpendohlen sind schwarze Bergvögel mit gelbem Schnabel und roten Beinen."},
    {2060, 430, "Steinböcke klettern sicher über steile Felsen, auch ganz ohne Weg."},
    {3200, 470, "Ein Pass ist die niedrigste Stelle, an der man über einen Bergkamm kommt."},
    {5560, 20, "Auf hohen Bergen liegt oft Schnee, auch wenn unten im Tal Sommer ist."},
    {5960, 40, "Viele Schwalben fliegen auf ihrer großen Reise über die Alpen."},
}};

// Builds the level in an order that later steps rely on: the terrain stands before the snow edits
// its grass, and the bands of the pass stand before _pass_deko hangs icicles on one of them. The
// backdrop is built before _figuren_anlegen runs, which is why its fade copes with a null _wimsel.
void Level05::_aufbau() {
    level_end = ENDE;
    _bach_kreuzen = false;
    // Murmi is held at 1540 at first, far enough to reach his sign at 1500 but short of the gorge
    // edge at 1600. _murmi_ueber_platten moves this limit on.
    _murmi_max = KLUFT_1.first - 60;
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0xa9d4fb));
    _build_background();

    // The water runs 30 px past both banks, from 1570 to 2360 at the first gorge, so its ends do
    // not show in the gap.
    _add_stream(KLUFT_1.first - 30, KLUFT_1.second + 30, WASSER);
    _add_stream(KLUFT_2.first - 30, KLUFT_2.second + 30, WASSER);
    _add_ground(-200, KLUFT_1.first);
    _add_ground(KLUFT_1.second, KLUFT_2.first);
    _add_ground(KLUFT_2.second, 6600);
    _build_terrain();
    _schnee_anlegen();
    _props = add_child(std::make_unique<engine::Node2D>("Props"));

    for (double x : L5_DEKO) _add_cluster(x, L5_BLUMEN);

    _stein(800, 480, 150);
    _stein(960, 380, 150);
    _stein(1120, 280, 170);
    for (auto [x, locker] : PLATTEN) _platte_anlegen(x, locker);
    _bruecke();
    _stein(3200, 520, 150);
    _stein(5400, 230, 170);
    // Centres 220 px apart with a width of 230 make neighbouring pictures overlap by 10 px, from
    // 5485 to 6375 in all. The comparison with 5820 is exact because x comes from this very list;
    // if that centre moves, _zapfen_band stays null and _pass_deko leaves the icicles out.
    for (double x : {5600.0, 5820.0, 6040.0, 6260.0}) {
        engine::Sprite* band = _stein(x, PASS_Y, 230, true);
        if (x == 5820) _zapfen_band = band;
    }
    _pass_deko();
    _feder_anlegen();

    for (double x : L5_LATERNEN) _add_lantern(x);
    for (const SeitenZeile& seite : L5_SEITEN) _add_page(seite);
    for (size_t i = 0; i < L5_SAMEN.size(); ++i) _add_samen(static_cast<int>(i), L5_SAMEN[i]);

    for (double x : {PFIFF_X, WALL_SIGN}) _add_grounded("marterl", x, 0.12, 6, 70);
    _add_grass_front();

    // The story addresses this wall as hill 0, in _open_hill and through _hills[0], so a hill
    // added before it would shift that index.
    _add_hill(WALL_X, 2, {}, WIND[0] - 120, "schneewall");
    _aufwind_anlegen(WIND[0], WIND[1], WIND[2], WIND[3], true, 420);
    // Closes the level 10 px before ENDE, and reaches up to -2000 so that she cannot jump over it
    // from the pass.
    _box(6390, -2000, 6440, GROUND_Y);
    if (_schwer()) _gegner_aufbauen();

    auto murmi = _murmi_figur();
    murmi->set_position({40, GROUND_Y});
    murmi->set_z_index(Z_OUTSIDE);
    _murmi = add_child(std::move(murmi));
    _murmi_min = -INF;
    _add_dig_effects();

    _figuren_anlegen({160, GROUND_Y});
    _bedienung_anlegen();
}

int Level05::_samen_zahl() const {
    return static_cast<int>(
        std::count_if(_samen.begin(), _samen.end(), [](const Samen& s) { return s.found; }));
}

double Level05::_bruecke_y(double x) {
    // t runs from 0 at x = 2940 to 1 at 3460, and y grows downwards, so the sine lowers the line.
    // At x = 3200, t is 0.5 and the sag is the full 16 px; at 3070, t is 0.25 and it is about 11.3
    // px. The clamp keeps both ends at GROUND_Y.
    const double t = std::clamp((x - (KLUFT_2.first + 40)) / 520, 0.0, 1.0);
    return GROUND_Y + std::sin(t * std::numbers::pi) * DURCHHANG;
}

double Level05::_blende(double x) {
    // With BLENDE from 2600 to 3800, x = 2900 gives a = 0.25 and a result of 0.0625 * 2.5 = 0.156;
    // x = 3200 gives exactly 0.5. The curve is level at both ends, so the fade starts and stops
    // without a jerk.
    const double a = std::clamp((x - BLENDE.first) / (BLENDE.second - BLENDE.first), 0.0, 1.0);
    return a * a * (3 - 2 * a);
}

void Level05::_level_process(double delta) {
    _steinbock_schauen(delta);
    _hintergrund_blenden();
    _update_hills(delta);
    _update_murmi(delta);
    _platten_pruefen(delta);
    _pfiff_ruhe = std::max(0.0, _pfiff_ruhe - delta);
    // Murmi walks the bridge's sag, and back on the ground after it.
    const Vec2 m = _murmi->position();
    // This runs after _update_murmi so that the bridge height has the last word. The limit of 17
    // is just above DURCHHANG, so a Murmi stepping off the sag is put back on the ground, while
    // one standing on the pass is left there. During the plate crossing he is left to his hops.
    if (m.x > KLUFT_2.first && m.x < KLUFT_2.second)
        _murmi->set_position({m.x, _bruecke_y(m.x)});
    else if (!_murmi_crossing && std::abs(m.y - GROUND_Y) < 17)
        _murmi->set_position({m.x, GROUND_Y});
    if (_feder) {
        // Swings 4 px around 116, the height at which _feder_anlegen places it. Only position and
        // rotation are written here, so the fade in _finish, which changes modulate, can run at
        // the same time.
        _feder->set_position({FEDER.x, 116 + std::sin(_time * 2) * 4});
        _feder->set_rotation(std::sin(_time * 1.3) * 0.12);
    }
}

std::vector<Sprung> Level05::autotest_spruenge() {
    // Short jumps up the rock bands to the first page and onto the band before the third; in the
    // updraft she glides only until she is over the last band below the pass, then jumps up onto
    // the pass, and once more on it for the last page and the seed above.
    return {{700, 0.2}, {870, 0.2}, {1040, 0.2}, 1555,        1735,        1915,
            2095,       2275,       {3110, 0.2}, {5060, 1.0}, {5440, 0.3}, {5880, 0.3}};
}

void Level05::_gegner_aufbauen() {
    const std::array<std::array<double, 3>, 2> fluege = {
        {{2950, 3450, GROUND_Y - 170}, {5650, 6250, PASS_Y - 150}}};
    for (auto [von, bis, y] : fluege) {
        auto dohle = std::make_unique<Dohle>();
        dohle->setup(von, bis, y);
        dohle->set_z_index(Z_OUTSIDE);
        _dohlen.emplace_back(add_child(std::move(dohle)));
    }
}

// The story.

engine::Task<> Level05::_intro() {
    _busy = true;
    _murmi_free = true;
    co_await engine::seconds(0.5);
    co_await _talk(INTRO);
    _busy = false;
}

engine::Task<> Level05::_pfeifen() {
    // The pause starts with the whistle itself, so it also runs down during the chatter. She can
    // stay at the sign and hear him again once the 8 seconds are over.
    _pfiff_ruhe = 8;
    _murmi_free = false;
    _murmi->face(1);
    _murmi->play({"pfiff"});
    for (Platte& p : _platten) {
        // Plates that have fallen or are rising are passed over, as are plain ledges without a
        // picture. The 2.4 s set here are counted down by _platten_pruefen, so the wobble outlasts
        // the 1.2 s wait of a repeated whistle.
        if (!p.locker || p.weg >= 0 || p.kommt || !p.sprite) continue;
        p.zeigen = 2.4;
        _staub(p.x, PLATTE_Y);
    }
    if (_once("pfiff_erklaert"))
        co_await _plaudern(PFIFF_ERKLAERT);
    else
        co_await engine::seconds(1.2);
    _murmi->play({"ruhe"});
    _murmi_free = true;
}

engine::Task<> Level05::_murmi_ueber_platten() {
    _murmi_free = false;
    _murmi_crossing = true;
    co_await _murmi->run_to(KLUFT_1.first - 30);
    // He lands on the two firm plates, 1700 and 2060, and leaps over the loose ones at 1880 and
    // 2240. A change in PLATTEN has to be matched here.
    auto hops = _murmi->hop_over({{1700, PLATTE_Y}, {2060, PLATTE_Y}, {2390, GROUND_Y}}, 80);
    co_await hops;
    _murmi->set_position({_murmi->position().x, GROUND_Y});
    _murmi_crossing = false;
    // The limits change only after the last hop. From now on he stays between 2350, just past the
    // first gorge, and 3660, in front of the snow wall.
    _murmi_min = 2350;
    _murmi_max = WALL_X - 60;
    _murmi_free = true;
}

void Level05::_check_story() {
    // No story step starts while she is in the air. Below, at most one row acts per call, and
    // _once stands last in its conditions so that a key is not spent before the place and the
    // other flags fit.
    if (!_wimsel->is_on_floor()) return;
    const Vec2 sie = _wimsel->position();
    const double x = sie.x;
    // The wind row waits for the finished tunnel, so his farewell below the updraft cannot come
    // before the digging.
    const bool wand_offen = !_hills.empty() && _hills[0].state == "fertig";
    // A row whose key is spent no longer holds, so the rows after it can act.
    if (_on_ground_near(PFIFF_X, 60) && _pfiff_ruhe <= 0) {
        _run_story([this] { return _pfeifen(); });
    } else if (x > KLUFT_1.second + 30 && sie.y > 595 && _once("kluft_1")) {
        _run_story([this] { return _murmi_ueber_platten(); });
    } else if (x > 2740 && x < KLUFT_2.first && _once("bruecke")) {
        _pips->play({"angst"});
        _run_story([this] { return _plaudern(BRUECKE); });
    } else if (x > 3520 && _once("bruecke_geschafft")) {
        _pips->play(PIPS_FLUG, 9);
        _run_story([this] { return _plaudern(BRUECKE_GESCHAFFT); });
    } else if (_flags.contains("bruecke_geschafft") && !_flags.contains("gerufen_1") && x > 3580 &&
               _once("wall")) {
        _run_story([this] { return _plaudern(WAND); });
    } else if (_flags.contains("wall") && _on_ground_near(WALL_SIGN, 60) && _once("gerufen_1")) {
        _run_story([this] {
            return _open_hill(0, false, "Schnee graben ist fast so schön wie Erde graben!");
        });
    } else if (x > 4950 && wand_offen && _once("wind")) {
        _run_story([this]() -> engine::Task<> {
            // The chatter first: the tip waits behind it instead of being covered at once.
            auto plaudern = _plaudern(WIND_WARTET);
            _tipp("Spring in den Aufwind. Er trägt dich nach oben.");
            co_await plaudern;
        });
    } else if (_steinbock && std::abs(x - STEINBOCK_X) < 260 && sie.y < 160 && _once("steinbock")) {
        _run_story([this] { return _plaudern(STEINBOCK); });
    } else if (x > 5990 && sie.y < 160 && _once("ziel")) {
        _run_story([this] { return _finish(); });
    }
}

engine::Task<> Level05::_finish() {
    _wimsel->frozen = true;
    _wimsel->face(1);
    _murmi_free = false;
    // He stayed below at the updraft, so he is put straight onto the pass for the closing talk.
    _murmi->set_position({5790, PASS_Y});
    _murmi->face(1);
    _murmi->play({"ruhe"});
    co_await _talk(FEDER_GEFUNDEN);
    // Set again so that she stays held through the end card, whatever the talk leaves in this
    // flag.
    _wimsel->frozen = true;
    if (_feder) {
        // The fade is not awaited: it runs its 0.6 s while the cheer and the end card are already
        // starting.
        auto weg = _feder->create_tween();
        weg->tween_property(_feder, &engine::CanvasItem::modulate,
                            &engine::CanvasItem::set_modulate, engine::Color{1, 1, 1, 0}, 0.6);
    }
    _pips->play({"froh"});
    _wimsel->show_pose("jubel");
    finished = true;
    co_await _show_end_card(
        "Geschafft!\n\nDie erste Schwalbenfeder!\nTagebuchseiten: " + std::to_string(pages_found) +
            " von " + std::to_string(_pages.size()) + "\nBlumensamen: " +
            std::to_string(_samen_zahl()) + " von " + std::to_string(_samen.size()) +
            "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter"),
        true);
}
