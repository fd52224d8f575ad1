// The night of level 08: sky and parallax, the beach decoration, the lamps with their light and
// switch, the nests, the night tint and the light she carries.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/canvas_layer.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/render/parallax.h"
#include "engine/render/sprite.h"
#include "scripts/level08.h"
#include "scripts/wimsel.h"

using engine::Color;
using engine::Vec2;

namespace {

constexpr double VIEW_W = 1280;
constexpr double VIEW_H = 720;
constexpr Color LICHT_FARBE{1.0f, 0.85f, 0.5f, 1.0f};
constexpr Color GLANZ_FARBE{1.0f, 0.9f, 0.55f, 0.55f};

// Picture, x and scale. A row whose picture is missing gets "goldgras" from the coast folder at
// scale 0.2 instead, as passed on in `_deko`.
constexpr Level08::Deko DEKO[] = {
    {"strandhafer", 200, 0.24},    {"lilie", 950, 0.22},        {"muscheln", 1400, 0.2},
    {"sandburg", 3000, 0.22},      {"strandhafer", 3500, 0.24}, {"holz", 4000, 0.22},
    {"stein", 5560, 0.2},          {"lilie", 6350, 0.22},       {"strandhafer", 6850, 0.24},
    {"gluehwuermchen", 600, 0.16}, {"spuren", 1350, 0.2},       {"gluehwuermchen", 3900, 0.16},
    {"spuren", 5800, 0.2},
};

// Five eggs side by side, for a nest without its picture.
engine::TextureRef eier_bild() {
    // The eggs start at x 6 and stand 14 px apart, so the fifth ends at 74 of 80. Every second one
    // sits 4 px lower and ends at 24 of 30.
    engine::Image bild(80, 30);
    for (int k = 0; k < 5; ++k)
        bild.fill_rect(6 + 14 * k, 8 + 4 * (k % 2), 12, 12, {0.97f, 0.95f, 0.88f, 1.0f});
    return engine::Texture::from_image(std::move(bild));
}

}  // namespace

void Level08::_himmel(engine::TextureRef bild, Color farbe) {
    auto schicht = std::make_unique<engine::CanvasLayer>(Z_HINTERGRUND);
    schicht->set_name("Himmel");
    // The larger of the two ratios fills the whole view without distortion. A 1000 x 720 picture
    // gets 1.28 and becomes about 922 px high, overhanging equally above and below. This must be
    // worked out before the picture is moved into the sprite.
    const double s =
        std::max(VIEW_W / std::max(1, bild->width()), VIEW_H / std::max(1, bild->height()));
    auto himmel = std::make_unique<engine::Sprite>(std::move(bild));
    himmel->set_position({VIEW_W / 2, VIEW_H / 2});
    himmel->set_scale({s, s});
    himmel->set_modulate(farbe);
    schicht->add_child(std::move(himmel));
    add_child(std::move(schicht));
}

// Returns null when the layer's picture is missing, so callers must check before using it.
// Otherwise the scene owns the layer.
engine::Node2D* Level08::_ebene(std::string_view ordner, std::string_view name, Vec2 faktor) {
    const std::string p = _pfad(ordner, std::string("bg_") + std::string(name));
    if (!engine::Texture::exists(p)) return nullptr;
    engine::TextureRef bild = engine::Texture::load(p);
    auto* ebene = add_child(std::make_unique<engine::Parallax>(faktor, bild->width()));
    ebene->set_name(std::string("Ebene_") + std::string(name));
    ebene->set_z_index(Z_HINTERGRUND);
    auto sprite = std::make_unique<engine::Sprite>(bild);
    sprite->set_centered(false);
    ebene->add_child(std::move(sprite));
    return ebene;
}

void Level08::_build_background() {
    // The night sky alone decides the folder for all layers. Without it the coast pictures are
    // used, with the sky darkened by its colour and the other layers left unbrightened.
    const bool nacht = engine::Texture::exists(_pfad(NACHT, "bg_sky"));
    const std::string_view ordner = nacht ? NACHT : KUESTE;
    _himmel(engine::Texture::load(_pfad(ordner, "bg_sky")),
            nacht ? Color{1, 1, 1, 1} : Color{0.3f, 0.35f, 0.65f, 1.0f});
    const std::pair<std::string_view, Vec2> ebenen[] = {
        {"far", {0.1, 0.12}}, {"mid", {0.2, 0.3}}, {"near", {0.34, 0.5}}};
    for (auto [name, faktor] : ebenen) {
        engine::Node2D* ebene = _ebene(ordner, name, faktor);
        // Brightened against the night tint, so the night pictures keep their own colours.
        if (ebene && nacht) ebene->set_modulate({2.0f, 1.8f, 1.25f, 1.0f});
    }
}

void Level08::_deko() {
    _dekorieren(DEKO, NACHT, 8, "goldgras");
}

// Appends one lamp to `_lampen`. Called for i = 0, 1, 2 and so on in turn, it keeps the indices
// equal to those in LAMPEN, and `_lampe_aus` looks its lamp up by index.
void Level08::_lampe_anlegen(int i) {
    const LampenZeile& zeile = LAMPEN[i];
    // Each kind named in LAMPEN needs a row in LAMPEN_ARTEN, because the found row is used
    // directly.
    const LampenArt& art = *std::find_if(LAMPEN_ARTEN.begin(), LAMPEN_ARTEN.end(),
                                         [&](const LampenArt& a) { return a.name == zeile.art; });
    std::string an = _pfad(NACHT, "lampe_" + std::string(art.name) + "_an");
    std::string aus = _pfad(NACHT, "lampe_" + std::string(art.name) + "_aus");
    // Both paths change together, so the lit and the dark picture come from the same set and fit
    // the same size and place.
    if (!engine::Texture::exists(an)) {
        an = "assets/alpen/leuchte_an.png";
        aus = "assets/alpen/leuchte_aus.png";
    }
    engine::TextureRef bild = engine::Texture::load(an);
    // The kind sets the drawn height and the width follows: 120 px from a picture 480 px high
    // gives 0.25.
    const double s = art.hoehe / std::max(1, bild->height());
    const Vec2 groesse = bild->size() * s;
    // Centres the lamp on x and lets its foot reach 6 px below the row's y. At x 500 and y 600, a
    // lamp drawn 60 x 120 starts at (470, 486) and ends at y 606.
    const Vec2 oben_links{zeile.x - groesse.x / 2, zeile.y + 6 - groesse.y};

    Lampe lampe;
    lampe.x = zeile.x;
    lampe.schalter = {zeile.x, zeile.y - 30};
    // Stays empty when there is no dark picture; `_lampe_aus` then darkens the lit one.
    if (engine::Texture::exists(aus)) lampe.aus_bild = engine::Texture::load(aus);
    auto sprite = std::make_unique<engine::Sprite>(bild);
    sprite->set_name("Lampe");
    sprite->set_centered(false);
    sprite->set_position(oben_links);
    sprite->set_scale({s, s});
    lampe.bild = add_child(std::move(sprite));

    // The light's place is given as fractions of the drawn picture. For that lamp, (0.5, 0.2)
    // gives (500, 510), where both the light and its glow are centred.
    const Vec2 punkt = oben_links + Vec2{art.licht.x * groesse.x, art.licht.y * groesse.y};
    auto licht = std::make_unique<engine::PointLight>(_soft_texture());
    licht->set_position(punkt);
    licht->set_texture_scale(9);
    licht->set_energy(1.1);
    licht->set_color(LICHT_FARBE);
    lampe.licht = add_child(std::move(licht));
    auto glanz = std::make_unique<engine::Sprite>(_soft_texture());
    glanz->set_position(punkt);
    glanz->set_scale({4, 4});
    glanz->set_modulate(GLANZ_FARBE);
    glanz->set_z_index(1);
    lampe.glanz = add_child(std::move(glanz));
    _lampen.push_back(lampe);
}

// Switches off the flag, the light, the picture and the glow together, so the lamp's state and its
// looks agree. Doing it again changes nothing.
void Level08::_lampe_aus(int i) {
    Lampe& lampe = _lampen[i];
    lampe.an = false;
    lampe.licht->set_enabled(false);
    if (lampe.aus_bild)
        lampe.bild->set_texture(lampe.aus_bild);
    else
        lampe.bild->set_modulate({0.45f, 0.45f, 0.5f, 1.0f});
    lampe.glanz->hide();
}

// Appends the nest for row i, so like the lamps the nests should be made in table order to keep
// equal indices.
void Level08::_nest_anlegen(int i) {
    const NestZeile& zeile = NESTER[i];
    Nest nest;
    nest.x = zeile.x;
    nest.anzahl = zeile.anzahl;
    nest.lampen = zeile.lampen;
    nest.richtung = zeile.richtung;
    const std::string zu = _pfad(NACHT, "nest_zu");
    // The closed nest's picture decides: the open picture and the sign are looked for only when it
    // exists. Without an open picture `offen_bild` stays empty.
    if (engine::Texture::exists(zu)) {
        nest.bild = _add_grounded(zu, zeile.x, 0.22, 8, 80);
        const std::string offen = _pfad(NACHT, "nest_offen");
        if (engine::Texture::exists(offen)) nest.offen_bild = engine::Texture::load(offen);
        const std::string schild = _pfad(NACHT, "nest_schild");
        if (engine::Texture::exists(schild)) _add_grounded(schild, zeile.x - 90, 0.2, 6, 30);
    } else {
        auto eier = std::make_unique<engine::Sprite>(eier_bild());
        eier->set_name("Nest");
        eier->set_position({zeile.x, 592});
        // The drawn eggs hang under `_props`, which must exist before this call.
        nest.bild = _props->add_child(std::move(eier));
    }
    _nester.push_back(std::move(nest));
}

// Tints the whole scene dark blue. Her light is a child of her own node, so it moves with her, 50
// px above her feet; she must exist before this runs.
void Level08::_nacht() {
    add_child(std::make_unique<engine::SceneTint>(Color{0.5f, 0.55f, 0.8f, 1.0f}));
    auto licht = std::make_unique<engine::PointLight>(_soft_texture());
    licht->set_position({0, -50});
    licht->set_texture_scale(6);
    licht->set_energy(0.45);
    licht->set_color({0.8f, 0.85f, 1.0f, 1.0f});
    _wimsel->add_child(std::move(licht));
}
