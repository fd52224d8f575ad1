// Level 19 "Die Lehmpfütze": its tables, its set-up and its story.

#include "scripts/level19.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/waits.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "scripts/einstellungen.h"
#include "scripts/figur.h"
#include "scripts/pusteblume.h"
#include "scripts/saetze.h"
#include "scripts/schwalbe.h"

namespace {

// Runs a level in which clay is gathered at a stream and carried to a hollow to build a puddle.
// _aufbau lays out the course, and _intro lands the airship and hands over control. After that
// _level_process advances the hint timer, guides the swallow and collects clay, while _check_story
// asks _story_schritt which scene is due. The two sides share _lehm_zahl, _hinweis_warte and the
// flags. _story_schritt works only from its arguments and changes nothing, so marking a scene as
// played and restarting the timer is left to _check_story.
constexpr Satz ANKUNFT[] = {
    {"Pips", "Endlich wieder zu Hause beim Baumhaus!"},
    {"Silli", "Oh je, schaut mal: Der Boden ist ganz hart und voller Risse."},
    {"Silli", "Für ein Nest brauchen wir nassen Lehm. So kann ich kein Nest bauen."},
    {"Wimsel", "Dann mache ich eine Lehmpfütze! In Lioras Mulde auf der Lichtung."},
    {"Pips", "Lehm findest du bestimmt unten am Bach."},
};
constexpr Satz BACH[] = {
    {"Pips", "Schau mal, da glänzt etwas auf dem Stein im Bach!"},
    {"Wimsel", "Das ist Lehm! Ich gleite einfach auf den Stein."},
};
constexpr Satz GENUG[] = {
    {"Wimsel", "Jetzt habe ich genug Lehm. Schnell zu Liora!"},
};
constexpr Satz MEHR_LEHM[] = {
    {"Liora", "Willkommen zu Hause! Für die Pfütze braucht ihr noch mehr Lehm vom Bach."},
};

const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level19",
                                          .name = "Level19",
                                          .basis = "Level01",
                                          .seiten = {{"PAGES_HEIM", Level19::PAGES_HEIM}}});

const char* POSEN[] = {"lehm_traegt", "lehm_knetet", "lehm_stolz"};

}  // namespace

const std::array<SeitenZeile, 4> Level19::PAGES_HEIM = {{
    {1350, 320, "Rauchschwalben bauen ihr Nest aus vielen hundert kleinen Lehmkügelchen."},
    {1990, 190, "Schwalben mischen den Lehm mit Spucke und Halmen. So hält das Nest gut zusammen."},
    {3660, 250, "Ist der Boden zu trocken, finden Schwalben keinen Lehm. Eine Pfütze hilft ihnen."},
    {4310, 170,
     "Junge Rauchschwalben bleiben etwa drei Wochen im Nest. Dann fliegen sie zum ersten Mal."},
}};

// The first matching rule wins. The stream scene needs her on the floor strictly between 2250 and
// 2600, so at x 2400 it comes even if all the clay is collected. From 140 px before the hollow
// onwards, enough clay starts the puddle once, and too little gives the hint whenever the timer
// has run out. In the air nothing fires.
Level19::Schritt Level19::_story_schritt(double x, bool am_boden, int lehm, double hinweis_warte,
                                         bool bach_gesagt, bool pfuetze_begonnen) {
    if (!bach_gesagt && x > 2250 && x < 2600 && am_boden) return Schritt::Bach;
    if (x <= MULDE_X - 140 || !am_boden) return Schritt::Nichts;
    if (lehm >= static_cast<int>(LEHM.size()))
        return pfuetze_begonnen ? Schritt::Nichts : Schritt::Pfuetze;
    return hinweis_warte <= 0 ? Schritt::Hinweis : Schritt::Nichts;
}

bool Level19::_lehm_nimmt(const Lehm& lehm, Vec2 mitte) {
    // Measured from the clay's fixed place, not from its bobbing picture, so the reach does not
    // change with time.
    return !lehm.gefunden && (mitte - lehm.ort).length() < LEHM_REICHWEITE;
}

int Level19::_samen_zahl() const {
    int n = 0;
    for (const Samen& s : _samen) n += s.found ? 1 : 0;
    return n;
}

void Level19::_aufbau() {
    level_end = LEVEL_END;
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0xcfe3ee));
    _build_background();

    // The water reaches 30 px under each bank: it runs from 2570 to 3030, while the ground stops
    // at 2600 and starts again at 3000.
    _add_stream(2570, 3030, WATER_TOP);
    _add_ground(-200, 2600);
    _add_ground(3000, 5400);
    _build_terrain();

    _baumhaus();
    _props = add_child(std::make_unique<engine::Node2D>("Props"));
    for (double x : DECOR) _add_cluster(x, BLUMEN);
    for (const Plattform& p : PLATTFORMEN) _plattform(p.art, p.x, p.top, p.breite);
    for (Vec2 p : PILZE) _pilz(p.x, p.y);

    _bach_deko();
    _nest_anlegen();
    _mulde_anlegen();
    for (Vec2 ort : LEHM) _lehm_anlegen(ort);

    for (double x : LANTERNS) _add_lantern(x);
    for (const SeitenZeile& seite : PAGES_HEIM) _add_page(seite);
    for (size_t i = 0; i < SAMEN_HEIM.size(); ++i) _add_samen(static_cast<int>(i), SAMEN_HEIM[i]);

    _add_grass_front();
    _box(5190, -2000, 5240, GROUND_Y);
    _liora_anlegen(LIORA);
    _schiff_anlegen();

    // Has to come before the lines below, which use _wimsel directly.
    _figuren_anlegen(START);
    _wimsel->leitern = _leitern;
    _wimsel->face(1);
    // The pose name is also the file name, so lehm_traegt is read from
    // assets/wimsel/lehm_traegt.png. A new pose needs a picture with the same name.
    for (const char* pose : POSEN)
        _wimsel->bild_ersetzen(pose, std::string("assets/wimsel/") + pose + ".png");

    auto silli = std::make_unique<Schwalbe>();
    silli->set_name("Silli");
    silli->set_position(SCHIFF + Vec2{-60, -260});
    silli->kreis = 40;
    silli->set_z_index(Z_FIGUREN + 1);
    _silli = add_child(std::move(silli));

    _bedienung_anlegen();
}

engine::Task<> Level19::_intro() {
    _busy = true;
    _wimsel->frozen = true;
    // Keeps her from being moved by physics while she is hidden aboard. It is switched on again
    // after she has stepped out, with her velocity cleared so that she starts at rest.
    _wimsel->set_physics_process(false);
    _wimsel->hide();
    _pips_folgt = false;
    co_await _pusteblume->einfliegen(_pips);
    co_await engine::seconds(0.4);
    _pusteblume->aussteigen("kobold", _kobold);
    co_await engine::seconds(0.55);
    _pips_folgt = true;
    co_await _pusteblume->aussteigen("wimsel", _wimsel);

    _wimsel->set_physics_process(true);
    _wimsel->velocity = {};
    _wimsel->face(1);
    co_await engine::seconds(0.4);
    co_await _talk(zeilen(ANKUNFT));
    _wimsel->frozen = false;
    _busy = false;
    _tipp("Sammle drei Lehmklumpen und bring sie zu Liora auf die Lichtung.");
}

void Level19::_check_story() {
    const Schritt s =
        _story_schritt(_wimsel->position().x, _wimsel->is_on_floor(), _lehm_zahl, _hinweis_warte,
                       _flags.contains("bach"), _flags.contains("pfuetze"));
    switch (s) {
        case Schritt::Nichts:
            return;
        case Schritt::Bach:
            // The flag is set before the scene starts, so the next check no longer gets the same
            // step. The result can be ignored, since _story_schritt has already seen that the flag
            // was missing.
            _once("bach");
            _run_story([this] { return _plaudern(zeilen(BACH)); });
            return;
        case Schritt::Pfuetze:
            _once("pfuetze");
            _run_story([this] { return _pfuetze_bauen(); });
            return;
        case Schritt::Hinweis:
            // Restarted together with the chatter; otherwise the hint would come again at every
            // check while she stands at the hollow with too little clay.
            _hinweis_warte = HINWEIS_PAUSE;
            _plaudern(zeilen(MEHR_LEHM));
            return;
    }
}

void Level19::_level_process(double delta) {
    Level01::_level_process(delta);
    // Held at zero, which means that a hint is due. It stays due until she comes to the hollow
    // without enough clay.
    _hinweis_warte = std::max(0.0, _hinweis_warte - delta);
    // The target is set anew on each call, 70 px to the left of Pips and 50 px above, so the
    // swallow keeps up as Pips moves.
    if (_silli && _pips) _silli->ziel = _pips->position() + Vec2{-70, -50};
    _lehm_pruefen();
}

void Level19::_lehm_pruefen() {
    for (size_t i = 0; i < _lehm.size(); ++i) {
        Lehm& lehm = _lehm[i];
        // The height is worked out from the fixed place each time, so the bobbing never drifts: 3
        // px up and down, about 2.5 s a cycle. Adding ort.x puts the lumps out of step with one
        // another.
        if (!lehm.gefunden && lehm.bild)
            lehm.bild->set_position(
                {lehm.ort.x, lehm.ort.y + std::sin(_time * 2.5 + lehm.ort.x) * 3});
        if (!_wimsel || !_lehm_nimmt(lehm, _wimsel->position() + Vec2{0, -44})) continue;
        // Set before the tween is made: it ends the bobbing, which would otherwise overwrite the
        // rising position, and it keeps the lump from being counted twice.
        lehm.gefunden = true;
        ++_lehm_zahl;
        if (engine::Sprite* bild = lehm.bild) {
            auto weg = bild->create_tween();
            weg->set_parallel();
            weg->tween_property(bild, &engine::Node2D::position, &engine::Node2D::set_position,
                                bild->position() + Vec2{0, -40}, 0.4);
            // Only the alpha of the current colour is changed, so a tinted picture keeps its tint
            // while it fades.
            engine::Color aus = bild->modulate();
            aus.a = 0;
            weg->tween_property(bild, &engine::CanvasItem::modulate,
                                &engine::CanvasItem::set_modulate, aus, 0.4);
        }
        _wimsel->show_pose("lehm_traegt");
        // The chatter first: a toast waits for it, a chatter after a toast would hide it.
        if (_lehm_zahl == static_cast<int>(LEHM.size())) _plaudern(zeilen(GENUG));
        char text[64];
        std::snprintf(text, sizeof text, "%d von %zu Lehmklumpen.", _lehm_zahl, LEHM.size());
        _dialog->toast("Lehm", text);
    }
}

std::vector<Sprung> Level19::autotest_spruenge() {
    // She starts beside the stump: stopped ("links" with "rechts"), a short hop lands on it.
    // Short hops onto the rock and from it, as in level 01.
    return {{1091, 0.3, "links"}, {1091, 0.2}, 1215,         1600, {2590, 0.08},
            {2830, 0.5},          {3160, 0.2}, {3300, 0.25}, 3450, 3960};
}
