#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/canvas.h"
#include "scripts/touch_tasten.h"

namespace {

using engine::Color;
using engine::Vec2;

// Brighter and firmer while a finger holds the button.
constexpr Color SCHEIBE{1.0f, 0.97f, 0.89f, 1.0f};
constexpr Color RING{0.6f, 0.38f, 0.22f, 1.0f};
constexpr Color ZEICHEN{0.35f, 0.2f, 0.12f, 1.0f};

Color mit_alpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

// A closed ring, so that it has no seam.
void ring(engine::Canvas& canvas, Vec2 mitte, double radius, Color farbe) {
    constexpr int STUECKE = 64;
    std::vector<Vec2> punkte;
    for (int i = 0; i < STUECKE; ++i)
        punkte.push_back(mitte + Vec2::from_angle(2 * std::numbers::pi * i / STUECKE) * radius);
    engine::StrokeStyle stil;
    stil.width = 4;
    stil.color = farbe;
    stil.closed = true;
    stil.antialiased = true;
    stil.joint = engine::LineJoint::Round;
    canvas.draw_stroke(punkte, stil);
}

// A filled triangle with a soft one-pixel edge: a fan from its incentre, whose parts are exactly
// the points nearest to each edge, so each part fades towards its own edge.
void weiches_dreieck(engine::Canvas& canvas, const std::array<Vec2, 3>& p, Color farbe) {
    const double a = p[1].distance_to(p[2]);
    const double b = p[2].distance_to(p[0]);
    const double c = p[0].distance_to(p[1]);
    const double umfang = a + b + c;
    const double innenradius = std::abs((p[1] - p[0]).cross(p[2] - p[0])) / umfang;
    if (innenradius <= 0) return;
    const Vec2 innen = (p[0] * a + p[1] * b + p[2] * c) / umfang;
    // Grown about the incentre, every edge moves out by one pixel.
    const double wachsen = (innenradius + 1) / innenradius;
    const uint32_t basis = canvas.begin(nullptr);
    canvas.vertex(innen, {}, farbe, {}, {0, innenradius});
    for (Vec2 ecke : p)
        canvas.vertex(innen + (ecke - innen) * wachsen, {}, farbe, {},
                      {innenradius + 1, innenradius});
    for (uint32_t i = 0; i < 3; ++i) canvas.triangle(basis, basis + 1 + i, basis + 1 + (i + 1) % 3);
}

// Pointing along `richtung`, length 0.46 r.
void pfeil(engine::Canvas& canvas, Vec2 mitte, Vec2 richtung, double radius, Color farbe) {
    const double l = 0.46 * radius;
    const Vec2 quer{-richtung.y, richtung.x};
    const Vec2 basis = mitte - richtung * (0.6 * l);
    weiches_dreieck(
        canvas, {mitte + richtung * l, basis + quer * (0.9 * l), basis - quer * (0.9 * l)}, farbe);
}

// Three bars, as on a menu card.
void menue_zeichen(engine::Canvas& canvas, Vec2 mitte, Color farbe) {
    for (double dy : {-8.0, 0.0, 8.0})
        canvas.draw_line(mitte + Vec2{-11, dy}, mitte + Vec2{11, dy}, farbe, 3.5, true);
}

Vec2 richtung(std::string_view knopf) {
    if (knopf == "links") return {-1, 0};
    if (knopf == "rechts") return {1, 0};
    return {0, -1};
}

}  // namespace

void TouchTasten::zeichnen(engine::Canvas& canvas) const {
    for (const Kreis& k : kreise()) {
        const bool an = gehalten(k.name) > 0;
        canvas.draw_circle(k.mitte, k.radius, mit_alpha(SCHEIBE, an ? 0.62f : 0.36f));
        ring(canvas, k.mitte, k.radius - 2, mit_alpha(RING, an ? 0.85f : 0.55f));
        const Color zeichen = mit_alpha(ZEICHEN, an ? 0.95f : 0.7f);
        if (k.name == "menue")
            menue_zeichen(canvas, k.mitte, zeichen);
        else
            pfeil(canvas, k.mitte, richtung(k.name), k.radius, zeichen);
    }
}
