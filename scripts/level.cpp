/*
 * Runs what the levels have in common: figures and camera, dialog and menu, the start of the intro
 * and the checks made each frame. ready fixes the difficulty and then calls _aufbau, where a level
 * builds itself; _figuren_anlegen must come before _bedienung_anlegen if the test bot is to get
 * its heroine and the camera its zoom. The members for figures, camera, dialog and menu are plain
 * pointers to children handed over through add_child. Key presses change the shared settings, and
 * _einstellungen_anwenden carries these to the dialog, the camera and the HUD.
 */
#include "scripts/level.h"

#include <algorithm>
#include <cmath>

#include "engine/app/app.h"
#include "engine/core/input_event.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/camera.h"
#include "engine/render/parallax.h"
#include "engine/render/text_item.h"
#include "scripts/einstellungen.h"
#include "scripts/figur.h"
#include "scripts/gelaende.h"
#include "scripts/menue.h"
#include "scripts/wimsel.h"
#include "tools/autotest.h"

Level::Level() : engine::Node2D("Level") {}

Level::~Level() = default;

engine::CanvasItem* Level::tasten_hinweis() const {
    return _tasten_hinweis;
}

std::string Level::_szene() const {
    // Outside a scene tree there is no current scene, so the answer is an empty path rather than a
    // null access.
    return tree() ? tree()->current_scene_path() : std::string();
}

void Level::ready() {
    // Everything of this level that depends on the difficulty reads this one value.
    _stufe = Einstellungen::get().stufe;
    _aufbau();
}

void Level::process(double delta) {
    _time += delta;
    if (_wimsel && _pips && _pips_folgt) _pips_folgen(delta);
    if (_wimsel) {
        // One copy of her position serves the three checks, so they agree on where she was.
        // Lanterns look only at x, pages and seeds at a point 44 px above it.
        Vec2 fuesse = _wimsel->position();
        if (auto checkpoint = _laternen_pruefen(fuesse.x)) _wimsel->checkpoint = *checkpoint;
        _seiten_pruefen(fuesse + Vec2{0, -44});
        _samen_pruefen(fuesse + Vec2{0, -44});
    }
    _level_process(delta);
    // An entry may yield null, and is then skipped. The lean stays within 0.035 radians, about 2
    // degrees, and takes some 4.8 s to swing back and forth. The plant's x shifts the phase, so
    // two plants 157 px apart lean in opposite directions instead of the whole meadow moving as
    // one.
    for (auto& h : _sway)
        if (engine::Node2D* pflanze = h.get())
            pflanze->set_skew(std::sin(_time * 1.3 + pflanze->position().x * 0.02) * 0.035);
    // Her position is read again here, after _level_process, so a move made there counts in the
    // same frame.
    if (_wimsel && _wimsel->position().y > level_form::FALL_Y) _hinfallen();
    if (_schwer()) _update_gegner(delta);
    // The story comes last, so a flag set by an earlier step of this frame already holds it back.
    if (!_busy && !finished) _check_story();
}

void Level::_pips_folgen(double delta) {
    const double blick = _wimsel->facing();
    // The target lies 78 px behind her back: to the left while facing is 1, to the right while it
    // is -1. The sine makes it bob 8 px up and down.
    Vec2 ziel = _wimsel->position() + Vec2{-78 * blick, _pips_hoehe() + std::sin(_time * 3) * 8};
    // Covers a share of the remaining way, about 7 percent at 60 frames a second, so he is quick
    // when far off and gentle when near. From a delta of 0.25 s the share stops at 1; without that
    // limit a long frame would throw him past the target.
    _pips->set_position(_pips->position().lerp(ziel, std::min(1.0, delta * 4)));
    _pips->face(blick);
}

void Level::physics_process(double delta) {
    _physik(delta);
}

void Level::_physik(double delta) {
    // Replaces her velocity in the physics step rather than in process, so the lift goes by the
    // fixed step and not by the picture rate.
    if (_wimsel) _wimsel->velocity = _aufwind_heben(_wimsel->position(), _wimsel->velocity, delta);
}

void Level::_figuren_anlegen(Vec2 start) {
    // A start point given on the command line replaces the caller's only if it can be read and
    // lies above the fall line. Below that line process would call _hinfallen straight away. In
    // both error cases the level goes on with the caller's point.
    if (auto text = tree()->user_arg_value("--start=")) {
        std::optional<Vec2> punkt = level_form::start_punkt(*text);
        if (!punkt)
            engine::log_error("level",
                              "--start= needs two numbers, as in --start=2400,300; "
                              "ignored: " +
                                  *text);
        else if (punkt->y > level_form::FALL_Y)
            engine::log_error("level", "--start= lies below the fall line; ignored: " + *text);
        else
            start = *punkt;
    }
    auto wimsel = std::make_unique<Wimsel>();
    // Difficulty, position and layer are set before add_child, so she enters the tree complete.
    // After the move only the returned pointer may be used.
    wimsel->set_stufe(_stufe);
    wimsel->set_position(start);
    wimsel->set_z_index(Z_FIGUREN);
    _wimsel = add_child(std::move(wimsel));

    const std::vector<std::string> flug = {"flug_0", "flug_1", "flug_2", "flug_3"};
    auto pips = std::make_unique<Figur>();
    pips->set_name("Pips");
    pips->setup("pips_", {"flug_0", "flug_1", "flug_2", "flug_3", "zeig", "froh", "angst", "sitz"},
                0.17, {560, 480}, {450, 200});
    pips->set_position(start + Vec2{-70, -130});
    pips->play(flug, 9);
    pips->set_z_index(Z_PIPS);
    _pips = add_child(std::move(pips));

    auto camera = std::make_unique<engine::Camera>();
    camera->set_smoothing(true, 5.0);
    camera->set_drag(true, true);
    camera->set_drag_margins({.left = 0.1, .top = 0.5, .right = 0.1, .bottom = 0.15});
    engine::Camera::Limits grenzen;
    grenzen.left = 0.0;
    // level_end must have its final value by now, as the limit is computed once. The fraction is
    // cut off: 6400.7 gives 6400.
    grenzen.right = std::trunc(level_end);
    grenzen.bottom = 720.0;
    camera->set_limits(grenzen);
    // As a child of the heroine the camera moves along with her and needs no update in process.
    _camera = _wimsel->add_child(std::move(camera));
    _camera->make_current();
}

namespace {

// Parallax backgrounds stay behind the world's figures and props.
void hinter_die_welt(engine::Node* kind) {
    // Only lowers a layer: a background already further back keeps its place. Applying it twice
    // changes nothing, so a child may pass through both child_entered and the loop in
    // _bedienung_anlegen.
    if (auto* p = dynamic_cast<engine::Parallax*>(kind))
        p->set_z_index(std::min(p->z_index(), Level::Z_HINTERGRUND));
}

}  // namespace

void Level::child_entered(engine::Node* child) {
    hinter_die_welt(child);
}

void Level::_bedienung_anlegen() {
    for (const auto& kind : children()) hinter_die_welt(kind.get());
    // The dialog has to exist before the settings are applied, because _einstellungen_anwenden
    // uses it without a check, unlike the camera.
    _dialog = add_child(std::make_unique<Dialog>());
    _hud_anlegen();
    _menue = add_child(std::make_unique<Menue>());
    Einstellungen::get().geaendert.connect(*this, [this] { _einstellungen_anwenden(); });
    _einstellungen_anwenden();
    if (tree()->has_user_arg("--autotest") && _wimsel) {
        auto bot = std::make_unique<Autotest>();
        bot->setup(this, _wimsel, _dialog);
        add_child(std::move(bot));
    }
    _starten();
}

engine::Task<> Level::_starten() {
    // The start menu shows once per run, in its first scene, and never for the test bot.
    Einstellungen& e = Einstellungen::get();
    if (!tree()->has_user_arg("--autotest") && !e.start_gezeigt) {
        // The flag lives in the shared settings and not in the level, so reloading the scene or
        // entering another one goes straight to the intro.
        e.start_gezeigt = true;
        _menue->oeffnen(true);
        // The intro waits here until the menu is closed; without the menu it follows at once.
        co_await _menue->geschlossen;
    }
    _intro();
}

void Level::_einstellungen_anwenden() {
    const Einstellungen& e = Einstellungen::get();
    _dialog->set_speak_enabled(e.vorlesen);
    if (_camera) _camera->set_zoom(e.nah ? 1.3 : 1.0);
    _hinweis_schreiben();
    _update_hud();
}

void Level::unhandled_input(engine::InputEvent& event) {
    // While the menu is open the level ignores its keys, so a press cannot restart the scene or
    // switch the zoom behind it.
    if (_menue && _menue->ist_offen()) return;
    Einstellungen& e = Einstellungen::get();
    if (event.is_action_pressed("menue")) {
        event.set_handled();
        if (_menue) _menue->oeffnen();
    } else if (event.is_action_pressed("neu")) {
        tree()->reload_scene();
    } else if (event.is_action_pressed("vorlesen")) {
        // Only the stored value is flipped here; dialog and camera are left to
        // _einstellungen_anwenden, which is connected to the settings' signal. Keys and menu thus
        // share one path.
        e.setze("vorlesen", !e.vorlesen);
    } else if (event.is_action_pressed("zoom")) {
        e.setze("nah", !e.nah);
    } else if (event.is_action_pressed("vollbild")) {
        if (engine::App* app = engine::App::instance()) app->set_fullscreen(!app->is_fullscreen());
    }
}
