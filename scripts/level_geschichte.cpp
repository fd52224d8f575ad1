// The story steps of Level, its falls and hearts.

#include "scripts/level.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "scripts/herzen.h"
#include "scripts/wimsel.h"

// The step is taken by value, so it lives in the coroutine's frame across each suspension. While
// _busy is set, _herz_weg starts no story of its own when the last heart goes; the check after the
// step catches up on it.
engine::Task<> Level::_run_story(std::function<engine::Task<>()> schritt) {
    _busy = true;
    co_await schritt();
    _busy = false;
    // The last heart went while the step ran: the restart follows now that it has ended.
    if (_leben <= 0 && !finished && !_neustart) _run_story([this] { return _keine_herzen(); });
}

// She stands still while the lines run, and stays frozen afterwards if the level finished in the
// meantime.
engine::Task<> Level::_talk(std::vector<Zeile> lines) {
    if (_wimsel) _wimsel->frozen = true;
    co_await _dialog->say(std::move(lines), true);
    if (_wimsel && !finished) _wimsel->frozen = false;
}

engine::Task<> Level::_plaudern(std::vector<Zeile> lines) {
    co_await _dialog->say(std::move(lines), false);
}

void Level::_tipp(std::string text) {
    _dialog->toast("Tipp", std::move(text));
}

engine::Task<> Level::_keine_herzen() {
    // GCC 12 cannot take a braced list inside a co_await: the task is made first.
    engine::Task<> gespraech = _talk({
        {"Pips", "Oh nein, Wimsel! Alle Herzen sind weg. Wir fangen noch einmal von vorne an."},
        {"Wimsel", "Ist gut, Pips. Diesmal passe ich besser auf!"},
    });
    co_await gespraech;
    // Set before control returns to _run_story: _leben is still 0 there, and its closing check
    // would otherwise start this talk again.
    _neustart = true;
    tree()->reload_scene();
}

bool Level::_once(std::string_view key) {
    return _flags.emplace(key).second;
}

// y grows downwards, so a position at 595 or above it, as on a raised platform, does not count.
bool Level::_on_ground_near(double x, double reach) const {
    return _wimsel && _wimsel->is_on_floor() && std::abs(_wimsel->position().x - x) < reach &&
           _wimsel->position().y > GROUND_Y - 5;
}

void Level::_hinfallen() {
    _wimsel->respawn();
    if (_schwer()) _herz_weg();
}

void Level::_getroffen(double von_x) {
    const double abstand = _wimsel->position().x - von_x;
    // Pushes away from the hit: at x 520 and hit from 500 it is 1.0. Within one unit neither side
    // is clear, so it goes left.
    _wimsel->stoss(std::abs(abstand) <= 1 ? -1.0 : std::copysign(1.0, abstand));
    _herz_weg();
}

void Level::_herz_weg() {
    if (finished || _leben <= 0) return;
    --_leben;
    if (_herzen) _herzen->set_anzahl(_leben);
    _unverwundbar = 1.6;
    if (_leben == 0 && !_busy) _run_story([this] { return _keine_herzen(); });
}

bool Level::_unverwundbar_zaehlen(double delta) {
    if (_unverwundbar <= 0) return false;
    _unverwundbar = std::max(0.0, _unverwundbar - delta);
    const bool an = _unverwundbar > 0;
    // Blinks in tenths of a second: 1.25 left gives 12, even, so alpha 0.45; 1.15 gives 11 and
    // full alpha. The call that reaches 0 restores full alpha.
    const bool halb = an && static_cast<long>(std::floor(_unverwundbar * 10)) % 2 == 0;
    engine::Color farbe = _wimsel->modulate();
    farbe.a = halb ? 0.45f : 1.0f;
    _wimsel->set_modulate(farbe);
    return an;
}
