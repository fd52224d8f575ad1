// Level 16's set-up and builders: the stormy sky and sea, rain, lightning and gust lines, the
// clouds and the rock, the eye of the storm, the ship with its swallows and the lights.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/tween.h"
#include "engine/io/json.h"
#include "engine/io/paths.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/parallax.h"
#include "engine/render/particles.h"
#include "engine/render/polygon.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "scripts/level16.h"
#include "scripts/schwalbe.h"
#include "scripts/wimsel.h"

using engine::Color;
using engine::Vec2;

namespace {

// Callers pass the bare picture name: st("fels") gives "assets/sturm/fels.png". The same path
// serves both the exists test and the load, so the two cannot drift apart.
std::string st(std::string_view name) {
    return std::string(Level16::ST) + std::string(name) + ".png";
}

// The picture of the storm folder, or the soft spot when it is missing.
engine::TextureRef oder_weich(std::string_view name, const engine::TextureRef& weich) {
    return engine::Texture::exists(st(name)) ? engine::Texture::load(st(name)) : weich;
}

// With centring off, a sprite's position names its top left corner. The placing sums in the cloud,
// rock, lamp and backdrop builders rely on that.
std::unique_ptr<engine::Sprite> von_oben_links(engine::TextureRef bild) {
    auto sprite = std::make_unique<engine::Sprite>(std::move(bild));
    sprite->set_centered(false);
    return sprite;
}

engine::Json meta() {
    engine::Json m =
        engine::Json::load(engine::Paths::resource(std::string(Level16::ST) + "meta.json"));
    // Valid JSON of another kind, such as a list at the top, is swapped for an empty document too,
    // so the builders work with either an object or nothing.
    return m.is_object() ? m : engine::Json();
}

// A picture's width and walk row from the meta file, only with the picture beside it.
std::optional<std::pair<double, double>> eintrag(const engine::Json& m, std::string_view art) {
    std::optional<double> breite = m[art]["breite"].size();
    std::optional<double> oben = m[art]["oben"].number();
    if (!breite || !oben || !engine::Texture::exists(st(art))) return std::nullopt;
    return std::pair{*breite, *oben};
}

// Fades the eye out toward its rim.
constexpr const char* AUGE_RAND = R"(
void fragment() {
    float r = length(REGION_UV * 2.0 - 1.0);
    COLOR = texture(TEXTURE, UV) * VERTEX_COLOR;
    COLOR.a *= 1.0 - smoothstep(0.35, 0.95, r);
}
)";

}  // namespace

// The order matters. _meta must be loaded before the clouds and the rock look up their entries,
// _props must exist before they hang pictures in it, and the figures must be placed before the
// poses are replaced and before _licht_anlegen hangs a light on _wimsel.
void Level16::_aufbau() {
    level_end = ENDE;
    engine::SceneCanvas::of(*tree()).set_clear_color(Color::rgb(0x2d2f5c));
    _meta = meta();
    _hintergrund();
    _wetter();
    _props = add_child(std::make_unique<engine::Node2D>("Props"));
    // Clouds 0, 5, 8, 11 and 15 get a lamp. RAST is in rising order, so entry k of _rast_bilder
    // belongs to cloud RAST[k]; keep the table sorted if anything relies on that match.
    for (size_t i = 0; i < WOLKEN.size(); ++i)
        _wolke(WOLKEN[i], std::ranges::find(RAST, i) != RAST.end());
    _fels();
    _auge_anlegen();
    for (const SeitenZeile& seite : SEITEN) _add_page(seite);
    for (size_t i = 0; i < SAMEN.size(); ++i) _add_samen(static_cast<int>(i), SAMEN[i]);
    // The two boxes close the level at its ends, the right one from x 8690 and the left one up to
    // x -10. Both begin at y -2000, far above the highest cloud.
    _box(ENDE - 10, -2000, ENDE + 40, 900);
    _box(-60, -2000, -10, 900);
    _schiff_anlegen();
    _figuren_anlegen(START);
    _wimsel->schirm = true;
    for (std::string_view pose : {"sturm_staunt", "sturm_winkt"})
        _wimsel->bild_ersetzen(pose, "assets/wimsel/" + std::string(pose) + ".png");
    _licht_anlegen();
    _bedienung_anlegen();
}

// Adds the backdrops from back to front: sky, clouds, sea, coast, waves. The sky falls back to the
// picture in HF, while the other layers are simply left out when their picture is missing.
void Level16::_hintergrund() {
    const std::string himmel =
        engine::Texture::exists(st("bg_sky")) ? st("bg_sky") : std::string(HF) + "bg_sky.png";
    engine::TextureRef bild = engine::Texture::load(himmel);
    auto schicht = std::make_unique<engine::CanvasLayer>(Z_HINTERGRUND);
    schicht->set_name("Himmel");
    auto sprite = std::make_unique<engine::Sprite>(bild);
    // The larger of the two ratios makes the picture cover the whole 1280 x 720 view, cropping
    // what sticks out. A 1024 x 512 picture gives 1.25 and 1.41; taking 1.41 fills the height and
    // lets the width run over. The max with 1 keeps an empty picture from dividing by zero.
    const double s =
        std::max(1280.0 / std::max(1, bild->width()), 720.0 / std::max(1, bild->height()));
    sprite->set_scale({s, s});
    sprite->set_position({640, 360});
    // This is the same colour the scene tint starts with in _licht_anlegen, so sky and world match
    // before the first fade.
    sprite->set_modulate({0.82f, 0.82f, 0.92f, 1.0f});
    _himmel = schicht->add_child(std::move(sprite));
    add_child(std::move(schicht));

    // Vertical scrolling gets only 0.3 of the horizontal factor: the waves, at 0.6, use 0.18 up
    // and down.
    auto ebene = [this](std::string_view name, double s, double y) {
        if (!engine::Texture::exists(st(name))) return;
        auto bild = von_oben_links(engine::Texture::load(st(name)));
        bild->set_position({0, y});
        auto p = std::make_unique<engine::Parallax>(Vec2{s, s * 0.3}, bild->texture()->width());
        p->set_name(std::string(name));
        p->add_child(std::move(bild));
        add_child(std::move(p));
    };
    ebene("bg_wolken", 0.2, 0);
    ebene("bg_meer", 0.15, 20);
    if (engine::Texture::exists(st("kueste"))) {
        auto kueste = von_oben_links(engine::Texture::load(st("kueste")));
        kueste->set_name("Kueste");
        // The coast is a plain child of the level, not a parallax layer, so it has a fixed place
        // at x 6640. It starts fully transparent, and _kueste stays null when the picture is
        // missing.
        kueste->set_position({ENDE - 2060, 40});
        kueste->set_modulate({1, 1, 1, 0});
        // Among the backgrounds, in front of the sea and behind the waves.
        kueste->set_z_index(Z_HINTERGRUND);
        _kueste = add_child(std::move(kueste));
    }
    ebene("bg_wellen", 0.6, 150);
}

void Level16::_wetter() {
    // A streak 3 x 30, brighter toward its lower end and in its middle column.
    engine::Image streif(3, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 3; ++x)
            streif.set_pixel(x, y, {0.85f, 0.9f, 1.0f, y / 30.0f * (x == 1 ? 0.9f : 0.4f)});
    // The streaks are turned to fit their path: a direction of -0.35 to 1 leans about 19.3 degrees
    // from the vertical, hence the fixed angle of 19. At 700 to 850 px/s for 1.2 s a streak covers
    // 840 to 1020 px, more than the height of the view.
    engine::ParticleSettings regen{
        .amount = 90,
        .lifetime = 1.2,
        .local_coords = false,
        .shape = engine::EmissionShape::Rect,
        .rect_extents = {900, 10},
        .direction = {-0.35, 1},
        .spread = 4,
        .gravity = {0, 0},
        .speed_min = 700,
        .speed_max = 850,
        .scale_min = 0.8,
        .scale_max = 1.3,
        .angle_min = 19,
        .angle_max = 19,
        .color = {1, 1, 1, 0.5f},
        .color_ramp = {},
        .texture = engine::Texture::from_image(std::move(streif)),
        .seed = 16,
    };
    auto teilchen = std::make_unique<engine::Particles>(std::move(regen));
    teilchen->set_name("Regen");
    teilchen->set_z_index(Z_FIGUREN + 3);
    teilchen->set_position({640, -60});
    _regen = add_child(std::move(teilchen));

    const engine::TextureRef weich = _soft_texture();
    // The loop variable is a reference to the pointer, so the assignment at the end fills the
    // member array itself. The flashes are built once and start invisible through their alpha.
    for (engine::Sprite*& blitz : _blitze) {
        auto b = std::make_unique<engine::Sprite>(oder_weich("blitz", weich));
        b->set_scale({0.5, 0.5});
        b->set_modulate({1, 1, 1, 0});
        b->set_z_index(Z_HINTER_HINTERGRUND);
        blitz = add_child(std::move(b));
    }
    auto schicht = std::make_unique<engine::CanvasLayer>(5);
    schicht->set_name("Blitzlicht");
    // A sheet over the whole 1280 x 720 view. Its own colour stays opaque and only the modulate
    // alpha hides it, so a flash needs to change nothing but that alpha.
    auto flaeche = std::make_unique<engine::Polygon>(
        std::vector<Vec2>{{0, 0}, {1280, 0}, {1280, 720}, {0, 720}}, Color{1, 1, 0.95f, 1});
    flaeche->set_modulate({1, 1, 1, 0});
    _blitz_flaeche = schicht->add_child(std::move(flaeche));
    add_child(std::move(schicht));
    for (engine::Sprite*& boee : _boeen) {
        auto b = std::make_unique<engine::Sprite>(oder_weich("boee", weich));
        b->set_scale({0.6, 0.6});
        b->set_modulate({1, 1, 1, 0});
        b->set_z_index(Z_FIGUREN + 2);
        boee = add_child(std::move(b));
    }
}

// Draws a cloud from its picture or, without a usable entry, as a plain dome. The platform
// underfoot is the same either way, so a missing picture never changes how the level plays.
void Level16::_wolke(const Wolke& w, bool rast) {
    if (auto e = eintrag(_meta, _wolken_art(w.x, w.breite))) {
        const double g = w.breite / e->first;
        auto bild = von_oben_links(engine::Texture::load(st(_wolken_art(w.x, w.breite))));
        bild->set_scale({g, g});
        // The walk row from the meta file is scaled like the picture and subtracted, which puts
        // that row exactly on w.top, the height of the platform.
        bild->set_position({w.x - w.breite / 2, w.top - e->second * g});
        _props->add_child(std::move(bild));
    } else {
        std::vector<Vec2> kuppel;
        // The angle runs from pi to 2 pi, left to right over the upper half. The rim starts at top
        // + 18, peaks at top - 4 for k = 8 and comes down again; the two points after the loop
        // close the shape at top + 50.
        for (int k = 0; k <= 16; ++k) {
            const double a = std::numbers::pi + std::numbers::pi * k / 16;
            kuppel.push_back({w.x + std::cos(a) * w.breite / 2, w.top + 18 + std::sin(a) * 22});
        }
        kuppel.push_back({w.x + w.breite / 2, w.top + 50});
        kuppel.push_back({w.x - w.breite / 2, w.top + 50});
        _props->add_child(
            std::make_unique<engine::Polygon>(std::move(kuppel), Color{0.45f, 0.45f, 0.6f}));
    }
    // The platform is narrower than the cloud, so she cannot stand on its thin rim. A cloud 420
    // wide carries about 361 px, leaving some 29 px free on each side.
    add_child(_one_way(w.x, w.top, w.breite * 0.86));
    if (!rast) return;
    engine::TextureRef leuchte = engine::Texture::load("assets/alpen/leuchte_aus.png");
    auto bild = von_oben_links(leuchte);
    bild->set_scale({0.16, 0.16});
    // The factor 0.08 is half the scale of 0.16, so the lamp is centred a fifth of the cloud's
    // width left of the middle: x 316 on the first cloud. In height, 72 percent of the lamp rises
    // above top + 4 and the rest hangs below.
    bild->set_position({w.x - w.breite * 0.2 - leuchte->width() * 0.08,
                        w.top + 4 - leuchte->height() * 0.16 * 0.72});
    bild->set_z_index(-1);
    _rast_bilder.push_back(_props->add_child(std::move(bild)));
}

void Level16::_fels() {
    if (auto e = eintrag(_meta, "fels")) {
        const double s = FELS.breite / e->first;
        auto bild = von_oben_links(engine::Texture::load(st("fels")));
        bild->set_scale({s, s});
        bild->set_position({FELS.x - FELS.breite / 2, FELS.top - e->second * s});
        _props->add_child(std::move(bild));
    } else {
        // Without its picture the rock is still seen: a grey boulder under the plate.
        std::vector<Vec2> stein;
        // Here the angle runs from 0 to pi, and y grows downward, so the curve bulges down to 160
        // px below a flat top edge at FELS.top.
        for (int k = 0; k <= 16; ++k) {
            const double a = std::numbers::pi * k / 16;
            stein.push_back({FELS.x + std::cos(a) * FELS.breite / 2, FELS.top + std::sin(a) * 160});
        }
        _props->add_child(
            std::make_unique<engine::Polygon>(std::move(stein), Color::rgb(0x6f6a66)));
    }
    // Of the 380 px, 266 can be walked on, from x 8227 to 8493. LANDEPUNKT at 8368 must stay
    // inside that span.
    add_child(_one_way(FELS.x, FELS.top, FELS.breite * 0.7));
}

// The updraft ends at y 150, which is also the top of AUGE_WOLKE, so it carries her just to the
// height of the cloud she can stand on. Move one and the other has to follow.
void Level16::_auge_anlegen() {
    const auto [x, breite, unten, oben] = AUGE_AUFWIND;
    _aufwind_anlegen(x, breite, unten, oben, true, 420);
    auto auge = std::make_unique<engine::Sprite>(oder_weich("wolkenauge", _soft_texture()));
    auge->set_name("Wolkenauge");
    auge->set_scale({0.45, 0.45});
    auge->set_position({x, 90});
    auge->set_modulate({1, 1, 1, 0.55f});
    auge->set_z_index(Z_HINTER_HINTERGRUND);
    // The shader measures from the picture's middle: full strength up to 0.35, half at 0.65,
    // nothing from 0.95 on. The sides lie at 1, so no straight edge shows.
    auge->set_material(
        std::make_shared<engine::Material>(engine::Shader::from_source(AUGE_RAND, "wolkenauge")));
    _auge = add_child(std::move(auge));
    _wolke(AUGE_WOLKE, false);
}

void Level16::_schiff_anlegen() {
    const std::string pfad = engine::Texture::exists(st("schiff_schwer"))
                                 ? st("schiff_schwer")
                                 : std::string("assets/level02/bau_3.png");
    auto schiff = std::make_unique<engine::Sprite>(engine::Texture::load(pfad));
    const double s = 260.0 / std::max(1, schiff->texture()->width());
    schiff->set_name("Schiff");
    schiff->set_scale({s, s});
    schiff->set_position({900, 250});
    _schiff = add_child(std::move(schiff));
    for (int i = 0; i < 8; ++i) {
        auto vogel = std::make_unique<Schwalbe>();
        // Each bird starts up to 200 px beside the ship and up to 120 px above its position, so
        // _schiff must be set first. Its target is its own place, which gives it no way to go yet.
        vogel->set_position(_schiff->position() +
                            Vec2{_rng.randf_range(-200, 200), _rng.randf_range(-120, 0)});
        vogel->tempo = _rng.randf_range(380, 480);
        vogel->ziel = vogel->position();
        _schwarm.emplace_back(add_child(std::move(vogel)));
    }
}

void Level16::_licht_anlegen() {
    _dunkel = add_child(std::make_unique<engine::SceneTint>(Color{0.82f, 0.82f, 0.92f, 1.0f}));
    const engine::TextureRef weich = _soft_texture();
    // The two glowing pictures are loaded as a pair or not at all, so the array never holds just
    // one. The sprite below needs only the first and otherwise shows the soft spot.
    if (engine::Texture::exists(st("pips_leuchtet_0")) &&
        engine::Texture::exists(st("pips_leuchtet_1"))) {
        _fuehrer_bilder[0] = engine::Texture::load(st("pips_leuchtet_0"));
        _fuehrer_bilder[1] = engine::Texture::load(st("pips_leuchtet_1"));
    }
    auto fuehrer = std::make_unique<engine::Sprite>(oder_weich("pips_leuchtet_0", weich));
    const double s = 70.0 / std::max(1, fuehrer->texture()->width());
    fuehrer->set_name("Leuchtpips");
    fuehrer->set_scale({s, s});
    fuehrer->set_z_index(Z_PIPS);
    fuehrer->hide();
    auto licht = std::make_unique<engine::PointLight>(weich);
    // The light hangs on the scaled sprite and would shrink or grow with it; dividing by s cancels
    // that. A picture 140 px wide gives s = 0.5 and a texture scale of 1.8, which shows as 0.9.
    licht->set_texture_scale(0.9 / s);
    licht->set_color({1.0f, 0.85f, 0.55f, 1.0f});
    licht->set_energy(1.1);
    licht->set_enabled(false);
    _fuehrer_licht = fuehrer->add_child(std::move(licht));
    _fuehrer = add_child(std::move(fuehrer));

    // Hung on _wimsel, this light moves with her, 50 px above her position. Like the guide's light
    // it starts switched off.
    auto eigen = std::make_unique<engine::PointLight>(weich);
    eigen->set_position({0, -50});
    eigen->set_texture_scale(5);
    eigen->set_color({1.0f, 0.9f, 0.75f, 1.0f});
    eigen->set_energy(0.5);
    eigen->set_enabled(false);
    _licht = _wimsel->add_child(std::move(eigen));
}

// Both fades run side by side with the same colour and time, so sky and world stay alike. The
// colour replaces the sky's alpha as well, so pass an opaque one.
void Level16::_dunkel_zu(Color farbe, double sekunden) {
    auto tween = _dunkel->create_tween();
    tween->set_parallel();
    tween->tween_property(
        _dunkel, [](const engine::SceneTint& t) { return t.color(); },
        [](engine::SceneTint& t, const Color& c) { t.set_color(c); }, farbe, sekunden);
    // The fixed sky is no part of the world the tint darkens: it follows by hand.
    tween->tween_property(
        _himmel, [](const engine::Sprite& s) { return s.modulate(); },
        [](engine::Sprite& s, const Color& c) { s.set_modulate(c); }, farbe, sekunden);
}
