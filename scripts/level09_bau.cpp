// Level 09's set-up: the dunes, decoration, shade places, rocks with their cast shadows, the hot
// sand's shimmer, Dora, the airship and its crew.

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/line.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/polygon.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "scripts/dora.h"
#include "scripts/figur.h"
#include "scripts/gelaende.h"
#include "scripts/level09.h"
#include "scripts/pusteblume.h"

using engine::Color;
using engine::Vec2;

namespace {

// The coast's pictures stand in for missing desert ones, warmed up.
constexpr Color WARM{1.0f, 0.85f, 0.6f, 1.0f};
// Multiplied over the ground pictures that are used when a desert one is absent. _duenen tests the
// area and the band separately, so one of them may carry this tint while the other shows its own
// desert picture untinted.
constexpr Color SANDTON{1.0f, 0.86f, 0.66f, 1.0f};
constexpr Color FELS_WARM{1.0f, 0.8f, 0.62f, 1.0f};

// Holds the cast shadow: its x axis stays, its y axis leans so that what stands up lies down
// flattened to the lower left.
class Schattenhalter : public engine::Node2D {
  public:
    Schattenhalter() : Node2D("Felsschatten") {}
    // The second pair is where the y axis points, so a point h above the holder's origin (local y
    // = -h) lands 0.66 h to the left and 0.23 h below it. The top of a rock 200 high falls 132 to
    // the left and 46 down, while points at y = 0 stay put. Rotation and scale of the node have no
    // effect, as just the position goes in.
    engine::Transform2D local_transform() const override {
        return {{1, 0}, {0.66, -0.23}, position()};
    }
};

}  // namespace

// The order matters: _schattenplatz may paint a palm into _props, and _fels reads the index of
// _props and uses _schattenstoff, so both have to exist before those calls.
void Level09::_aufbau() {
    level_end = ENDE;
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0x8cc8f0));
    // The sky picture alone decides for the whole background. Desert pictures are shown in their
    // own colours, the coast's are tinted in the sky and in the layers alike.
    if (_bild_da(WUESTE, "bg_sky"))
        _hintergrund(*this, WUESTE, Color{1, 1, 1, 1}, Color{1, 1, 1, 1});
    else
        _hintergrund(*this, KUESTE, WARM, WARM);

    _duenen();

    _props = add_child(std::make_unique<engine::Node2D>("Props"));
    _deko();
    for (const Schatten& s : SCHATTEN) _schattenplatz(s);
    // Loaded once and shared by the shadows of both rocks.
    _schattenstoff =
        std::make_shared<engine::Material>(engine::Shader::load("scripts/felsschatten"));
    // The numbers are the middle, the height of the standing surface and the width. As y grows
    // downwards, the pillar at 400 stands 120 higher than the block at 520.
    _fels(5170, 520, 190, "block");
    _fels(5300, 400, 130, "saeule");

    for (double x : LATERNEN) _add_lantern(x);
    for (const SeitenZeile& s : SEITEN) _add_page(s);
    for (size_t i = 0; i < SAMEN.size(); ++i) _add_samen(static_cast<int>(i), SAMEN[i]);
    _flimmern();

    _box(ENDE - 10, -2000, ENDE + 40, 600);
    _box(-60, -2000, -10, 600);

    auto dora = std::make_unique<Dora>();
    dora->set_z_index(Z_FIGUREN - 1);
    _dora = add_child(std::move(dora));
    _dora->set_position({DORA_START, GROUND_Y});
    // The pose and the seat height are separate values, so both are set here to match. The height
    // is written directly, without a tween, so the seat does not travel when the level opens.
    _dora->pose = "steht";
    _dora->hoecker = HOECKER_STEHT;

    auto schiff = std::make_unique<Pusteblume>();
    schiff->setup({"kobold", "murmi", "wimsel", "schwalbe"});
    schiff->set_position(SCHIFF);
    _pusteblume = add_child(std::move(schiff));
    auto kobold = std::make_unique<Figur>();
    kobold->set_name("Nebelkobold");
    kobold->setup(std::string(L02) + "kobold_", {"ruhe", "jubel"}, 0.24, {512, 512}, {256, 480});
    auto murmi = std::make_unique<Figur>();
    murmi->set_name("Murmi");
    murmi->setup("murmi_", {"ruhe", "blinzeln", "wink"}, 0.33, {480, 400}, {220, 380});
    // This has to run before the two moves below, which leave kobold and murmi empty. The loop
    // goes over pointers because a unique_ptr cannot be copied into the list. Both figures start
    // out hidden.
    for (auto* f : {&kobold, &murmi}) {
        (*f)->set_z_index(Z_FIGUREN - 1);
        (*f)->hide();
    }
    _kobold = add_child(std::move(kobold));
    _murmi = add_child(std::move(murmi));

    // Without "schwer" no whirlwinds are built here. The colour is a substitute that
    // _wirbel_anlegen uses when the whirlwind pictures are absent.
    if (_schwer()) _wirbel = _wirbel_anlegen(*this, WIRBEL, 90, {0.95f, 0.82f, 0.6f, 0.8f});

    _figuren_anlegen({560, 600});
    _bedienung_anlegen();
}

// One outline serves both the drawn area and the solid body, so a change to PROFIL moves what is
// seen and what is stood on together.
void Level09::_duenen() {
    auto terrain = std::make_unique<Gelaende>();
    std::vector<Vec2> umriss(PROFIL.begin(), PROFIL.end());
    // PROFIL is just the surface line. These two points close it along the bottom, right corner
    // first, which fits a profile running from left to right; the other way round the outline
    // would cross itself.
    umriss.push_back({6000, GROUND_BOTTOM});
    umriss.push_back({-200, GROUND_BOTTOM});
    const bool wueste = engine::Texture::exists("assets/gelaende/wueste.png");
    const bool erde = engine::Texture::exists("assets/gelaende/erde_wueste.png");
    engine::Polygon* flaeche = terrain->add_area(umriss, erde ? "erde_wueste" : "erde_sand");
    if (!erde) flaeche->set_modulate(SANDTON);
    // The band gets the open PROFIL instead of the closed outline, so it follows the surface and
    // not the sides and the bottom.
    engine::Line* band = terrain->add_band(wueste ? "wueste" : "sand", PROFIL);
    if (!wueste) band->set_modulate(SANDTON);
    _terrain = add_child(std::move(terrain));

    auto boden = std::make_unique<engine::StaticBody>("Duenen");
    boden->add_polygon(umriss);
    add_child(std::move(boden));
}

// Each entry is decided by itself: its own desert picture, else the coast's grass at a slightly
// smaller scale, else nothing at that place.
void Level09::_deko() {
    for (const Deko& d : DEKO) {
        if (_bild_da(WUESTE, d.bild))
            _add_grounded(_bild_pfad(WUESTE, d.bild), d.x, 0.22, 8, 50);
        else if (_bild_da(KUESTE, "goldgras"))
            _add_grounded(_bild_pfad(KUESTE, "goldgras"), d.x, 0.2, 8, 50);
    }
}

// Tries three looks in turn: the tree drawn together with its dune, the plain tree set on the
// ground, and a palm painted from shapes.
void Level09::_schattenplatz(const Schatten& s) {
    const double x = s.x + s.versatz;
    engine::Sprite* baum = nullptr;
    if (_bild_da(WUESTE, std::string(s.bild) + "_duene")) {
        baum = _add_sprite(_bild_pfad(WUESTE, std::string(s.bild) + "_duene"), {x, GROUND_Y}, 0.55);
        // s.fuss is the picture row of the foot. What lies below that row is pushed down by its
        // scaled height: 400 rows with the foot at 360 give 40 * 0.55 = 22. The 0.55 must equal
        // the scale passed above, or the foot leaves the ground line.
        const double h = baum->texture()->height();
        baum->set_position(baum->position() + Vec2{0, (h - s.fuss) * 0.55});
    } else if (_bild_da(WUESTE, s.bild)) {
        baum = _add_grounded(_bild_pfad(WUESTE, s.bild), x, 0.55, 14, 10);
    } else {
        // There is no sprite in this case, so the method has to leave before baum is used below.
        _gemalte_palme(x);
        return;
    }
    baum->set_z_index(s.bild == "akazie" ? 1 : 0);
}

// Builds the palm from one polygon and several lines, all handed to _props, so it needs no
// picture.
void Level09::_gemalte_palme(double x) {
    std::vector<Vec2> schatten;
    for (int i = 0; i < 24; ++i) {
        const double w = 2 * std::numbers::pi * i / 24;
        // A flat ellipse, 260 wide and 24 high, with a corner every 15 degrees.
        schatten.push_back({x + 130 * std::cos(w), 602 + 12 * std::sin(w)});
    }
    auto flaeche = std::make_unique<engine::Polygon>(std::move(schatten));
    flaeche->set_color({0.35f, 0.3f, 0.6f, 0.35f});
    _props->add_child(std::move(flaeche));

    auto strich = [&](std::vector<Vec2> punkte, double breite, Color farbe) {
        auto linie = std::make_unique<engine::Line>(std::move(punkte), breite);
        linie->set_default_color(farbe);
        _props->add_child(std::move(linie));
    };
    strich({{x - 20, 600}, {x - 10, 480}, {x + 5, 370}}, 16, Color::rgb(0x8a6238));
    const Vec2 krone{x + 5, 370};
    // Halving the sine and adding 0.4 makes the fronds droop. The angle 0.1 gives about (109, 49),
    // out to the side and hanging, while -1.2 gives about (40, -7), almost level at the top.
    for (double a : {-2.6, -2.0, -1.2, -0.5, 0.1})
        strich({krone, krone + Vec2{std::cos(a), 0.5 * std::sin(a) + 0.4} * 110}, 14,
               Color::rgb(0x4f8a3a));
}

// Puts up one rock and, if it has a picture, a leaning copy of it as its shadow. x is the middle
// and top the height of the surface to stand on.
void Level09::_fels(double x, double top, double breite, std::string_view art) {
    engine::Json meta = _meta(WUESTE);
    std::string_view ordner = WUESTE;
    std::string_view bild = art;
    bool getoent = false;
    // The rows in meta belong to the pictures of the same folder, so meta, folder and picture name
    // are switched together. On the coast "saeule" becomes "saeule_hoch" and any other kind
    // becomes "insel".
    if (!meta[art].exists()) {
        meta = _meta(KUESTE);
        ordner = KUESTE;
        bild = art == "saeule" ? "saeule_hoch" : "insel";
        getoent = true;
    }
    std::unique_ptr<engine::Sprite> fels = _fels_bild(*this, x, top, breite, ordner, bild, meta);
    // With null, _fels_bild has already set a plain platform, so there is nothing to tint and no
    // shadow to cast.
    if (!fels) return;
    if (getoent) fels->set_modulate(FELS_WARM);

    auto halter = std::make_unique<Schattenhalter>();
    halter->set_position({fels->position().x + 10, 603});
    auto kopie = std::make_unique<engine::Sprite>(fels->texture());
    kopie->set_centered(false);
    kopie->set_scale(fels->scale());
    // Lifts the copy by its scaled height so that its bottom edge lies on the holder's origin, the
    // line the leaning leaves in place. A picture 300 high at scale 0.5 moves to -150; without
    // this the shadow would not start at the rock's foot.
    kopie->set_position({0, -fels->texture()->height() * fels->scale().y});
    kopie->set_material(_schattenstoff);
    halter->add_child(std::move(kopie));
    // Takes the place of _props among the children, so the shadow comes before the props in the
    // order, while the rock is appended at the end. fels is moved last because its position,
    // texture and scale are read above.
    add_child(std::move(halter), _props->index_in_parent());
    add_child(std::move(fels));
}

void Level09::_flimmern() {
    // 775 is half the width of the strip, which is centred on HEISS below. It is not computed from
    // HEISS, so a change to that range needs a new number here.
    engine::ParticleSettings s = _aufsteigend(*this, 40, 2.0, {775, 6}, {30, 60}, {0.4, 0.8});
    s.spread = 10;
    s.color_ramp = _auf_und_ab({1, 0.95f, 0.8f, 1}, {1, 0.92f, 0.75f, 0.35f});
    auto teilchen = std::make_unique<engine::Particles>(std::move(s));
    teilchen->set_name("Flimmern");
    teilchen->set_position({(HEISS.von + HEISS.bis) / 2, 590});
    teilchen->set_z_index(Z_FIGUREN - 1);
    add_child(std::move(teilchen));
}
