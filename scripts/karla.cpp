/*
 * Shows a turtle that can be stood on, picking her picture from the pose and a running clock.
 * ready loads the pictures and their measurements and creates the sprite only if the basic
 * swimming picture is there; from then on a null bild_ sends process and draw to the simple shapes
 * instead. pose and neigung are read afresh in process and draw, so a change from outside shows
 * without any further call. The collision rectangle is set up once and takes no part in the tilt.
 */
#include "scripts/karla.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/io/paths.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "scripts/traeger_bilder.h"
#include "scripts/wimsel.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr double kObenStandard = 180.0;
constexpr double kBauchStandard = 62.0;
constexpr double kSchwimmFps = 5.0;
// With the next constant this gives a blink cycle of 6 / 4 = 1.5 s, in which the eyes are closed
// for one step of 0.25 s.
constexpr double kBlinzelTakt = 4.0;
constexpr int kBlinzelFrames = 6;
/// Frame deltas of 1/60 s do not add up exactly: a clock this close to the next frame is there.
constexpr double kUhrToleranz = 1e-9;

constexpr Color kHaut = Color::rgb(0xd6b07a);
constexpr Color kRand = Color::rgb(0x5a3a22);
constexpr Color kPanzer = Color::rgb(0x9a5a2e);
constexpr Color kPlatten = Color::rgb(0x7a4422);
constexpr Color kWeiss = Color::rgb(0xffffff);
constexpr Color kSchwarz = Color::rgb(0x000000);

// Half the width of the drawn shell. It is larger than HALB, so the drawn rim reaches 20 px beyond
// the walkable rectangle on either side.
constexpr double kPanzerHalb = 81.0;

long long takt(double uhr, double fps) {
    // Counts the whole frames passed since the clock started. Twelve deltas of 1/60 s may add up
    // to slightly less than 0.2 s; at 5 frames a second the bare floor would then still give 0,
    // while the tolerance lifts it to 1.
    return static_cast<long long>(std::floor(uhr * fps + kUhrToleranz));
}

double panzer_oben(double x) {
    // The top is flat up to 41 px from the middle and then falls along a parabola: 6.5 px at 61
    // and 26 px at 81. The parabola starts level, so there is no kink where the flat part ends.
    double r = std::clamp((std::abs(x) - 41.0) / 40.0, 0.0, 1.0);
    return 26.0 * r * r;
}

double panzer_bauch(double x) {
    double q = x / kPanzerHalb;
    // Half an ellipse below y = 30, reaching 64 in the middle and 30 at the rim. The lower bound
    // of 0 keeps a rounding error at the rim from giving the square root a negative number.
    return 30.0 + 34.0 * std::sqrt(std::max(0.0, 1.0 - q * q));
}

void ring(engine::Canvas& canvas, Vec2 mitte, double radius, Color farbe, double breite) {
    canvas.draw_arc(mitte, radius, 0.0, 2.0 * std::numbers::pi, farbe, breite);
}

}  // namespace

Karla::Karla() : engine::MovingBody("Karla") {}

Karla::~Karla() = default;

void Karla::ready() {
    // The top edge lies at the origin's height, which is what traegt measures against and what
    // makes the origin her walk surface.
    add_rect({-HALB, 0.0, HALB * 2.0, 16.0}, {.one_way = true});
    bilder_ = posenbilder_laden(BILDER, POSEN);
    meta_ = engine::Json::load(engine::Paths::resource(std::string(BILDER) + "meta.json"));
    // The measurements are loaded before this exit because bauch_land needs them even when she is
    // drawn from shapes. The check also guarantees the fallback of bild_waehlen: once a sprite
    // exists, "schwimm_0" can be found.
    if (!bilder_.contains("schwimm_0")) return;
    auto bild = std::make_unique<engine::Sprite>();
    // The offset set in process counts from the picture's top left corner, so the sprite must not
    // centre the picture itself.
    bild->set_centered(false);
    bild->set_scale({GROESSE, GROESSE});
    bild_ = add_child(std::move(bild));
}

bool Karla::traegt(const Wimsel& wimsel) const {
    Vec2 d = wimsel.global_position() - global_position();
    // Standing on a floor is not enough, as it could be a different one; the distance to her
    // origin decides whether it is hers. Both limits are exclusive.
    return wimsel.is_on_floor() && std::abs(d.x) < HALB + 6.0 && std::abs(d.y) < 26.0;
}

double Karla::bauch_land() const {
    auto unten = meta_["liegt"]["unten"].number();
    if (!unten) return kBauchStandard;
    // Turns picture rows into world pixels and takes off the 6 px by which the picture sits above
    // the origin, then the depth she sinks into the sand. With rows 200 and 400 this is 200 * 0.52
    // - 6 - 6 = 92. A result of zero or less counts as unusable and gives the standard height.
    double hoehe = (*unten - oben("liegt")) * GROESSE - 6.0 - EINSINKEN;
    return hoehe > 0.0 ? hoehe : kBauchStandard;
}

double Karla::oben(std::string_view name) const {
    // The swimming pictures share one measurement, so the shell keeps its height under the heroine
    // while the frames change.
    std::string_view eintrag = name.starts_with("schwimm_") ? "schwimm_1" : name;
    return meta_[eintrag]["oben"].number().value_or(kObenStandard);
}

std::string Karla::bild_waehlen() const {
    std::string name = pose;
    if (pose == "schwimm")
        name = "schwimm_" + std::to_string(takt(uhr_, kSchwimmFps) % 4);
    else if (pose == "spricht" && bilder_.contains("zu") &&
             takt(uhr_, kBlinzelTakt) % kBlinzelFrames == 0)
        name = "zu";
    // An unknown pose or a missing picture ends up at "schwimm_0", which is why process may use
    // the result of find without testing it.
    return bilder_.contains(name) ? name : "schwimm_0";
}

// The picture turns about her origin; the shell's surface point stays 6 px above it along her
// tilted vertical.
void Karla::process(double delta) {
    uhr_ += delta;
    if (!bild_) {
        // The drawn flippers depend on the clock, so the shapes need a redraw every frame; the
        // sprite only needs its properties set.
        queue_redraw();
        return;
    }
    bild_name_ = bild_waehlen();
    bild_->set_texture(bilder_.find(bild_name_)->second);
    // Puts the middle of the shell's surface on the sprite's own origin, so that the rotation
    // below turns about this point. It must follow the choice of picture, because the measured row
    // differs between poses.
    bild_->set_offset({-PANZER_MITTE, -oben(bild_name_)});
    bild_->set_rotation(neigung);
    bild_->set_position(Vec2{0.0, -6.0}.rotated(neigung));
}

// Without pictures: a turtle of simple shapes, head to the right, tilted like her pictures.
void Karla::draw(engine::Canvas& canvas) {
    if (bild_) return;
    canvas.set_transform(engine::Transform2D::from_parts({}, neigung, {1, 1}));
    // One stroke takes about 1.26 s. The rear flipper uses the opposite sign, so it rises while
    // the front one sinks; in other poses both stay still.
    double s = pose == "schwimm" ? std::sin(uhr_ * 5.0) : 0.0;
    std::vector<Vec2> vorn{{60, 34}, {150, 56 + 26 * s}, {120, 70 + 20 * s}, {40, 52}};
    std::vector<Vec2> hinten{{-80, 40}, {-140, 60 - 10 * s}, {-100, 64}, {-60, 52}};
    canvas.draw_polygon(vorn, kHaut);
    canvas.draw_polygon(hinten, kHaut);

    Vec2 kopf{150, pose == "liegt" ? 28.0 : 22.0};
    canvas.draw_circle(kopf, 30, kHaut);
    ring(canvas, kopf, 30, kRand, 2);
    if (pose == "zu") {
        canvas.draw_line(kopf + Vec2{4, -10}, kopf + Vec2{16, -10}, kSchwarz, 2.5, true);
    } else {
        canvas.draw_circle(kopf + Vec2{10, -10}, pose == "schreck" ? 9 : 7, kWeiss);
        canvas.draw_circle(kopf + Vec2{12, -10}, 4, kSchwarz);
    }
    canvas.draw_arc(kopf + Vec2{12, 4}, 10, 0.2, 1.4, kRand, 2);
    // The shell comes last so that it covers the inner ends of the flippers.
    zeichne_panzer(canvas);
}

// The plate lines end on the shell's outline, so none pokes out of it.
void Karla::zeichne_panzer(engine::Canvas& canvas) const {
    std::vector<Vec2> umriss;
    for (int i = 0; i <= 40; ++i) {
        double x = -kPanzerHalb + i * kPanzerHalb / 20.0;
        umriss.push_back({x, panzer_oben(x)});
    }
    // The belly runs back from right to left, so the two edges join into one ring that does not
    // cross itself.
    for (int i = 40; i >= 0; --i) {
        double x = -kPanzerHalb + i * kPanzerHalb / 20.0;
        umriss.push_back({x, panzer_bauch(x)});
    }
    canvas.draw_polygon(umriss, kPanzer);
    engine::StrokeStyle rand;
    rand.width = 2.5;
    rand.color = kRand;
    rand.joint = engine::LineJoint::Round;
    rand.closed = true;
    rand.antialiased = true;
    canvas.draw_stroke(umriss, rand);
    for (double x : {-70.0, -24.0, 24.0, 70.0}) {
        // The lines lean outwards by a tenth: the one at 70 starts at y = 13.7 and ends at x = 77,
        // y = 40.6 on the belly. Nearer the middle the limits 2 and 52 take over, so the line at
        // 24 ends at 52 although the belly there reaches about 62.
        double x2 = std::clamp(1.1 * x, -kPanzerHalb, kPanzerHalb);
        canvas.draw_line({x, std::max(2.0, panzer_oben(x))}, {x2, std::min(52.0, panzer_bauch(x2))},
                         kPlatten, 2, true);
    }
    canvas.draw_line({-kPanzerHalb, 30}, {kPanzerHalb, 30}, kPlatten, 2, true);
}
