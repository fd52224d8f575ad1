// Level 17's builders: the day sky, the washed-up decoration, the parachutes, Karla's family,
// the young swallow and the storm-worn airship.

#include <cmath>
#include <string>

#include "engine/render/sprite.h"
#include "scripts/level17.h"

using engine::Vec2;

namespace {

// Builds the scenery of the level: sky and parallax layers, decoration, parachutes, the turtle
// family, the bird and the airship. Where a level picture is missing, a builder falls back to
// another picture or the soft texture, or leaves the object out. The sprites belong to the node
// tree, while _schirme, _kleine and _vogel keep plain pointers to them for later use.
// _familie_anlegen hangs the young on _props, so that node must exist before it runs.
constexpr Level08::Deko DEKO[] = {
    {"tang", 450, 0.22},     {"muschel", 1080, 0.1}, {"stein", 1130, 0.11},
    {"muschel", 1500, 0.12}, {"ast", 3300, 0.24},    {"tang", 3740, 0.15},
    {"muschel", 5650, 0.12}, {"tang", 6150, 0.22},   {"ast", 6850, 0.24},
};

// Target width in pixels: the scale is worked out from the picture's own width, so a 92 px picture
// is drawn at 0.5.
constexpr double SCHIRM_BREITE = 46;
constexpr double VOGEL_BREITE = 60;
constexpr std::string_view VOGEL_BILDER[] = {"vogel_sitzt", "vogel_hoch", "vogel_fliegt",
                                             "vogel_huepft"};

}  // namespace

void Level17::_build_background() {
    const std::string himmel = _pfad(NS, "bg_sky");
    _himmel(
        engine::Texture::load(engine::Texture::exists(himmel) ? himmel : _pfad(KUESTE, "bg_sky")));
    _ebene(NS, "far", {0.1, 0.12});
    _ebene(KUESTE, "mid", {0.2, 0.3});
    _ebene(KUESTE, "near", {0.34, 0.5});
}

void Level17::_deko() {
    _dekorieren(DEKO, NS, 10);
}

// Only a caught parachute with a picture of its own is grounded at ort.x, and ort.y does not place
// its sprite. Loose ones, and caught ones without a picture, get the small parachute centred on
// ort. The frei flag follows art alone, so a caught one drawn with the fallback still counts as
// caught.
void Level17::_schirm_anlegen(Vec2 ort, std::string_view art) {
    Schirm schirm;
    schirm.ort = ort;
    schirm.frei = art == "frei";
    const std::string eigen = _pfad(NS, std::string("schirm_") + std::string(art));
    if (!schirm.frei && engine::Texture::exists(eigen)) {
        schirm.bild = _add_grounded(eigen, ort.x, 0.22, 10, 50);
    } else {
        const std::string alm = _pfad(ALM, "schirmchen");
        engine::TextureRef bild =
            engine::Texture::exists(alm) ? engine::Texture::load(alm) : _soft_texture();
        auto sprite = std::make_unique<engine::Sprite>(bild);
        const double s = SCHIRM_BREITE / std::max(1, bild->width());
        sprite->set_scale({s, s});
        sprite->set_position(ort);
        sprite->set_z_index(Z_FIGUREN - 1);
        sprite->set_name("Schirmchen");
        schirm.bild = add_child(std::move(sprite));
    }
    _schirme.push_back(schirm);
}

void Level17::_familie_anlegen() {
    const std::string familie = _pfad(NS, "karla_familie");
    if (engine::Texture::exists(familie)) _add_grounded(familie, 3250, 0.45, 10, 150);
    const std::string jung = _pfad(NS, "jung_krabbelt");
    // Without the picture _kleine stays empty, so code that moves the young must go by its size.
    if (!engine::Texture::exists(jung)) return;
    engine::TextureRef bild = engine::Texture::load(jung);
    for (int i = 0; i < 2; ++i) {
        // Each is drawn about its middle, so turning round keeps it in place.
        auto sprite = std::make_unique<engine::Sprite>(bild);
        sprite->set_offset({0, -bild->height() / 2.0});
        sprite->set_scale({0.27, 0.27});
        sprite->set_position({_kleine_ort(i, 0).first, 610});
        _kleine.push_back(_props->add_child(std::move(sprite)));
    }
}

void Level17::_vogel_anlegen() {
    if (_meta(NS)["stein"].exists()) {
        const std::string stein = _pfad(NS, "stein");
        if (engine::Texture::exists(stein)) _add_grounded(stein, 4130, 0.3, 10, 80);
    }
    for (std::string_view name : VOGEL_BILDER) {
        const std::string p = _pfad(NS, name);
        if (engine::Texture::exists(p))
            _vogel_bilder.emplace(std::string(name), engine::Texture::load(p));
    }
    auto it = _vogel_bilder.find("vogel_sitzt");
    // With the soft texture as fallback _vogel is set even when no bird picture exists.
    engine::TextureRef bild = it != _vogel_bilder.end() ? it->second : _soft_texture();
    auto vogel = std::make_unique<engine::Sprite>(bild);
    const double s = VOGEL_BREITE / std::max(1, bild->width());
    vogel->set_scale({s, s});
    vogel->set_position({VOGEL_X, 578});
    vogel->set_z_index(Z_FIGUREN - 1);
    vogel->set_name("Vogel");
    _vogel = add_child(std::move(vogel));
}

void Level17::_schiff_zerzaust() {
    const std::string heil = _pfad(NS, "heil_0");
    if (!engine::Texture::exists(heil)) return;
    engine::TextureRef bild = engine::Texture::load(heil);
    const double s = 280.0 / std::max(1, bild->width());
    auto schiff = std::make_unique<engine::Sprite>(bild);
    schiff->set_name("Luftschiff");
    schiff->set_centered(false);
    // Puts the origin at the middle of the bottom edge, so the position is where the hull stands.
    // A 560 px wide picture gets the offset -280 and the scale 0.5, and reaches 140 px to either
    // side.
    schiff->set_offset({-bild->width() / 2.0, -static_cast<double>(bild->height())});
    schiff->set_scale({s, s});
    schiff->set_position({SCHIFF.x, 612});
    schiff->set_z_index(Z_FIGUREN - 1);
    add_child(std::move(schiff));
}
