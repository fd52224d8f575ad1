/*
 * Places a one-way seat on an animal from a height and a sideways offset and shows the animal
 * above its foot point. setup() picks a row of built-in numbers; ready() builds the seat, loads
 * the pictures and may replace some numbers with points measured in the meta file. After that
 * process() derives the offset from `hoehe`, moves the seat and picks a picture for `pose`, while
 * draw() paints simple shapes if there is no sprite. setup() has to run before ready(), because
 * `art` selects both the pictures and the meta entry.
 */
#include "scripts/reittier.h"

#include <algorithm>
#include <cmath>

#include "engine/io/paths.h"
#include "engine/physics/collision_shape.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "scripts/traeger_bilder.h"
#include "scripts/wimsel.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr double kGehFps = 6.0;
// Added before rounding down, so a clock sum that ends a hair short of a step still counts:
// 5.9999999999 steps give 6, not 5.
constexpr double kUhrToleranz = 1e-9;
constexpr double kSitzHoehe = 16.0;
/// The rhinoceros's back row in its pictures, whatever its meta entry says.
constexpr double kNashornRuecken = 536.0;
/// Elo's foot row in his still pictures.
constexpr double kEloFuss = 998.0;
/// Shear per px of distance from the middle at full push lean.
constexpr double kScherung = 0.065;
/// The seat on the raised head lies this far below the picture's head point.
constexpr double kKopfAbzug = 14.0;

constexpr Color kSchwarz = Color::rgb(0x000000);

struct Art {
    double hoehe_oben, hoehe_unten, halb, versatz, figur_hoehe;
};

// Only the giraffe's row has two different heights, so from the table alone only its seat slides.
// An unknown name gets the last row.
Art art_werte(std::string_view art) {
    if (art == "giraffe") return {330, 60, 38, 70, 380};
    if (art == "elo") return {190, 190, 70, -10, 250};
    return {115, 115, 62, -10, 130};
}

}  // namespace

Reittier::Reittier() : engine::MovingBody("Reittier") {}

Reittier::~Reittier() = default;

void Reittier::setup(std::string_view name) {
    art = std::string(name);
    Art werte = art_werte(art);
    hoehe_oben = werte.hoehe_oben;
    hoehe_unten = werte.hoehe_unten;
    halb = werte.halb;
    versatz = werte.versatz;
    figur_hoehe = werte.figur_hoehe;
    hoehe = hoehe_oben;
}

void Reittier::ready() {
    // The width comes from `halb` and is fixed here; later only the box's offset changes.
    sitz_ = add_rect({-halb, -kSitzHoehe / 2.0, halb * 2.0, kSitzHoehe}, {.one_way = true});
    bilder_ = posenbilder_laden(std::string(BILDER) + art + "_", BILDNAMEN);
    eintrag_ = engine::Json::load(engine::Paths::resource(std::string(BILDER) + "meta.json"))[art];
    if (bilder_.contains("steht")) meta_lesen();
    // Taken after meta_lesen(), which may replace `versatz`, and before the first process(), which
    // overwrites it while the head moves.
    versatz_oben_ = versatz;
    if (bilder_.contains("steht")) {
        auto bild = std::make_unique<engine::Sprite>();
        bild->set_centered(false);
        bild_ = add_child(std::move(bild));
    }
    sitz_stellen();
}

// The seat points of the meta entry, in picture pixels, scaled to the drawn height. A head
// point without its lowered partner keeps the table's lowered seat.
void Reittier::meta_lesen() {
    auto figur = eintrag_["figur"].size();
    // Without the figure's size there is no scale, so the table values stay as they are.
    if (!figur) return;
    Vec2 groesse = bilder_.find("steht")->second->size();
    // Drawn px per picture px. With `figur_hoehe` 380 and a figure 760 high, g is 0.5; a head
    // point 700 above the foot row then gives a seat at 350 - 14 = 336.
    double g = figur_hoehe / *figur;
    double fuss = eintrag_["fuss"].number().value_or(groesse.y);
    double mitte = eintrag_["breite"].size().value_or(groesse.x) / 2.0;
    if (auto kopf = meta_punkt(eintrag_["kopf_steht"])) {
        hoehe_oben = (fuss - kopf->y) * g - kKopfAbzug;
        versatz = (kopf->x - mitte) * g;
        if (auto unten = meta_punkt(eintrag_["kopf_unten"])) {
            hoehe_unten = (fuss - unten->y) * g;
            versatz_unten = (unten->x - mitte) * g;
        }
    } else if (auto ruecken = meta_punkt(eintrag_["ruecken"])) {
        double zeile = art == "nashorn" ? kNashornRuecken : ruecken->y;
        // Equal heights switch off the sliding in process(), so a seat on the back keeps its
        // offset.
        hoehe_oben = hoehe_unten = (fuss - zeile) * g;
        versatz = versatz_unten = (ruecken->x - mitte) * g;
    }
    hoehe = hoehe_oben;
}

// The distance is measured after the transform, so the limits are in world px. The rhinoceros with
// `halb` 62 carries her at 69 px beside the middle but no longer at 70.
bool Reittier::traegt(const Wimsel& wimsel) const {
    Vec2 d = wimsel.global_position() - to_global({versatz, -hoehe});
    return wimsel.is_on_floor() && std::abs(d.x) < halb + 8.0 && std::abs(d.y) < 14.0;
}

void Reittier::kopf_heben() {
    pose = "steht";
    hoehe = hoehe_oben;
    versatz = versatz_oben_;
    sitz_stellen();
}

void Reittier::sitz_stellen() {
    // Up is negative and the box is centred on its offset, hence the half thickness: at `hoehe`
    // 115 the middle lies at -107 and the top at -115. Before ready() there is no seat to move.
    if (sitz_) sitz_->set_offset({versatz, -hoehe + kSitzHoehe / 2.0});
}

// A head that lowers and rises slides the seat between its two offsets as the height changes.
void Reittier::process(double delta) {
    uhr_ += delta;
    // Equal heights would divide by zero. For the giraffe's table values, `hoehe` 195 gives t =
    // 135 / 270 = 0.5 and an offset halfway between lower and upper; the clamp holds it at the
    // ends.
    if (hoehe_oben != hoehe_unten) {
        double t = std::clamp((hoehe - hoehe_unten) / (hoehe_oben - hoehe_unten), 0.0, 1.0);
        versatz = versatz_unten + (versatz_oben_ - versatz_unten) * t;
    }
    sitz_stellen();
    if (!bild_) {
        queue_redraw();
        return;
    }
    bild_name_ = bild_waehlen();
    bild_stellen(bild_name_);
}

std::string Reittier::bild_waehlen() const {
    std::string name = pose;
    if (pose == "geht") {
        // At 0.5 s this is step 3: geh_3 with four walking pictures, geh_1 with two.
        auto n = static_cast<long long>(std::floor(uhr_ * kGehFps + kUhrToleranz));
        name = "geh_" + std::to_string(n % (bilder_.contains("geh_2") ? 4 : 2));
    }
    // "steht" is a sure fallback, since the sprite exists only if that picture was loaded.
    return bilder_.contains(name) ? name : "steht";
}

// The foot point (half the width, foot row) on the origin, scaled to the drawn height and
// sheared by the push lean: the front half sinks, the rear rises.
void Reittier::bild_stellen(const std::string& name) {
    const engine::TextureRef& textur = bilder_.find(name)->second;
    Vec2 groesse = textur->size();
    bool geht = name.starts_with("geh_");
    double fuss = art == "elo" && !geht ? kEloFuss : eintrag_["fuss"].number().value_or(groesse.y);
    double g = figur_hoehe / eintrag_["figur"].size().value_or(std::max(1.0, groesse.y));
    // Rotation, opposite skew and the widening by 1 / cos together tilt only the horizontal axis;
    // uprights stay upright and the width is kept. At full lean a point 100 px ahead of the middle
    // sinks 6.5 px.
    double winkel = std::atan(drueckt * kScherung);
    bild_->set_texture(textur);
    bild_->set_offset({-groesse.x / 2.0, -fuss});
    bild_->set_rotation(winkel);
    bild_->set_skew(-winkel);
    bild_->set_scale({g / std::cos(winkel), g});
}

void Reittier::draw(engine::Canvas& canvas) {
    if (bild_) return;
    double schritt = pose == "geht" ? std::sin(uhr_ * 8.0) * 8.0 : 0.0;
    if (art == "giraffe")
        zeichne_giraffe(canvas, schritt);
    else if (art == "elo")
        zeichne_elo(canvas, schritt);
    else
        zeichne_nashorn(canvas, schritt);
}

// Only the giraffe's head follows the seat.
void Reittier::zeichne_giraffe(engine::Canvas& canvas, double schritt) const {
    constexpr Color fell = Color::rgb(0xe0b060);
    constexpr Color flecken = Color::rgb(0xa06a30);
    for (auto [bx, d] :
         {std::pair{-40.0, schritt}, {-20.0, schritt}, {30.0, -schritt}, {50.0, -schritt}})
        canvas.draw_line({bx, -150}, {bx + d, 0}, fell, 10, true);
    canvas.draw_circle({0, -170}, 55, fell);
    // The middle of the head lies 20 px below the seat and its radius is 22, so the drawn head
    // reaches just over the seat's top.
    Vec2 kopf{versatz, -hoehe + 20};
    canvas.draw_line({35, -190}, kopf + Vec2{-10, 10}, fell, 22, true);
    canvas.draw_circle(kopf, 22, fell);
    canvas.draw_circle(kopf + Vec2{10, -4}, 4, kSchwarz);
    for (Vec2 fleck : {Vec2{-20, -175}, Vec2{10, -160}, Vec2{-5, -190}})
        canvas.draw_circle(fleck, 8, flecken);
}

void Reittier::zeichne_elo(engine::Canvas& canvas, double schritt) const {
    constexpr Color haut = Color::rgb(0x9a9aa4);
    for (double bx : {-45.0, -20.0, 25.0, 50.0})
        canvas.draw_line({bx, -100}, {bx + schritt / 2.0, 0}, haut, 22, true);
    canvas.draw_circle({0, -130}, 80, haut);
    canvas.draw_circle({80, -170}, 45, haut);
    canvas.draw_circle({60, -175}, 40, Color::rgb(0xb8b8c2));
    canvas.draw_line({115, -160}, {130, -60}, haut, 18, true);
    canvas.draw_circle({95, -185}, 5, kSchwarz);
}

void Reittier::zeichne_nashorn(engine::Canvas& canvas, double schritt) const {
    constexpr Color haut = Color::rgb(0x8a8478);
    for (double bx : {-45.0, -25.0, 25.0, 45.0})
        canvas.draw_line({bx, -60}, {bx + schritt / 2.0, 0}, haut, 18, true);
    // The back follows `hoehe` while the belly stays 40 px above the ground: at 115 the body is 75
    // px high.
    canvas.draw_rect({-75, -hoehe, 150, hoehe - 40}, haut);
    canvas.draw_circle({85, -70}, 34, haut);
    canvas.draw_polygon(std::vector<Vec2>{{105, -85}, {135, -120}, {118, -78}},
                        Color::rgb(0xd8d0c0));
    canvas.draw_circle({95, -78}, 4, kSchwarz);
}
