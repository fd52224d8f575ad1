/*
 * Builds a short playable course and runs its little story. _aufbau sets up scenery, ground,
 * obstacles, pages and seeds from the constants of the class, then the figures and the controls.
 * _check_story compares her position with fixed places and starts a talk or scene there, with
 * _once keeping it from starting again. The last of these, _finish, holds her still, lets the pair
 * speak and ends the level with the card.
 */
#include "tests/game/testlevel.h"

#include "engine/render/canvas_layer.h"
#include "engine/render/parallax.h"
#include "engine/render/scene_canvas.h"
#include "scripts/einstellungen.h"
#include "scripts/wimsel.h"

namespace {

const LevelTabellen::Anmeldung anmeldung({.szene = "tests/testlevel",
                                          .name = "TestLevel",
                                          .basis = "Level",
                                          .seiten = {{"PAGES", TestLevel::PAGES}},
                                          .samen = {{"SAMEN", TestLevel::SAMEN}}});

}  // namespace

TestLevel::TestLevel() {
    set_name("TestLevel");
}

// The places follow the course: 1470 lies 30 before the bank at 1500, and 2560 lies 90 before the
// wall at 2650. Whoever moves an obstacle has to move its jump too.
std::vector<Sprung> TestLevel::autotest_spruenge() {
    // Onto the platform with the first page, off the bank into the updraft, over the wall.
    return {1010, {1470, 0.3}, {2560, 0.45}};
}

void TestLevel::_aufbau() {
    level_end = LEVEL_END;
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0xbfe3f7));
    _build_background();

    // The water runs from 1470 to 1830, 30 past each bank, so that no gap opens where the ground
    // begins.
    _add_stream(BACH_LINKS - 30, BACH_RECHTS + 30, WATER_TOP);
    _add_ground(-200, BACH_LINKS);
    _add_ground(BACH_RECHTS, LEVEL_END + 200);
    _build_terrain();

    _props = add_child(std::make_unique<engine::Node2D>("Props"));
    for (double x : {150.0, 560.0, 1320.0, 2050.0, 3150.0, 3800.0}) _add_cluster(x, BLUMEN);
    _add_grounded("assets/wald/stumpf.png", 2400, 0.4, 8, 150);
    _add_platform("assets/wald/ast_lang.png", 1180, 480, 240);
    // The box and the rock picture are separate: the picture sits at 2700, the middle of 2650 to
    // 2750, so both must be moved together.
    _box(2650, 500, 2750, GROUND_Y);
    _add_sprite("assets/wald/fels.png", {2700, GROUND_Y + 4}, 0.28);

    _add_lantern(LATERNE);
    for (const SeitenZeile& seite : PAGES) _add_page(seite);
    for (size_t i = 0; i < SAMEN.size(); ++i) _add_samen(static_cast<int>(i), SAMEN[i]);

    _add_grass_front();
    _aufwind_anlegen((BACH_LINKS + BACH_RECHTS) / 2, 240, WATER_TOP, 220);
    // The boxes here and below close both ends high above the course; this one needs level_end,
    // which is set at the top.
    _box(level_end - 10, -2000, level_end + 40, GROUND_Y);
    _box(-60, -2000, -10, GROUND_Y);

    _figuren_anlegen(START);
    _wimsel->face(1);
    _bedienung_anlegen();
}

void TestLevel::_build_background() {
    auto himmel = std::make_unique<engine::CanvasLayer>(-10);
    himmel->set_name("Himmel");
    auto bild = std::make_unique<engine::Sprite>(engine::Texture::load("assets/wald/bg_sky.png"));
    bild->set_centered(false);
    himmel->add_child(std::move(bild));
    add_child(std::move(himmel));
    const std::pair<const char*, Vec2> ebenen[] = {
        {"assets/wald/bg_far.png", {0.1, 0.12}},
        {"assets/wald/bg_mid.png", {0.2, 0.3}},
        {"assets/wald/bg_near.png", {0.34, 0.5}},
    };
    // The layers get Z_HINTERGRUND - 3, - 2 and - 1 from far to near, so nearer ones cover farther
    // ones and all stay behind Z_HINTERGRUND itself.
    int z = Z_HINTERGRUND - 3;
    for (auto [pfad, faktor] : ebenen) {
        engine::TextureRef textur = engine::Texture::load(pfad);
        auto ebene = std::make_unique<engine::Parallax>(faktor, textur->width());
        ebene->set_z_index(z++);
        auto sprite = std::make_unique<engine::Sprite>(textur);
        sprite->set_centered(false);
        ebene->add_child(std::move(sprite));
        add_child(std::move(ebene));
    }
}

engine::Task<> TestLevel::_intro() {
    _tipp("Laufen: " + Einstellungen::get().tasten_text("links") + " und " +
          Einstellungen::get().tasten_text("rechts") +
          ".  Springen: " + Einstellungen::get().tasten_text("springen"));
    co_return;
}

void TestLevel::_check_story() {
    const double x = _wimsel->position().x;
    // _once is asked last, so a key is not used up away from its place. One call starts at most
    // one thing: if she is already at 3600 while the wind line is still due, that comes first and
    // the goal waits for a later call.
    if (x > 1300 && _once("wind")) {
        _plaudern({{"Pips", "Spürst du den warmen Wind über dem Bach? Der trägt dich hinüber!"}});
    } else if (_on_ground_near(2400, 150) && _once("stumpf")) {
        _run_story([this] { return _am_stumpf(); });
    } else if (x > GOAL && _wimsel->is_on_floor() && _once("ziel")) {
        _run_story([this] { return _finish(); });
    }
}

engine::Task<> TestLevel::_am_stumpf() {
    engine::Task<> gespraech = _talk({
        {"Pips", "Sieh mal, ein alter Baumstumpf! Da vorne liegt ein großer Stein."},
        {"Wimsel", "Den springe ich einfach drüber!"},
    });
    co_await gespraech;
}

engine::Task<> TestLevel::_finish() {
    _wimsel->frozen = true;
    _wimsel->face(1);
    _wimsel->show_pose("jubel");
    // Straight through the dialog box: she stays frozen until the end card is confirmed.
    engine::Task<> gespraech = _dialog->say({
        {"Pips", "Geschafft! Das war eine schöne Strecke."},
        {"Wimsel", "Komm, Pips, wir fliegen weiter!"},
    });
    co_await gespraech;
    _wimsel->show_pose("jubel");
    finished = true;
    // The totals are the sizes of the level's own lists; with one page found out of two the line
    // reads "Tagebuchseiten: 1 von 2".
    _show_end_card("Geschafft!\n\nDie Teststrecke\nTagebuchseiten: " + std::to_string(pages_found) +
                       " von " + std::to_string(_pages.size()) + "\nBlumensamen: " +
                       std::to_string(samen_hier) + " von " + std::to_string(_samen.size()) +
                       "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter"),
                   true);
    co_return;
}
