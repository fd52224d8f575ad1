// The effects of Murmi's digging: dust and clods behind him, the cloud at the dig front, bursts
// where he breaks through, the growing earth heap and his shaking off.

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "scripts/figur.h"
#include "scripts/murmis_tunnel.h"

using engine::Color;
using engine::ParticleSettings;

namespace {

const std::vector<std::string> BUDDELN = {"buddel_0", "buddel_1", "buddel_2", "buddel_3"};

// Returns the emitter switched off and still owned by the caller, which hands it on with
// add_child; the position an therefore counts from whichever parent it gets.
std::unique_ptr<engine::Particles> emitter(ParticleSettings s, engine::Vec2 an) {
    auto p = std::make_unique<engine::Particles>(std::move(s));
    p->set_position(an);
    p->set_emitting(false);
    return p;
}

}  // namespace

// Both emitters are children of Murmi and move with him, while local_coords = false leaves
// particles already thrown where they are in the world, so they trail behind him. The level keeps
// plain pointers that do not own them: _set_digging switches the emitters and _burst copies their
// settings.
void MurmisTunnel::_add_dig_effects() {
    ParticleSettings staub{
        .amount = 24,
        .lifetime = 1.1,
        .local_coords = false,
        .shape = engine::EmissionShape::Rect,
        .rect_extents = {18, 4},
        .direction = {-0.6, -1},
        .spread = 35,
        .gravity = {0, -12},
        .speed_min = 20,
        .speed_max = 55,
        .scale_min = 0.5,
        .scale_max = 1.0,
        .scale_curve = {{{0, 0.4}, {1, 1}}},
        .damping_min = 10,
        .damping_max = 20,
        .color_ramp = {{{0, {0.85f, 0.72f, 0.52f, 0.55f}}, {1, {0.85f, 0.72f, 0.52f, 0}}}},
        .color_pick = {},
        .texture = _soft_texture(),
        .seed = 11,
    };
    // Unlike the dust, which a slight negative gravity lets drift upwards, the clods fly in an
    // arc: over 0.8 s gravity adds 900 * 0.8 = 720 px/s downwards, twice their highest starting
    // speed.
    ParticleSettings brocken{
        .amount = 18,
        .lifetime = 0.8,
        .local_coords = false,
        .rect_extents = {},
        .direction = {-1, -0.9},
        .spread = 25,
        .gravity = {0, 900},
        .speed_min = 260,
        .speed_max = 360,
        .scale_min = 0.12,
        .scale_max = 0.26,
        .scale_curve = {},
        .color_ramp = {},
        .color_pick = {{{0, Color::rgb(0x6b3f1f)}, {1, Color::rgb(0x9a5f30)}}},
        .texture = _soft_texture(),
        .seed = 13,
    };
    _dust = _murmi->add_child(emitter(staub, {18, -8}));
    _dust->set_name("Staub");
    _clods = _murmi->add_child(emitter(brocken, {8, -14}));
    _clods->set_name("Erdbrocken");
}

// Switching off stops the particles but leaves the digging frames playing, so the caller picks the
// next pose, as _update_hills does with "ruhe".
void MurmisTunnel::_set_digging(bool on) {
    if (on) _murmi->play(BUDDELN, 8);
    for (engine::Particles* p : {_dust, _clods})
        if (p) p->set_emitting(on);
}

// Works on copies of the settings of _dust and _clods, so the running emitters stay unchanged;
// before _add_dig_effects both are null and nothing is thrown. The doubled amounts are 48 and 36.
void MurmisTunnel::_burst(Vec2 at) {
    // Each burst scatters differently.
    static uint64_t wurf = 0;
    for (engine::Particles* quelle : {_dust, _clods}) {
        if (!quelle) continue;
        ParticleSettings s = quelle->settings();
        s.amount *= 2;
        s.explosiveness = 0.9;
        s.one_shot = true;
        s.spread = 70;
        s.direction = {0, -1};
        // The counter rises per emitter, not per burst: the first burst gets seeds 11 + 101 = 112
        // and 13 + 202 = 215.
        s.seed += 101 * ++wurf;
        auto p = std::make_unique<engine::Particles>(std::move(s));
        p->set_name("Staubwolke");
        p->set_position(at);
        p->set_z_index(Z_OUTSIDE);
        // No pointer to the cloud is kept, so it has to remove itself.
        p->set_free_when_finished(true);
        add_child(std::move(p));
    }
}

// Belongs to the level, not to Murmi; _reveal_tunnel moves it along with the dig front and
// replaces the rect_extents given here. The seed counts the hills already stored, so _add_hill
// must call this before its push_back to get 17 for the first hill and 18 for the second.
engine::Particles* MurmisTunnel::_front_cloud() {
    ParticleSettings wolke{
        .amount = 46,
        .lifetime = 1.6,
        .local_coords = false,
        .shape = engine::EmissionShape::Rect,
        .rect_extents = {10, 60},
        .direction = {-0.4, -1},
        .spread = 70,
        .gravity = {0, 6},
        .speed_min = 6,
        .speed_max = 26,
        .scale_min = 0.7,
        .scale_max = 1.5,
        .scale_curve = {{{0, 0.6}, {1, 1}}},
        .angle_min = 0,
        .angle_max = 360,
        .damping_min = 4,
        .damping_max = 10,
        .color_ramp = {{{0, {1, 1, 1, 0}}, {0.25, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}}},
        .color_pick = {{{0, {0.48f, 0.27f, 0.13f, 0.85f}}, {1, {0.8f, 0.64f, 0.44f, 0.7f}}}},
        .texture = _soft_texture(),
        .seed = 17 + _hills.size(),
    };
    auto p = emitter(wolke, {});
    p->set_name("Grabwolke");
    p->set_z_index(Z_FRONT);
    return add_child(std::move(p));
}

void MurmisTunnel::_throw_earth(double x) {
    _add_shadow(x, 100);
    engine::Sprite* haufen = _add_sprite("aushub", {x, 604}, 0.18);
    // Shrunk to a twentieth, 0.009, before the tween starts, or the heap would show at full size
    // first. The tween's end value must match the scale given to _add_sprite.
    haufen->set_scale({0.18 * 0.05, 0.18 * 0.05});
    auto tween = haufen->create_tween();
    tween->tween_property(haufen, &engine::Node2D::scale, &engine::Node2D::set_scale,
                          Vec2{0.18, 0.18}, 1.4);
}

// Ends after 0.9 s in the resting pose, so a caller that wants another pose must await it first,
// as _break_out does before "wink".
engine::Task<> MurmisTunnel::_shake_off() {
    _murmi->play({"schuettel_0", "schuettel_1"}, 9);
    _burst(_murmi->position() + Vec2{0, -50});
    co_await engine::seconds(0.9);
    _murmi->play({"ruhe"});
}
