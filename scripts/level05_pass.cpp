// Level 05's pass: the swallow feather, the pass decoration with its ibex, and the backdrop that
// turns from the Alps to the snowy pass along the way.

#include <algorithm>
#include <cmath>

#include "engine/render/canvas_layer.h"
#include "engine/render/parallax.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/level05.h"
#include "scripts/wimsel.h"

namespace {

std::string pass_bild(std::string_view name) {
    return std::string(Level05::PASS) + std::string(name) + ".png";
}

// A picture with the middle of its bottom edge at fuss, at scale s, added to `eltern`.
engine::Sprite* unten_mitte(engine::Node& eltern, engine::TextureRef bild, engine::Vec2 fuss,
                            double s) {
    auto sprite = std::make_unique<engine::Sprite>(bild);
    // The offset is in picture pixels and is scaled along with the picture, so the feet stay on
    // fuss at any scale: a height of 200 gives an offset of -100, and at 0.33 the figure stands 66
    // px tall above that point.
    sprite->set_offset({0, -bild->height() / 2.0});
    sprite->set_position(fuss);
    sprite->set_scale({s, s});
    return eltern.add_child(std::move(sprite));
}

}  // namespace

void Level05::_feder_anlegen() {
    const std::string pfad =
        engine::Texture::exists(pass_bild("feder")) ? pass_bild("feder") : "assets/alpen/feder.png";
    engine::TextureRef bild = engine::Texture::load(pfad);
    // Makes the feather 70 px high whatever the picture's size. Centred on 116 it reaches down to
    // 151, right at the pass floor. For the glow below, the picture height cancels out: 2.2 * h /
    // 64 times 70 / h is about 2.41 in the world.
    const double s = 70.0 / std::max(1, bild->height());
    auto glanz = std::make_unique<engine::Sprite>(_soft_texture());
    glanz->set_name("Federglanz");
    glanz->set_modulate({1.0f, 0.9f, 0.5f, 0.6f});
    glanz->set_draw_behind_parent(true);
    auto feder = std::make_unique<engine::Sprite>(bild);
    feder->set_name("Feder");
    feder->set_scale({s, s});
    feder->set_position({FEDER.x, 116});
    feder->set_z_index(Z_OUTSIDE);
    // The glow is a child, so it fades with the feather; its scale undoes the feather's.
    glanz->set_scale({2.2 * bild->height() / 64.0, 2.2 * bild->height() / 64.0});
    feder->add_child(std::move(glanz));
    _feder = add_child(std::move(feder));
}

// The one picture "latsche" decides for the whole decoration. If it is missing, _steinbock stays
// null and the ledge above it is not built, so users of _steinbock must test it first.
// _zapfen_band has to be set before this call.
void Level05::_pass_deko() {
    if (!engine::Texture::exists(pass_bild("latsche"))) return;
    const std::array<std::tuple<std::string_view, double, double>, 10> am_boden = {{
        {"wegweiser", 330, 0.24},
        {"steinmann", 2560, 0.2},
        {"latsche", 2760, 0.28},
        {"schneefleck", 2690, 0.22},
        {"spuren", 4900, 0.24},
        {"schneefels", 4820, 0.26},
        {"latsche", 5470, 0.3},
        {"schneefels", 5720, 0.3},
        {"hahnenfuss", 5960, 0.22},
        {"schneefleck", 6200, 0.26},
    }};
    for (auto [name, x, s] : am_boden) _add_grounded(pass_bild(name), x, s, 8, 80)->set_z_index(0);
    _add_sprite(pass_bild("edelweiss"), {6190, 156}, 0.16)->set_z_index(0);
    if (_zapfen_band) {
        engine::TextureRef bild = engine::Texture::load(pass_bild("eiszapfen"));
        auto zapfen = std::make_unique<engine::Sprite>(bild);
        // Dividing by the band's scale leaves 0.4 in the world: on a band scaled by 0.5 the child
        // gets 0.8. Half of that width is 0.2 of the picture's, which centres the icicles on 5820.
        const double s = 0.4 / _zapfen_band->scale().x;
        zapfen->set_centered(false);
        zapfen->set_scale({s, s});
        // Its top-left at world (5820 - 0.2 * its width, 154), in the band's own pixels.
        const Vec2 welt{5820 - 0.2 * bild->width(), 154};
        // Taking off the position and dividing by one scale is enough, since _stein sets the band
        // uncentred, unrotated and equally scaled on both axes.
        zapfen->set_position((welt - _zapfen_band->position()) / _zapfen_band->scale().x);
        zapfen->set_draw_behind_parent(true);
        _zapfen_band->add_child(std::move(zapfen));
    }
    _add_sprite(pass_bild("steinmann"), {5620, 154}, 0.17)->set_z_index(0);
    _steinbock = unten_mitte(*this, engine::Texture::load(pass_bild("steinbock_ruhe")),
                             {STEINBOCK_X, 156}, 0.33);
    // This name is not "ruhe", so the first time the clock runs out _steinbock_schauen takes its
    // other branch and sets the resting state.
    _steinbock->set_name("Steinbock");
    _steinbock->set_z_index(Z_FIGUREN - 1);
    // A foothold 98 px above the pass, from 5832 to 5908, beside the seed at (5915, -15). Being
    // one-way, it lets her come up through it from below.
    add_child(_one_way(5870, 52, 76));
}

void Level05::_steinbock_stellen(std::string_view bild) {
    if (!_steinbock) return;
    engine::TextureRef neu =
        engine::Texture::load(pass_bild(std::string("steinbock_") + std::string(bild)));
    _steinbock->set_texture(neu);
    // The pictures may differ in height, so the offset is worked out anew to keep the feet in
    // place. The node's name then holds the current pose, and _steinbock_schauen reads it back as
    // its state.
    _steinbock->set_offset({0, -neu->height() / 2.0});
    _steinbock->set_name(std::string(bild));
}

void Level05::_steinbock_schauen(double delta) {
    if (!_steinbock) return;
    _steinbock_uhr -= delta;
    if (_steinbock_uhr > 0) return;
    if (_steinbock->name() == "ruhe") {
        // The choice comes from the level time, not from a random number: at 13.4 s, 13 % 3 is 1
        // and it chews for 1.4 s. In the third case it keeps resting and the choice is made again
        // after 2.5 s.
        switch (static_cast<long>(std::floor(_time)) % 3) {
            case 0:
                _steinbock_stellen("blinzeln");
                _steinbock_uhr = 0.18;
                break;
            case 1:
                _steinbock_stellen("kau");
                _steinbock_uhr = 1.4;
                break;
            default:
                _steinbock_uhr = 2.5;
        }
    } else {
        _steinbock_stellen("ruhe");
        // Rests for 2, 3 or 4 seconds; at 10.5 s, 73 % 3 is 1, which gives 3.
        _steinbock_uhr = 2 + static_cast<long>(std::floor(_time * 7)) % 3;
    }
}

void Level05::_build_background() {
    // The Alps come first and stay opaque, so the pass layers added after them can fade in on top.
    // The fade is applied at once, or the pass would show at full strength until the first update.
    _hintergrund("assets/alpen/", nullptr);
    if (engine::Texture::exists(pass_bild("bg_sky"))) {
        _hintergrund(PASS, &_pass_ebenen);
        _hintergrund_blenden();
    }
}

void Level05::_hintergrund(std::string_view ordner,
                           std::vector<engine::Handle<engine::CanvasItem>>* merken) {
    const bool pass = ordner == PASS;
    auto bild = [&](std::string_view name) {
        return engine::Texture::load(std::string(ordner) + "bg_" + std::string(name) + ".png");
    };
    auto himmel = std::make_unique<engine::CanvasLayer>(Z_HINTERGRUND);
    himmel->set_name(pass ? "Passhimmel" : "Himmel");
    engine::TextureRef sky = bild("sky");
    auto sprite = std::make_unique<engine::Sprite>(sky);
    // Covering the view, its aspect kept: the picture's middle on the view's middle.
    const double s =
        std::max(1280.0 / std::max(1, sky->width()), 720.0 / std::max(1, sky->height()));
    // The larger of the two ratios fills the view and crops the rest: a sky of 1920 x 1200 gives
    // 0.667 against 0.6, so it becomes 800 px high and loses 40 px at the top and at the bottom.
    sprite->set_scale({s, s});
    sprite->set_position({640, 360});
    engine::Sprite* himmelsbild = himmel->add_child(std::move(sprite));
    add_child(std::move(himmel));
    // The picture is remembered, not its layer, because the fade works on the modulate of a
    // CanvasItem.
    if (merken) merken->emplace_back(himmelsbild);

    struct Ebene {
        std::string_view name;
        Vec2 faktor;
        uint32_t fuellung, pass_fuellung;
    };
    const Ebene ebenen[] = {{"far", {0.1, 0.12}, 0, 0},
                            {"mid", {0.2, 0.3}, 0x96b278, 0xcedae6},
                            {"near", {0.34, 0.5}, 0x85a342, 0xe4ecf2}};
    for (const Ebene& e : ebenen) {
        engine::TextureRef tex = bild(e.name);
        auto ebene = std::make_unique<engine::Parallax>(e.faktor, tex->width());
        ebene->set_name(std::string(pass ? "Pass_" : "Alpen_") + std::string(e.name));
        // A fuellung of 0 means no fill, and it decides for both folders; pass_fuellung only
        // changes the colour. The fill continues the layer 1200 px downwards for when the view
        // shows what lies below the picture. It starts 2 px inside the picture, which is added
        // later and covers the seam.
        if (e.fuellung) {
            const double w = tex->width(), unten = tex->height() - 2;
            ebene->add_child(std::make_unique<engine::Polygon>(
                std::vector<Vec2>{{0, unten}, {w, unten}, {w, unten + 1200}, {0, unten + 1200}},
                engine::Color::rgb(pass ? e.pass_fuellung : e.fuellung)));
        }
        auto sprite = std::make_unique<engine::Sprite>(tex);
        sprite->set_centered(false);
        ebene->add_child(std::move(sprite));
        engine::Parallax* gemacht = add_child(std::move(ebene));
        if (merken) merken->emplace_back(gemacht);
    }
}

void Level05::_hintergrund_blenden() {
    // During _aufbau there is no Wimsel yet, and x = 0 lies before BLENDE, so the pass starts
    // fully transparent.
    const double a = _blende(_wimsel ? _wimsel->position().x : 0);
    for (const engine::Handle<engine::CanvasItem>& h : _pass_ebenen)
        if (engine::CanvasItem* teil = h.get()) {
            // Only the alpha is replaced, so a tint set on the layer is kept. Handles that no
            // longer lead to a node are skipped.
            engine::Color c = teil->modulate();
            c.a = static_cast<float>(a);
            teil->set_modulate(c);
        }
}
