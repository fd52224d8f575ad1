/*
 * Builds the scenery of forest levels as child nodes: background layers, platforms with their
 * floors, and the fairy. Each of these starts from a test for picture files and turns to shapes
 * drawn in code when they are absent, so callers use the same calls in both cases. The platform
 * path also needs a measured surface row from the JSON file, because the floor must lie where the
 * picture shows it. The drawn versions all go through one polygon helper, mostly fed by the
 * ellipse helper. Pointers returned or kept here do not own anything, since the nodes are moved
 * into their parents.
 */
#include "scripts/wald_level.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/io/paths.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/line.h"
#include "engine/render/parallax.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/figur.h"
#include "scripts/ui.h"

using engine::Color;
using engine::Vec2;

namespace {

// The forest base has no scene of its own; its levels name it as their base class.
const LevelTabellen::Anmeldung anmeldung({.name = "WaldLevel", .basis = "Level"});

constexpr double VIEW_W = 1280;
constexpr double VIEW_H = 720;

std::string wald_pfad(std::string_view name) {
    return std::string(WaldLevel::WALD) + std::string(name) + ".png";
}

// A picture covering the whole screen, its aspect kept and its edges cut.
class Himmelsbild : public engine::Node2D {
  public:
    explicit Himmelsbild(engine::TextureRef bild)
        : engine::Node2D("Himmel"), bild_(std::move(bild)) {}
    void draw(engine::Canvas& canvas) override {
        canvas.draw_texture_rect(bild_, {0, 0, VIEW_W, VIEW_H}, engine::AspectMode::Cover);
    }

  private:
    engine::TextureRef bild_;
};

// A picture of the view's shape whose rows run from `oben` to `unten`: covering the screen, it
// shows both colours exactly at the screen's top and bottom.
engine::TextureRef verlauf(Color oben, Color unten) {
    // Multiplying first keeps the width exact in whole numbers: 144 * 16 / 9 is 256. Each row
    // takes the colour at its middle, so row 0 is mixed at 0.5 / 144.
    constexpr int H = 144;
    engine::Image bild(H * 16 / 9, H);
    for (int y = 0; y < H; ++y)
        bild.fill_rect(0, y, bild.width(), 1, oben.lerp(unten, (y + 0.5f) / H));
    return engine::Texture::from_image(std::move(bild));
}

}  // namespace

void WaldLevel::_build_background() {
    // The sky picture alone decides between the two forests. The layers then follow from far to
    // near with rising factors, and the drawn forest uses the same three.
    if (!engine::Texture::exists(wald_pfad("bg_sky"))) {
        _gemalter_wald();
        return;
    }
    _himmel(engine::Texture::load(wald_pfad("bg_sky")));
    _bild_ebene("far", 0.1);
    _bild_ebene("mid", 0.2);
    _bild_ebene("near", 0.34);
}

void WaldLevel::_himmel(engine::TextureRef bild) {
    auto schicht = std::make_unique<engine::CanvasLayer>(Z_HINTERGRUND);
    schicht->set_name("Himmel");
    schicht->add_child(std::make_unique<Himmelsbild>(std::move(bild)));
    add_child(std::move(schicht));
}

engine::Parallax* WaldLevel::_parallax(double speed, double width) {
    return add_child(std::make_unique<engine::Parallax>(Vec2{speed, 0.0}, width));
}

engine::Parallax* WaldLevel::_bild_ebene(std::string_view name, double speed) {
    engine::TextureRef bild =
        engine::Texture::load(wald_pfad(std::string("bg_") + std::string(name)));
    // The layer repeats at the width of its picture, so the copies join without a gap or an
    // overlap.
    engine::Parallax* ebene = _parallax(speed, bild->width());
    ebene->set_name(std::string("Wald_") + std::string(name));
    if (name == "mid" && engine::Texture::exists(wald_pfad("bg_near"))) {
        // A paler copy of the near bushes behind the middle trees fills the gaps between them.
        engine::TextureRef nah = engine::Texture::load(wald_pfad("bg_near"));
        auto kopie = std::make_unique<engine::Sprite>(nah);
        kopie->set_centered(false);
        kopie->set_position({0, -40});
        // Stretched to the width of the middle picture, the copy repeats in step with its layer: a
        // near picture of 1600 px on a middle one of 2000 px gets 1.25. It is added before the
        // trees so that it lies behind them.
        kopie->set_scale({static_cast<double>(bild->width()) / std::max(1, nah->width()), 1.0});
        kopie->set_modulate({0.93f, 0.97f, 0.93f, 1.0f});
        ebene->add_child(std::move(kopie));
    }
    auto sprite = std::make_unique<engine::Sprite>(bild);
    sprite->set_centered(false);
    ebene->add_child(std::move(sprite));
    return ebene;
}

std::unique_ptr<engine::Sprite> WaldLevel::_wald_bild(std::string_view name, double width) const {
    engine::TextureRef bild = engine::Texture::load(wald_pfad(name));
    const double s = width / std::max(1, bild->width());
    auto sprite = std::make_unique<engine::Sprite>(bild);
    sprite->set_centered(false);
    // The offset counts in picture pixels and is scaled along with the picture: 400 px shown at a
    // width of 100 are shifted by 200 * 0.25 = 50, half the width shown.
    sprite->set_offset({-bild->width() / 2.0, 0});
    sprite->set_scale({s, s});
    return sprite;
}

engine::Json WaldLevel::_wald_meta() const {
    engine::Json meta =
        engine::Json::load(engine::Paths::resource(std::string(WALD) + "meta.json"));
    // Anything but an object becomes an absent value, so a lookup by picture name finds no entry
    // and the platforms turn to their fallbacks.
    return meta.is_object() ? meta : engine::Json();
}

std::optional<double> WaldLevel::_wald_oben(const engine::Json& meta, std::string_view name) {
    return meta[name]["oben"].number();
}

void WaldLevel::_plattform(std::string_view art, double center_x, double top_y, double width) {
    const std::optional<double> oben = _wald_oben(_wald_meta(), art);
    if (oben && engine::Texture::exists(wald_pfad(art))) {
        engine::TextureRef bild = engine::Texture::load(wald_pfad(art));
        const double s = width / std::max(1, bild->width());
        // The surface row is scaled like the picture. With a picture 400 px wide, a row of 50 and
        // a width of 200, s is 0.5 and the surface lies 25 px below the top edge; a branch at
        // top_y 500 then has its picture at 475 and its floor at 500.
        const double flaeche = *oben * s;
        const bool steht = art == "stumpf" || art == "fels";
        const double links = center_x - width / 2;
        // Stumps and rocks stand on the ground, so their walk top follows from the picture.
        const double bild_oben = steht ? GROUND_Y + 8 - bild->height() * s : top_y - flaeche;
        auto sprite = std::make_unique<engine::Sprite>(bild);
        sprite->set_name(std::string(art));
        sprite->set_centered(false);
        sprite->set_position({links, bild_oben});
        sprite->set_scale({s, s});
        add_child(std::move(sprite));
        // The floor is narrower than the picture, leaving a tenth free at either side: 160 px of
        // 200, so nobody stands on air beside a rounded edge.
        add_child(_one_way(center_x, bild_oben + flaeche, 0.8 * width));
        return;
    }
    if (art == "fels") {
        _add_platform("fels", center_x, top_y, width);
        return;
    }
    _gemalte_plattform(art, center_x, top_y, width);
}

void WaldLevel::_gemalte_plattform(std::string_view art, double center_x, double top_y,
                                   double width) {
    auto* teil = add_child(std::make_unique<engine::Node2D>(std::string(art)));
    const double links = center_x - width / 2, rechts = center_x + width / 2;
    const double t = top_y;
    if (art == "stumpf") {
        // The trunk widens by 8 px on both sides towards the ground and ends 6 px below the ground
        // line, so no gap shows under it. Its upper edge runs through the middle of the ellipse
        // that follows, which covers it as the cut face.
        _form(*teil,
              {{links - 8, GROUND_Y + 6},
               {links, t + 6},
               {rechts, t + 6},
               {rechts + 8, GROUND_Y + 6}},
              Color::rgb(0x94643c));
        _form(*teil, _ellipse({center_x, t + 6}, width / 2, 12), Color::rgb(0xe1b47c));
        _form(*teil, _ellipse({center_x, t + 6}, width / 4, 6), Color::rgb(0xc99560), false);
    } else {
        // The branch is 22 px thick and runs to a blunt point at the right, halfway down its
        // thickness. Any art other than "stumpf" ends up here, and any other than "ast_lang" gets
        // the single leaf at the left.
        _form(*teil,
              {{links, t},
               {rechts - 10, t},
               {rechts, t + 11},
               {rechts - 10, t + 22},
               {links, t + 22}},
              Color::rgb(0x94643c));
        const Color blatt = Color::rgb(0x8fc761);
        if (art == "ast_lang") {
            _form(*teil, _ellipse({rechts - 16, t - 6}, 14, 8), blatt);
            _form(*teil, _ellipse({center_x - 20, t - 4}, 14, 8), blatt);
        } else {
            _form(*teil, _ellipse({links + 14, t - 4}, 14, 8), blatt);
        }
    }
    // The floor ends 8 px before either end of the shape, which keeps feet off the pointed tip.
    add_child(_one_way(center_x, top_y, width - 16));
}

engine::StaticBody* WaldLevel::_planke(std::span<const Vec2> punkte) {
    std::vector<Vec2> umriss(punkte.begin(), punkte.end());
    // Walking back along the same points 14 px lower closes the outline: (0, 100), (200, 80) is
    // followed by (200, 94), (0, 114). The order matters, since adding the lower points forwards
    // would make the outline cross itself.
    for (auto it = punkte.rbegin(); it != punkte.rend(); ++it) umriss.push_back(*it + Vec2{0, 14});
    auto body = std::make_unique<engine::StaticBody>("Planke");
    body->add_polygon(umriss, {.one_way = true});
    return add_child(std::move(body));
}

void WaldLevel::_liora_anlegen(Vec2 ort) {
    auto fee = std::make_unique<engine::Node2D>("Liora");
    fee->set_position(ort);
    fee->set_z_index(Z_FIGUREN);
    auto glanz = std::make_unique<engine::Sprite>(_soft_texture());
    glanz->set_position({0, -60});
    glanz->set_scale({4, 4});
    glanz->set_modulate({1.0f, 0.92f, 0.6f, 0.55f});
    fee->add_child(std::move(glanz));
    // The glow is already a child at this point and so lies behind her. When the pictures are
    // absent the call returns before it adds anything, so the drawn fairy never doubles the
    // figure.
    if (!_liora_bilder(*fee)) _gemalte_fee(*fee);
    _liora = add_child(std::move(fee));
}

bool WaldLevel::_liora_bilder(engine::Node2D& fee) {
    const std::string ordner(Figur::ORDNER);
    if (!engine::Texture::exists(ordner + "liora_schweben_0.png")) return false;
    std::vector<std::string> schweben;
    // Frames are counted from 0 up to the first gap: with files 0, 1 and 3 the list holds two
    // names. The size of the list serves as the next number, so the test and the added name stay
    // in step.
    while (engine::Texture::exists(ordner + "liora_schweben_" + std::to_string(schweben.size()) +
                                   ".png"))
        schweben.push_back("schweben_" + std::to_string(schweben.size()));
    const Vec2 leinwand = engine::Texture::load(ordner + "liora_schweben_0.png")->size();
    auto figur = std::make_unique<Figur>();
    figur->set_name("LioraFigur");
    // The height of the first frame tells two picture sets apart, each with its own scale and
    // anchor numbers. The smaller set is set up with "erzaehl" and "wink" beside the float frames,
    // so a pose such as "zeig" belongs to the larger one alone.
    if (leinwand.y < 300) {
        std::vector<std::string> bilder = schweben;
        bilder.insert(bilder.end(), {"erzaehl", "wink"});
        figur->setup("liora_", bilder, 0.95, leinwand, {73, 136});
        figur->play(schweben, 8);
    } else {
        std::vector<std::string> bilder = {"ruhe", "blinzeln", "erzaehl",
                                           "zeig", "laechel",  "wink"};
        bilder.insert(bilder.end(), schweben.begin(), schweben.end());
        figur->setup("liora_", bilder, 0.29, leinwand, {280, 380});
        // With one float frame the cycle alternates it with her resting picture.
        std::vector<std::string> zyklus = {"schweben_0", "ruhe"};
        // With two or more frames the cycle becomes schweben_0, ruhe, schweben_1, ruhe.
        if (schweben.size() > 1) zyklus.insert(zyklus.end(), {"schweben_1", "ruhe"});
        figur->play(zyklus, 5);
    }
    // She waits on the clearing for the travellers who come from the left.
    figur->face(-1);
    _liora_figur = fee.add_child(std::move(figur));
    return true;
}

void WaldLevel::_gemalte_fee(engine::Node2D& fee) {
    // Her feet are at the origin and negative y goes up. The parts are added from back to front,
    // wings before gown and head before hair, and the eye sits left of the middle so that she
    // looks left like the figure.
    const Color fluegel{0.78f, 0.88f, 1.0f, 0.7f};
    _form(fee, _ellipse({18, -86}, 30, 46), fluegel, false);
    _form(fee, _ellipse({30, -60}, 22, 30), fluegel, false);
    _form(fee, {{-6, -84}, {14, -84}, {34, 0}, {-26, 0}}, Color::rgb(0xc7a6e8));
    _form(fee, _ellipse({2, -104}, 22, 22), Color::rgb(0xf6d7b8));
    _form(fee, _ellipse({10, -128}, 15, 12), Color::rgb(0xf4f0ea));
    _form(fee, _ellipse({-8, -106}, 3.5, 4.5), Ui::TINTE, false);
}

engine::Polygon* WaldLevel::_form(engine::Node& parent, std::vector<Vec2> punkte, Color farbe,
                                  bool outline) {
    // The polygon must be made before the points are moved into the line, or it would get an empty
    // list. As a child of the fill, the outline moves and disappears with it.
    auto form = std::make_unique<engine::Polygon>(punkte, farbe);
    if (outline) {
        auto linie = std::make_unique<engine::Line>(std::move(punkte), 3.0);
        linie->set_default_color(Ui::TINTE);
        linie->set_closed(true);
        linie->set_joint(engine::LineJoint::Round);
        linie->set_antialiased(true);
        form->add_child(std::move(linie));
    }
    return parent.add_child(std::move(form));
}

std::vector<Vec2> WaldLevel::_ellipse(Vec2 center, double rx, double ry, int steps) {
    std::vector<Vec2> punkte;
    // A negative count would turn into a huge unsigned size here; with the limit it gives an empty
    // list, as zero does.
    punkte.reserve(std::max(steps, 0));
    for (int i = 0; i < steps; ++i) {
        // The last point stops one step short of the full turn, since the shape closes itself.
        // Four steps with radii 10 and 5 give (10, 0), (0, 5), (-10, 0), (0, -5) around the
        // centre.
        const double a = 2 * std::numbers::pi * i / steps;
        punkte.push_back(center + Vec2{std::cos(a) * rx, std::sin(a) * ry});
    }
    return punkte;
}

void WaldLevel::_gemalter_wald() {
    _himmel(verlauf(Color::rgb(0x9fd3f5), Color::rgb(0xfde9c9)));

    engine::Parallax* fern = _parallax(0.1, 2400);
    std::vector<Vec2> huegel;
    for (int i = 0; i <= 48; ++i) {
        // The 49 points run from 0 to 2400, and the two sines make 2 and 5 whole waves over that
        // width. Both ends are therefore at height 400 and the hills repeat without a step;
        // another width or wave count must keep this.
        const double x = 50.0 * i;
        huegel.push_back({x, 400 - 50 * std::sin(2 * std::numbers::pi * 2 * x / 2400) -
                                 25 * std::sin(2 * std::numbers::pi * 5 * x / 2400)});
    }
    huegel.insert(huegel.end(), {{2400, 1400}, {0, 1400}});
    _form(*fern, std::move(huegel), Color::rgb(0xb4d6c4), false);

    engine::Parallax* mitte = _parallax(0.2, 1800);
    for (int i = 0; i < 9; ++i) {
        // The remainder shifts the trees off an even grid without random numbers, so the forest
        // looks the same on each run: the first four stand at 100, 337, 574 and 700.
        const double x = 100 + 200 * i + 37 * (i % 3);
        _form(*mitte, {{x - 10, 1400}, {x - 8, 380}, {x + 8, 380}, {x + 10, 1400}},
              Color::rgb(0xcdb79b), false);
        const Vec2 krone{x, 340.0 + 30 * (i % 2)};
        for (Vec2 d : {Vec2{0, 0}, Vec2{-50, 30}, Vec2{50, 25}, Vec2{0, -45}})
            _form(*mitte, _ellipse(krone + d, 70, 60), Color::rgb(0xc3e3a2), false);
        // The blossoms are scattered the same way: their heights are 310, 347, 314, 351 and 318.
        for (int b = 0; b < 5; ++b)
            _form(*mitte, _ellipse({x - 60 + 29 * b, 310.0 + (37 * b) % 70}, 5, 5),
                  Color::rgb(0xfffaf0), false);
    }

    engine::Parallax* nah = _parallax(0.34, 1600);
    // The strip is exactly one repeat wide with a level top, so its seams do not show; an outline
    // would draw a line at each of them.
    _form(*nah, {{0, 560}, {1600, 560}, {1600, 1400}, {0, 1400}}, Color::rgb(0xcbe6a1), false);
}
