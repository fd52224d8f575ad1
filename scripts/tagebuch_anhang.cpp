// The diary's closing pages: the friends, the treasures, a page to draw on and the end page.
#include <algorithm>

#include "engine/render/text_item.h"
#include "engine/render/texture.h"
#include "scripts/tagebuch_pdf.h"
#include "scripts/tagebuch_zeichnung.h"
#include "scripts/ui.h"

using engine::Canvas;
using engine::Color;
using engine::Texture;
using engine::Vec2;

namespace {

// Centres the text both ways in a box, so callers position the box's top-left corner and need not
// measure the text.
std::unique_ptr<engine::TextItem> band_text(const engine::Font& schrift, std::string_view text,
                                            double groesse, double breite, double hoehe) {
    return std::make_unique<engine::TextItem>(
        schrift, std::string(text),
        engine::TextSettings{.size = groesse,
                             .width = breite,
                             .height = hoehe,
                             .align = engine::HAlign::Center,
                             .valign = engine::VAlign::Center});
}

}  // namespace

// Returns the y at which the page's own content may begin. Without an introduction that is 250 +
// 30 = 280; with one, its measured height is added.
double TagebuchPdf::_anhang_kopf(engine::Node2D& blatt, std::string_view kopf,
                                 std::string_view einleitung) {
    auto titel = _schrift(kopf, _hand_fett, 84, TINTE);
    titel->set_position({110, 80});
    blatt.add_child(std::move(titel));
    // The underline runs 10 px past the heading but stops at the latest 115 px before the right
    // edge, the same distance as on the left.
    _wellenlinie(blatt, {115, 212}, std::min(_breite(kopf, _hand_fett, 84) + 10, W - 230.0));
    double y = 250;
    if (!einleitung.empty()) {
        auto text = _absatz(einleitung, ERLEBT_GROESSE, TINTE, W - 220);
        text->set_position({110, 250});
        blatt.add_child(std::move(text));
        // Has to use the same size and width as the paragraph above, or the content would start at
        // the wrong height.
        y += _hoehe(einleitung, ERLEBT_GROESSE, W - 220);
    }
    return y + 30;
}

// Draws a picture as large as the box allows with its aspect kept; a missing picture leaves the
// place empty.
void TagebuchPdf::_gemalt(engine::Node2D& blatt, std::string_view bild, Vec2 mitte, Vec2 kasten,
                          double neigung) {
    if (!Texture::exists(bild)) return;
    engine::TextureRef t = Texture::load(bild);
    // The smaller factor wins: 400 x 300 in a box of 200 x 180 gives min(0.5, 0.6) = 0.5, so 200 x
    // 150. Small pictures are enlarged in the same way.
    double s = std::min(kasten.x / std::max(1, t->width()), kasten.y / std::max(1, t->height()));
    _tinte_bild(blatt, t, mitte, t->size() * s, neigung, {1, 1, 1, 1}, {0, 0});
}

void TagebuchPdf::_gestrichelt(engine::Node2D& blatt, const engine::Rect2& r) {
    // From the top-left corner clockwise: a 22 px dash every 38 px, cut at the side's end.
    const Vec2 ecken[] = {r.position, {r.right(), r.top()}, r.end(), {r.left(), r.bottom()}};
    std::vector<std::pair<Vec2, Vec2>> striche;
    for (int s = 0; s < 4; ++s) {
        Vec2 von = ecken[s], bis = ecken[(s + 1) % 4];
        double laenge = (bis - von).length();
        // A side without length has no direction, and dividing by it would fail.
        if (laenge <= 0) continue;
        Vec2 richtung = (bis - von) / laenge;
        // Each side starts with a new dash at its corner. On a side of 90 px the dashes run 0 to
        // 22, 38 to 60 and 76 to 90, the last one cut short.
        for (double d = 0; d < laenge; d += 38)
            striche.emplace_back(von + richtung * d, von + richtung * std::min(d + 22, laenge));
    }
    engine::StrokeStyle stil;
    stil.width = 4;
    stil.color = TINTE_BRAUN.with_alpha(0.55f);
    stil.cap = engine::LineCap::Round;
    stil.antialiased = true;
    // Dashes and style are captured by value, so the drawing does not depend on this function's
    // locals.
    tagebuch_malen(blatt, [striche, stil](Canvas& c) {
        for (const auto& [a, b] : striche) {
            Vec2 strich[] = {a, b};
            c.draw_stroke(strich, stil);
        }
    });
}

TagebuchPdf::Blatt TagebuchPdf::_freunde() {
    // Comes first, since it raises the page number that _seitenzahl() prints at the end.
    Blatt blatt = _blatt(true);
    blatt->set_name("freunde");
    double oben = _anhang_kopf(*blatt, "Meine Reisefreunde", "");
    // Three columns and four rows hold twelve friends; 80 px stay free at each side and 130 px at
    // the bottom for the page number.
    double zelle_b = (W - 160) / 3.0, zelle_h = (H - 130 - oben) / 4.0;
    for (size_t i = 0; i < FREUNDE.size(); ++i) {
        const TagebuchFreund& freund = FREUNDE[i];
        // Whole-number division gives the row and the remainder the column: entry 7 lands in row
        // 2, column 1, both counted from 0.
        Vec2 ecke{80 + (i % 3) * zelle_b, oben + (i / 3) * zelle_h};
        // The tilt is drawn even for a missing picture, so the tilts after it stay the same.
        double neigung = _drehung(4.0);
        _gemalt(*blatt, freund.bild, ecke + Vec2{zelle_b / 2, 95}, {200, 180}, neigung);
        auto name = band_text(_hand_fett, freund.name, 38, zelle_b, 50);
        name->set_style({.color = TINTE_BRAUN});
        name->set_position(ecke + Vec2{0, 192});
        blatt->add_child(std::move(name));
        auto text = std::make_unique<engine::TextItem>(
            _hand, std::string(freund.text),
            engine::TextSettings{.size = 27,
                                 .width = zelle_b - 40,
                                 .wrap = true,
                                 .line_spacing = 2,
                                 .align = engine::HAlign::Center});
        text->set_style({.color = TINTE});
        text->set_position(ecke + Vec2{20, 242});
        blatt->add_child(std::move(text));
    }
    _seitenzahl(*blatt);
    return blatt;
}

TagebuchPdf::Blatt TagebuchPdf::_schaetze() {
    Blatt blatt = _blatt(true);
    blatt->set_name("schaetze");
    double oben = _anhang_kopf(*blatt, "Meine Reiseschätze", SCHAETZE_EINLEITUNG);
    // Two columns and four rows, so there is room for eight treasures.
    double zelle_b = (W - 160) / 2.0, zelle_h = (H - 130 - oben) / 4.0;
    for (size_t i = 0; i < SCHAETZE.size(); ++i) {
        const TagebuchSchatz& schatz = SCHAETZE[i];
        Vec2 ecke{80 + (i % 2) * zelle_b, oben + (i / 2) * zelle_h};
        // Drawn before _gemalt() can return for a missing picture, so each treasure uses up one
        // tilt either way.
        double neigung = _drehung(8.0);
        std::string bild = "assets/heimflug/schatz_" + std::string(schatz.schluessel) + ".png";
        // The picture's box reaches from 20 to 210 px in the cell when untilted, which leaves a
        // gap before the text column at 235.
        _gemalt(*blatt, bild, ecke + Vec2{115, zelle_h / 2}, {190, 190}, neigung);
        auto name = _schrift(schatz.name, _hand_fett, 36, TINTE_BRAUN);
        name->set_position(ecke + Vec2{235, zelle_h / 2 - 62});
        blatt->add_child(std::move(name));
        auto text = _absatz(schatz.text, 29, TINTE, 290);
        text->set_position(ecke + Vec2{235, zelle_h / 2 - 8});
        blatt->add_child(std::move(text));
    }
    _seitenzahl(*blatt);
    return blatt;
}

TagebuchPdf::Blatt TagebuchPdf::_malseite() {
    Blatt blatt = _blatt(true);
    blatt->set_name("malseite");
    double oben = _anhang_kopf(*blatt, "Und jetzt du!", MALSEITE_EINLEITUNG);
    // The frame's height is fixed, so a longer introduction pushes it down and takes room from the
    // writing lines below it.
    engine::Rect2 rahmen{110, oben + 20, W - 220, 860};
    _gestrichelt(*blatt, rahmen);
    _stern(*blatt, Vec2{rahmen.right(), rahmen.top()} + Vec2{-20, 10}, 20);
    _herz(*blatt, Vec2{rahmen.left(), rahmen.bottom()} + Vec2{20, -14}, 16);
    std::vector<double> zeilen;
    // Fills what is left above the page number. With 300 px between the frame and that limit,
    // lines come at 90, 168 and 246 px below the frame; with 90 px or less there are none.
    for (double y = rahmen.bottom() + 90; y < H - 130; y += 78) zeilen.push_back(y);
    tagebuch_malen(*blatt, [zeilen](Canvas& c) {
        for (double y : zeilen)
            c.draw_line({110, y}, {W - 110.0, y}, TINTE.with_alpha(0.35f), 2.5, true);
    });
    _seitenzahl(*blatt);
    return blatt;
}

TagebuchPdf::Blatt TagebuchPdf::_schluss() {
    // Takes no book paper and prints no number, yet _blatt() still counts the sheet.
    Blatt blatt = _blatt(false);
    blatt->set_name("schluss");
    // If the picture is missing, the plain paper colour stays and the texts are still set.
    _vollbild(*blatt, std::string(TB) + "schluss.png");
    // The box is as wide as the page, so centring in it centres the word on the page.
    auto ende = band_text(Ui::titelschrift(), "Ende", 150, W, 200);
    ende->set_style({.color = Ui::AKZENT, .outline_width = 26, .outline_color = Ui::PAPIER});
    ende->set_position({0, H - 330.0});
    blatt->add_child(std::move(ende));
    auto gruss = band_text(_hand_fett, "Bis zum nächsten Sommer! Deine Wimsel", 52, W, 80);
    gruss->set_style(
        {.color = TINTE, .outline_width = 14, .outline_color = {1, 0.98f, 0.92f, 0.9f}});
    gruss->set_position({0, H - 140.0});
    blatt->add_child(std::move(gruss));
    return blatt;
}
