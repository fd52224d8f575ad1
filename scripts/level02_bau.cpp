// Level 02's builders: the hill wall, the walnut tree, the ship, the friends and their parts,
// the stalk with the wind column, the mist clouds and the white fade.

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/io/paths.h"
#include "engine/physics/physics_body.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/line.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "scripts/figur.h"
#include "scripts/level02.h"

using engine::Color;
using engine::Vec2;

namespace {

constexpr std::string_view KULISSEN_META = "assets/kulissen/meta.json";
constexpr std::string_view BERG = "assets/kulissen/berg1_zu.png";
constexpr std::string_view WALNUSSBAUM = "assets/kulissen/walnussbaum.png";
// Picture and collision outline share this scale; changing it in one place alone would part the
// wall from the drawn slope.
constexpr double HUEGEL_GROESSE = 0.7;
// The hill's own numbers, used when its scenery entry cannot be read.
constexpr double BERG_BODEN = 960;
// These are the x of the right flank in picture pixels, 10, 90 and 180 pixels above the floor row.
// Smaller values higher up make the hill lean back to the left.
constexpr double BERG_FLANKE_10 = 1270;
constexpr double BERG_FLANKE_90 = 1236;
constexpr double BERG_FLANKE_180 = 1202;

// The branch floors traced over the walnut tree picture, in picture pixels.
const std::vector<std::vector<Vec2>> BAUM_AESTE = {
    {{240, 1122}, {300, 1134}, {700, 1123}, {760, 1100}},
    {{360, 892}, {450, 895}, {820, 890}},
    {{470, 672}, {820, 671}},
    {{530, 462}, {820, 462}},
};
// This picture row is the tree's foot; _baum_punkt places it 4 units below the ground line.
constexpr double BAUM_BODEN = 1444;

std::string pfad(std::string_view name) {
    return std::string(Level02::L02) + std::string(name) + ".png";
}

// An entry is a pair of left and right edge, and the right one is returned. Both are checked,
// although only one is used: anything but an array of two, or a left edge that is no number,
// counts as missing.
std::optional<double> rechte_flanke(const engine::Json& flanks, std::string_view hoehe) {
    engine::Json paar = flanks[hoehe];
    if (!paar.is_array() || paar.length() != 2 || !paar[0].number()) return std::nullopt;
    return paar[1].number();
}

// A full-screen colour that lets every input through.
class Flaeche : public engine::Node2D {
  public:
    explicit Flaeche(Color farbe) : engine::Node2D("Flaeche"), farbe_(farbe) {}
    // The colour itself stays opaque. _blende fades the sheet through the node's modulate alpha.
    void draw(engine::Canvas& canvas) override { canvas.draw_rect({0, 0, 1280, 720}, farbe_); }

  private:
    Color farbe_;
};

}  // namespace

// The right flank at height 10 is pinned to HUEGEL_FUSS, and the other points follow from it. With
// the built-in numbers the picture's left edge is 330 - 1270 * 0.7 = -559, and the flank runs from
// x 330 through 306.2 to 282.4.
Level02::HuegelForm Level02::_huegel_form(const engine::Json& berg) {
    std::optional<double> boden = berg["floor"].number();
    const engine::Json flanks = berg["flanks"];
    std::optional<double> f10 = rechte_flanke(flanks, "10");
    std::optional<double> f90 = rechte_flanke(flanks, "90");
    std::optional<double> f180 = rechte_flanke(flanks, "180");
    // One missing value replaces all four, so that numbers from two different hills are not mixed
    // in one outline.
    if (!boden || !f10 || !f90 || !f180) {
        engine::log_once("level02", "scenery entry berg1 incomplete; the built-in hill is used");
        boden = BERG_BODEN;
        f10 = BERG_FLANKE_10;
        f90 = BERG_FLANKE_90;
        f180 = BERG_FLANKE_180;
    }
    const double s = HUEGEL_GROESSE;
    HuegelForm form;
    form.links = HUEGEL_FUSS - *f10 * s;
    form.boden = *boden;
    const double oben = form.links + *f180 * s;
    // The points go round the outline in order. It starts 10 below the ground so that no crack
    // opens at the foot, and it rises to y -2000 so that she cannot get over the top.
    form.umriss = {{HUEGEL_FUSS, GROUND_Y + 10},
                   {form.links + *f10 * s, GROUND_Y - 10 * s},
                   {form.links + *f90 * s, GROUND_Y - 90 * s},
                   {oben, GROUND_Y - 180 * s},
                   {oben - 40, 300},
                   {oben - 60, -2000},
                   {-2000, -2000},
                   {-2000, GROUND_Y + 10}};
    return form;
}

void Level02::_huegel() {
    engine::Json meta = engine::Json::load(engine::Paths::resource(std::string(KULISSEN_META)));
    const HuegelForm form = _huegel_form(meta["berg1"]);
    auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(BERG));
    bild->set_name("Huegel");
    bild->set_centered(false);
    // The picture is placed by its top left corner, so it is raised by the scaled floor row: with
    // row 960 that is 672 above the ground.
    bild->set_position({form.links, GROUND_Y - form.boden * HUEGEL_GROESSE});
    bild->set_scale({HUEGEL_GROESSE, HUEGEL_GROESSE});
    add_child(std::move(bild));
    auto wand = std::make_unique<engine::StaticBody>("Huegelwand");
    wand->add_polygon(form.umriss);
    add_child(std::move(wand));
}

// Picture and branch floors both go through this mapping, which keeps them aligned. The top
// branch, from 530 to 820 in the picture, comes out at x 2112 to 2228, with the shell's 2170
// between them.
Vec2 Level02::_baum_punkt(Vec2 px) {
    return {BAUM_X + px.x * BAUM_GROESSE, GROUND_Y + 4 - (BAUM_BODEN - px.y) * BAUM_GROESSE};
}

void Level02::_walnussbaum() {
    _plattform("stumpf", 1920, 520, 160);
    // Without the picture, four plain platforms take the place of the branches. The highest lies
    // at the coordinates of SCHALE_AST, so the shell can still be reached.
    if (!engine::Texture::exists(WALNUSSBAUM)) {
        _plattform("ast_kurz", 2050, 470, 170);
        _plattform("ast_lang", 2140, 370, 200);
        _plattform("ast_kurz", 2160, 285, 170);
        _plattform("ast_kurz", 2170, 207, 170);
        return;
    }
    auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(WALNUSSBAUM));
    bild->set_name("Walnussbaum");
    bild->set_centered(false);
    bild->set_position(_baum_punkt({0, 0}));
    bild->set_scale({BAUM_GROESSE, BAUM_GROESSE});
    add_child(std::move(bild));
    for (const std::vector<Vec2>& ast : BAUM_AESTE) {
        std::vector<Vec2> welt;
        for (Vec2 p : ast) welt.push_back(_baum_punkt(p));
        _planke(welt);
    }
}

// The meta file is optional. If it or its number is missing, _schiff_boden keeps the default from
// the header.
void Level02::_schiff_anlegen() {
    const std::string meta_pfad = std::string(L02) + "schiff_meta.json";
    if (engine::Paths::resource_exists(meta_pfad))
        if (std::optional<double> boden =
                engine::Json::load(engine::Paths::resource(meta_pfad))["boden"].number())
            _schiff_boden = *boden;
    engine::TextureRef bild = engine::Texture::load(pfad("bau_1"));
    auto schiff = std::make_unique<engine::Sprite>(bild);
    schiff->set_name("Schiff");
    schiff->set_centered(false);
    // The offset puts the middle of the ground row on the node's position. _aufbauen can then
    // squash the ship without lifting it off the ground. It is in picture pixels: a picture 1000
    // wide gets -500 and minus the ground row.
    schiff->set_offset({-bild->width() / 2.0, -_schiff_boden});
    schiff->set_scale({SCHIFF_GROESSE, SCHIFF_GROESSE});
    schiff->set_position({BAUPLATZ, GROUND_Y + 6});
    schiff->set_z_index(Z_FIGUREN - 1);
    // The ship stays hidden until the finale shows its first stage.
    schiff->hide();
    _schiff = add_child(std::move(schiff));
}

// The level owns the figure; the returned pointer is a plain reference to it. Frame files are
// found by prefix, so "kobold" with "wink" starts from assets/level02/kobold_wink.
Figur* Level02::_figur(std::string_view name, const std::vector<std::string>& frames, double scale,
                       Vec2 ort) {
    auto figur = std::make_unique<Figur>();
    figur->set_name(std::string(name));
    figur->setup(std::string(L02) + std::string(name) + "_", frames, scale, {512, 512}, {256, 480});
    figur->set_position(ort);
    figur->set_z_index(Z_FIGUREN);
    return add_child(std::move(figur));
}

engine::Sprite* Level02::_teil(std::string_view name, double width) {
    engine::TextureRef bild = engine::Texture::load(pfad(name));
    // The part is scaled to the wanted width in the world and keeps its proportions: 700 pixels
    // for 140 units give 0.2. The lower bound of 1 avoids a division by zero for an empty picture.
    const double s = width / std::max(1, bild->width());
    auto teil = std::make_unique<engine::Sprite>(bild);
    teil->set_name(std::string(name));
    teil->set_scale({s, s});
    teil->set_z_index(Z_FIGUREN - 1);
    return add_child(std::move(teil));
}

namespace {
// The poses that the story plays for these friends come from these lists, so a new pose in a play
// call needs its entry here as well.
const std::vector<std::string> WUSCHELCHEN_BILDER = {"ruhe", "blinzeln", "wink",   "jubel",
                                                     "seil", "knoten",   "tragen", "zeig"};
const std::vector<std::string> KOBOLD_BILDER = {"ruhe",  "blinzeln", "wink",   "erzaehl",
                                                "nebel", "ziehen",   "halten", "jubel"};
const std::vector<std::string> WICHTEL_BILDER = {"ruhe",   "blinzeln", "erzaehl", "wink",
                                                 "pusten", "halten",   "ziehen",  "jubel"};
double hoehe(const engine::Sprite& s) {
    return s.texture()->height() * s.scale().y;
}
}  // namespace

void Level02::_freunde_anlegen() {
    for (double x : WUSCHELCHEN_X) {
        Figur* w = _figur("wuschelchen", WUSCHELCHEN_BILDER, 0.13, {x, 602});
        w->face(-1);
        _wuschelchen.emplace_back(w);
    }
    engine::Sprite* schale = _teil("teil_0", 140);
    // The lower edge rests 6 units below the branch line. A shell 100 high has its middle at y 163
    // and its lower edge at 213, with the branch at 207.
    schale->set_position({SCHALE_AST.x, SCHALE_AST.y - hoehe(*schale) / 2 + 6});
    _schale = schale;
    Figur* kobold = _figur("kobold", KOBOLD_BILDER, 0.24, KOBOLD);
    kobold->face(-1);
    _kobold = kobold;
    engine::Sprite* seile = _teil("teil_1", 90);
    seile->set_position({KOBOLD.x - 75, GROUND_Y - hoehe(*seile) / 2 + 4});
    _seile = seile;
    // The handles are stored in the order of WICHTEL. _level_process takes each base height by the
    // same index, so both must keep one order and length.
    for (Vec2 ort : WICHTEL) {
        Figur* w = _figur("windwichtel", WICHTEL_BILDER, 0.2, ort);
        w->face(-1);
        _wichtel.emplace_back(w);
    }
}

void Level02::_staengel_anlegen() {
    if (engine::Texture::exists(pfad("staengel"))) {
        // Picture rows 40 and 1428 are to land on y 245 and 604, which gives a scale of about
        // 0.259. The position below then sets row 1428 on 604 and picture column 382 on the middle
        // of the wind.
        const double g = (604.0 - 245.0) / (1428.0 - 40.0);
        auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(pfad("staengel")));
        bild->set_name("Staengel");
        bild->set_centered(false);
        bild->set_scale({g, g});
        bild->set_position({WIND_X - 382 * g, 604 - 1428 * g});
        add_child(std::move(bild));
    } else {
        auto linie = std::make_unique<engine::Line>(
            std::vector<Vec2>{{WIND_X, 604}, {WIND_X + 8, 420}, {WIND_X - 4, 230}}, 12);
        linie->set_default_color(Color::rgb(0x8cbf4f));
        add_child(std::move(linie));
    }
    engine::Sprite* schirm = _teil("teil_2", 210);
    schirm->set_position(SCHIRM);
    schirm->set_z_index(Z_FIGUREN + 1);
    _schirm = schirm;

    // The specks rise 220 to 300 per second for 1.8 seconds, so 396 to 540 units from y 590, about
    // as high as the umbrella or beyond. The colour ramp lets them appear and vanish softly.
    engine::ParticleSettings s;
    s.amount = 40;
    s.lifetime = 1.8;
    s.shape = engine::EmissionShape::Rect;
    s.rect_extents = {100, 10};
    s.direction = {0, -1};
    s.spread = 8;
    s.gravity = {0, 0};
    s.speed_min = 220;
    s.speed_max = 300;
    s.scale_min = 0.15;
    s.scale_max = 0.35;
    s.color_ramp.stops = {{0.0, {1, 1, 1, 0}}, {0.2, {1, 1, 1, 0.75f}}, {1.0, {1, 1, 1, 0}}};
    s.texture = _soft_texture();
    auto teilchen = std::make_unique<engine::Particles>(std::move(s));
    teilchen->set_name("Wind");
    teilchen->set_position({WIND_X, 590});
    teilchen->set_z_index(Z_FIGUREN + 1);
    // The emitter waits switched off; _bei_wichteln turns it on together with the lift, and
    // _schirm_gefangen turns it off.
    teilchen->set_emitting(false);
    _wind_teilchen = add_child(std::move(teilchen));
}

// Two nested nodes share the work: the outer one grows, the inner one is moved by the bobbing in
// _level_process. Neither motion disturbs the other.
void Level02::_nebel_wolke(double x) {
    auto halter = std::make_unique<engine::Node2D>("Nebel");
    halter->set_position({x, NEBEL_OBEN});
    halter->set_z_index(Z_FIGUREN - 1);
    halter->set_scale({0.2, 0.2});
    auto innen = std::make_unique<engine::Node2D>("Wolke");
    // The number comes from the clouds made so far, so the pictures go 1, 2, 3 and then start
    // again. The new cloud is added to _nebel at the end, after this count.
    const std::string bild_pfad =
        std::string(L02) + "nebel_" + std::to_string(1 + _nebel.size() % 3) + ".png";
    if (engine::Texture::exists(bild_pfad)) {
        auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(bild_pfad));
        const double s = 150.0 / std::max(1, bild->texture()->width());
        bild->set_scale({s, s});
        // The centred picture is shifted down by 0.3 of its height. One 100 high then reaches from
        // 20 above the floor line to 80 below it, and she seems to stand in the mist.
        bild->set_position({0, 0.3 * bild->texture()->height() * s});
        innen->add_child(std::move(bild));
    } else {
        const std::pair<Vec2, double> tupfen[] = {
            {{-38, 10}, 1.5}, {{0, 2}, 1.9}, {{40, 10}, 1.5}, {{-10, 18}, 1.6}, {{18, 16}, 1.5}};
        for (auto [ort, groesse] : tupfen) {
            auto tupf = std::make_unique<engine::Sprite>(_soft_texture());
            tupf->set_position(ort);
            tupf->set_scale({groesse, groesse * 0.7});
            tupf->set_modulate({1.0f, 0.98f, 1.0f, 0.95f});
            innen->add_child(std::move(tupf));
        }
    }
    engine::Node2D* bild = halter->add_child(std::move(innen));
    engine::Node2D* h = add_child(std::move(halter));
    h->create_tween()
        ->tween_property(h, &engine::Node2D::scale, &engine::Node2D::set_scale, Vec2{1, 1}, 0.5)
        .set_trans(engine::Trans::Back)
        .set_ease(engine::Ease::Out);
    // The floor is a child of the level, not of the holder. It has its full width at once and
    // stays level while the cloud still grows and sways.
    add_child(_one_way(x, NEBEL_OBEN, 110));
    _nebel.emplace_back(h, bild);
}

// Wuschelchen and Nebelkobold left earlier, faded out, so whatever remains of them is removed and
// new figures are made. The Windwichtel are still there and are moved instead.
Level02::Helfer Level02::_helfer_am_bauplatz() {
    for (auto& w : _wuschelchen)
        if (w) w->queue_free();
    if (_kobold) _kobold->queue_free();
    Helfer helfer;
    _wuschelchen.clear();
    for (int i = 0; i < 3; ++i) {
        Figur* w = _figur("wuschelchen", WUSCHELCHEN_BILDER, 0.13, {310.0 + i * 46, 602});
        w->play({"zeig"});
        w->face(1);
        _wuschelchen.emplace_back(w);
        helfer.wuschelchen.push_back(w);
    }
    helfer.kobold = _figur("kobold", KOBOLD_BILDER, 0.24, {780, 590});
    helfer.kobold->face(-1);
    _kobold = helfer.kobold;
    const Vec2 orte[] = {{440, 250}, {680, 250}};
    // One place is needed in orte for each Windwichtel. The two hover 120 to either side of
    // BAUPLATZ and face each other; one whose handle is empty is left out of the result.
    for (size_t i = 0; i < _wichtel.size(); ++i) {
        Figur* w = _wichtel[i].get();
        if (!w) continue;
        w->set_position(orte[i]);
        w->face(i == 0 ? 1 : -1);
        w->play({"ruhe"});
        helfer.wichtel.push_back(w);
    }
    return helfer;
}

engine::Task<> Level02::_blende(double alpha) {
    // The sheet is made on the first call, fully transparent, and reused afterwards. Each fade
    // starts from the alpha the last one left, so 1 and then 0 whitens the screen and clears it
    // again.
    if (!_blende_bild) {
        auto schicht = std::make_unique<engine::CanvasLayer>(8);
        schicht->set_name("Blende");
        auto flaeche = std::make_unique<Flaeche>(Color{1.0f, 1.0f, 0.97f, 1.0f});
        flaeche->set_modulate({1, 1, 1, 0});
        _blende_bild = schicht->add_child(std::move(flaeche));
        add_child(std::move(schicht));
    }
    auto tween = _blende_bild->create_tween();
    Color ziel = _blende_bild->modulate();
    ziel.a = static_cast<float>(alpha);
    tween->tween_property(_blende_bild, &engine::CanvasItem::modulate,
                          &engine::CanvasItem::set_modulate, ziel, 0.8);
    // The caller goes on when the 0.8 seconds are over, which lets _finale rearrange the scene
    // behind a fully covered screen.
    co_await *tween;
}
