// Level 15's set-up and builders: the sky and the landscapes below, the clouds, the friends
// waving, the airship with its flock, the gift swallows and the gulls.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/tween.h"
#include "engine/io/paths.h"
#include "engine/math/rng.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/material.h"
#include "engine/render/parallax.h"
#include "engine/render/polygon.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "scripts/dohle.h"
#include "scripts/level15.h"
#include "scripts/schwalbe.h"
#include "scripts/wimsel.h"

using engine::Color;
using engine::Vec2;

namespace {

// Builds the level's scene once, in _aufbau, from the tables in Level15. The drawn parts that need
// a picture ask hf for its path and fall back to another picture, to soft dots or to nothing where
// it is absent. Clouds also read _meta_json, so that is loaded before any of them is built. Most
// nodes are handed to the tree by add_child, and the raw pointers or handles it returns stay in
// members such as _orte, _rast_bilder and _schwarm for later use. _geschenk_bringen stands apart
// from this run: it adds one gift swallow for the row it is given.
std::string hf(std::string_view name) {
    return std::string(Level15::HF) + std::string(name) + ".png";
}

// Sprites made here are placed by their top left corner, which is what the cloud and landscape
// builders count from; the friends and the ship keep the centred default.
std::unique_ptr<engine::Sprite> von_oben_links(engine::TextureRef bild) {
    auto sprite = std::make_unique<engine::Sprite>(std::move(bild));
    sprite->set_centered(false);
    return sprite;
}

// A picture entry of the meta file: its width and walk row, only with the picture beside it.
struct Eintrag {
    double breite = 0.0;
    double oben = 0.0;
};

std::optional<Eintrag> eintrag(const engine::Json& meta, std::string_view art) {
    std::optional<double> breite = meta[art]["breite"].size();
    std::optional<double> oben = meta[art]["oben"].number();
    // Without the picture the entry is refused, so _wolke paints its cloud with _gemalte_wolke and
    // _aufwind_wolke draws nothing.
    if (!breite || !oben || !engine::Texture::exists(hf(art))) return std::nullopt;
    return Eintrag{*breite, *oben};
}

}  // namespace

// The order matters: _wolke reads _meta_json and adds to _props, so both are set before the cloud
// loop, and _wimsel is touched only after _figuren_anlegen.
void Level15::_aufbau() {
    level_end = ENDE;
    engine::SceneCanvas::of(*tree()).set_clear_color(Color::rgb(0x8ec6f0));
    _meta_json = _meta();
    _build_background();

    _freunde_unten();
    _props = add_child(std::make_unique<engine::Node2D>("Props"));

    for (size_t i = 0; i < WOLKEN.size(); ++i) {
        const Wolke& w = WOLKEN[i];
        // RAST is in ascending order and the loop runs by index, so the lanterns land in
        // _rast_bilder in the order of RAST: cloud 4 is RAST[1] and gets _rast_bilder[1].
        _wolke(w.x, w.top, w.breite, std::ranges::find(RAST, i) != RAST.end());
    }
    // The landing place is not part of WOLKEN, so it has no index that RAST could name and gets no
    // lantern.
    _wolke(ANLEGER.x, ANLEGER.top, ANLEGER.breite, false);

    for (const AufwindZeile& a : AUFWINDE) {
        _aufwind_anlegen(a.x, a.breite, a.unten, a.oben, true, 420);
        _aufwind_wolke(a.x, a.unten);
    }

    for (const SeitenZeile& seite : SEITEN) _add_page(seite);
    for (size_t i = 0; i < SAMEN.size(); ++i) _add_samen(static_cast<int>(i), SAMEN[i]);

    _box(ENDE - 10, -2000, ENDE + 40, 900);
    _box(-60, -2000, -10, 900);

    _schiff_anlegen();
    if (_schwer()) _moewen_anlegen();

    _figuren_anlegen(START);
    _wimsel->schirm = true;
    _bedienung_anlegen();
}

engine::Json Level15::_meta() const {
    engine::Json meta = engine::Json::load(engine::Paths::resource(std::string(HF) + "meta.json"));
    // A file whose top level is not an object counts as empty, so callers can look up keys without
    // checking first.
    return meta.is_object() ? meta : engine::Json();
}

void Level15::_build_background() {
    const std::string himmel = engine::Texture::exists(hf("bg_sky"))
                                   ? hf("bg_sky")
                                   : std::string("assets/schilf/bg_gruen_sky.png");
    engine::TextureRef bild = engine::Texture::load(himmel);
    auto schicht = std::make_unique<engine::CanvasLayer>(Z_HINTERGRUND);
    schicht->set_name("Himmel");
    auto sprite = std::make_unique<engine::Sprite>(bild);
    // Covers the screen with its aspect kept.
    const double s =
        std::max(1280.0 / std::max(1, bild->width()), 720.0 / std::max(1, bild->height()));
    // A 1024 by 1024 picture gives max(1.25, 0.70) = 1.25 and is drawn 1280 by 1280, with the
    // surplus height cut off above and below. The inner max keeps a picture of size zero from
    // dividing by zero.
    sprite->set_scale({s, s});
    sprite->set_position({640, 360});
    schicht->add_child(std::move(sprite));
    add_child(std::move(schicht));

    // _orte keeps the order of ORTE, so an index i means the same landscape in both and in
    // _ort_alpha.
    for (const Ort& ort : ORTE) _orte.push_back(_ort_ebene(ort));
    _wolken_ebene("wolken_fern", 0.18);
    _wolken_ebene("wolken_nah", 0.45);
}

engine::Parallax* Level15::_ort_ebene(const Ort& ort) {
    const std::string pfad = hf(std::string("unten_") + std::string(ort.name));
    std::unique_ptr<engine::Sprite> sprite;
    if (engine::Texture::exists(pfad)) {
        sprite = von_oben_links(engine::Texture::load(pfad));
        sprite->set_modulate({0.9f, 0.95f, 1.0f, 1.0f});
    } else {
        const char* frueher = ort.name == "savanne" ? "assets/savanne/bg_mid.png"
                              : ort.name == "oase"  ? "assets/oase/bg_gruen_mid.png"
                                                    : "assets/kueste/bg_far.png";
        sprite = von_oben_links(engine::Texture::load(frueher));
        sprite->set_scale({0.6, 0.6});
        sprite->set_position({0, 360});
        sprite->set_modulate({0.85f, 0.92f, 1.0f, 0.85f});
    }
    // The repeat width is the drawn width, not the texture's: a 1000 px picture at scale 0.6
    // repeats every 600 px, and 1000 would leave gaps. It is read here because the sprite is moved
    // away below.
    const double breite = sprite->texture()->width() * sprite->scale().x;
    auto ebene = std::make_unique<engine::Parallax>(Vec2{0.06, 0.05}, breite);
    ebene->set_name(std::string("Unten_") + std::string(ort.name));
    // Only the landscape that begins at x 0 starts opaque; the others are there from the start but
    // invisible, ready for the cross-fade.
    ebene->set_modulate({1, 1, 1, ort.ab == 0 ? 1.0f : 0.0f});
    ebene->add_child(std::move(sprite));
    return add_child(std::move(ebene));
}

void Level15::_wolken_ebene(std::string_view name, double speed) {
    const bool nah = name == "wolken_nah";
    const std::string pfad = hf(std::string("bg_") + std::string(name));
    auto ebene = std::make_unique<engine::Parallax>(Vec2{speed, speed * 0.4});
    ebene->set_name(std::string(name));
    if (engine::Texture::exists(pfad)) {
        auto sprite = von_oben_links(engine::Texture::load(pfad));
        if (nah)
            sprite->set_position({0, 300});
        else
            sprite->set_modulate({0.85f, 0.9f, 1.0f, 0.55f});
        ebene->set_repeat_width(sprite->texture()->width());
        ebene->add_child(std::move(sprite));
    } else {
        const double g = nah ? 1.0 : 0.6;
        // Eight dots 300 px apart fill the repeat width of 2400. The extra 0, 40 or 80 px breaks
        // up the even row, and the last dot, at 2140, still lies inside the width.
        for (int k = 0; k < 8; ++k) {
            auto punkt = std::make_unique<engine::Sprite>(_soft_texture());
            punkt->set_position({k * 300.0 + (k % 3) * 40.0, nah ? 690.0 : 520.0});
            punkt->set_scale(Vec2{6, 2.2} * g);
            punkt->set_modulate({1, 1, 1, 0.9f});
            ebene->add_child(std::move(punkt));
        }
        ebene->set_repeat_width(2400);
    }
    add_child(std::move(ebene));
}

// Draws the cloud from its picture or by hand, then lays the walking surface at the same top
// either way, so the look never changes where she can stand. A rest cloud also gets an unlit
// lantern.
void Level15::_wolke(double x, double top, double breite, bool rast) {
    const std::string_view art = _wolken_art(x, breite);
    if (std::optional<Eintrag> e = eintrag(_meta_json, art)) {
        const double s = breite / e->breite;
        auto bild = von_oben_links(engine::Texture::load(hf(art)));
        bild->set_scale({s, s});
        // The picture's walk row has to meet top. With oben 100 and a scale of 0.5 the upper edge
        // sits 50 px above top, and the row falls exactly on it.
        bild->set_position({x - breite / 2, top - e->oben * s});
        _props->add_child(std::move(bild));
    } else {
        _gemalte_wolke(x, top, breite);
    }
    // The surface is narrower than the cloud: 280 px of cloud give 240.8 px to stand on, so the
    // soft rim does not carry her.
    add_child(_one_way(x, top, 0.86 * breite));
    if (!rast) return;
    engine::TextureRef leuchte = engine::Texture::load("assets/alpen/leuchte_aus.png");
    auto bild = von_oben_links(leuchte);
    const Vec2 gross = leuchte->size() * 0.16;
    bild->set_scale({0.16, 0.16});
    // Its lower part sinks into the cloud, which is drawn over it.
    bild->set_position({x - 0.2 * breite - gross.x / 2, top + 4 - 0.72 * gross.y});
    // The lantern is added after the cloud and would otherwise cover it; the lower z index puts it
    // behind.
    bild->set_z_index(-1);
    _rast_bilder.push_back(_props->add_child(std::move(bild)));
}

void Level15::_gemalte_wolke(double x, double top, double breite) {
    for (int k = 0; k < 5; ++k) {
        // t runs through 0.1, 0.3, 0.5, 0.7 and 0.9. On a cloud 280 px wide the dots lie 112 and
        // 56 px to either side of x and on it, and the outer ones hang up to 8 px lower than the
        // middle one.
        const double t = (k + 0.5) / 5;
        auto punkt = std::make_unique<engine::Sprite>(_soft_texture());
        punkt->set_position({x - breite / 2 + t * breite, top + 26 + std::abs(t - 0.5) * 20});
        punkt->set_scale({breite / 64 * 0.45, 1.3});
        punkt->set_modulate({1, 1, 1, 0.95f});
        _props->add_child(std::move(punkt));
    }
    std::vector<Vec2> kuppel;
    for (int k = 0; k <= 16; ++k) {
        // From pi to 2 pi the sine is zero or negative, and y grows downwards, so this is the
        // upper half of an ellipse: its ends lie at top + 18 and its peak at top - 4. The two
        // points added afterwards close the shape with a flat base.
        const double w = std::numbers::pi + std::numbers::pi * k / 16;
        kuppel.push_back({x + std::cos(w) * breite / 2, top + 18 + std::sin(w) * 22});
    }
    kuppel.push_back({x + breite / 2, top + 40});
    kuppel.push_back({x - breite / 2, top + 40});
    _props->add_child(std::make_unique<engine::Polygon>(std::move(kuppel), Color{1, 1, 1, 0.97f}));
}

void Level15::_aufwind_wolke(double x, double unten) {
    std::optional<Eintrag> e = eintrag(_meta_json, "wolke_aufwind");
    // This is decoration only: the updraft itself comes from _aufwind_anlegen and works without
    // the picture.
    if (!e) return;
    const double s = 300 / e->breite;
    auto bild = von_oben_links(engine::Texture::load(hf("wolke_aufwind")));
    bild->set_scale({s, s});
    bild->set_position({x - 135, unten + 40 - e->oben * s});
    bild->set_z_index(-1);
    bild->set_modulate({1, 1, 1, 0.9f});
    _props->add_child(std::move(bild));
}

void Level15::_freunde_unten() {
    // One material is made before the loop and shared by all the friends.
    std::shared_ptr<engine::Material> rand =
        std::make_shared<engine::Material>(engine::Shader::load("scripts/heimflug_vordergrund"));
    for (const Freund& f : FREUNDE_UNTEN) {
        const std::string pfad = hf(std::string("winken_") + std::string(f.name));
        if (!engine::Texture::exists(pfad)) continue;
        auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(pfad));
        bild->set_name(std::string("Winkt_") + std::string(f.name));
        bild->set_region(f.ausschnitt);
        // The cut-out's bottom centre stands on the position.
        bild->set_offset({0, -f.ausschnitt.size.y / 2});
        // The scale follows the height of the cut-out, not of the whole picture: the giraffe's 144
        // px become 155 at about 1.08. Changing a row's cut-out therefore keeps the drawn height.
        const double s = f.hoehe / f.ausschnitt.size.y;
        bild->set_scale({s, s});
        bild->set_position({f.x, 725});
        bild->set_material(rand);
        engine::Sprite* freund = add_child(std::move(bild));
        // Two legs of 0.58 s, 9 px up and 9 px down, end where they began, so the bobbing repeats
        // without a jump.
        auto wippen = freund->create_tween();
        wippen->set_loops(0);
        wippen->set_trans(engine::Trans::Sine);
        wippen->tween_property(freund, &engine::Node2D::position, &engine::Node2D::set_position,
                               Vec2{f.x, 716}, 0.58);
        wippen->tween_property(freund, &engine::Node2D::position, &engine::Node2D::set_position,
                               Vec2{f.x, 725}, 0.58);
    }
}

void Level15::_schiff_anlegen() {
    std::unique_ptr<engine::Sprite> schiff;
    if (engine::Texture::exists(hf("pusteblume_voll"))) {
        schiff = std::make_unique<engine::Sprite>(engine::Texture::load(hf("pusteblume_voll")));
        // The full picture is always drawn 250 px wide, whatever its resolution: 500 px give a
        // scale of 0.5.
        const double s = 250.0 / std::max(1, schiff->texture()->width());
        schiff->set_scale({s, s});
    } else {
        schiff =
            std::make_unique<engine::Sprite>(engine::Texture::load(std::string(L02) + "bau_3.png"));
        schiff->set_scale({0.2, 0.2});
    }
    schiff->set_name("Schiff");
    schiff->set_position({700, 170});
    _schiff = add_child(std::move(schiff));

    // The fixed seed gives the flock the same starting places and speeds on every run.
    engine::Rng rng(15);
    for (int i = 0; i < 10; ++i) {
        auto vogel = std::make_unique<Schwalbe>();
        vogel->set_position(_schiff->position() +
                            Vec2{rng.randf_range(-200, 200), rng.randf_range(-120, 0)});
        vogel->tempo = rng.randf_range(380, 480);
        // The place depends on i, so a swallow's index in _schwarm is also its place in the flock
        // and the order must be kept.
        vogel->ziel = _schwarm_platz(static_cast<size_t>(i), _schiff->position());
        _schwarm.emplace_back(add_child(std::move(vogel)));
    }
}

// Announces the gift and sends its swallow in from 250 px to the right at y 900 towards its
// waiting place, with the picture hung on as a child so that it moves along. The gift is entered
// in _geschenke as not yet delivered.
void Level15::_geschenk_bringen(const GeschenkZeile& zeile) {
    _plaudern_danach({{std::string(zeile.sprecher), std::string(zeile.zeile)}});
    auto vogel = std::make_unique<Schwalbe>();
    vogel->set_name(std::string("Geschenk_") + std::string(zeile.name));
    vogel->set_position({zeile.ort.x + 250, 900});
    vogel->ziel = zeile.ort;
    vogel->kreis = 14;
    vogel->tempo = 360;
    vogel->set_z_index(Z_FIGUREN - 1);

    const std::string pfad = hf(std::string("schatz_") + std::string(zeile.name));
    const bool hat_bild = engine::Texture::exists(pfad);
    engine::TextureRef bild = hat_bild ? engine::Texture::load(pfad) : _soft_texture();
    // The longer side becomes 40 px: 200 by 100 is scaled by 0.2 to 40 by 20.
    const double s = 40.0 / std::max({1, bild->width(), bild->height()});
    auto geschenk = std::make_unique<engine::Sprite>(bild);
    geschenk->set_position({6, 22});
    geschenk->set_scale({s, s});
    if (!hat_bild) geschenk->set_modulate({1.0f, 0.85f, 0.45f, 1.0f});
    auto glanz = std::make_unique<engine::Sprite>(_soft_texture());
    // The glow is a child and inherits the gift's scale, so it is divided out: at s = 0.2 it gets
    // 8, which ends up as 1.6 for every picture size.
    glanz->set_scale({1.6 / s, 1.6 / s});
    glanz->set_modulate({1.0f, 0.9f, 0.5f, 0.55f});
    glanz->set_draw_behind_parent(true);
    geschenk->add_child(std::move(glanz));
    engine::Sprite* traeger = vogel->add_child(std::move(geschenk));

    _geschenke.push_back(
        {std::string(zeile.name), zeile.ort, add_child(std::move(vogel)), traeger, false});
}

void Level15::_moewen_anlegen() {
    const bool moewe = engine::Texture::exists("assets/gegner/moewe_flug_0.png");
    const std::array<std::array<double, 3>, 3> WEGE = {{
        {1000, 1500, 190},
        {4300, 4800, 200},
        {6900, 7400, 110},
    }};
    for (auto [von, bis, y] : WEGE) {
        auto vogel = std::make_unique<Dohle>();
        // Without the gull pictures the bird keeps the ones Dohle sets itself. Pictures and path
        // are set before add_child, so they are in place when the bird joins the tree.
        if (moewe) vogel->bilder = "assets/gegner/moewe_%s.png";
        vogel->setup(von, bis, y);
        vogel->set_z_index(Z_FIGUREN + 2);
        _moewen.push_back(add_child(std::move(vogel)));
    }
}
