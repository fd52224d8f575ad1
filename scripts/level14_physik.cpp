// Level 14's steps: the springy stalks, Elo following her, the escorting swallows, the tired
// groups rocking, and the hornbills of "schwer".

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/waits.h"
#include "engine/render/sprite.h"
#include "scripts/level13.h"
#include "scripts/level14.h"
#include "scripts/reittier.h"
#include "scripts/schwalbe.h"
#include "scripts/wimsel.h"

using engine::Vec2;

// The base step runs first, even while there is no _wimsel. _federn is started without waiting for
// it, so the loop goes on while the pictures change.
void Level14::_physik(double delta) {
    Level::_physik(delta);
    if (!_wimsel) return;
    for (Halm& halm : _halme) {
        if (!_halm_prueft(halm, delta, _wimsel->is_on_floor(), _wimsel->position(),
                          _wimsel->frozen))
            continue;
        // Set directly, not as a jump: letting go of the key does not cut this rise.
        _wimsel->velocity.y = -halm.schwung;
        _federn(halm);
    }
}

// The name is put together from colour and state, as in "halm_gruen_steht.png". If that file is
// missing, the current picture stays.
void Level14::_halm_bild(Halm& halm, std::string_view zustand) {
    const std::string datei =
        std::string(SCH) + "halm_" + halm.farbe + "_" + std::string(zustand) + ".png";
    if (halm.bild && engine::Texture::exists(datei))
        halm.bild->set_texture(engine::Texture::load(datei));
}

engine::Task<> Level14::_federn(Halm& halm) {
    _halm_bild(halm, "unten");
    co_await engine::seconds(0.08);
    _halm_bild(halm, "hoch");
    co_await engine::seconds(0.32);
    _halm_bild(halm, "steht");
}

void Level14::_level_process(double delta) {
    if (!_wimsel) return;
    const Vec2 sie = _wimsel->position();
    const double x = _elo->position().x;
    const double ziel = _elo_ziel(x, sie.x);
    const double weg = std::abs(ziel - x);
    // Within 30 px Elo stands still, and from 700 px on he does not follow. While she is frozen he
    // is not moved here, so scenes can place him themselves.
    if (weg > 30 && weg < 700 && !_wimsel->frozen) {
        _elo->set_scale({ziel > x ? 1.0 : -1.0, 1.0});
        _elo->pose = "geht";
        _elo->set_position(
            {x + std::copysign(std::min(ELO_TEMPO * delta, weg), ziel - x), GROUND_Y});
    } else if (_elo->pose == "geht") {
        _elo->pose = "steht";
    }

    for (size_t i = 0; i < _flieger.size(); ++i) {
        Schwalbe* s = _flieger[i];
        // Once the flock rises, each target drifts 40 px right and 90 px up per second, and she is
        // no longer followed.
        if (_schwarm_steigt) {
            s->ziel += Vec2{40, -90} * delta;
            continue;
        }
        const double seite = i % 2 == 0 ? -1.0 : 1.0;
        // Even birds fly left of her, odd ones right. Bird 4 gets 80 + 1 * 50 = 130 px to the left
        // and 190 px up.
        s->ziel = sie + Vec2{seite * (80 + static_cast<double>(i % 3) * 50),
                             -190 - static_cast<double>(i % 4) * 30};
    }
    // g.x shifts the phase, so groups at different places do not rock in step.
    for (Gruppe& g : _gruppen)
        if (!g.wach && g.bild) g.bild->set_rotation(std::sin(_time * 1.1 + g.x) * 0.03);
}

void Level14::_update_gegner(double delta) {
    Level13::_raben_schritt(*this, _raben, delta);
}

// The bird goes into _flieger, so from then on _level_process steers its ziel.
Schwalbe* Level14::_neue_schwalbe(Vec2 p) {
    auto vogel = std::make_unique<Schwalbe>();
    vogel->set_position(p);
    vogel->ziel = p;
    vogel->set_z_index(Z_FIGUREN + 1);
    Schwalbe* s = add_child(std::move(vogel));
    _flieger.push_back(s);
    return s;
}
