// Level 13's builders: the riverbed's banks and ditches, the rock step, the water hole, the dry
// plants, the call signs, the family and the hornbills.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/line.h"
#include "engine/render/material.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/dohle.h"
#include "scripts/gelaende.h"
#include "scripts/level13.h"
#include "scripts/reittier.h"

using engine::Color;
using engine::Vec2;

namespace {

std::string pfad(std::string_view ordner, std::string_view name) {
    return std::string(ordner) + std::string(name) + ".png";
}

// The clamp pins the result to 0 below a and to 1 above b, so callers may pass any x; a and b must
// differ. For (536, 618, 577) t is 0.5 and so is the result.
double smoothstep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The rock fades into the earth toward its foot.
float fels_alpha(double y) {
    // With y growing downward, the rock is fully opaque down to 536, half gone at 577 and
    // invisible from 618 on.
    return static_cast<float>(1.0 - smoothstep(536, 618, y));
}

// A fixed number, so it stays put when LOCH changes; the pictures and the painted pool both centre
// on it.
constexpr double LOCH_MITTE = 1275;

// faktor multiplies a picture height of 230 px, or scales the Reittier directly when there is no
// picture.
struct Verwandte {
    std::string_view name;
    double x;
    double faktor;
};
// The order is a contract: _familie is filled in it, and the digging scene takes index 0 as the
// digger and index 2 as the baby.
constexpr Verwandte FAMILIE[] = {{"oma", Level13::LOCH.second + 110, 1.4},
                                 {"mutter", Level13::LOCH.second + 300, 1.15},
                                 {"baby", Level13::LOCH.second + 420, 0.55}};

struct Patrouille {
    double von, bis, y;
};
constexpr Patrouille RABEN[] = {
    {700, 1000, 450}, {3150, 3550, Level13::FELS_Y - 150}, {4600, 4900, 450}};

}  // namespace

// Empties _terrain before filling it, so it has to run before _fels, whose layers would otherwise
// be thrown away.
void Level13::_boden() {
    const std::string dir(Gelaende::DIR);
    const bool savanne = engine::Texture::exists(dir + "savanne.png");
    const std::string art = savanne ? "savanne" : "gras";
    const std::string fuellung = savanne ? "erde_savanne" : "erde";
    while (_terrain->child_count() > 0) _terrain->remove_child(_terrain->child(0));
    for (auto [a, b] : _segments) {
        std::vector<Vec2> rand;
        // A sloping bank is built where a segment ends at a ditch. An end at or beyond the level's
        // edge stays a single square corner.
        const bool links = a > 0, rechts = b < ENDE;
        if (links)
            rand = {{a - 20, 703}, {a - 13, 642}, {a - 3, 614}, {a + 9, 603}, {a + 27, 600}};
        else
            rand = {{a, GROUND_Y}};
        if (rechts)
            rand.insert(rand.end(),
                        {{b - 28, 600}, {b - 10, 603}, {b + 2, 613}, {b + 14, 640}, {b + 22, 705}});
        else
            rand.push_back({b, GROUND_Y});
        // A copy, because the grass below still needs the bare rim. The two bottom points go right
        // then left, which closes the outline in the direction the rim began.
        std::vector<Vec2> erde = rand;
        erde.push_back({rand.back().x + 4, GROUND_BOTTOM});
        erde.push_back({rand.front().x - 4, GROUND_BOTTOM});
        _terrain->add_area(std::move(erde), fuellung);
        // The grass follows the rim over the bank's shoulder, not down its face.
        const std::vector<Vec2> gras(rand.begin() + (links ? 2 : 0), rand.end() - (rechts ? 2 : 0));
        // The two lowest of a bank's five points are dropped, so between two ditches the grass
        // runs from (a - 3, 614) to (b + 2, 613).
        _terrain->add_band(art, gras);
    }
    // Each gap between neighbours is a ditch, so _segments must be sorted from left to right.
    // Writing i + 1 on the left keeps an empty list from wrapping around.
    for (size_t i = 0; i + 1 < _segments.size(); ++i) {
        const double von = _segments[i].second, bis = _segments[i + 1].first;
        // The ditch's far wall, behind the banks: without it the ditch would open onto the sky.
        auto wand = std::make_unique<engine::Polygon>(
            std::vector<Vec2>{{von - 10, 640}, {bis + 10, 640}, {bis + 10, 1100}, {von - 10, 1100}},
            Color::rgb(0x8e5c36));
        engine::Polygon* hinten = add_child(std::move(wand));
        // Taking the terrain's own index pushes the terrain one place back, so the wall is drawn
        // first and the banks cover it.
        move_child(hinten, _terrain->index_in_parent());
        // The mud is left at the end of the child list and so covers the foot of the banks from y
        // 760 down.
        auto schlamm = std::make_unique<engine::Polygon>(
            std::vector<Vec2>{{von, 760}, {bis, 760}, {bis, 1100}, {von, 1100}},
            Color::rgb(0x6e4a30));
        add_child(std::move(schlamm));
    }
}

// Stacks three layers at the bottom of the terrain: solid earth at 0, fading rock at 1, the shaded
// flank at 2. The fixed slices below expect _fels_umriss to give at least eleven points, with the
// crown at indices 7 to 10.
void Level13::_fels() {
    const std::string dir(Gelaende::DIR);
    const std::vector<Vec2> umriss = _fels_umriss();
    const std::string erde =
        engine::Texture::exists(dir + "erde_savanne.png") ? "erde_savanne" : "erde";
    _terrain->move_child(_terrain->add_area(umriss, erde), 0);

    engine::Polygon* fels = _terrain->add_area(umriss, "fels");
    fels->set_texture_scale({Gelaende::TILE_SCALE * 1.45, Gelaende::TILE_SCALE * 1.45});
    std::vector<Color> farben;
    // One colour for each outline point, in the same order. The tint is constant and the alpha
    // falls with height, so the earth layer shows through toward the foot.
    for (Vec2 p : umriss) farben.push_back({1.0f, 0.8f, 0.59f, fels_alpha(p.y)});
    fels->set_vertex_colors(std::move(farben));
    _terrain->move_child(fels, 1);

    const std::vector<Vec2> krone(umriss.begin() + 7, umriss.begin() + 11);
    _terrain->add_band(engine::Texture::exists(dir + "savanne.png") ? "savanne" : "gras", krone,
                       "beide");

    std::vector<Vec2> flanke(umriss.begin(), umriss.begin() + 8);
    const double s = FELS.first;
    // The first eight points climb the left side; these four lead back down inside the rock and
    // close the strip.
    flanke.insert(flanke.end(), {{s + 64, 390}, {s + 54, 460}, {s + 88, 526}, {s + 65, 628}});
    engine::Polygon* seite = _terrain->add_area(flanke, "fels");
    seite->set_texture_scale({Gelaende::TILE_SCALE * 1.45, Gelaende::TILE_SCALE * 1.45});
    std::vector<Color> schatten;
    // From index 7 on the alpha is 0, so the shadow is strongest on the outer edge and fades out
    // toward the inner one instead of ending in a line.
    for (size_t i = 0; i < flanke.size(); ++i)
        schatten.push_back({0.78f, 0.58f, 0.4f, i < 7 ? fels_alpha(flanke[i].y) : 0.0f});
    seite->set_vertex_colors(std::move(schatten));
    _terrain->move_child(seite, 2);

    auto koerper = std::make_unique<engine::StaticBody>("Felsstufe");
    // The collision shape is the full outline, including the foot where the rock is already
    // transparent.
    koerper->add_polygon(umriss);
    add_child(std::move(koerper));
}

// Fills either _loch_bilder or, when no stage picture exists, _loch_gemalt. _loch_fuellen picks
// its animation by which of the two is set.
void Level13::_wasserloch() {
    auto material =
        std::make_shared<engine::Material>(engine::Shader::load("scripts/wasserloch_ufer.glsl"));
    for (std::string_view stufe : {"trocken", "matsch", "voll"}) {
        const std::string datei = pfad(WL, std::string("loch_") + std::string(stufe));
        if (!engine::Texture::exists(datei)) continue;
        auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(datei));
        const Vec2 groesse = bild->texture()->size();
        // Width and height are scaled apart, so each stage covers the same patch whatever its
        // file's size and the stages can cross-fade in place.
        bild->set_scale({(LOCH.second - LOCH.first + 68) / std::max(1.0, groesse.x),
                         123 / std::max(1.0, groesse.y)});
        bild->set_position({LOCH_MITTE, 599});
        bild->set_material(material);
        // Tested before the push, so the first stage found stays visible and later ones wait at
        // alpha 0.
        if (!_loch_bilder.empty()) bild->set_modulate({1, 1, 1, 0});
        _loch_bilder.push_back(add_child(std::move(bild)));
    }
    if (!_loch_bilder.empty()) return;
    std::vector<Vec2> rand;
    for (int i = 0; i < 32; ++i) {
        const double w = 2 * std::numbers::pi * i / 32;
        rand.push_back({LOCH_MITTE + std::cos(w) * 225, GROUND_Y + std::sin(w) * 46});
    }
    _loch_gemalt =
        add_child(std::make_unique<engine::Polygon>(std::move(rand), Color::rgb(0x8a5a38)));
}

// Places the dry plant together with its platform, which already sits at the grown plant's height
// but stays non-solid until _wachsen switches it on.
void Level13::_pflanze(const PflanzenZeile& zeile) {
    Pflanze pflanze{zeile, {}, {}, false};
    const std::string datei = pfad(WL, std::string(zeile.art) + "_trocken");
    if (engine::Texture::exists(datei)) {
        auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(datei));
        const Vec2 groesse = bild->texture()->size();
        // The dry plant is narrower than the grown one: a width of 200 on a 400 px texture gives
        // 0.35, so 140 px.
        const double g =
            zeile.breite / std::max(1.0, groesse.x) * (zeile.art == "ranke" ? 0.8 : 0.7);
        // The lower edge of the picture. In the last case the height added here is taken off again
        // below, so the top lies at GROUND_Y and the plant hangs down.
        const double unten = zeile.art == "schilf"    ? 606
                             : zeile.art == "seerose" ? 770
                                                      : GROUND_Y + groesse.y * g;
        bild->set_scale({g, g});
        bild->set_position({zeile.x, unten - groesse.y * g / 2});
        pflanze.bild = add_child(std::move(bild));
    } else {
        const double b = zeile.breite;
        auto raute = std::make_unique<engine::Polygon>(
            std::vector<Vec2>{{-0.3 * b, 0}, {0, -16}, {0.3 * b, 0}, {0, 8}}, Color::rgb(0x8a7448));
        raute->set_position({zeile.x, zeile.oben + 20});
        pflanze.bild = add_child(std::move(raute));
    }
    engine::StaticBody* platte = add_child(_one_way(zeile.x, zeile.oben, zeile.breite));
    _set_solid(platte, false);
    pflanze.platte = platte;
    _pflanzen.push_back(std::move(pflanze));
}

void Level13::_rufzeichen(double x) {
    if (engine::Texture::exists(pfad(SAV, "rufzeichen"))) {
        _add_grounded(pfad(SAV, "rufzeichen"), x, 0.26, 8, 50);
        return;
    }
    auto pfahl = std::make_unique<engine::Polygon>(
        std::vector<Vec2>{{x - 4, GROUND_Y}, {x + 4, GROUND_Y}, {x + 4, 530}, {x - 4, 530}},
        Color::rgb(0x8a6238));
    add_child(std::move(pfahl));
    std::vector<Vec2> schild;
    // The disc reaches down to y 534 and is added after the post, so it hides the post's top at
    // 530.
    for (int i = 0; i < 16; ++i) {
        const double w = 2 * std::numbers::pi * i / 16;
        schild.push_back({x + std::cos(w) * 18, 516 + std::sin(w) * 18});
    }
    add_child(std::make_unique<engine::Polygon>(std::move(schild), Color::rgb(0xc8a06a)));
}

void Level13::_familie_anlegen() {
    for (const Verwandte& v : FAMILIE) {
        const std::string datei = pfad(WL, std::string("elefant_") + std::string(v.name));
        engine::Node2D* wer = nullptr;
        if (engine::Texture::exists(datei)) {
            engine::Sprite* bild = _add_grounded(datei, v.x, 1.0, 8, 120);
            // Replaces the scale of 1.0 passed above: the baby becomes 0.55 * 230 = 126.5 px high.
            // The negative x scale mirrors the picture.
            const double s = 230 * v.faktor / std::max(1, bild->texture()->height());
            bild->set_scale({-s, s});
            wer = bild;
        } else {
            auto tier = std::make_unique<Reittier>();
            tier->setup("elo");
            tier->set_collision_layer(0);
            tier->set_scale({-v.faktor, v.faktor});
            tier->set_position({v.x, GROUND_Y});
            wer = add_child(std::move(tier));
        }
        wer->set_z_index(Z_FIGUREN - 2);
        _familie.push_back(wer);
    }
}

void Level13::_raben_anlegen() {
    // The first flight frame decides for all the birds; without it each Dohle keeps its own
    // pictures.
    const bool bilder = engine::Texture::exists(pfad(WL, "hornrabe_flug_0"));
    for (const Patrouille& p : RABEN) {
        auto rabe = std::make_unique<Dohle>();
        if (bilder) rabe->bilder = std::string(WL) + "hornrabe_%s.png";
        rabe->setup(p.von, p.bis, p.y);
        rabe->set_z_index(Z_FIGUREN + 2);
        _raben.push_back(add_child(std::move(rabe)));
    }
}
