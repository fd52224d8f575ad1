// Level 11's set-up: the oasis with its green layers, the desert ground, decoration and trees,
// rocks, the old well and the jugs, the glowing stones, the thirsty palms and the friends.

#include <string>

#include "engine/render/line.h"
#include "engine/render/parallax.h"
#include "engine/render/particles.h"
#include "engine/render/polygon.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "scripts/dora.h"
#include "scripts/fenni.h"
#include "scripts/figur.h"
#include "scripts/gelaende.h"
#include "scripts/level11.h"

using engine::Color;
using engine::Vec2;

namespace {

struct Deko {
    std::string_view bild;
    double x;
};
constexpr Deko DEKO[] = {{"schilf", 900},    {"datteln", 1650}, {"igel", 2900},
                         {"oleander", 4450}, {"frosch", 5300},  {"bachstelze", 2450}};
// A desert tree; `fuss` is the picture row, in pixels, that belongs on the ground line. It is used
// for the "_duene" pictures alone.
struct Baum {
    std::string_view bild;
    double x;
    double fuss;
};
constexpr Baum BAEUME[] = {{"palme", 1200, 428}, {"palmen", 3050, 375}, {"akazie", 5500, 338}};

}  // namespace

// Builds the level in a fixed order: the terrain must exist before its bands are replaced, and
// _props before decoration is placed. The green layers, palms, stones and friends made here are
// what the tasks in level11_aufgaben.cpp change later.
void Level11::_aufbau() {
    level_end = ENDE;
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0x8cc8f0));
    const std::array<engine::Parallax*, 3> ebenen =
        Level09::_hintergrund(*this, OASE, {1, 1, 1, 1}, {1, 1, 1, 1});
    constexpr std::string_view GRUEN[] = {"bg_gruen_far", "bg_gruen_mid", "bg_gruen_near"};
    for (size_t i = 0; i < ebenen.size(); ++i) {
        // The green pictures hang in the parallax layers, so they scroll with them, and start
        // fully transparent. A missing one is skipped, so _gruen can be shorter than three and its
        // index need not match the layer.
        if (!Level09::_bild_da(OASE, GRUEN[i])) continue;
        auto gruen = std::make_unique<engine::Sprite>(
            engine::Texture::load(Level09::_bild_pfad(OASE, GRUEN[i])));
        gruen->set_centered(false);
        gruen->set_modulate({1, 1, 1, 0});
        _gruen.push_back(ebenen[i]->add_child(std::move(gruen)));
    }

    _add_ground(-200, 5900);
    _build_terrain();
    // Decided once, so that the filling of the ground and the band on top of it match.
    const bool wueste = engine::Texture::exists("assets/gelaende/wueste.png");
    for (engine::Polygon* flaeche : _terrain->flaechen())
        Gelaende::fuellen(
            *flaeche, wueste ? "assets/gelaende/erde_wueste.png" : "assets/gelaende/erde_sand.png");
    // The old bands and grass ends are gathered first and removed in a second pass, so neither
    // list is walked while the terrain loses children. This has to precede add_band, or the new
    // bands would be gathered too.
    std::vector<engine::Node*> weg;
    for (engine::Line* band : _terrain->baender()) weg.push_back(band);
    for (engine::Sprite* ende : _terrain->grasenden()) weg.push_back(ende);
    for (engine::Node* n : weg) _terrain->remove_child(n);
    for (auto [a, b] : _segments) {
        const Vec2 linie[] = {{a, 600}, {b, 600}};
        _terrain->add_band(wueste ? "wueste" : "sand", linie);
    }

    _props = add_child(std::make_unique<engine::Node2D>("Props"));
    _deko();
    const engine::Json meta = Level09::_meta(WUESTE);
    // Centre, top, width and kind of the three rocks. _fels_bild may give nothing, and that rock
    // is then left out.
    for (auto [x, top, breite, art] : {std::tuple{1000.0, 480.0, 180.0, "stapel"},
                                       {2950.0, 460.0, 170.0, "block"},
                                       {5000.0, 480.0, 160.0, "stapel"}})
        if (auto fels = Level09::_fels_bild(*this, x, top, breite, WUESTE, art, meta))
            add_child(std::move(fels));
    _quelle_und_steine();
    for (double x : PALMEN) {
        // Prefers the dune picture, as _giessen does for the green one. The final false marks the
        // palm as not yet watered.
        const char* name = Level09::_bild_da(OASE, "palme_durstig_duene") ? "palme_durstig_duene"
                                                                          : "palme_durstig";
        _palmen.push_back(
            {x, _add_grounded(Level09::_bild_pfad(OASE, name), x, 0.42, 10, 80), false});
    }

    for (double x : LATERNEN) _add_lantern(x);
    for (const SeitenZeile& s : SEITEN) _add_page(s);
    for (size_t i = 0; i < SAMEN.size(); ++i) _add_samen(static_cast<int>(i), SAMEN[i]);
    // Walls at both ends, from the ground up to -2000, so that she cannot leave the level by
    // jumping. The right one begins 10 units before ENDE.
    _box(ENDE - 10, -2000, ENDE + 40, 600);
    _box(-60, -2000, -10, 600);

    _freunde();
    if (_schwer()) _wirbel = Level09::_wirbel_anlegen(*this, WIRBEL, 80, {1, 1, 1, 1});
    _figuren_anlegen({560, 600});
    _bedienung_anlegen();
}

// Places small decoration and trees; a missing picture leaves its place empty.
void Level11::_deko() {
    for (const Deko& d : DEKO)
        if (Level09::_bild_da(OASE, d.bild))
            _add_grounded(Level09::_bild_pfad(OASE, d.bild), d.x, 0.2, 8, 50);
    for (const Baum& b : BAEUME) {
        engine::Sprite* baum = nullptr;
        if (Level09::_bild_da(WUESTE, std::string(b.bild) + "_duene")) {
            baum = _add_sprite(Level09::_bild_pfad(WUESTE, std::string(b.bild) + "_duene"),
                               {b.x, GROUND_Y}, 0.55);
            // Lowers the tree by the scaled rows below `fuss`, which hides the foot of the dune in
            // the ground. A picture 500 px high with fuss 428 goes down by 72 * 0.55 = 39.6 units.
            baum->set_position(baum->position() +
                               Vec2{0, (baum->texture()->height() - b.fuss) * 0.55});
        } else if (Level09::_bild_da(WUESTE, b.bild)) {
            baum = _add_grounded(Level09::_bild_pfad(WUESTE, b.bild), b.x, 0.55, 14, 10);
        }
        // Behind the nodes at the default depth. The pointer is null when neither picture exists.
        if (baum) baum->set_z_index(-1);
    }
}

void Level11::_quelle_und_steine() {
    // Kept because _murmi_graebt swaps the picture once the spring is open.
    _quelle = _add_grounded(Level09::_bild_pfad(OASE, "quelle_zu"), QUELLE_X, 0.32, 10, 120);
    for (double x : {2450.0, 2510.0})
        _add_grounded(Level09::_bild_pfad(OASE, "krug_leer"), x, 0.16, 6, 40);
    // Stones at 3540, 3675, 3810 and so on, ending before HEISS.bis. _kobold_kuehlt later walks
    // this list to cool them.
    for (double x = 3540; x < HEISS.bis; x += 135)
        _steine.push_back(_add_grounded(Level09::_bild_pfad(OASE, "stein_heiss"), x, 0.36, 18, 10));

    // Shimmer over the whole hot stretch; its centre and extent have to move along if the stones
    // do.
    engine::ParticleSettings s =
        Level09::_aufsteigend(*this, 30, 1.6, {390, 6}, {30, 60}, {0.4, 0.8});
    s.color_ramp = Level09::_auf_und_ab({1, 0.8f, 0.6f, 1}, {1, 0.8f, 0.6f, 0.35f});
    auto flimmern = std::make_unique<engine::Particles>(std::move(s));
    flimmern->set_position({3860, 580});
    add_child(std::move(flimmern));
}

// Places the parked airship and the four friends. The level owns the figures and the members
// merely point to them. Places are the task positions plus 50 or 60, so a friend stands beside its
// mark.
void Level11::_freunde() {
    Level09::_schiff_parken(*this, SCHIFF);

    auto fenni = std::make_unique<Fenni>();
    fenni->set_z_index(Z_FIGUREN - 1);
    _fenni = add_child(std::move(fenni));
    _fenni->set_position({FENNI_X + 60, GROUND_Y});

    auto dora = std::make_unique<Dora>();
    // On no collision layer, so that she does not stand in Wimsel's way.
    dora->set_collision_layer(0);
    dora->set_z_index(Z_FIGUREN - 1);
    _dora = add_child(std::move(dora));
    _dora->set_position({DORA_X + 60, GROUND_Y});

    auto murmi = std::make_unique<Figur>();
    murmi->set_name("Murmi");
    // The list must hold the frames the digging task plays. Canvas and anchor are in picture
    // pixels: the anchor lies 20 above the lower edge of the 400 high canvas.
    murmi->setup("murmi_", {"ruhe", "blinzeln", "wink", "lauf_0", "lauf_1", "lauf_2", "lauf_3"},
                 0.33, {480, 400}, {220, 380});
    murmi->set_z_index(Z_FIGUREN - 1);
    _murmi = add_child(std::move(murmi));
    _murmi->set_position({MURMI_X + 50, GROUND_Y});

    auto kobold = std::make_unique<Figur>();
    kobold->set_name("Nebelkobold");
    kobold->setup(std::string(L02) + "kobold_", {"ruhe", "jubel"}, 0.24, {512, 512}, {256, 480});
    kobold->set_z_index(Z_FIGUREN - 1);
    _kobold = add_child(std::move(kobold));
    _kobold->set_position({KOBOLD_X + 60, GROUND_Y});
}
