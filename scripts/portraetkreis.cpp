/*
 * Draws a round portrait: a pale disc, the picture cut to a circle over it, and a ring on top.
 * set_bild only stores the picture and asks for a redraw; the work is done in draw_control, which
 * fits the picture and hands it to kreisbild. That function needs no clipping, because it builds
 * the circle from textured triangles. pop animates nothing but the control's scale.
 */
#include "scripts/portraetkreis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/tween.h"
#include "engine/render/canvas.h"
#include "scripts/ui.h"

using engine::Vec2;

namespace {
// With 64 corners the outline strays from a true circle by about 0.03 px at radius 25.
constexpr int kPunkte = 64;
constexpr double kEinzug = 3.0;
}  // namespace

Portraetkreis::Portraetkreis(double groesse) : groesse_(groesse) {
    set_name("Portraet");
    set_custom_minimum_size({groesse, groesse});
    // The pivot in the middle lets pop grow the portrait from its centre instead of its top left
    // corner.
    set_pivot_offset({groesse / 2, groesse / 2});
    set_mouse_filter(engine::MouseFilter::Ignore);
}

void Portraetkreis::set_bild(engine::TextureRef bild) {
    bild_ = std::move(bild);
    queue_redraw();
}

void Portraetkreis::pop() {
    if (!is_inside_tree()) return;
    // An older tween still running would write the same scale as the new one.
    if (tween_) tween_->kill();
    set_scale({0.8, 0.8});
    tween_ = create_tween();
    tween_->tween_property(this, &Control::scale, &Control::set_scale, Vec2{1, 1}, 0.25)
        .set_trans(engine::Trans::Back)
        .set_ease(engine::Ease::Out);
}

void kreisbild(engine::Canvas& canvas, const engine::TextureRef& bild, const engine::Rect2& gezeigt,
               Vec2 mitte, double radius) {
    Vec2 ecke = gezeigt.position;
    Vec2 groesse = gezeigt.size;
    // Maps a local point to 0..1 across the shown rectangle, so that rectangle must not have a
    // zero width or height.
    auto uv = [&](Vec2 p) { return Vec2{(p.x - ecke.x) / groesse.x, (p.y - ecke.y) / groesse.y}; };
    auto punkt = [&](int k, double rr) {
        double t = 2 * std::numbers::pi * k / kPunkte;
        return mitte + Vec2{std::cos(t), std::sin(t)} * rr;
    };
    std::vector<Vec2> innen(kPunkte), innen_uv(kPunkte);
    for (int k = 0; k < kPunkte; ++k) {
        innen[k] = punkt(k, radius - 0.5);
        innen_uv[k] = uv(innen[k]);
    }
    canvas.draw_polygon(innen, {}, bild, innen_uv);

    std::vector<Vec2> band, band_uv;
    std::vector<engine::Color> deckung;
    // The clear colour is white as well, so the fade changes only the opacity and does not darken
    // the edge.
    const engine::Color voll{1, 1, 1, 1}, klar{1, 1, 1, 0};
    for (int k = 0; k < kPunkte; ++k) {
        // Each step adds a quad as two triangles, a b c and a c d. At the last step k + 1 is 64, a
        // full turn, which closes the ring.
        Vec2 a = punkt(k, radius - 0.5), b = punkt(k + 1, radius - 0.5);
        Vec2 c = punkt(k + 1, radius + 0.5), d = punkt(k, radius + 0.5);
        for (auto [p, farbe] :
             {std::pair{a, voll}, {b, voll}, {c, klar}, {a, voll}, {c, klar}, {d, klar}}) {
            band.push_back(p);
            band_uv.push_back(uv(p));
            deckung.push_back(farbe);
        }
    }
    canvas.draw_triangles(band, deckung, bild, band_uv);
}

void Portraetkreis::draw_control(engine::Canvas& canvas) {
    Vec2 mitte{groesse_ / 2, groesse_ / 2};
    double r = groesse_ / 2;
    canvas.draw_circle(mitte, r, engine::Color(1, 1, 1, 0.7f));
    if (bild_ && bild_->width() > 0 && bild_->height() > 0) {
        // The picture covers the whole disc, keeping its aspect; only the circle shows.
        Vec2 b = bild_->size();
        // The larger factor wins: a 200 x 100 picture in a 56 px control is scaled by 0.56 to 112
        // x 56 and starts at x -28.
        Vec2 gezeigt = b * std::max(groesse_ / b.x, groesse_ / b.y);
        Vec2 ecke = (Vec2{groesse_, groesse_} - gezeigt) * 0.5;
        kreisbild(canvas, bild_, {ecke, gezeigt}, mitte, r - kEinzug);
    }
    canvas.draw_arc(mitte, r - 1, 0, 2 * std::numbers::pi, Ui::HOLZ_HELL.with_alpha(0.9f), 2.0);
}
