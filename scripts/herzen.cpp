/*
 * Draws a row of full and empty hearts and lets it swell briefly when the number of full ones
 * falls. The setters only store values and ask for a redraw; draw then reads the counts and the
 * current scale and takes either the two pictures or the computed outline. The swelling is a tween
 * that writes the scale through set_pop, so each of its steps also asks for a redraw.
 */
#include "scripts/herzen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/tween.h"
#include "engine/render/canvas.h"
#include "scripts/ui.h"

using engine::Vec2;

namespace {

// The distance from one slot to the next. groesse() in the header uses the same 46 as its own
// literal, so both must change together or the row would no longer swell about its middle.
constexpr double kZelle = 46.0;
// Half the width of a drawn heart: 36 px of outline in a 46 px slot leaves 10 px between
// neighbours before the stroke is added.
constexpr double kRadius = 18.0;
constexpr int kPunkte = 48;

// The heart curve around its centre, r / 16 per unit.
std::array<Vec2, kPunkte> herzlinie(Vec2 mitte, double r) {
    std::array<Vec2, kPunkte> punkte;
    for (int k = 0; k < kPunkte; ++k) {
        double t = 2.0 * std::numbers::pi * k / kPunkte;
        double x = 16.0 * std::pow(std::sin(t), 3);
        // The minus sign turns the curve upright, because y grows downwards on the canvas. At k =
        // 0 the sum is 13 - 5 - 2 - 1 = 5, so the notch lies 5 units above the centre; at k = 24
        // it is -17, which puts the tip 17 units below, or about 19 px at a radius of 18.
        double y =
            -(13.0 * std::cos(t) - 5.0 * std::cos(2 * t) - 2.0 * std::cos(3 * t) - std::cos(4 * t));
        punkte[k] = mitte + Vec2{x, y} * (r / 16.0);
    }
    return punkte;
}

}  // namespace

Herzen::Herzen() {
    set_name("Herzen");
    // Both pictures or none: a full picture beside drawn empty hearts would not match.
    if (engine::Texture::exists("assets/ui/herz_voll.png") &&
        engine::Texture::exists("assets/ui/herz_leer.png")) {
        voll_ = engine::Texture::load("assets/ui/herz_voll.png");
        leer_ = engine::Texture::load("assets/ui/herz_leer.png");
    }
}

void Herzen::set_maximum(int maximum) {
    // A negative maximum becomes 0, an empty row. The number of full hearts is left as it is, so
    // raising the maximum again brings them back.
    maximum_ = std::max(0, maximum);
    queue_redraw();
}

void Herzen::set_anzahl(int anzahl) {
    // The comparison has to come before the new value overwrites the old one. The count itself is
    // not clamped: above the maximum the whole row is full, and below zero it is empty, since
    // slots are only tested with i < anzahl_.
    bool weniger = anzahl < anzahl_;
    anzahl_ = anzahl;
    queue_redraw();
    if (!weniger || !is_inside_tree()) return;
    // A second loss within 0.3 s must end the running tween first, or two tweens would write the
    // scale in turn. The scale then jumps to 1.25 at once, and the new tween brings it back,
    // dipping slightly below 1 at the end because of the Back curve.
    if (tween_) tween_->kill();
    set_pop(1.25);
    tween_ = create_tween();
    tween_->tween_method<double>([this](const double& s) { set_pop(s); }, 1.25, 1.0, 0.3)
        .set_trans(engine::Trans::Back)
        .set_ease(engine::Ease::Out);
}

void Herzen::set_pop(double pop) {
    pop_ = pop;
    queue_redraw();
}

void Herzen::draw(engine::Canvas& canvas) {
    Vec2 mitte = groesse() * 0.5;
    // Read from right to left: move the row's centre to the origin, scale, move it back. With
    // three slots the centre is (69, 21), so at 1.25 the corner (0, 0) lands at (-17.25, -5.25);
    // the row reaches beyond groesse() while it pops.
    canvas.set_transform(engine::Transform2D::translation(mitte) *
                         engine::Transform2D::scaling({pop_, pop_}) *
                         engine::Transform2D::translation(-mitte));
    if (voll_ && leer_)
        zeichne_bilder(canvas);
    else
        for (int i = 0; i < maximum_; ++i) zeichne_herz(canvas, i);
}

void Herzen::zeichne_bilder(engine::Canvas& canvas) const {
    for (int i = 0; i < maximum_; ++i) {
        const engine::TextureRef& bild = i < anzahl_ ? voll_ : leer_;
        double hoehe = 38.0;
        // Keeps the picture's proportions at a height of 38 and centres it in a box 40 px wide. A
        // 60 by 50 picture becomes 45.6 px wide and starts 2.8 px left of its slot. The lower
        // bound of 1 avoids a division by zero for a picture without height.
        double breite = hoehe * bild->width() / std::max(1, bild->height());
        canvas.draw_texture_rect(bild, {i * kZelle + (40.0 - breite) / 2, 2.0, breite, hoehe});
    }
}

void Herzen::zeichne_herz(engine::Canvas& canvas, int slot) const {
    Vec2 mitte{22.0 + slot * kZelle, 22.0};
    std::array<Vec2, kPunkte> linie = herzlinie(mitte, kRadius);
    bool voll = slot < anzahl_;
    canvas.draw_polygon(linie, voll ? ROT : ROT.with_alpha(0.18f));
    // The highlight sits up and to the left of the centre, about 7.6 and 6.3 px away, and belongs
    // to full hearts only, so the empty ones stay flat.
    if (voll)
        canvas.draw_circle(mitte + Vec2{-0.42, -0.35} * kRadius, 0.18 * kRadius,
                           engine::Color(1, 1, 1, 0.55f));
    engine::StrokeStyle rand;
    rand.width = 3.0;
    rand.color = Ui::TINTE;
    rand.joint = engine::LineJoint::Round;
    // The outline does not repeat its first point, so without this the last segment back to the
    // notch would be left open.
    rand.closed = true;
    rand.antialiased = true;
    canvas.draw_stroke(linie, rand);
}
