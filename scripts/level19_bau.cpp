// Level 19's builders: the dry forest that turns green, the stream's stone, the hollow, the
// nest stages, the clay lumps and the airship with the kobold.

#include <string>

#include "engine/render/material.h"
#include "engine/render/parallax.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/figur.h"
#include "scripts/level19.h"
#include "scripts/pusteblume.h"

using engine::Vec2;

namespace {

// Only builds the path. Callers whose picture may be absent check Texture::exists themselves or go
// through _heim_bild.
std::string heim(std::string_view name) {
    return std::string(Level19::HEIM) + std::string(name) + ".png";
}

// The nest stages cut from their pictures, in picture pixels.
const std::vector<Vec2> NEST_UMRISSE[4] = {
    {{78, 145}, {104, 139}, {114, 171}, {90, 206}, {50, 212}, {57, 171}},
    {{62, 140},
     {88, 143},
     {110, 157},
     {152, 157},
     {198, 145},
     {207, 202},
     {165, 246},
     {57, 244},
     {49, 190}},
    {{53, 156},
     {99, 134},
     {154, 123},
     {225, 129},
     {268, 155},
     {259, 220},
     {229, 278},
     {55, 280},
     {49, 208}},
    {{53, 160},
     {94, 127},
     {132, 117},
     {231, 116},
     {263, 122},
     {275, 183},
     {249, 253},
     {221, 280},
     {55, 284},
     {49, 208}},
};
constexpr double NEST_GROESSE = 0.255;
// Picture pixel that _nest_anlegen lays on the same spot for all four stages, so the nest grows in
// place instead of shifting from one stage to the next.
constexpr Vec2 NEST_ANKER{156, 148};

}  // namespace

// The dry and the green picture share each layer, the green one fully transparent until _regen
// fades it in. Without the dry middle picture the usual forest background is built and _gruen
// stays empty, so the rain finds nothing to fade.
void Level19::_build_background() {
    if (!engine::Texture::exists(heim("bg_trocken_mid"))) {
        WaldLevel::_build_background();
        return;
    }
    _himmel(engine::Texture::load(std::string(WALD) + "bg_sky.png"));
    _bild_ebene("far", 0.1);
    for (auto [name, speed] : {std::pair{"mid", 0.2}, std::pair{"near", 0.34}}) {
        engine::TextureRef trocken = engine::Texture::load(heim(std::string("bg_trocken_") + name));
        engine::Parallax* ebene = _parallax(speed, trocken->width());
        ebene->set_name(std::string("Heim_") + name);
        auto bild = std::make_unique<engine::Sprite>(trocken);
        bild->set_centered(false);
        ebene->add_child(std::move(bild));
        auto gruen = std::make_unique<engine::Sprite>(
            engine::Texture::load(heim(std::string("bg_gruen_") + name)));
        gruen->set_centered(false);
        gruen->set_modulate({1, 1, 1, 0});
        _gruen.emplace_back(ebene->add_child(std::move(gruen)));
    }
}

std::unique_ptr<engine::Sprite> Level19::_heim_sprite(std::string_view name, double scale) {
    auto bild = std::make_unique<engine::Sprite>();
    _heim_bild(*bild, name);
    bild->set_scale({scale, scale});
    return bild;
}

// Changes the texture and nothing else: scale, offset and rotation stay as they were, which is why
// _schwalben_bauen resets the last two itself. A missing picture is replaced by the soft spot.
void Level19::_heim_bild(engine::Sprite& bild, std::string_view name) {
    bild.set_texture(engine::Texture::exists(heim(name)) ? engine::Texture::load(heim(name))
                                                         : _soft_texture());
}

void Level19::_bach_deko() {
    if (engine::Texture::exists(heim("bachufer"))) {
        auto ufer = std::make_unique<engine::Sprite>(engine::Texture::load(heim("bachufer")));
        ufer->set_centered(false);
        ufer->set_scale({0.5, 0.5});
        // The lower edge of the picture meets the water line: at scale 0.5 a picture 300 pixels
        // high begins 150 above WATER_TOP.
        ufer->set_position({STREAM_LEFT - 150, WATER_TOP - ufer->texture()->height() * 0.5});
        ufer->set_z_index(-1);
        add_child(std::move(ufer));
    }
    std::unique_ptr<engine::Sprite> stein = _heim_sprite("bachstein", 0.5);
    // Keeps the stone's upper edge at 596 whatever the picture's height, 16 above the walkable top
    // at 612. A picture of 100 pixels is drawn 50 high, so its centre goes to 621.
    stein->set_position({BACHSTEIN.x, 596 + stein->texture()->height() * 0.5 / 2});
    stein->set_z_index(1);
    add_child(std::move(stein));
    add_child(_one_way(BACHSTEIN.x, BACHSTEIN.y, 110));
    if (engine::Texture::exists(heim("eimer"))) _add_sprite(heim("eimer"), {4550, 606}, 0.22);
    if (engine::Texture::exists(heim("schild"))) _add_sprite(heim("schild"), {4200, 606}, 0.3);
}

void Level19::_mulde_anlegen() {
    for (int i = 0; i < 4; ++i) {
        const std::string pfad = heim("mulde_" + std::to_string(i));
        if (engine::Texture::exists(pfad)) _mulde_stufen[i] = engine::Texture::load(pfad);
    }
    // Stage 0 is required: without it _mulde stays null and _mulde_zeigen returns at once. A later
    // stage that is missing merely leaves the earlier picture standing.
    if (!_mulde_stufen[0]) return;
    auto mulde = std::make_unique<engine::Sprite>(_mulde_stufen[0]);
    mulde->set_name("Mulde");
    mulde->set_scale({0.58, 0.44});
    // With a picture 200 pixels high the centre lies at 591 and the drawn 88 units reach from 547
    // to 635.
    mulde->set_position({MULDE_X, 619 - 0.14 * _mulde_stufen[0]->height()});
    mulde->set_z_index(1);
    _mulde_stoff = std::make_shared<engine::Material>(engine::Shader::load("scripts/lehm_mulde"));
    _mulde_stoff->set("naechste_stufe", _mulde_stufen[0]);
    _mulde_stoff->set("fortschritt", 0.0);
    mulde->set_material(_mulde_stoff);
    // _props is used directly here, not through _requisiten, so it must exist before this call.
    _mulde = _props->add_child(std::move(mulde));
}

void Level19::_nest_anlegen() {
    for (int i = 0; i < 4; ++i) {
        const std::string pfad = heim("nest_" + std::to_string(i));
        if (!engine::Texture::exists(pfad)) continue;
        auto nest = std::make_unique<engine::Polygon>(NEST_UMRISSE[i]);
        nest->set_texture(engine::Texture::load(pfad));
        // The outline serves as texture coordinates too, so each corner shows its own pixel and
        // the picture is cut out undistorted.
        nest->set_uvs(NEST_UMRISSE[i]);
        nest->set_scale({NEST_GROESSE, NEST_GROESSE});
        // The scaled anchor is (39.78, 37.74), which puts the polygon's origin at _nest + (-36.78,
        // -57.74).
        nest->set_position(_nest + Vec2{3, -20} - NEST_ANKER * NEST_GROESSE);
        nest->set_z_index(1);
        nest->set_modulate({1, 1, 1, 0});
        _nester[i] = add_child(std::move(nest));
    }
}

void Level19::_lehm_anlegen(Vec2 ort) {
    std::unique_ptr<engine::Sprite> bild = _heim_sprite("lehm", 0.28);
    bild->set_position(ort);
    bild->set_z_index(Z_FIGUREN - 1);
    auto glanz = std::make_unique<engine::Sprite>(_soft_texture());
    // A child inherits its parent's scale of 0.28. Dividing by it leaves the glow at 1.2, about 77
    // units across for the 64 pixel spot.
    glanz->set_scale({1.2 / 0.28, 1.2 / 0.28});
    glanz->set_modulate({1.0f, 0.9f, 0.6f, 0.45f});
    glanz->set_draw_behind_parent(true);
    bild->add_child(std::move(glanz));
    _lehm.push_back({ort, add_child(std::move(bild)), false});
}

void Level19::_schiff_anlegen() {
    auto schiff = std::make_unique<Pusteblume>();
    schiff->setup({"kobold", "wimsel"});
    schiff->set_position(SCHIFF);
    _pusteblume = add_child(std::move(schiff));
    auto kobold = std::make_unique<Figur>();
    kobold->set_name("Nebelkobold");
    kobold->setup(std::string(L02) + "kobold_", {"ruhe", "jubel"}, 0.24, {512, 512}, {256, 480});
    kobold->set_z_index(Z_FIGUREN - 1);
    // Built at the start but hidden; _regen shows it and uses _kobold without a null check, so
    // this builder has to run first.
    kobold->hide();
    _kobold = add_child(std::move(kobold));
}
