// Level 12's physics step: the giraffe and the rhinoceros carry her, the scrub gives way, the
// feathers are picked up; and the baboons of "schwer".

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "scripts/level12.h"
#include "scripts/reittier.h"
#include "scripts/wimsel.h"

using engine::Vec2;

namespace {

// Moves von towards nach by at most schritt and returns nach itself once it is within reach, so
// callers may test for arrival with ==. From 0 towards 10 in steps of 3 it gives 3, 6, 9 and then
// exactly 10. A negative schritt would move away from nach.
double naeher(double von, double nach, double schritt) {
    return std::abs(nach - von) <= schritt ? nach : von + std::copysign(schritt, nach - von);
}

constexpr double SITZPAUSE = 0.38;
// A rate per second: naeher takes drueckt from 0 to 1 in 1 / 5 = 0.2 seconds.
constexpr double LEHNEN = 5.0;

}  // namespace

// The order matters. She is first shifted along with both backs, so that traegt judges feet
// already in their new place. Each animal's step then updates its state and tempo, and
// _sitz_setzen reads those last, so her seat and speed match the same frame.
void Level12::_physik(double delta) {
    Level::_physik(delta);
    if (!_wimsel) return;
    _reiter_heben(*_giraffe);
    _reiter_heben(*_nashorn);
    const bool auf_giraffe = _giraffe->traegt(*_wimsel);
    _giraffe_schritt(delta, auf_giraffe);
    const bool auf_nashorn = _nashorn->traegt(*_wimsel);
    _nashorn_schritt(delta, auf_nashorn);
    _sitz_setzen(auf_giraffe, auf_nashorn);
    _federn_pruefen();
}

// Carries her along when a back rises, sinks or shifts. If hoehe goes from 100 to 104 and versatz
// from 0 to 2, she moves by {2, -4}, since y grows downwards. The new values are stored before any
// return, so a second call in the same frame moves her only by what has changed since.
void Level12::_reiter_heben(const Reittier& tier) {
    const Sitz jetzt{tier.hoehe, tier.versatz};
    // try_emplace inserts only when the animal has no entry yet. The first call therefore finds no
    // difference and moves nobody; later calls get a copy of the old value before the next line
    // overwrites it.
    const Sitz vorher = _letzte_hoehe.try_emplace(&tier, jetzt).first->second;
    _letzte_hoehe[&tier] = jetzt;
    if (jetzt.hoehe == vorher.hoehe && jetzt.versatz == vorher.versatz) return;
    const Vec2 fuesse = _wimsel->position();
    const Vec2 ort = tier.position();
    // Her feet are compared with the old place of the back, because she has not been moved yet. If
    // she is further off, she is standing elsewhere and must not be dragged along.
    if (std::abs(fuesse.x - (ort.x + vorher.versatz)) > tier.halb + 30 ||
        std::abs(fuesse.y - (ort.y - vorher.hoehe)) > 16)
        return;
    _wimsel->set_position(fuesse +
                          Vec2{jetzt.versatz - vorher.versatz, -(jetzt.hoehe - vorher.hoehe)});
}

// The states run unten, hinsetzen, hoch, da. Getting off during hinsetzen goes back to unten, but
// in hoch it only stops the walk: the state stays, and the giraffe goes on when she is back. In da
// no branch applies, so the tempo remains 0.
void Level12::_giraffe_schritt(double delta, bool auf_giraffe) {
    _giraffe_tempo = 0;
    if (_giraffe_zustand == "unten") {
        if (auf_giraffe) {
            _giraffe_zustand = "hinsetzen";
            _giraffe_sitzpause = SITZPAUSE;
        }
    } else if (_giraffe_zustand == "hinsetzen") {
        _giraffe_sitzpause -= delta;
        if (!auf_giraffe) {
            _giraffe_zustand = "unten";
        } else if (_giraffe_sitzpause <= 0) {
            _giraffe_zustand = "hoch";
            _giraffe->kopf_heben();
            // Applies at once whatever kopf_heben has already changed about the back, instead of
            // leaving her behind until the next frame.
            _reiter_heben(*_giraffe);
            _plaudern({{"Pips", "Juhu! Ist das hoch hier oben!"},
                       {"Wimsel", "Ich kann bis zu dem großen Berg sehen!"}});
        }
    } else if (_giraffe_zustand == "hoch") {
        if (!auf_giraffe) {
            // The tempo is already 0 from the top of the method, so only the pose needs changing
            // here.
            _giraffe->pose = "steht";
        } else if (_giraffe->hoehe >= _giraffe->hoehe_oben - 1) {
            _giraffe->pose = "geht";
            _giraffe_tempo = GIRAFFE_TEMPO;
            const double x = naeher(_giraffe->position().x, GIRAFFE_ZIEL, GIRAFFE_TEMPO * delta);
            _giraffe->set_position({x, GROUND_Y});
            if (x == GIRAFFE_ZIEL) {
                _giraffe_zustand = "da";
                _giraffe->pose = "steht";
                _giraffe_tempo = 0;
                _plaudern({{"Giraffe", "Da ist die Akazie. Geh einfach hinüber auf ihre Krone!"}});
            }
        }
    }
}

// reitet is fixed before the state changes, so the frame in which she mounts only switches to
// trabt and the first step follows one frame later. If she gets off on the way, the state stays
// trabt and the ride resumes when she mounts again.
void Level12::_nashorn_schritt(double delta, bool auf_nashorn) {
    const bool reitet = auf_nashorn && _nashorn_zustand == "trabt";
    if (_nashorn_zustand == "wartet" && auf_nashorn) {
        _nashorn_zustand = "trabt";
    } else if (reitet) {
        const double horn = _nashorn->position().x + HORN;
        // The horn, not the animal's middle, decides when it pushes, so the slower tempo and the
        // lean begin as the horn enters the scrub.
        const bool schiebt = horn > GESTRUEPP.first && horn < GESTRUEPP.second;
        _nashorn->pose = "geht";
        _nashorn->drueckt = naeher(_nashorn->drueckt, schiebt ? 1.0 : 0.0, LEHNEN * delta);
        _nashorn_tempo = schiebt ? NASHORN_DRUECKT : NASHORN_TEMPO;
        const double x = naeher(_nashorn->position().x, NASHORN_ZIEL, _nashorn_tempo * delta);
        _nashorn->set_position({x, GROUND_Y});
        _gestruepp_schieben(x + HORN);
        if (x == NASHORN_ZIEL) {
            _nashorn_zustand = "da";
            _nashorn->pose = "steht";
            _nashorn_tempo = 0;
        }
    } else if (_nashorn_zustand == "trabt") {
        _nashorn->pose = "steht";
        _nashorn_tempo = 0;
    }
    // Lets the lean fade whenever nobody rides, also after arrival, where no branch above touches
    // it.
    if (!reitet) _nashorn->drueckt = naeher(_nashorn->drueckt, 0.0, LEHNEN * delta);
}

// Seat and ride are set anew each frame, starting from AUS. Pressing jump leaves the seat at AUS
// for that frame.
void Level12::_sitz_setzen(bool auf_giraffe, bool auf_nashorn) {
    const engine::Input& input = engine::Input::of(*this);
    const bool sitzt = !input.is_action_just_pressed("springen");
    const bool geht = std::abs(input.get_axis("links", "rechts")) > 0.1;
    // In these two states the walking keys do not unseat her; once the giraffe is da, they do.
    const bool festhalten =
        auf_giraffe && (_giraffe_zustand == "hinsetzen" || _giraffe_zustand == "hoch");
    _wimsel->sitzpunkt = {Wimsel::AUS, Wimsel::AUS};
    _wimsel->reitet = false;
    if (auf_nashorn) {
        // A standing rhinoceros yields AUS, whereas the giraffe branch below passes on its tempo
        // even when it is 0.
        _wimsel->mitfahrt = _nashorn_tempo > 0 ? _nashorn_tempo : Wimsel::AUS;
        if (sitzt && (_nashorn_zustand == "trabt" || !geht)) _wimsel->sitzpunkt = {-12, 23};
    } else if (festhalten) {
        _wimsel->mitfahrt = _giraffe_tempo;
        if (sitzt) _wimsel->sitzpunkt = _giraffe_zustand == "hoch" ? Vec2{-4, 31} : Vec2{-4, 23};
    } else {
        _wimsel->mitfahrt = Wimsel::AUS;
        if (auf_giraffe && sitzt && !geht) _wimsel->sitzpunkt = {-4, 31};
    }
}

// Runs on each riding frame with the horn's x. _gestruepp_weg shares its index with _gestruepp and
// makes each bush give way just once, when the horn has passed its x.
void Level12::_gestruepp_schieben(double x) {
    for (size_t i = 0; i < _gestruepp.size(); ++i) {
        if (_gestruepp_weg[i] || !(_gestruepp[i]->position().x < x)) continue;
        _gestruepp_weg[i] = true;
        _busch_wegschieben(*_gestruepp[i]);
    }
    if (x > GESTRUEPP.first - 40 && _wand) {
        // The wall stops being solid before it is queued for freeing, and the emptied handle keeps
        // this block from running again.
        _set_solid(_wand.get(), false);
        _wand->queue_free();
        _wand = {};
    }
    if (x > GESTRUEPP.second && _once("weg_frei"))
        _plaudern({{"Nashorn", "So, der Weg ist frei! Dornen kitzeln eben nur."}});
}

// The tweens run in parallel. The fade ends last, at 0.22 + 0.45 = 0.67 seconds, and leaves the
// bush lying flat at an alpha of 0.3.
void Level12::_busch_wegschieben(engine::Node2D& busch) {
    auto tween = busch.create_tween();
    tween->set_parallel(true);
    tween
        ->tween_property(&busch, &engine::Node2D::position, &engine::Node2D::set_position,
                         busch.position() + Vec2{65, 14}, 0.52)
        .set_trans(engine::Trans::Quad)
        .set_ease(engine::Ease::Out);
    tween
        ->tween_property(&busch, &engine::Node2D::rotation, &engine::Node2D::set_rotation, 1.15,
                         0.42)
        .set_trans(engine::Trans::Back)
        .set_ease(engine::Ease::Out);
    tween->tween_property(&busch, &engine::Node2D::scale, &engine::Node2D::set_scale,
                          Vec2{0.72, 0.36}, 0.48);
    engine::Color blass = busch.modulate();
    blass.a = 0.3f;
    tween
        ->tween_property(&busch, &engine::CanvasItem::modulate, &engine::CanvasItem::set_modulate,
                         blass, 0.45)
        .set_delay(0.22);

    engine::ParticleSettings s;
    s.amount = 10;
    s.one_shot = true;
    s.explosiveness = 1;
    s.lifetime = 0.52;
    s.direction = {1, -0.68};
    s.spread = 40;
    s.speed_min = 35;
    s.speed_max = 122;
    s.gravity = {0, 190};
    s.scale_min = 0.15;
    s.scale_max = 0.4;
    s.color = {0.84f, 0.61f, 0.34f, 0.68f};
    s.texture = _soft_texture();
    auto staub = std::make_unique<engine::Particles>(std::move(s));
    staub->set_position(busch.position() + Vec2{-18, -8});
    staub->set_z_index(Z_FIGUREN + 1);
    staub->set_free_when_finished(true);
    // The dust belongs to the level and not to the bush, or it would turn, shrink and fade with
    // it.
    add_child(std::move(staub));
}

void Level12::_federn_pruefen() {
    const Vec2 mitte = _wimsel->position() + Vec2{0, -44};
    for (Feder& feder : _federn) {
        engine::Node2D* bild = feder.bild.get();
        // A found feather is skipped from then on; otherwise the bobbing would overwrite the
        // position its tween is raising.
        if (feder.gefunden || !bild) continue;
        const Vec2 p{feder.ort.x, feder.ort.y + std::sin(_time * 2 + feder.ort.x) * 5};
        bild->set_position(p);
        if (!(mitte.distance_to(p) < 70)) continue;
        feder.gefunden = true;
        ++_federn_zahl;
        auto weg = bild->create_tween();
        weg->set_parallel(true);
        weg->tween_property(bild, &engine::Node2D::position, &engine::Node2D::set_position,
                            p + Vec2{0, -50}, 0.5);
        weg->tween_property(bild, &engine::CanvasItem::modulate, &engine::CanvasItem::set_modulate,
                            engine::Color{1, 1, 1, 0}, 0.5);
        _feder_gefunden(_federn_zahl == 1);
    }
}

void Level12::_update_gegner(double delta) {
    // Must run every frame, ahead of any skipping, because it counts the grace time down by delta.
    const bool gnade = _unverwundbar_zaehlen(delta);
    const bool frei = !_wimsel->frozen && !_busy && !gnade;
    const Vec2 sie = _wimsel->position() + Vec2{0, -40};
    const bool mit_bild = engine::Texture::exists(std::string(SAV) + "pavian_0.png");
    for (Pavian& p : _paviane) {
        engine::Sprite* bild = p.bild.get();
        if (!bild) continue;
        if (p.weg > 0) {
            // Clamping at 0 makes the test below hit exactly once, in the frame the time runs out.
            p.weg = std::max(0.0, p.weg - delta);
            if (p.weg == 0) bild->show();
            continue;
        }
        Vec2 ort = bild->position();
        // The sine splits a cycle of about 7 seconds into halves of walking and sitting, and p.von
        // shifts it for each baboon. A sitting one skips the rest of the loop, so touching it does
        // nothing.
        if (!(std::sin(_time * 0.9 + p.von * 0.01) > 0)) {
            if (mit_bild && engine::Texture::exists(std::string(SAV) + "pavian_sitzt.png"))
                bild->set_texture(_bild("pavian_sitzt"));
            continue;
        }
        ort.x += p.tempo * delta;
        // Sets the sign rather than flipping it, so a baboon still outside its range in the next
        // frame keeps heading back instead of trembling at the edge.
        if (ort.x > p.bis) p.tempo = -std::abs(p.tempo);
        if (ort.x < p.von) p.tempo = std::abs(p.tempo);
        bild->set_position(ort);
        bild->set_flip_h(p.tempo < 0);
        if (mit_bild)
            bild->set_texture(
                _bild("pavian_" + std::to_string(static_cast<int>(std::floor(_time * 8)) % 2)));
        if (!frei || !(sie.distance_to(ort + Vec2{0, -30}) < 48)) continue;
        // It counts as a landing only if she is falling faster than 40 and her feet are more than
        // 20 px above the baboon's. She then bounces and it is gone for 6 seconds; any other touch
        // is a hit.
        if (_wimsel->velocity.y > 40 && _wimsel->position().y < ort.y - 20) {
            p.weg = 6;
            bild->hide();
            _wimsel->velocity.y = -420;
        } else {
            _getroffen(ort.x);
        }
    }
}
