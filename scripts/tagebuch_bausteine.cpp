// The diary's building blocks: paper sheets, handwriting, taped photos and notes, sketches,
// ink drawings, page numbers, small drawings and the seeded tilts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/text_item.h"
#include "scripts/tagebuch_pdf.h"
#include "scripts/tagebuch_zeichnung.h"

using engine::Canvas;
using engine::Color;
using engine::Rect2;
using engine::Texture;
using engine::TextureRef;
using engine::Vec2;

namespace {

constexpr double PI = std::numbers::pi;
constexpr Color SCHATTEN{0.25f, 0.15f, 0.05f, 1.0f};

// Shared by _absatz() and _hoehe(), so a measured paragraph wraps exactly like the one that is
// drawn. A change made in only one of them would let texts overlap.
engine::TextSettings absatz_satz(double groesse, double breite) {
    return {.size = groesse, .width = breite, .wrap = true, .line_spacing = 2.0};
}

// The part of a story picture a photo shows: its top 80 %, at most twice as wide as that,
// centred, then cut to the card's shape.
Rect2 foto_ausschnitt(Vec2 bild, Vec2 karte) {
    double h = bild.y * (1.0 - TagebuchPdf::FOTO_UNTEN_WEG);
    double w = std::min(bild.x, 2.0 * h);
    double x = (bild.x - w) / 2.0, y = 0.0;
    double format = karte.x / karte.y;
    // Too wide for the card, so both sides are cut. A picture of 1600 x 1000 leaves 1600 x 800;
    // for a card of 300 x 200 the width becomes 1200, starting at x = 200.
    if (w / h > format) {
        // The offset needs the old width, so it is moved before `w` changes.
        x += (w - h * format) / 2.0;
        w = h * format;
    } else {
        // Too tall for the card: top and bottom lose the same amount, and again the offset comes
        // before the new height.
        y += (h - w / format) / 2.0;
        h = w / format;
    }
    return {x, y, w, h};
}

// The part of a picture that covers a rectangle with the aspect kept, centred.
Rect2 deckend(Vec2 bild, Vec2 flaeche) {
    // The larger factor makes sure that no edge stays bare. A picture of 1000 x 500 on 400 x 400
    // gives 0.8, so the part is 500 x 500 and starts at x = 250.
    double s = std::max(flaeche.x / bild.x, flaeche.y / bild.y);
    Vec2 teil = flaeche / s;
    return {(bild - teil) / 2.0, teil};
}

std::vector<Vec2> vieleck(Vec2 mitte, double radius, int ecken) {
    std::vector<Vec2> punkte;
    for (int i = 0; i < ecken; ++i) {
        double a = 2.0 * PI * i / ecken;
        punkte.push_back(mitte + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return punkte;
}

}  // namespace

TagebuchPdf::Blatt TagebuchPdf::_blatt(bool mit_papier) {
    // Raised before anything is drawn, because the choice of the left or right book page below and
    // _seitenzahl() both go by the new number.
    ++_blatt_nr;
    auto blatt = std::make_unique<engine::Node2D>();
    // The plain colour lies under everything, so a sheet without the book picture is still paper
    // and not empty.
    tagebuch_malen(*blatt, [](Canvas& c) { c.draw_rect({0, 0, W, H}, PAPIER); });
    std::string leer = std::string(TB) + "leer.png";
    if (mit_papier && Texture::exists(leer)) {
        TextureRef bild = Texture::load(leer);
        // A left-hand page (even number) shows the left page of the blank book.
        Rect2 seite{_blatt_nr % 2 == 0 ? 104.0 : 606.0, 76, 490, 656};
        tagebuch_malen(*blatt, [bild, seite](Canvas& c) {
            c.draw_texture_rect_region(bild, {0, 0, W, H}, seite);
        });
    }
    return blatt;
}

void TagebuchPdf::_vollbild(engine::Node2D& blatt, std::string_view bild) {
    if (!Texture::exists(bild)) return;
    TextureRef t = Texture::load(bild);
    Rect2 quelle = deckend(t->size(), {W, H});
    tagebuch_malen(blatt, [t, quelle](Canvas& c) {
        c.draw_texture_rect_region(t, {0, 0, W, H}, quelle);
    });
}

// Sets text without a width, so it does not wrap. The caller owns the item until it is moved into
// a sheet.
std::unique_ptr<engine::TextItem> TagebuchPdf::_schrift(std::string_view text,
                                                        const engine::Font& schrift, double groesse,
                                                        Color farbe) const {
    auto label = std::make_unique<engine::TextItem>(schrift, std::string(text),
                                                    engine::TextSettings{.size = groesse});
    label->set_style({.color = farbe});
    return label;
}

std::unique_ptr<engine::TextItem> TagebuchPdf::_absatz(std::string_view text, double groesse,
                                                       Color farbe, double breite) const {
    auto label =
        std::make_unique<engine::TextItem>(_hand, std::string(text), absatz_satz(groesse, breite));
    label->set_style({.color = farbe});
    return label;
}

// Measures in the `_hand` font only, as _absatz() draws; the extra 6 px are spare room below the
// last line.
double TagebuchPdf::_hoehe(std::string_view text, double groesse, double breite) const {
    return engine::TextLayout(_hand, text, absatz_satz(groesse, breite)).size().y + 6.0;
}

double TagebuchPdf::_breite(std::string_view text, const engine::Font& schrift, double groesse) {
    return engine::TextLayout(schrift, text, {.size = groesse}).size().x;
}

// Everything on the card is placed from its middle, so card, picture and tape tilt together. A
// missing picture leaves an empty card with its tape.
void TagebuchPdf::_foto(engine::Node2D& blatt, std::string_view bild, Vec2 mitte, double breite,
                        double neigung) {
    double hoehe = breite / FOTO_FORMAT;
    engine::Node2D& karte = tagebuch_halter(blatt, mitte, neigung);
    Rect2 flaeche{-breite / 2, -hoehe / 2, breite, hoehe};
    engine::BoxStyle stil{.fill = Color::rgb(0xfffdf7),
                          .radius = 3,
                          .shadow_size = 4,
                          .shadow_offset = {2, 3},
                          .shadow_color = SCHATTEN.with_alpha(0.22f)};
    tagebuch_malen(karte, [flaeche, stil](Canvas& c) { c.draw_box(flaeche, stil); });
    if (Texture::exists(bild)) {
        TextureRef t = Texture::load(bild);
        Rect2 quelle = foto_ausschnitt(t->size(), flaeche.size);
        tagebuch_malen(karte, [t, flaeche, quelle](Canvas& c) {
            c.draw_texture_rect_region(t, flaeche, quelle);
        });
    }
    // A narrow photo hangs on one strip with a random tilt, a wide one on two strips over its
    // upper corners at fixed angles. Only the narrow kind draws a random number here, so moving a
    // photo's width across 500 changes the tilts that follow.
    if (breite < 500) {
        _klebestreifen(karte, {0, -hoehe / 2 + 2}, _drehung(8.0));
    } else {
        _klebestreifen(karte, {-breite / 2 + 10, -hoehe / 2 + 4}, -38);
        _klebestreifen(karte, {breite / 2 - 10, -hoehe / 2 + 4}, 38);
    }
}

void TagebuchPdf::_klebestreifen(engine::Node2D& eltern, Vec2 mitte, double neigung) {
    tagebuch_malen(
        eltern,
        [](Canvas& c) {
            c.draw_rect({-85, -24, 170, 48}, KLEBEBAND);
            // A lighter stripe from 10 px above the middle line down to it, like a gleam along the
            // tape.
            c.draw_rect({-85, -24 + 14, 170, 10}, {1, 1, 1, 0.22f});
        },
        mitte, neigung);
}

// Returns the holder for the writing, not the note itself. Its origin is the middle of the note,
// so the top-left corner lies at minus half of `groesse`.
engine::Node2D& TagebuchPdf::_zettel(engine::Node2D& blatt, Vec2 mitte, Vec2 groesse,
                                     double neigung) {
    engine::Node2D& zettel = tagebuch_halter(blatt, mitte, neigung);
    engine::BoxStyle stil{.fill = Color::rgb(0xfff8e8),
                          .radius = 6,
                          .shadow_size = 14,
                          .shadow_offset = {5, 8},
                          .shadow_color = SCHATTEN.with_alpha(0.3f)};
    Rect2 flaeche{-groesse / 2.0, groesse};
    tagebuch_malen(zettel, [flaeche, stil](Canvas& c) { c.draw_box(flaeche, stil); });
    // What is written on the note goes in below its tape.
    engine::Node2D& inhalt = tagebuch_halter(zettel, {0, 0}, 0);
    _klebestreifen(zettel, {0, -groesse.y / 2}, 4);
    return inhalt;
}

void TagebuchPdf::_skizze(engine::Node2D& blatt, std::string_view bild, Vec2 mitte, double breite,
                          double neigung, bool mit_band) {
    TextureRef t = Texture::load(bild);
    // The height follows from the width with the aspect kept: 800 x 600 at a width of 400 becomes
    // 300 high. The lower bound of 1 avoids a division by zero.
    double hoehe = breite * t->height() / std::max(1, t->width());
    engine::Node2D& halter = tagebuch_halter(blatt, mitte, neigung);
    Rect2 flaeche{-breite / 2, -hoehe / 2, breite, hoehe};
    tagebuch_malen(halter, [t, flaeche](Canvas& c) {
        // The shadow is the picture itself, tinted and moved by 7 and 10 px, so it has the shape
        // of the sketch and not of a plain box.
        c.draw_texture_rect(t, {flaeche.position + Vec2{7, 10}, flaeche.size},
                            engine::AspectMode::Stretch, SCHATTEN.with_alpha(0.3f));
        c.draw_texture_rect(t, flaeche);
    });
    if (mit_band) _klebestreifen(halter, {0, -hoehe / 2 + 6}, _drehung(6.0));
}

void TagebuchPdf::_postit(engine::Node2D& blatt, Vec2 ecke, double breite, double hoehe,
                          std::span<const std::string> texte, Color farbe, double neigung,
                          bool mit_kopf) {
    // Turned about the middle of its top edge; inside, (0, 0) is its top-left corner.
    engine::Node2D& dreh = tagebuch_halter(blatt, ecke + Vec2{breite / 2, 0}, neigung);
    // Undoes the shift of the outer holder: for a width of 400 the outer one sits 200 px to the
    // right and this one 200 px back, so an untilted note starts exactly at `ecke`.
    engine::Node2D& zettel = tagebuch_halter(dreh, {-breite / 2, 0}, 0);
    engine::BoxStyle stil{.fill = farbe,
                          .radius = 2,
                          .shadow_size = 10,
                          .shadow_offset = {3, 9},
                          .shadow_color = Color{0.3f, 0.2f, 0.08f, 0.28f}};
    tagebuch_malen(zettel, [breite, hoehe, stil, farbe](Canvas& c) {
        c.draw_box({0, 0, breite, hoehe}, stil);
        c.draw_rounded_rect({0, 0, breite, 30}, {2, 2, 0, 0}, farbe.darkened(0.07f));
    });
    // From here `y` has to advance by the same steps as the sum in _postit_hoehe(): the margin +
    // 14, the heading, then each text's height + 10. Whoever changes one has to change the other,
    // or the paper no longer fits its text.
    double y = ZETTEL_RAND + 14;
    if (mit_kopf) {
        auto kopf = _schrift("Gut zu wissen!", _hand_fett, 36, TINTE_BRAUN);
        kopf->set_position({ZETTEL_RAND, y - 6});
        zettel.add_child(std::move(kopf));
        y += ZETTEL_KOPF;
    }
    // The 34 px are the column for the bullet points; _postit_hoehe() subtracts them too, so that
    // both wrap at the same width.
    double text_breite = breite - 2 * ZETTEL_RAND - 34;
    for (const std::string& text : texte) {
        Vec2 punkt{ZETTEL_RAND + 10, y + 22};
        tagebuch_malen(zettel, [punkt](Canvas& c) {
            // Twelve corners at a radius of 6 px look round enough for a bullet point.
            c.draw_polygon(vieleck(punkt, 6, 12), TINTE_BRAUN.with_alpha(0.8f));
        });
        auto absatz = _absatz(text, ZETTEL_GROESSE, TINTE, text_breite);
        absatz->set_position({ZETTEL_RAND + 34, y});
        zettel.add_child(std::move(absatz));
        y += _hoehe(text, ZETTEL_GROESSE, text_breite) + 10;
    }
}

double TagebuchPdf::_postit_hoehe(std::span<const std::string> texte, double breite,
                                  bool mit_kopf) const {
    // Both margins are counted here, while _postit() starts below the upper one; the lower margin
    // therefore stays free under the last text, together with that text's gap of 10 px.
    double h = 2 * ZETTEL_RAND + 14 + (mit_kopf ? ZETTEL_KOPF : 0.0);
    for (const std::string& text : texte)
        h += _hoehe(text, ZETTEL_GROESSE, breite - 2 * ZETTEL_RAND - 34) + 10;
    return h;
}

void TagebuchPdf::_eingezeichnet(engine::Node2D& blatt, std::string_view bild, Vec2 mitte,
                                 double hoehe) {
    if (!Texture::exists(bild)) return;
    TextureRef t = Texture::load(bild);
    Vec2 groesse{hoehe * t->width() / std::max(1, t->height()), hoehe};
    // Passes on the paper colour found in the picture itself and margins above zero, whereas
    // _gemalt() passes white and no margins.
    _tinte_bild(blatt, t, mitte, groesse, 0, _papierfarbe(t->image()), {0.13, 0.15});
}

void TagebuchPdf::_tinte_bild(engine::Node2D& blatt, const TextureRef& bild, Vec2 mitte,
                              Vec2 groesse, double neigung, Color papier, Vec2 raender) {
    // The shader is loaded at the first ink picture and then shared. Each picture gets its own
    // material, because paper colour and margins differ.
    if (!_tinte) _tinte = engine::Shader::load("scripts/tagebuch_tinte.glsl");
    auto stoff = std::make_shared<engine::Material>(_tinte);
    stoff->set("papier", papier);
    // Keeps both margins above zero for the shader, even when a caller such as _gemalt() passes 0.
    stoff->set("raender", Vec2{std::max(raender.x, 0.0001), std::max(raender.y, 0.0001)});
    // Multiplying can only darken what lies below: white leaves the sheet as it is, and dark
    // strokes look drawn on it. The paper has to be there first.
    stoff->set_blend(engine::BlendMode::Multiply);
    Rect2 flaeche{-groesse / 2.0, groesse};
    TagebuchZeichnung& z = tagebuch_malen(
        blatt, [bild, flaeche](Canvas& c) { c.draw_texture_rect(bild, flaeche); }, mitte, neigung);
    z.set_material(std::move(stoff));
}

// Guesses the colour of the paper in a picture: it averages eight spots near the edges and takes
// the brightest, on the assumption that paper is lighter than what is painted on it.
Color TagebuchPdf::_papierfarbe(const engine::Image& bild) {
    static constexpr Vec2 STELLEN[] = {{0.5, 0.09},  {0.5, 0.9},   {0.08, 0.5}, {0.92, 0.5},
                                       {0.25, 0.12}, {0.75, 0.12}, {0.3, 0.88}, {0.7, 0.88}};
    std::optional<Color> beste;
    double hellste = -1.0;
    for (Vec2 stelle : STELLEN) {
        int sx = static_cast<int>(stelle.x * bild.width());
        int sy = static_cast<int>(stelle.y * bild.height());
        Color summe{0, 0, 0, 0};
        int zahl = 0;
        for (int dy = -12; dy <= 12; dy += 3) {
            for (int dx = -12; dx <= 12; dx += 3) {
                // Each spot is a grid of 9 x 9 pixels, 3 apart. In a picture 1000 wide the middle
                // spot covers x from 488 to 512; near an edge the clamp repeats the border pixels.
                Color p = bild.pixel(std::clamp(sx + dx, 0, bild.width() - 1),
                                     std::clamp(sy + dy, 0, bild.height() - 1));
                // Pixels that are not nearly opaque say nothing about the paper and would falsify
                // the average.
                if (p.a <= 0.95f) continue;
                summe = summe + p;
                ++zahl;
            }
        }
        // At least 21 of the 81 pixels must count, so a few stray ones cannot decide, and the
        // division below never meets a zero.
        if (zahl <= 20) continue;
        Color mittel = summe * (1.0f / zahl);
        double hell = 0.2126 * mittel.r + 0.7152 * mittel.g + 0.0722 * mittel.b;
        // Starting from -1, even a black spot is accepted; of equally bright spots the first one
        // stays.
        if (hell > hellste) {
            hellste = hell;
            beste = mittel.with_alpha(1.0f);
        }
    }
    // A light cream stands in when no spot had enough opaque pixels.
    return beste.value_or(Color{0.97f, 0.92f, 0.82f});
}

void TagebuchPdf::_seitenzahl(engine::Node2D& blatt) {
    char text[32];
    // Prints the number of the sheet made last, so it has to be called before the next _blatt().
    // The buffer also holds the longest int, since each dash takes three bytes in UTF-8.
    std::snprintf(text, sizeof text, "– %d –", _blatt_nr);
    auto zahl =
        std::make_unique<engine::TextItem>(_hand, text,
                                           engine::TextSettings{.size = 34,
                                                                .width = W,
                                                                .height = 50,
                                                                .align = engine::HAlign::Center,
                                                                .valign = engine::VAlign::Center});
    zahl->set_style({.color = TINTE.with_alpha(0.7f)});
    zahl->set_position({0, H - 80});
    blatt.add_child(std::move(zahl));
}

void TagebuchPdf::_wellenlinie(engine::Node2D& blatt, Vec2 start, double laenge) {
    // Shorter lines would give 0 steps, and the loop below divides by the number of steps.
    if (laenge < 12) return;
    int schritte = static_cast<int>(laenge / 12);
    std::vector<Vec2> punkte;
    for (int i = 0; i <= schritte; ++i) {
        // Spreads the points evenly to the exact end: a length of 100 gives 8 steps of 12.5 px.
        double x = laenge * i / schritte;
        punkte.push_back(start + Vec2{x, 5 * std::sin(x / 22)});
    }
    engine::StrokeStyle stil;
    stil.width = 5;
    stil.color = TINTE_BRAUN.with_alpha(0.75f);
    stil.joint = engine::LineJoint::Round;
    stil.cap = engine::LineCap::Round;
    stil.antialiased = true;
    tagebuch_malen(blatt, [punkte, stil](Canvas& c) { c.draw_stroke(punkte, stil); });
}

void TagebuchPdf::_stern(engine::Node2D& blatt, Vec2 mitte, double radius) {
    std::vector<Vec2> punkte;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top, as y grows downwards, and goes on in steps of 36 degrees; even
        // corners are the tips, odd ones the notches at 0.45 of the radius.
        double a = (-90.0 + 36.0 * i) * PI / 180.0;
        double r = i % 2 == 0 ? radius : 0.45 * radius;
        punkte.push_back(mitte + Vec2{std::cos(a), std::sin(a)} * r);
    }
    tagebuch_malen(blatt, [punkte](Canvas& c) { c.draw_polygon(punkte, Color::rgb(0xe3a83a)); });
}

void TagebuchPdf::_herz(engine::Node2D& blatt, Vec2 mitte, double groesse) {
    std::vector<Vec2> punkte;
    for (int i = 0; i < 40; ++i) {
        double t = 2.0 * PI * i / 40;
        // The curve reaches 16 units to each side, so `groesse` is half the heart's width. The
        // minus sign turns it upright: at `groesse` 16 the notch lies 5 px above `mitte` and the
        // tip 17 px below.
        Vec2 p{16 * std::pow(std::sin(t), 3),
               -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t))};
        punkte.push_back(mitte + p * (groesse / 16));
    }
    tagebuch_malen(blatt, [punkte](Canvas& c) { c.draw_polygon(punkte, Color::rgb(0xe07a8f)); });
}

// Draws from the same seeded stream as the photo and note tilts, so an added, dropped or moved
// call changes the tilts after it.
double TagebuchPdf::_drehung(double maximum) {
    return _zufall.randf_range(-maximum, maximum);
}

double TagebuchPdf::_foto_neigung() {
    ++_foto_nr;
    // At least 0.4, so no photo hangs quite straight. The sign changes from photo to photo, with
    // odd counts tilting to the negative side.
    double wert = _zufall.randf_range(0.4, 2.8);
    return _foto_nr % 2 == 0 ? wert : -wert;
}

double TagebuchPdf::_zettel_neigung() {
    ++_zettel_nr;
    // Every third note leans slightly to the positive side, the others more strongly to the
    // negative one: counts 1 and 2 get -1.0 to -3.8, count 3 gets 0.5 to 1.5.
    if (_zettel_nr % 3 == 0) return _zufall.randf_range(0.5, 1.5);
    return -_zufall.randf_range(1.0, 3.8);
}
