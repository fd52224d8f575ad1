// Level 01 "Das leere Nest": its tables, its set-up and its story.

#include "scripts/level01.h"

#include <string>

#include "engine/core/waits.h"
#include "engine/render/camera.h"
#include "engine/render/scene_canvas.h"
#include "scripts/einstellungen.h"
#include "scripts/figur.h"
#include "scripts/saetze.h"

namespace {

constexpr Satz INTRO[] = {
    {"Pips", "Silli ist immer noch nicht zurück. Ob sie mich vergessen hat?"},
    {"Wimsel", "Bestimmt nicht, Pips! Heute machen wir uns auf den Weg und suchen sie."},
    {"Wimsel", "Unten auf der Lichtung wartet Liora. Sie weiß, wie wir in den Süden kommen."},
    {"Pips", "Der Süden ist so weit weg … Aber ich komme mit, wenn du bei mir bleibst."},
};
constexpr Satz PILZ[] = {
    {"Pips", "Schau mal, der rote Pilz! Wenn du draufspringst, hüpfst du ganz hoch."},
};
constexpr Satz BACH[] = {
    {"Pips", "Oje, der Bach ist viel zu breit zum Springen!"},
    {"Wimsel", "Keine Sorge! Mit meinem großen, buschigen Schwanz gleite ich einfach hinüber."},
};
constexpr Satz ZIEL[] = {
    {"Liora", "Hallo, ihr zwei! Ich habe schon auf euch gewartet."},
    {"Wimsel", "Wir wollen den Schwalben in den Süden folgen."},
    {"Liora", "Das ist ein langer Weg: über die Berge, über das Meer und weit hinter die Wüste."},
    {"Liora", "Zu Fuß schafft ihr das nicht. Ihr braucht ein Schiff, das der Wind trägt."},
    {"Pips", "Ein Schiff, das fliegt? Gibt es so etwas wirklich?"},
    {"Liora", "Geht zu den Wuschelchen. Sie sind die besten Baumeister im ganzen Wald."},
};
constexpr Satz JUBEL[] = {
    {"Wimsel", "Hast du gehört, Pips? Wir bauen ein fliegendes Schiff!"},
};

const std::vector<std::string> PIPS_FLUG = {"flug_0", "flug_1", "flug_2", "flug_3"};

const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level01",
                                          .name = "Level01",
                                          .basis = "WaldLevel",
                                          .seiten = {{"PAGES", Level01::PAGES}}});

}  // namespace

// A page's number is its place in `_pages`, which `_aufbau` fills in this order, so inserting or
// reordering rows renumbers the pages after them.
const std::array<SeitenZeile, 4> Level01::PAGES = {{
    {1350, 320,
     "Die Rauchschwalbe hat eine rotbraune Kehle. Ihr langer Schwanz hat zwei Spitzen, wie eine "
     "Gabel."},
    {1990, 190,
     "Schwalben bauen ihr Nest aus vielen kleinen Klümpchen Lehm. Jedes bringen sie im Schnabel "
     "herbei."},
    {3660, 250, "Schwalben fangen Mücken und Fliegen mitten im Flug."},
    {4310, 170, "Viele Schwalben kommen jedes Jahr zu ihrem alten Nest zurück."},
}};

// The order matters: ground before terrain, the tree house before the figures because it may
// replace `_startpunkt`, `_nest` and `_leitern`, and the figures before anything that touches
// `_wimsel` or `_pips`, which are null until then.
void Level01::_aufbau() {
    level_end = LEVEL_END;
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0xbfe3f7));
    _build_background();

    // 30 px wider on both sides than the gap in the ground, from 2570 to 3030, so the water
    // overlaps the banks and leaves no slit.
    _add_stream(STREAM_LEFT - 30, STREAM_RIGHT + 30, WATER_TOP);
    _add_ground(-200, STREAM_LEFT);
    _add_ground(STREAM_RIGHT, LEVEL_END + 200);
    _build_terrain();

    _baumhaus();

    _props = add_child(std::make_unique<engine::Node2D>("Props"));
    for (double x : DECOR) _add_cluster(x, BLUMEN);
    for (const Plattform& p : PLATTFORMEN) _plattform(p.art, p.x, p.top, p.breite);
    for (Vec2 p : PILZE) _pilz(p.x, p.y);

    for (double x : LANTERNS) _add_lantern(x);
    for (const SeitenZeile& seite : PAGES) _add_page(seite);

    _add_grass_front();
    _liora_anlegen(LIORA);

    _figuren_anlegen(_startpunkt);
    _wimsel->leitern = _leitern;
    _wimsel->face(1);
    // Beside the tree house, not in it; a start given on the command line stays her checkpoint.
    if (_wimsel->position() == _startpunkt) _wimsel->checkpoint = {500, 600};

    // Pips waits in the nest until the introduction's talk ends.
    _pips_folgt = false;
    _pips->play({"sitz"});
    _pips->face(-1);
    // With the header's default nest at (318, 232) he sits at (332, 192).
    _pips->set_position(_nest + Vec2{14, -40});

    _bedienung_anlegen();
}

engine::Task<> Level01::_intro() {
    // The opening is not started through `_run_story`, so it takes the story lock itself; until
    // the lock is released below, `_check_story` is not called.
    _busy = true;
    // Covers the 0.6 s before `_talk` takes over; `_talk` also gives her back, as `finished` is
    // still false.
    _wimsel->frozen = true;
    _camera->set_offset({0, -80});
    co_await engine::seconds(0.6);
    co_await _talk(zeilen(INTRO));

    // Not awaited: she can already walk while the view sinks back by 80 px over 1.2 s.
    auto kamera = _camera->create_tween();
    kamera
        ->tween_property(_camera, &engine::Camera::offset, &engine::Camera::set_offset, Vec2{0, 0},
                         1.2)
        .set_trans(engine::Trans::Sine);
    _pips->play(PIPS_FLUG, 9);
    _pips_folgt = true;
    const Einstellungen& e = Einstellungen::get();
    _tipp("Laufen: " + e.tasten_text("links") + " und " + e.tasten_text("rechts") +
          ".  An der Leiter klettern: " + e.tasten_text("hoch") + " und " +
          e.tasten_text("runter"));
    _busy = false;
}

// Handles at most one row a frame. If she lands at x = 1600 with no key spent, `tipp_springen`
// comes first in the table and wins; the next frame finds it spent and moves on to `pilz`.
void Level01::_check_story() {
    std::optional<std::string_view> zeile =
        _story_zeile(_wimsel->position().x, _wimsel->is_on_floor(), _flags);
    // `_once` spends the key before the step starts, so a step cannot start twice.
    if (!zeile || !_once(*zeile)) return;
    if (*zeile == "tipp_springen") {
        _tipp("Springen: " + Einstellungen::get().tasten_text("springen"));
    } else if (*zeile == "pilz") {
        // She keeps control during this chatter while the other rows wait for the lock. If she is
        // already past 2600 when it ends, the `bach` row no longer matches and stays silent unless
        // she comes back.
        _run_story([this] { return _plaudern(zeilen(PILZ)); });
    } else if (*zeile == "bach") {
        _run_story([this] { return _am_bach(); });
    } else if (*zeile == "ziel") {
        _run_story([this] { return _finish(); });
    }
}

engine::Task<> Level01::_am_bach() {
    _pips->play({"angst"});
    co_await _plaudern(zeilen(BACH));
    _pips->play(PIPS_FLUG, 9);
    _tipp("Gleiten: " + Einstellungen::get().tasten_text("springen") +
          " gedrückt halten, während du fällst");
}

engine::Task<> Level01::_finish() {
    // Set before the first wait: from here `_check_story` stops, hearts can no longer be lost, and
    // `_talk` leaves her frozen between the two talks.
    finished = true;
    _wimsel->face(1);
    if (_liora_figur) _liora_figur->play({"erzaehl"});
    co_await _talk(zeilen(ZIEL));
    _pips->play({"froh"});
    _wimsel->show_pose("jubel");
    if (_liora_figur) _liora_figur->play({"wink"});
    co_await _talk(zeilen(JUBEL));
    _wimsel->frozen = true;
    co_await _show_end_card(
        "Geschafft!\n\nAuf zu den Wuschelchen!\nTagebuchseiten: " + std::to_string(pages_found) +
            " von " + std::to_string(_pages.size()) +
            "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter"),
        true);
}

// Plain numbers become full jumps of 0.45 s. The 2.0 s hold at 2540 is the glide over the stream
// from 2600 to 3000.
std::vector<Sprung> Level01::autotest_spruenge() {
    // Short jumps onto the rock and from it: the bot holds a plain jump long enough to glide,
    // which would carry her over the rock and under the branches.
    return {960, 1170, 1600, {2540, 2.0}, {3160, 0.2}, {3300, 0.25}, 3450, 3960};
}
