// Level 10's set-up: the night sky, one unbroken strip of sand, decoration and animals, the
// quicksand fields with their hidden stones and call signs, rocks, the camp, Fenni and the night.

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/tween.h"
#include "engine/physics/physics_body.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/polygon.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "scripts/dora.h"
#include "scripts/fenni.h"
#include "scripts/gelaende.h"
#include "scripts/level10.h"
#include "scripts/wimsel.h"

using engine::Color;
using engine::Vec2;

namespace {

// Builds the level from constant tables, with _aufbau calling the other methods in an order they
// depend on. _boden leaves a gap in the ground for each quicksand field; _feld_anlegen closes it
// with a movable floor and places stones that carry nobody yet. The _props node must exist before
// decoration and call signs are hung into it, and the figures before _nacht, whose light is a
// child of Wimsel. The tree holds the nodes, while _felder and _kaefer keep plain pointers to them
// for the code of each step. Where a looked-up picture is missing, a plain shape replaces it or
// the item is left out.
struct DekoZeile {
    std::string_view bild;
    double x;
    std::string_view ordner;
};
// Rows need no order by x (3350 comes after 5450), but each x lies outside the quicksand fields,
// so no decoration stands on a floor that sinks.
constexpr DekoZeile DEKO[] = {
    {"springmaus_sitzt", 230, Level10::NACHT},
    {"gras", 900, Level10::WUESTE},
    {"nachtbusch", 1750, Level10::NACHT},
    {"spuren", 2150, Level10::NACHT},
    {"stein", 3200, Level10::NACHT},
    {"kiesel", 3600, Level10::WUESTE},
    {"tau", 4800, Level10::NACHT},
    {"sandrose", 5450, Level10::NACHT},
    {"nachtbusch", 3350, Level10::NACHT},
};

}  // namespace

void Level10::_aufbau() {
    level_end = ENDE;
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0x16204a));
    // The factors 2.0, 1.8 and 1.25 undo the tint 0.5, 0.55, 0.8 set in _nacht: the products are
    // 1.0, 0.99 and 1.0. Change the two together.
    if (Level09::_bild_da(NACHT, "bg_sky"))
        Level09::_hintergrund(*this, NACHT, {1, 1, 1, 1}, {2.0f, 1.8f, 1.25f, 1});
    else
        Level09::_hintergrund(*this, WUESTE, {0.2f, 0.25f, 0.55f, 1}, {1, 1, 1, 1});

    _boden();
    _props = add_child(std::make_unique<engine::Node2D>("Props"));
    _deko();
    for (const FeldZeile& f : FELDER) _feld_anlegen(f);
    const engine::Json meta = Level09::_meta(WUESTE);
    for (auto [x, top, breite, art] :
         {std::tuple{5150.0, 500.0, 170.0, "block"}, {5300.0, 400.0, 130.0, "saeule"}})
        if (auto fels = Level09::_fels_bild(*this, x, top, breite, WUESTE, art, meta))
            add_child(std::move(fels));

    for (double x : LATERNEN) {
        _add_lantern(x);
        _falter(x);
    }
    for (const SeitenZeile& s : SEITEN) _add_page(s);
    for (size_t i = 0; i < SAMEN.size(); ++i) _add_samen(static_cast<int>(i), SAMEN[i]);
    // Walls at both ends, given by their corners: x 5590 to 5640 here and -60 to -10 below. The
    // ground runs on beyond both, so there is no edge to fall from.
    _box(ENDE - 10, -2000, ENDE + 40, 600);
    _box(-60, -2000, -10, 600);

    Level09::_schiff_parken(*this, SCHIFF);
    auto dora = std::make_unique<Dora>();
    // On no collision layer, so that she does not stand in the way as a solid body.
    dora->set_collision_layer(0);
    dora->pose = "kniet";
    dora->set_z_index(Z_FIGUREN - 1);
    _dora = add_child(std::move(dora));
    _dora->set_position({DORA_X, GROUND_Y});

    auto fenni = std::make_unique<Fenni>();
    fenni->set_z_index(Z_FIGUREN - 1);
    _fenni = add_child(std::move(fenni));
    // At x 850, 20 px before the first call sign at 870.
    _fenni->set_position({FELDER[0].von - 150, GROUND_Y});

    // Otherwise _kaefer stays empty and the beetle loop in _update_gegner has nothing to do.
    if (_schwer()) _kaefer_anlegen();
    _figuren_anlegen({700, 600});
    _nacht();
    _bedienung_anlegen();
}

// Lays ground between the fields by carrying the end of one field over as the start of the next
// piece: -200 to 1000, 1560 to 2300, 3020 to 3800 and 4640 to 5800. FELDER must therefore be
// sorted by x and free of overlaps.
void Level10::_boden() {
    double von = -200;
    for (const FeldZeile& f : FELDER) {
        _add_ground(von, f.von);
        von = f.bis;
    }
    _add_ground(von, 5800);
    _build_terrain();
    // One unbroken strip is drawn instead of the segments: the quicksand lies over it.
    std::vector<engine::Node*> alte;
    // The pointers are gathered first because remove_child changes the list that is being walked.
    for (const auto& kind : _terrain->children()) alte.push_back(kind.get());
    for (engine::Node* kind : alte) _terrain->remove_child(kind);
    const bool wueste = engine::Texture::exists("assets/gelaende/wueste.png");
    // Only the drawing is unbroken. Between 1000 and 1560, for example, the strip is painted over
    // a gap, and what carries her there is the field's own floor.
    _terrain->add_area({{-200, 600}, {5800, 600}, {5800, GROUND_BOTTOM}, {-200, GROUND_BOTTOM}},
                       wueste ? "erde_wueste" : "erde_sand");
    const Vec2 linie[] = {{-200, 600}, {5800, 600}};
    _terrain->add_band(wueste ? "wueste" : "sand", linie);
}

void Level10::_deko() {
    for (const DekoZeile& d : DEKO) {
        if (!Level09::_bild_da(d.ordner, d.bild)) continue;
        const double s = d.bild.starts_with("springmaus") ? 0.16 : 0.2;
        _add_grounded(Level09::_bild_pfad(d.ordner, d.bild), d.x, s, 8, 40);
    }
    if (!Level09::_bild_da(NACHT, "springmaus_sprung")) return;
    auto maus = std::make_unique<engine::Sprite>(
        engine::Texture::load(Level09::_bild_pfad(NACHT, "springmaus_sprung")));
    maus->set_scale({0.18, 0.18});
    maus->set_position({1700, 570});
    engine::Sprite* m = _props->add_child(std::move(maus));
    // The two moves run one after the other, out to 1900 and back to 1700, so each round ends
    // where the next begins.
    auto hops = m->create_tween();
    hops->set_loops(0).set_trans(engine::Trans::Sine);
    hops->tween_property(m, &engine::Node2D::position, &engine::Node2D::set_position,
                         Vec2{1900, 570}, 1.6);
    hops->tween_property(m, &engine::Node2D::position, &engine::Node2D::set_position,
                         Vec2{1700, 570}, 1.6);
}

// Lets a moth fly a lying figure of eight around x, 36 px to each side and 18 px up and down. The
// path closes after a full turn, so the repeat shows no jump.
void Level10::_falter(double x) {
    if (!Level09::_bild_da(NACHT, "falter")) return;
    auto bild = std::make_unique<engine::Sprite>(
        engine::Texture::load(Level09::_bild_pfad(NACHT, "falter")));
    bild->set_scale({0.09, 0.09});
    bild->set_z_index(Z_FIGUREN + 1);
    engine::Sprite* f = add_child(std::move(bild));
    auto flug = f->create_tween();
    flug->set_loops(0);
    // The tween's function checks this handle before it touches the sprite, which may be gone by
    // then.
    engine::Handle<engine::Sprite> h(f);
    flug->tween_method<double>(
        [h, x](const double& t) {
            if (!h) return;
            h->set_position({x + std::cos(t) * 36, 515 + std::sin(2 * t) * 18});
            // x follows the cosine, so it grows while the sine is negative: the picture is
            // unmirrored on the way right and mirrored on the way left.
            const double blick = std::sin(t) < 0 ? 0.09 : -0.09;
            // The wing beat is a change of width only, between 75 and 100 percent, 24 times per
            // round or 8 times a second.
            h->set_scale({blick * (0.75 + 0.25 * std::abs(std::sin(12 * t))), 0.09});
        },
        0.0, 2 * std::numbers::pi, 3.0);
}

void Level10::_feld_anlegen(const FeldZeile& zeile) {
    const double a = zeile.von, b = zeile.bis;
    Feld feld;
    feld.von = a;
    feld.bis = b;
    feld.ruf = a - 130;

    auto boden = std::make_unique<engine::MovingBody>("Treibsand");
    // The rectangle is in level coordinates and the body itself stays at the origin, so _physik
    // can set its position to {0, depth} without knowing the field.
    boden->add_rect({a, 600, b - a, 20});
    feld.boden = add_child(std::move(boden));

    // The drawn sand reaches 24 px past the floor on both sides and starts 8 px above it; the
    // first field is drawn from 976 to 1584.
    const Vec2 ursprung{a - 24, 592};
    const double breite = b - a + 48;
    auto sand =
        std::make_unique<engine::Polygon>(std::vector<Vec2>{ursprung,
                                                            ursprung + Vec2{breite, 0},
                                                            {ursprung.x + breite, GROUND_BOTTOM},
                                                            {ursprung.x, GROUND_BOTTOM}});
    sand->set_name("Treibsand");
    // In front of the figures, so that whoever sinks disappears behind the sand. The stones lie
    // one step further forward and stay visible.
    sand->set_z_index(Z_FIGUREN + 1);
    feld.material = std::make_shared<engine::Material>(engine::Shader::load("scripts/treibsand"));
    const bool wueste = engine::Texture::exists("assets/gelaende/erde_wueste.png");
    feld.material->set("sand", engine::Texture::load(wueste ? "assets/gelaende/erde_wueste.png"
                                                            : "assets/gelaende/erde_sand.png"));
    feld.material->set("ursprung", ursprung);
    feld.material->set("breite", breite);
    // Far outside the level, meaning that nobody is sinking; _physik writes the same value when
    // the field is empty.
    feld.material->set("einsink_x", -1000.0);
    sand->set_material(feld.material);
    add_child(std::move(sand));

    const bool mit_bild = Level09::_bild_da(NACHT, "stein_frei");
    for (int k = 0; k < zeile.steine; ++k) {
        Stein stein;
        stein.x = _stein_x(zeile, k);
        stein.mit_bild = mit_bild;
        std::unique_ptr<engine::Sprite> bild;
        if (mit_bild) {
            engine::TextureRef t =
                engine::Texture::load(Level09::_bild_pfad(NACHT, "stein_versteckt"));
            bild = std::make_unique<engine::Sprite>(t);
            // Scales the picture to STEINBREITE whatever its size; the maximum with 1 avoids a
            // division by zero.
            const double s = STEINBREITE / std::max(1, t->width());
            bild->set_scale({s, s});
            bild->set_centered(false);
            bild->set_offset({-t->width() / 2.0, -t->height() * 0.75});
            bild->set_modulate({1, 1, 1, 0.35f});
        } else {
            bild = std::make_unique<engine::Sprite>(_soft_texture());
            bild->set_scale({1.6, 0.3});
            bild->set_self_modulate({1, 0.9f, 0.75f, 0.6f});
        }
        bild->set_position({stein.x, 606});
        bild->set_z_index(Z_FIGUREN + 2);
        stein.bild = add_child(std::move(bild));
        // Without pictures the glow is the stone's only sprite, so both pointers name the same
        // node, and _stein_zeigen hides it when it draws the dome.
        if (!mit_bild) stein.glanz = stein.bild;
        stein.platte = add_child(_one_way(stein.x, STEINOBEN, 78));
        // The plate exists from the start but carries nobody until _stein_zeigen switches it on.
        _set_solid(stein.platte, false);
        feld.steine.push_back(stein);
    }

    if (Level09::_bild_da(NACHT, "rufzeichen")) {
        _add_grounded(Level09::_bild_pfad(NACHT, "rufzeichen"), feld.ruf, 0.26, 8, 50);
    } else {
        auto pfosten = std::make_unique<engine::Polygon>(std::vector<Vec2>{
            {feld.ruf - 4, 600}, {feld.ruf + 4, 600}, {feld.ruf + 4, 530}, {feld.ruf - 4, 530}});
        pfosten->set_color(Color::rgb(0x8a6238));
        _props->add_child(std::move(pfosten));
        auto glanz = std::make_unique<engine::Sprite>(_soft_texture());
        glanz->set_scale({0.6, 0.6});
        glanz->set_modulate({1, 0.9f, 0.6f, 1});
        glanz->set_position({feld.ruf, 522});
        _props->add_child(std::move(glanz));
    }
    _felder.push_back(std::move(feld));
}

// Sets one beetle at the left end of each range in KAEFER. The ranges keep to firm ground between
// the fields, so a beetle never rolls over quicksand.
void Level10::_kaefer_anlegen() {
    const bool mit_bildern = Level09::_bild_da(NACHT, "kaefer_0");
    const engine::Json eintrag = Level09::_meta(NACHT)["kaefer"];
    // Each measure has its own fallback, so an entry that is missing or incomplete still gives a
    // usable size.
    const double breite = eintrag["breite"].size().value_or(576);
    const double fuss = eintrag["fuss"].size().value_or(250);
    const double figur = eintrag["figur"].size().value_or(100);
    // Pictures 1 and 2 may be missing: their slots then stay empty, and _update_gegner tests a
    // slot before using it. Picture 0 is certain here, because mit_bildern depends on it.
    for (size_t i = 0; mit_bildern && i < _kaefer_bilder.size(); ++i)
        if (Level09::_bild_da(NACHT, "kaefer_" + std::to_string(i)))
            _kaefer_bilder[i] =
                engine::Texture::load(Level09::_bild_pfad(NACHT, "kaefer_" + std::to_string(i)));
    if (mit_bildern && Level09::_bild_da(NACHT, "kaefer_schreck"))
        _kaefer_schreck = engine::Texture::load(Level09::_bild_pfad(NACHT, "kaefer_schreck"));
    for (const Level09::Bereich& b : KAEFER) {
        std::unique_ptr<engine::Sprite> bild;
        if (mit_bildern) {
            bild = std::make_unique<engine::Sprite>(_kaefer_bilder[0]);
            bild->set_centered(false);
            bild->set_offset({-breite / 2, -fuss});
            // Brings the measured figure to 62 px: with the fallback of 100 the scale is 0.62. The
            // offset above puts the foot line on the sprite's position.
            const double s = 62 / figur;
            bild->set_scale({s, s});
            bild->set_position({b.von, 602});
        } else {
            bild = std::make_unique<engine::Sprite>(_soft_texture());
            bild->set_scale({0.8, 0.8});
            bild->set_self_modulate({0.7f, 0.55f, 0.35f, 1});
            bild->set_position({b.von, 578});
        }
        bild->set_name("Kaefer");
        bild->set_z_index(Z_FIGUREN);
        _kaefer.push_back({add_child(std::move(bild)), b, 70, mit_bildern});
    }
}

void Level10::_nacht() {
    add_child(std::make_unique<engine::SceneTint>(Color{0.5f, 0.55f, 0.8f, 1}));
    auto licht = std::make_unique<engine::PointLight>(_soft_texture());
    licht->set_texture_scale(6);
    licht->set_energy(0.25);
    licht->set_color({0.8f, 0.85f, 1.0f, 1});
    licht->set_position({0, -50});
    // As her child the light moves along with her, 50 px above her position.
    _wimsel->add_child(std::move(licht));
}
