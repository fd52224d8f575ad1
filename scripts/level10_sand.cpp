// Level 10 in every physics step and frame: the quicksand, the revealed stones, shivering and
// the dung beetles of "schwer".

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/waits.h"
#include "engine/physics/physics_body.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/level10.h"
#include "scripts/wimsel.h"

using engine::Vec2;

namespace {

// Runs the level once it is built, on the fields and beetles that the set-up left in _felder and
// _kaefer. _physik sinks and raises the field floors and tells Wimsel through steckt whether she
// is stuck, which _level_process reads before it lets her shiver. _update_gegner rolls the beetles
// and reports a hit. _stein_zeigen is a coroutine that turns a hidden stone into one that carries.
std::string pfad(std::string_view name) {
    return Level09::_bild_pfad(Level10::NACHT, name);
}

// A stone picture STEINBREITE wide whose anchor lies at `anker` of its height.
void steinbild(engine::Sprite& bild, std::string_view name, double anker) {
    // A missing picture leaves texture, scale and offset as they were.
    if (!engine::Texture::exists(pfad(name))) return;
    engine::TextureRef t = engine::Texture::load(pfad(name));
    const double s = Level10::STEINBREITE / std::max(1, t->width());
    bild.set_texture(t);
    bild.set_scale({s, s});
    bild.set_offset({-t->width() / 2.0, -t->height() * anker});
}

}  // namespace

// Spaces the stones evenly with equal gaps at both ends: three stones from 2300 to 3020 lie at
// 2480, 2660 and 2840.
double Level10::_stein_x(const FeldZeile& f, int k) {
    return f.von + (f.bis - f.von) * (k + 1) / (f.steine + 1);
}

// The y test is what makes stones a refuge: their plates lie 17 px above GROUND_Y.
bool Level10::_auf_feld(double von, double bis, bool am_boden, Vec2 fuesse) {
    return am_boden && fuesse.x > von && fuesse.x < bis && fuesse.y > 596;
}

// Standing still, she passes 70 px after 2.5 seconds. Rising is faster, so a hop helps: from 56
// px, half a second in the air leaves 16.
double Level10::_sinken(double tiefe, bool drauf, bool frozen, double delta) {
    if (drauf) return frozen ? tiefe : tiefe + SINKTEMPO * delta;
    return std::max(0.0, tiefe - 80.0 * delta);
}

void Level10::_physik(double delta) {
    Level::_physik(delta);
    if (!_wimsel) return;
    Wimsel& w = *_wimsel;
    // Gathered over all fields and written once after the loop, so a later, empty field cannot
    // clear it.
    bool steckt = false;
    for (Feld& f : _felder) {
        const bool drauf = _auf_feld(f.von, f.bis, w.is_on_floor(), w.position());
        const bool sinkt = drauf && !w.frozen;
        f.material->set("einsink_x", sinkt ? w.position().x : -1000.0);
        f.tiefe = _sinken(f.tiefe, drauf, w.frozen, delta);
        if (f.tiefe > SINKTIEFE) {
            // Back to firm ground on the left, wherever she sank: 2260 for the second field, clear
            // of the drawn sand too.
            w.set_position({f.von - 40, 598});
            w.velocity = {-80, -360};
            f.tiefe = 0;
            if (_once("eingesunken"))
                _plaudern({{"Wimsel", "Hilfe, ich sinke ein!"},
                           {"Fenni", "Bleib lieber auf den Steinen!"}});
        } else if (sinkt) {
            steckt = true;
        }
        f.boden->set_position({0, f.tiefe});
    }
    w.steckt = steckt;
}

// Holds its reference across a wait, so _felder must not grow or shrink meanwhile.
engine::Task<> Level10::_stein_zeigen(Stein& stein) {
    _set_solid(stein.platte, true);
    engine::Sprite* bild = stein.bild;
    if (stein.mit_bild) {
        steinbild(*bild, "stein_halb", 0.75);
        bild->set_modulate({1, 1, 1, 1});
        co_await engine::seconds(0.3);
        // Must precede the new position, which is worked out from the offset and scale set here.
        steinbild(*bild, "stein_frei", 0.6);
        // Its top edge lies on the plate's top.
        bild->set_position({stein.x, STEINOBEN - bild->offset().y * bild->scale().y});
    } else {
        // Sixteen points over the upper half of an ellipse, from y 606 at the sides to about 584
        // at the top.
        std::vector<Vec2> kuppel;
        for (int i = 0; i < 16; ++i) {
            const double w = std::numbers::pi + std::numbers::pi * i / 15;
            kuppel.push_back({stein.x + std::cos(w) * 50, 596 + std::sin(w) * 22 + 10});
        }
        auto form = std::make_unique<engine::Polygon>(std::move(kuppel));
        form->set_color(engine::Color::rgb(0xb8664a));
        form->set_z_index(Z_FIGUREN + 2);
        add_child(std::move(form));
        if (stein.glanz) stein.glanz->hide();
    }
    engine::ParticleSettings s =
        Level09::_aufsteigend(*this, 14, 0.9, {40, 4}, {40, 90}, {0.08, 0.16});
    s.explosiveness = 0.9;
    s.one_shot = true;
    s.color = {1, 0.95f, 0.7f, 1};
    auto funken = std::make_unique<engine::Particles>(std::move(s));
    funken->set_position({stein.x, 586});
    funken->set_z_index(Z_FIGUREN + 3);
    funken->set_free_when_finished(true);
    add_child(std::move(funken));
}

void Level10::_level_process(double delta) {
    if (!_wimsel) return;
    _frieren -= delta;
    if (_frieren > 0) return;
    // Drawn anew before the checks, so a missed moment waits a full interval.
    _frieren = _rng.randf_range(5, 8);
    Wimsel& w = *_wimsel;
    if (!w.is_on_floor() || std::abs(w.velocity.x) >= 5 || w.steckt) return;
    const std::string pose = _rng.randf() < 0.5 ? "friert_0" : "friert_1";
    if (w.hat_bild(pose)) w.show_pose(pose);
}

void Level10::_update_gegner(double delta) {
    if (!_wimsel) return;
    Wimsel& w = *_wimsel;
    const bool gnade = _unverwundbar_zaehlen(delta);
    const bool frei = !w.frozen && !_busy && !gnade;
    for (Kaefer& k : _kaefer) {
        // Rolls for about 3.9 of every 7 seconds; the range's start shifts the phase, so the
        // beetles do not pause together.
        const bool rollt = std::sin(_time * 0.9 + k.bereich.von * 0.01) > -0.2;
        engine::Sprite& b = *k.bild;
        if (rollt) {
            auto [x, tempo] = Level09::_wirbel_weg(b.position().x, k.tempo, k.bereich, delta);
            k.tempo = tempo;
            b.set_position({x, b.position().y});
            if (k.mit_bildern) {
                const double s = std::abs(b.scale().x);
                // Mirrored on the way right: the pictures face left.
                b.set_scale({tempo > 0 ? -s : s, b.scale().y});
                const auto& bild = _kaefer_bilder[static_cast<size_t>(std::floor(_time * 8)) % 3];
                if (bild) b.set_texture(bild);
            } else {
                b.set_rotation(b.rotation() + tempo * delta * 0.05);
            }
        } else if (k.mit_bildern && _kaefer_schreck) {
            b.set_texture(_kaefer_schreck);
        }
        // Both points are raised from the feet to the body. On level ground a hit needs less than
        // about 43 px sideways.
        const Vec2 kaefer = b.position() - Vec2{0, 20};
        if (rollt && frei && (w.position() - Vec2{0, 30} - kaefer).length() < 45) {
            _getroffen(b.position().x);
            return;
        }
    }
}
