// The scenery hills Murmi digs through: building one, opening it, the digging rule, the
// breakout and the reveal of the dug tunnel.

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/io/paths.h"
#include "engine/physics/physics_body.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "scripts/dialog.h"
#include "scripts/figur.h"
#include "scripts/gelaende.h"
#include "scripts/murmis_tunnel.h"
#include "scripts/wimsel.h"

namespace {

constexpr std::string_view KULISSEN = "assets/kulissen/";

// A solid box around a vertical centre line at x 0, so it can be moved along by its position.
std::unique_ptr<engine::StaticBody> wand(double breite, double oben, double unten) {
    auto body = std::make_unique<engine::StaticBody>("Grabwand");
    body->add_rect({-breite / 2, oben, breite, unten - oben});
    return body;
}

const std::vector<Zeile> VORAUS = {{"Murmi", "Ich grabe voraus. Bleib ganz dicht hinter mir!"}};

}  // namespace

engine::Sprite* MurmisTunnel::_kulisse_sprite(std::string_view path, double left, double top,
                                              bool mirrored) {
    auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(path));
    bild->set_centered(false);
    bild->set_flip_h(mirrored);
    bild->set_position({left, top});
    bild->set_scale({KULISSE_SCALE, KULISSE_SCALE});
    bild->set_z_index(Z_INNER);
    return add_child(std::move(bild));
}

// Reads position, scale and mirroring back from the picture, so the sprite must be fully placed
// beforehand and not be moved afterwards without setting these values again. The shader is built
// once and shared; each picture gets a material of its own, whose front, reach and open values
// _reveal_tunnel overwrites.
std::shared_ptr<engine::Material> MurmisTunnel::_tunnel_material(bool closed_part,
                                                                 const engine::Sprite& picture) {
    static const std::shared_ptr<engine::Shader> shader =
        engine::Shader::from_source(tunnel::shader_source(), "tunnel");
    auto m = std::make_shared<engine::Material>(shader);
    m->set("closed_part", engine::Material::Value(closed_part));
    m->set("origin", engine::Material::Value(picture.position()));
    m->set("art_scale", picture.scale().x);
    m->set("mirrored", engine::Material::Value(picture.is_flipped_h()));
    m->set("soft", tunnel::SOFT);
    m->set("reach", 1.0);
    m->set("open", engine::Material::Value(false));
    m->set("use_silhouette", engine::Material::Value(false));
    return m;
}

// Builds the pictures, collision boxes and dig wall first and stores the hill last. If the form
// cannot be read, it logs and returns before adding anything, so hills added later get a lower
// index than expected.
void MurmisTunnel::_add_hill(double image_left, int number, std::vector<double> rocks,
                             double next_max, std::string_view bild) {
    if (!_kulissen_gelesen) {
        _kulissen =
            engine::Json::load(engine::Paths::resource(std::string(KULISSEN) + "meta.json"));
        _kulissen_gelesen = true;
    }
    std::string fehler;
    std::optional<tunnel::HillForm> form =
        tunnel::hill_form(_kulissen, image_left, number, bild, &fehler);
    if (!form) {
        engine::log_error("level", "no hill at x " + std::to_string(image_left) +
                                       ": assets/kulissen/meta.json berg1: " + fehler);
        return;
    }
    Hill hill;
    hill.form = *form;
    hill.left = form->left;
    hill.right = form->right;
    hill.x0 = form->x0;
    hill.tunnel_height = form->tunnel_height;
    hill.next_max = next_max;

    const std::string pfad = std::string(KULISSEN) + form->name;
    engine::Sprite* zu =
        _kulisse_sprite(pfad + "_zu.png", image_left, form->origin.y, form->mirrored);
    engine::Sprite* gang =
        _kulisse_sprite(pfad + "_gang.png", image_left, form->origin.y, form->mirrored);
    // Index 0 is the closed hill, index 1 the tunnel picture. Both later receive the same reveal
    // values, which keeps their edges together; the tunnel also takes the closed picture's texture
    // as its silhouette.
    hill.materials = {_tunnel_material(true, *zu), _tunnel_material(false, *gang)};
    hill.materials[1]->set("silhouette", engine::Material::Value(zu->texture()));
    hill.materials[1]->set("use_silhouette", engine::Material::Value(true));
    zu->set_material(hill.materials[0]);
    gang->set_material(hill.materials[1]);
    hill.rim = _front_cloud();

    engine::TextureRef fels = engine::Texture::load("assets/erde/fels_paar.png");
    // Scales the rock to 74 px wide whatever the texture size, for example 0.5 for one 148 px
    // wide; the lower bound of 1 prevents a division by zero.
    const double s = 74.0 / std::max(1, fels->width());
    for (double x : rocks) {
        auto stein = std::make_unique<engine::Sprite>(fels);
        // Moves the picture up by half its height so that its foot sits at the sprite's position,
        // 4 px below GROUND_Y.
        stein->set_offset({0, -fels->height() / 2.0});
        stein->set_scale({s, s});
        stein->set_position({x, GROUND_Y + 4});
        stein->set_z_index(Z_INNER);
        // Just the picture waits for the dig front; the box below is solid from the start. A rock
        // at 1960 blocks from 1932 to 1988.
        stein->hide();
        hill.rocks.emplace_back(add_child(std::move(stein)));
        // Must stay in step with hill.rocks, because _reveal_tunnel pairs the two by index.
        hill.rock_x.push_back(x);
        _box(x - 28, 564, x + 28, GROUND_Y);
    }

    // The ceiling block stays solid for good. The two plugs, each 60 px wide, close the ends below
    // it until _open_hill and _break_out switch them off.
    const double decke = GROUND_Y - form->tunnel_height;
    _box(form->ceiling_left, -2000, form->ceiling_right, decke);
    hill.plug_in = _box(form->plug_left - 10, -2000, form->plug_left + 50, GROUND_Y);
    hill.plug_out = _box(form->plug_right - 50, -2000, form->plug_right + 10, GROUND_Y);
    // Up to the sky like the plugs, so she cannot jump over Murmi where the hill's slope is
    // lower than the tunnel ceiling block.
    auto mauer = wand(20, -2000, GROUND_Y);
    // Puts the wall from plug_left + 30 to plug_left + 50, inside the entrance plug, so the way is
    // still barred when that plug opens.
    mauer->set_position({form->plug_left + 40, 0});
    hill.dig_wall = add_child(std::move(mauer));

    auto fussgras = std::make_unique<Gelaende>();
    fussgras->set_name("Fussgras");
    fussgras->set_z_index(Z_INNER);
    const std::vector<Vec2> gras = {{hill.left - 80, GROUND_Y}, {hill.right + 80, GROUND_Y}};
    fussgras->add_band("gras", gras, "beide");
    add_child(std::move(fussgras));

    _hills.push_back(std::move(hill));
    // A front 1000 px left of the picture means nothing is dug yet. The stored hill is used
    // because the local one has been moved from.
    _reveal_tunnel(_hills.back(), image_left - 1000);
}

// Hands the result of tunnel::reveal to both materials, the cloud and the rocks, so that they
// agree on one front. Once open, the cloud keeps its last place and size.
void MurmisTunnel::_reveal_tunnel(Hill& hill, double to_x, bool open) {
    const tunnel::Reveal r = tunnel::reveal(hill.form, to_x, open);
    for (const std::shared_ptr<engine::Material>& m : hill.materials) {
        m->set("x0", r.x0);
        m->set("front", r.front);
        m->set("reach", r.reach);
        m->set("top", r.top);
        m->set("bottom", r.bottom);
        m->set("open", engine::Material::Value(r.open));
    }
    if (engine::Particles* wolke = hill.rim.get()) {
        if (!r.open) {
            wolke->set_position(r.cloud_at);
            wolke->edit_settings().rect_extents = r.cloud_extents;
        }
        wolke->set_emitting(r.cloud_emits);
    }
    for (size_t i = 0; i < hill.rocks.size(); ++i)
        if (engine::Sprite* stein = hill.rocks[i].get())
            stein->set_visible(tunnel::rock_visible(hill.rock_x[i], to_x));
}

// Runs as a scripted scene with her frozen, and hands over to _update_hills only at the end. It
// looks the hill up by index after each wait, since a reference would dangle if _hills grew
// meanwhile.
engine::Task<> MurmisTunnel::_open_hill(size_t index, bool first, std::string satz) {
    _wimsel->frozen = true;
    // Takes Murmi away from the follow rule, then waits for a stream crossing to end, so that two
    // scripts do not move him at once.
    _murmi_free = false;
    while (_murmi_crossing) co_await engine::next_frame();
    if (index >= _hills.size()) {
        // She must be released on this early exit too, or she would stay frozen.
        _wimsel->frozen = false;
        co_return;
    }
    if (satz.empty())
        satz = first ? "Na klar helfe ich euch! Zusammen geht es viel leichter."
                     : "Noch so ein Riese? Kein Problem, ich grabe einfach wieder!";
    std::vector<Zeile> zeile(1, Zeile{"Murmi", std::move(satz)});
    co_await _dialog->say(std::move(zeile), true);

    const double left = _hills[index].left;
    // Not awaited: she walks to 130 px before the heap while Murmi runs, and the loop after his
    // run waits until her automatic walk is over as well.
    _wimsel->walk_to(left - HEAP_OFFSET - 130);
    co_await _murmi->run_to(left - 20);
    while (_wimsel->auto_x != Wimsel::AUS) co_await engine::next_frame();

    _wimsel->face(1);
    _murmi->face(1);
    _set_digging(true);
    _burst({left, 550});
    _throw_earth(left - HEAP_OFFSET);
    _murmi->set_z_index(Z_IN_TUNNEL);
    auto tween = _murmi->create_tween();
    // Moves Murmi 90 px in 1.6 s and keeps the front 45 px ahead of him. _update_hills uses the
    // same 45, so the front does not jump when it takes over.
    tween->tween_method<double>(
        [this, index](const double& x) {
            _murmi->set_position({x, _murmi->position().y});
            _reveal_tunnel(_hills[index], x + 45);
        },
        left - 20, left + 70, 1.6);
    co_await *tween;

    _set_digging(false);
    // Opens the entrance only; the dig wall stays solid between her and the undug part.
    _set_solid(_hills[index].plug_in.get(), false);
    _murmi->play({"wink"});
    co_await _dialog->say(VORAUS, true);
    // From here on _update_hills drives this hill. With digging false, its first digging frame
    // counts as a change and starts the animation and the dust.
    _hills[index].state = "graben";
    _hills[index].digging = false;
    _murmi->play({"ruhe"});
    _wimsel->frozen = false;
}

// Moves Murmi, the wall and the front together in each hill in state "graben". The wall and front
// are updated even while he pauses.
void MurmisTunnel::_update_hills(double delta) {
    const double sie = _wimsel->position().x;
    _in_tunnel = false;
    for (const Hill& h : _hills)
        if (h.state != "zu" && h.left < sie && sie < h.right) _in_tunnel = true;
    for (size_t i = 0; i < _hills.size(); ++i) {
        Hill& h = _hills[i];
        if (h.state != "graben") continue;
        double x = _murmi->position().x;
        const bool graebt = tunnel::digs(sie, x, h.left);
        // Acts on changes alone; calling play every frame would keep asking for the animation
        // anew.
        if (graebt != h.digging) {
            h.digging = graebt;
            _set_digging(graebt);
            if (!graebt) _murmi->play({"ruhe"});
        }
        if (graebt) {
            x += DIG_SPEED * delta;
            _murmi->set_position({x, _murmi->position().y});
            _murmi->face(1);
        }
        // The wall is 20 px wide and centred 10 px behind him: with Murmi at 2000 it spans 1980 to
        // 2000, so she cannot get past him.
        if (engine::StaticBody* mauer = h.dig_wall.get()) mauer->set_position({x - 10, 0});
        _reveal_tunnel(h, x + 45);
        // Not awaited, so the frame loop goes on while the breakout plays over several frames.
        if (x >= h.right - 30) _break_out(i);
    }
}

engine::Task<> MurmisTunnel::_break_out(size_t index) {
    Hill& h = _hills[index];
    // Set before the first co_await, so the next _update_hills skips this hill and does not start
    // a second breakout.
    h.state = "fertig";
    h.digging = false;
    _set_digging(false);
    _burst({h.right, 550});
    _set_solid(h.plug_out.get(), false);
    _set_solid(h.dig_wall.get(), false);
    _reveal_tunnel(h, h.right + 10, true);
    // Copied before the first wait, because h points into _hills and would dangle if the vector
    // grew while Murmi runs.
    const double rechts = h.right;
    const double weiter = h.next_max;

    _murmi->set_z_index(Z_OUTSIDE);
    co_await _murmi->run_to(rechts + 90);
    co_await _shake_off();
    _murmi->face(-1);
    _murmi->play({"wink"});
    // Both limits are set before he is freed. The lower one keeps him beyond the hill, 50 px left
    // of where his run ended.
    _murmi_min = rechts + 40;
    _murmi_max = weiter;
    _murmi_free = true;
}

bool MurmisTunnel::_seite_versteckt(double x) {
    // Without Murmi no page counts as hidden.
    return _murmi && tunnel::seite_versteckt(_hills, x, _murmi->position().x);
}

double MurmisTunnel::_pips_hoehe() {
    // Uses the flag from the latest _update_hills; it is also set inside a finished hill, not just
    // during digging.
    return _in_tunnel ? -100 : -128;
}
