// The pages that tell the journey: the cover, the owner page, the story photo pages and the
// stage pages.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/text_item.h"
#include "engine/render/texture.h"
#include "scripts/ablauf.h"
#include "scripts/tagebuch_pdf.h"
#include "scripts/ui.h"

using engine::Color;
using engine::Texture;
using engine::Vec2;

namespace {

// The line is as wide as the page and centred within it, so callers place it at x = 0 and choose
// only the height. Ui's paper colour serves as the outline.
std::unique_ptr<engine::TextItem> titel_zeile(const char* text, double groesse, Color farbe,
                                              double rand) {
    auto zeile = std::make_unique<engine::TextItem>(
        Ui::titelschrift(), text,
        engine::TextSettings{
            .size = groesse, .width = TagebuchPdf::W, .align = engine::HAlign::Center});
    zeile->set_style({.color = farbe,
                      .outline_width = rand,
                      .outline_color = Ui::PAPIER,
                      .shadow_color = {0.35f, 0.2f, 0.1f, 0.35f},
                      .shadow_offset = {0, 6}});
    return zeile;
}

// Undoes basisname from the build: the folder is put back and the scene must match exactly, so
// only scenes directly under "scenes/" are found. The result is an index into the station table,
// or -1 when there is no match.
int station_von(std::string_view level) {
    std::string szene = "scenes/" + std::string(level);
    for (int i = 0; i < Ablauf::ANZAHL_STATIONEN; ++i)
        if (Ablauf::STATIONEN[i].szene == szene) return i;
    return -1;
}

// Splits `anzahl` things into `teile` runs, each as large as an even share of what is left.
std::vector<int> aufteilen(int anzahl, int teile) {
    // With zero parts the loop never runs and the list is empty, so callers may pass a count of 0
    // without a division by zero.
    std::vector<int> out;
    for (int s = 0; s < teile; ++s) {
        int rest = anzahl;
        for (int n : out) rest -= n;
        // Rounds up, so the larger runs come first and no two differ by more than one: 10 in 3
        // parts gives 4, 3, 3, and 5 in 2 parts gives 3, 2.
        out.push_back((rest + (teile - s) - 1) / (teile - s));
    }
    return out;
}

}  // namespace

TagebuchPdf::Blatt TagebuchPdf::_deckblatt() {
    Blatt blatt = _blatt(false);
    blatt->set_name("deckblatt");
    _vollbild(*blatt, std::string(TB) + "deckblatt.png");
    // The title column: two centred lines pulled 30 px together.
    auto oben = titel_zeile("Wimsel", 200, Ui::AKZENT, 30);
    // Measured before the line is moved into the sheet, because the pointer is empty afterwards.
    double zeile = oben->size().y;
    oben->set_position({0, 70});
    blatt->add_child(std::move(oben));
    auto unten = titel_zeile("und die Flirrfahrt", 76, Ui::TINTE, 18);
    unten->set_position({0, 70 + zeile - 30});
    blatt->add_child(std::move(unten));

    engine::Node2D& zettel = _zettel(*blatt, {W - 350.0, H - 118.0}, {600, 130}, -3);
    auto text =
        std::make_unique<engine::TextItem>(_hand_fett, "Mein Reisetagebuch",
                                           engine::TextSettings{.size = 52,
                                                                .width = 600,
                                                                .height = 130,
                                                                .align = engine::HAlign::Center,
                                                                .valign = engine::VAlign::Center});
    text->set_style({.color = TINTE});
    // Minus half of the 600 x 130 box, which centres the text on the note's origin; as a child of
    // the note it also shares its tilt.
    text->set_position({-300, -65});
    zettel.add_child(std::move(text));
    return blatt;
}

TagebuchPdf::Blatt TagebuchPdf::_besitzerin() {
    Blatt blatt = _blatt(true);
    blatt->set_name("besitzerin");
    _skizze(*blatt, EINBAND, {W / 2.0, 520}, 760, -3, false);
    // The running top edge of the text, which the lambda below moves on by reference. From 960,
    // the 56 px line leads to 1035.6 and the 120 px name to 1197.6; the wave, the request and the
    // heart are placed from there, so a changed size shifts them all.
    double y = 960;
    auto zeile = [&](const char* text, const engine::Font& schrift, double groesse, Color farbe) {
        auto label = std::make_unique<engine::TextItem>(
            schrift, text,
            engine::TextSettings{.size = groesse,
                                 .width = W,
                                 .height = 1.5 * groesse,
                                 .align = engine::HAlign::Center,
                                 .valign = engine::VAlign::Center});
        label->set_style({.color = farbe});
        label->set_position({0, y});
        blatt->add_child(std::move(label));
        y += 1.35 * groesse;
    };
    zeile("Dieses Tagebuch gehört", _hand, 56, TINTE);
    zeile("Wimsel", _hand_fett, 120, TINTE_BRAUN);
    // Starting 180 left of the middle with a length of 360 centres the wave under the name.
    _wellenlinie(*blatt, {W / 2.0 - 180, y - 8}, 360);
    auto bitte =
        std::make_unique<engine::TextItem>(_hand, std::string(BESITZERIN_BITTE),
                                           engine::TextSettings{.size = 46,
                                                                .width = 860,
                                                                .wrap = true,
                                                                .line_spacing = 2,
                                                                .align = engine::HAlign::Center});
    bitte->set_style({.color = TINTE});
    bitte->set_position({(W - 860) / 2.0, y + 60});
    blatt->add_child(std::move(bitte));
    _herz(*blatt, {W / 2.0, y + 330}, 26);
    return blatt;
}

// Works in three steps: collect the numbered pictures, merge the second pictures into their
// predecessors, then split the rest into pages of at most four. A story without pictures gives no
// pages.
std::vector<std::vector<TagebuchFoto>> TagebuchPdf::_geschichte_fotos(
    std::string_view schluessel, const std::vector<std::string>& texte) {
    std::vector<TagebuchFoto> fotos;
    std::vector<int> nummern;
    // Pictures count from 1 and the first gap ends the search, so a missing number 3 also hides
    // number 4. With texts the search stops at their count as well; without texts only the gap
    // ends it.
    for (int k = 1; texte.empty() || k <= static_cast<int>(texte.size()); ++k) {
        char name[64];
        std::snprintf(name, sizeof name, "%.*s_%d.png", static_cast<int>(schluessel.size()),
                      schluessel.data(), k);
        std::string bild = std::string(GESCHICHTEN) + name;
        if (!Texture::exists(bild)) break;
        fotos.push_back({bild, texte.empty() ? "" : texte[k - 1]});
        nummern.push_back(k);
    }
    // The listed numbers are the original file numbers, so nummern must shrink in step with fotos.
    // For pictures 1 to 4 and the list {2, 3}, picture 2 gives its text to 1 and is removed; 3
    // then follows 1 and adds its text there too, leaving 1 and 4.
    if (auto zweit = ZWEITBILDER.find(schluessel); zweit != ZWEITBILDER.end()) {
        for (int nummer : zweit->second) {
            auto it = std::find(nummern.begin(), nummern.end(), nummer);
            // A number that was not collected, or one with no picture left before it, has nothing
            // to merge into and is passed over.
            if (it == nummern.end() || it == nummern.begin()) continue;
            size_t i = it - nummern.begin();
            fotos[i - 1].text += " " + fotos[i].text;
            fotos.erase(fotos.begin() + i);
            nummern.erase(it);
        }
    }
    std::vector<std::vector<TagebuchFoto>> seiten;
    if (fotos.empty()) return seiten;
    int anzahl = static_cast<int>(fotos.size());
    size_t naechstes = 0;
    // Adding 3 before dividing by 4 rounds the page count up: 4 photos fill one page, 5 make two
    // pages of 3 and 2 rather than 4 and 1.
    for (int n : aufteilen(anzahl, (anzahl + 3) / 4)) {
        std::vector<TagebuchFoto> seite(fotos.begin() + naechstes, fotos.begin() + naechstes + n);
        naechstes += n;
        // One or two photos are large; with three the last two sit beside their texts.
        for (size_t i = 0; i < seite.size(); ++i) seite[i].gross = n <= 2 || (n == 3 && i == 0);
        seiten.push_back(std::move(seite));
    }
    return seiten;
}

std::vector<TagebuchPdf::Blatt> TagebuchPdf::_geschichte(std::string_view schluessel,
                                                         const std::vector<std::string>& texte) {
    std::vector<Blatt> blaetter;
    for (const auto& fotos : _geschichte_fotos(schluessel, texte)) {
        blaetter.push_back(_bilderseite(fotos));
        blaetter.back()->set_name("geschichte " + std::string(schluessel));
    }
    return blaetter;
}

// Lays out a column of rows: a large photo has its text below, a small one has it beside, with the
// sides alternating. Sizes are settled first and the spare height is shared out afterwards. The
// list must not be empty, since the spacing uses n - 1 on an unsigned count; _geschichte_fotos
// never makes an empty page.
TagebuchPdf::Blatt TagebuchPdf::_bilderseite(const std::vector<TagebuchFoto>& fotos) {
    Blatt blatt = _blatt(true);
    const double platz = H - 190, luecke_min = 75;
    double gross = BILD_BREITE, neben = 700;
    // Measures the rows at the current photo sizes, so it is called again after each change. The
    // halves stand for the 2:1 photo format, and the text sizes and widths must equal those used
    // for drawing below, or rows would overlap or drift apart.
    auto zeilen_hoehen = [&] {
        std::vector<double> h;
        for (const TagebuchFoto& f : fotos) {
            if (f.gross)
                h.push_back(gross / 2 + 26 + _hoehe(f.text, TEXT_GROESSE, 1080));
            else
                h.push_back(std::max(
                    neben / 2, _hoehe(f.text, KLEIN_GROESSE, BILD_BREITE - neben - NEBEN_ABSTAND)));
        }
        return h;
    };
    auto summe = [](const std::vector<double>& h) {
        double s = 0;
        for (double x : h) s += x;
        return s;
    };
    size_t n = fotos.size();
    std::vector<double> hoehen = zeilen_hoehen();
    // Shrinks the photos until rows and minimum gaps fit into 1564 px, for at most 20 rounds,
    // which leaves a large photo about 495 px wide. Smaller side photos also widen the text column
    // beside them, so long texts need fewer lines.
    for (int i = 0; i < 20 && summe(hoehen) + luecke_min * (n - 1) > platz; ++i) {
        gross *= 0.96;
        neben *= 0.97;
        hoehen = zeilen_hoehen();
    }
    // Spare height goes 70 % to the gaps and 15 % above the first row, the rest staying below. Two
    // rows of 706 px leave 77: the gap becomes 128.9 and the first row starts at 101.55. A single
    // row is centred instead, with half of the spare height above it.
    double frei = std::max(0.0, platz - summe(hoehen) - luecke_min * (n - 1));
    double luecke = n == 1 ? luecke_min : luecke_min + 0.7 * frei / (n - 1);
    double oben = n == 1 ? 90 + frei / 2 : 90 + 0.15 * frei;
    bool links = true;
    for (size_t i = 0; i < n; ++i) {
        const TagebuchFoto& f = fotos[i];
        if (f.gross) {
            double foto_h = gross / FOTO_FORMAT;
            _foto(*blatt, f.bild, {W / 2.0, oben + foto_h / 2}, gross, _foto_neigung());
            auto text = _absatz(f.text, TEXT_GROESSE, TINTE, 1080);
            text->set_position({BILD_X + 20, oben + foto_h + 26});
            blatt->add_child(std::move(text));
        } else {
            // At full size a left photo is centred at x = 410 with its text from 804, and a right
            // one at 830 with its text from 60.
            double x = links ? BILD_X + neben / 2 : BILD_X + BILD_BREITE - neben / 2;
            _foto(*blatt, f.bild, {x, oben + hoehen[i] / 2}, neben, _foto_neigung());
            double text_breite = BILD_BREITE - neben - NEBEN_ABSTAND;
            double text_h = _hoehe(f.text, KLEIN_GROESSE, text_breite);
            auto text = _absatz(f.text, KLEIN_GROESSE, TINTE, text_breite);
            // The row is as high as the taller of photo and text, and both are centred in it, so a
            // short text sits level with the middle of its photo.
            text->set_position(
                {links ? BILD_X + neben + NEBEN_ABSTAND : BILD_X, oben + (hoehen[i] - text_h) / 2});
            blatt->add_child(std::move(text));
            // Flips only after a small photo, so on a page of three the first small one is still
            // on the left.
            links = !links;
        }
        oben += hoehen[i] + luecke;
    }
    _seitenzahl(*blatt);
    return blatt;
}

// Sets the heading, then two independent columns: sketch and summary on the left, fact notes on
// the right. The number picks both the sketch file and the first note's colour, while the level
// name selects the texts. A level without summary, notes or picture still gets its page.
TagebuchPdf::Blatt TagebuchPdf::_etappe(std::string_view level, int nummer) {
    Blatt blatt = _blatt(true);
    blatt->set_name("etappe " + std::string(level));
    char kopf[32];
    std::snprintf(kopf, sizeof kopf, "%d. Etappe", nummer);
    auto etappe = _schrift(kopf, _hand, 44, TINTE_BRAUN);
    etappe->set_position({110, 70});
    blatt->add_child(std::move(etappe));
    std::string name = Ablauf::stationsname(station_von(level));
    // Drops the first three bytes of the station name. The minimum matters for shorter names,
    // since substr throws when the start lies beyond the end; they give an empty title.
    std::string titel = name.substr(std::min<size_t>(3, name.size()));
    auto titel_label = _schrift(titel, _hand_fett, 84, TINTE);
    titel_label->set_position({110, 118});
    blatt->add_child(std::move(titel_label));
    // The wave runs 10 px past the title but at most 1010 px, which ends it at 1125, as far from
    // the right edge as its start is from the left.
    _wellenlinie(*blatt, {115, 250}, std::min(_breite(titel, _hand_fett, 84) + 10, W - 230.0));

    std::vector<std::vector<std::string>> zettel = _zettel_texte(_tagebuchseiten(level));
    std::vector<double> zettel_hoehen;
    // Only the first note has a heading. Width and heading flag must match the _postit call below,
    // which draws with these heights.
    for (size_t z = 0; z < zettel.size(); ++z)
        zettel_hoehen.push_back(_postit_hoehe(zettel[z], 420, z == 0));

    // The left column: the sketch (or a photo of the nearest story) above the summary.
    const double links = 70, breite = 640, oben = 285, unten = H - 110;
    auto erlebt_it = ERLEBT.find(level);
    std::string_view erlebt = erlebt_it == ERLEBT.end() ? "" : erlebt_it->second;
    double erlebt_h = _hoehe(erlebt, ERLEBT_GROESSE, breite);
    char skizze_name[32];
    std::snprintf(skizze_name, sizeof skizze_name, "tagebuch_%02d.png", nummer);
    std::string skizze = std::string(TB) + skizze_name;
    double bild_h = 0;
    if (Texture::exists(skizze)) {
        // Fitted into the column, and left out where the summary leaves no room for it.
        engine::TextureRef t = Texture::load(skizze);
        // The summary comes first: the sketch gets what it leaves of the column, capped at 480 px.
        // With a summary 900 px high, 1319 - 900 leaves 419.
        double h = std::min(480.0, unten - erlebt_h - 40 - oben);
        // Also limits the height so that the width stays within 640 px: a 1600 x 800 sketch may be
        // 320 high. The max keeps a zero width from dividing by zero.
        h = std::min(h, breite * t->height() / std::max(1, t->width()));
        // Under 40 px, or when the remaining room is negative, bild_h stays 0 and the summary
        // moves up to the top of the column. No substitute photo is looked for then, as the sketch
        // does exist.
        if (h >= 40) {
            bild_h = h;
            _eingezeichnet(*blatt, skizze, {390, oben + h / 2}, h);
        }
    } else if (std::optional<std::string> foto = _ersatzfoto(level)) {
        _foto(*blatt, *foto, {390, oben + 200}, 632, _drehung(2.2));
        // Reserves 400 px around the photo's centre at oben + 200. In the 2:1 format a 632 px wide
        // photo is 316 high, which leaves room for its tilt.
        bild_h = 400;
    }
    auto text = _absatz(erlebt, ERLEBT_GROESSE, TINTE, breite);
    text->set_position({links, oben + bild_h + 10});
    blatt->add_child(std::move(text));
    double ende = oben + bild_h + 10 + erlebt_h;
    // The ornaments reach down to about 90 px below the summary, so they are drawn only where more
    // than 140 px are free.
    if (unten - ende > 140) {
        _herz(*blatt, {390, ende + 70}, 18);
        _stern(*blatt, {320, ende + 60}, 14);
        _stern(*blatt, {460, ende + 80}, 11);
    }

    // The notes in the right column.
    double summe = 0;
    for (double h : zettel_hoehen) summe += h + 26;
    // Spreads the notes over the column within limits. Two notes of 400 px give (1349 - 852) / 2 =
    // 248.5, cut to 120; three give 23.7, raised to 26. Without notes the division is skipped.
    double luecke = zettel.empty() ? 0 : std::clamp((1349 - summe) / zettel.size(), 26.0, 120.0);
    double y = 305;
    for (size_t z = 0; z < zettel.size(); ++z) {
        // Every second note sits 10 px further right, at 760 instead of 750, for a less rigid
        // column.
        double x = W - 70 - 420 + (z % 2 == 1 ? 10 : 0);
        _postit(*blatt, {x, y}, 420, zettel_hoehen[z], zettel[z],
                ZETTEL_FARBEN[(nummer + z) % ZETTEL_FARBEN.size()], _zettel_neigung(), z == 0);
        y += zettel_hoehen[z] + luecke;
    }
    _seitenzahl(*blatt);
    return blatt;
}

// Keeps the order of the texts. The part count is rounded up, so 7 texts make notes of 3, 2 and 2,
// and 4 make 2 and 2; no texts make no notes.
std::vector<std::vector<std::string>> TagebuchPdf::_zettel_texte(
    const std::vector<std::string>& texte) {
    std::vector<std::vector<std::string>> zettel;
    size_t naechster = 0;
    int anzahl = static_cast<int>(texte.size());
    for (int n : aufteilen(anzahl, (anzahl + 2) / 3)) {
        zettel.emplace_back(texte.begin() + naechster, texte.begin() + naechster + n);
        naechster += n;
    }
    return zettel;
}

// Looks forward through the stations first, then backward, and builds the name of the story's
// first picture from its key. An unknown level has no starting point and gets no photo.
std::optional<std::string> TagebuchPdf::_ersatzfoto(std::string_view level) {
    int station = station_von(level);
    if (station < 0) return std::nullopt;
    for (int schritt : {1, -1}) {
        for (int i = station + schritt; i >= 0 && i < Ablauf::ANZAHL_STATIONEN; i += schritt) {
            std::string_view schluessel = Ablauf::STATIONEN[i].schluessel;
            if (schluessel.empty()) continue;
            std::string bild = std::string(GESCHICHTEN) + std::string(schluessel) + "_1.png";
            if (Texture::exists(bild)) return bild;
            // Only the nearest story in each direction counts: if its picture is missing, the
            // search turns round instead of going on to a story further away.
            break;
        }
    }
    return std::nullopt;
}
