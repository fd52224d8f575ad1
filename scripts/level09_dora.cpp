// Level 09 in every physics step: sliding down the flanks, Dora's ride and the hot sand.

#include <cmath>

#include "engine/core/tween.h"
#include "scripts/dora.h"
#include "scripts/level09.h"
#include "scripts/wimsel.h"

using engine::Vec2;

namespace {

// Feet higher than this stand on a dune (or on Dora), lower ones on the flat sand.
constexpr double SAND_Y = 596;

}  // namespace

// Gives the sliding speed for this step, or 0 off the floor, on the flat or outside the RUTSCH
// ranges. As y grows downwards, feet at 500 can slide and feet at 600 cannot. The ends of a range
// do not count as inside.
double Level09::_rutsch_tempo(bool am_boden, Vec2 fuesse) {
    if (!am_boden || !(fuesse.y < SAND_Y)) return 0.0;
    for (const Bereich& r : RUTSCH)
        if (fuesse.x > r.von && fuesse.x < r.bis) return 380.0;
    return 0.0;
}

// The height test is what spares her on Dora's back: there her feet are above SAND_Y although her
// x lies over the hot sand. While she is frozen the sand does nothing, so a scene is not
// interrupted by a throw.
bool Level09::_auf_heissem_sand(bool frozen, bool am_boden, Vec2 fuesse) {
    return !frozen && am_boden && fuesse.y > SAND_Y && fuesse.x > HEISS.von && fuesse.x < HEISS.bis;
}

// Returns the new x, 30 outside the hot range so that the next step does not trigger again at
// once, and a velocity pointing away from the sand and upwards.
std::pair<double, Vec2> Level09::_zurueck_vom_sand(double x) {
    // From the far side (Dora has brought her over) she is thrown back to where she came from.
    if (x > (HEISS.von + HEISS.bis) / 2) return {HEISS.bis + 30, {120, -380}};
    return {HEISS.von - 30, {-120, -380}};
}

// Moves by at most tempo * delta and returns ziel itself once it is within reach. It neither
// overshoots nor stops just short, which is why callers may compare the result with ==. At 130 and
// a sixtieth of a second a step is about 2.2, so 99 towards 100 gives exactly 100.
double Level09::_schritt_zu(double von, double ziel, double tempo, double delta) {
    const double weg = tempo * delta;
    if (std::abs(ziel - von) <= weg) return ziel;
    return von + std::copysign(weg, ziel - von);
}

void Level09::_physik(double delta) {
    Level::_physik(delta);
    if (!_wimsel || !_dora) return;
    Wimsel& w = *_wimsel;
    w.rutschen = _rutsch_tempo(w.is_on_floor(), w.position());
    // Comes before the sand test, because the ride may move her and the test should see where she
    // ends up.
    _dora_schritt(delta);
    if (!_auf_heissem_sand(w.frozen, w.is_on_floor(), w.position())) return;
    auto [x, schwung] = _zurueck_vom_sand(w.position().x);
    w.set_position({x, w.position().y});
    w.velocity = schwung;
    _dora_zurueck();
    // The throw happens at every touch, the talk just the first time. The tip is added if Dora is
    // kneeling, that is, ready to be mounted.
    if (_once("heiss")) {
        _plaudern({{"Wimsel", "Autsch! Der Sand ist viel zu heiß für meine Pfoten!"}});
        if (_dora_zustand == "kniet") _tipp("Dora kann dich tragen.");
    }
}

void Level09::_hoecker_auf(double ziel, double dauer) {
    // A tween still running would go on writing the same value against the new one.
    if (_hoecker_tween) _hoecker_tween->kill();
    _hoecker_tween = _dora->create_tween();
    _hoecker_tween
        ->tween_property(
            _dora, &Dora::hoecker, [](Dora& d, double v) { d.hoecker = v; }, ziel, dauer)
        .set_trans(engine::Trans::Sine);
}

// Sets the height at once. The running tween has to end first, or it would overwrite the value in
// its next step.
void Level09::_hoecker_sofort(double hoehe) {
    if (_hoecker_tween) _hoecker_tween->kill();
    _dora->hoecker = hoehe;
}

// Dora's states run "kniet", "traegt", "angekommen". From "traegt" _dora_zurueck can send her to
// "zurueck", which ends in "kniet" again. "angekommen" has no branch here, so she stays there.
void Level09::_dora_schritt(double delta) {
    Wimsel& w = *_wimsel;
    Dora& d = *_dora;
    // The seat rises or sinks under her: she goes with it.
    const double dh = d.hoecker - _letzter_hoecker;
    // She is compared with the seat's old height, where she was before it moved. If hoecker grows
    // from 60 to 64, dh is 4 and she is set 4 higher. The margins of 30 and 16 keep someone
    // standing elsewhere from being lifted.
    if (dh != 0 && std::abs(w.position().x - d.position().x) < Dora::HALB + 30 &&
        std::abs(w.position().y - (d.position().y - _letzter_hoecker)) < 16)
        w.set_position(w.position() - Vec2{0, dh});
    _letzter_hoecker = d.hoecker;

    // Asked once, after the seat has taken her along, and used for the whole step.
    const bool getragen = d.traegt(w);
    double tempo = 0.0;
    if (_dora_zustand == "kniet") {
        if (getragen) {
            _dora_zustand = "traegt";
            d.pose = "steht";
            // Dora does not walk yet in this step: the state has changed, but the walking branch
            // is first reached in the next one.
            _hoecker_auf(d.hoecker_steht, 0.5);
            _plaudern({{"Dora", "Gut festhalten! Jetzt schaukeln wir los."},
                       {"Pips", "Huch, ist das hoch hier oben!"}});
        }
    } else if (_dora_zustand == "traegt") {
        if (getragen) {
            tempo = 130;
            d.pose = "geht";
            const double x = _schritt_zu(d.position().x, DORA_ZIEL, tempo, delta);
            d.set_position({x, d.position().y});
            if (x == DORA_ZIEL) {
                _dora_zustand = "angekommen";
                d.pose = "kniet";
                _hoecker_auf(d.hoecker_kniet, 0.6);
                tempo = 0;
            }
        } else {
            // Being off the seat, for instance during a hop, just makes her wait. The way back is
            // started by _dora_zurueck alone.
            d.pose = "steht";
        }
    } else if (_dora_zustand == "zurueck") {
        d.pose = "geht";
        d.blick = -1;
        const double x = _schritt_zu(d.position().x, DORA_START, 190, delta);
        d.set_position({x, d.position().y});
        if (x == DORA_START) {
            d.blick = 1;
            _dora_zustand = "kniet";
            d.pose = "kniet";
            _hoecker_auf(d.hoecker_kniet, 0.6);
        }
    }

    w.reitet = getragen && _dora_zustand == "traegt";
    // A speed of 0 means riding on a Dora who stands still, AUS means not riding at all, so the
    // two must not be mixed up.
    w.mitfahrt = w.reitet ? tempo : Wimsel::AUS;
    if (w.reitet) {
        const double sitz = d.position().x + d.hoecker_x();
        // Draws her towards the seat at up to 200, faster than Dora's 130, so she catches up
        // during the walk. Her height is left alone.
        w.set_position({_schritt_zu(w.position().x, sitz, 200, delta), w.position().y});
    }
}

void Level09::_dora_zurueck() {
    // Can be called after every mishap: it acts just when a ride was under way and she is no
    // longer carried.
    if (!_dora || !_wimsel || _dora_zustand != "traegt" || _dora->traegt(*_wimsel)) return;
    // Dora has hardly left, so she kneels on the spot, without a walk back or a talk.
    if (std::abs(_dora->position().x - DORA_START) <= 1) {
        _dora_zustand = "kniet";
        _dora->pose = "kniet";
        _hoecker_sofort(_dora->hoecker_kniet);
        return;
    }
    _dora_zustand = "zurueck";
    _hoecker_sofort(_dora->hoecker_steht);
    _plaudern({{"Dora", "Oh, du bist heruntergefallen! Warte, ich komme zurück."}});
}

void Level09::_hinfallen() {
    Level::_hinfallen();
    _dora_zurueck();
}
