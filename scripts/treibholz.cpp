/*
 * Moves a floating platform by a clock: each physics step adds the delta to uhr_ and computes the
 * position afresh from the rest point, so rounding errors do not pile up in it. setup stores the
 * rest point and seeds the clock; ready then builds the collision box and the sprite from breite
 * and art, so later changes to those two reach neither. While bild_ is null, draw paints a plank
 * instead.
 */
#include "scripts/treibholz.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/paths.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "scripts/ui.h"

namespace {

using engine::Vec2;

constexpr double kKollisionBreite = 0.86;
constexpr double kKollisionHoehe = 14.0;
constexpr double kPlankeHoehe = 26.0;
constexpr double kPlankeMitte = 11.0;
constexpr double kWellenTempo = 1.7;
constexpr double kPhase = 0.01;

}  // namespace

Treibholz::Treibholz() : engine::MovingBody("Treibholz") {}

void Treibholz::setup(Vec2 mitte, double b, double weit) {
    ruhe_ = mitte;
    set_position(mitte);
    // A rejected width leaves breite as it was, 140 unless it was set before.
    if (std::isfinite(b) && b > 0.0)
        breite = b;
    else
        engine::log_error("treibholz", "a platform needs a width above 0; " +
                                           std::to_string(breite) + " is used");
    strecke = weit;
    uhr_ = mitte.x * kPhase;
}

void Treibholz::ready() {
    // A breite of 140 gives a box 120.4 wide, from -60.2 to 60.2, with its top at y = 0.
    double halb = breite * kKollisionBreite / 2.0;
    add_rect({-halb, 0.0, halb * 2.0, kKollisionHoehe}, {.one_way = true});
    bild_anlegen();
}

// The art picture with its meta row "oben" on the walk surface, else the plank stretched over
// the width, else (no plank either) a drawn plank.
void Treibholz::bild_anlegen() {
    std::string pfad = std::string(BILDER) + art + ".png";
    bool planke = !engine::Texture::exists(pfad);
    if (planke) {
        engine::log_once("treibholz", "missing picture: " + pfad);
        pfad = std::string(PLANKE);
        if (!engine::Texture::exists(pfad)) {
            engine::log_once("treibholz", "missing picture: " + pfad + "; the plank is drawn");
            return;
        }
    }
    auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(pfad));
    Vec2 groesse = bild->texture()->size();
    double g = breite / std::max(1.0, groesse.x);
    if (planke) {
        bild->set_scale({g, kPlankeHoehe / std::max(1.0, groesse.y)});
        bild->set_position({0.0, kPlankeMitte});
    } else {
        auto meta = engine::Json::load(engine::Paths::resource(std::string(BILDER) + "meta.json"));
        double oben = meta[art]["oben"].number().value_or(0.0);
        bild->set_scale({g, g});
        // Puts picture row `oben` at y = 0: with height 100, oben 20 and g 0.5 the centre goes to
        // 15, and the row lies 30 * 0.5 = 15 above it.
        bild->set_position({0.0, (groesse.y / 2.0 - oben) * g});
    }
    bild_ = add_child(std::move(bild));
}

Vec2 Treibholz::ort() const {
    double x = ruhe_.x;
    // The factor runs from 0 to 1 and back, so x never goes left of the rest point; at tempo 0.45
    // the far end comes at a clock of about 7 s.
    if (strecke > 0.0) x += (0.5 - 0.5 * std::cos(uhr_ * tempo)) * strecke;
    return {x, ruhe_.y + std::sin(uhr_ * kWellenTempo) * hub};
}

void Treibholz::physics_process(double delta) {
    uhr_ += delta;
    set_position(ort());
}

void Treibholz::draw(engine::Canvas& canvas) {
    if (bild_) return;
    engine::Rect2 brett{-breite / 2.0, kPlankeMitte - kPlankeHoehe / 2.0, breite, kPlankeHoehe};
    canvas.draw_rounded_rect(brett, engine::CornerRadii::all(6), Ui::HOLZ_HELL);
    canvas.draw_rounded_border(brett, engine::CornerRadii::all(6), engine::Margins::all(2.5),
                               Ui::TINTE);
}
