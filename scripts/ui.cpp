/*
 * Supplies the shared look on request: fonts, panel frames, the control theme and speaker
 * portraits. The two font functions keep what they loaded between calls; frames, themes and
 * portraits are built again, so a caller that needs one often should hold on to it. A portrait
 * request turns the name into a file path, falls back to the constant table, and ends in the same
 * cropping helper either way. The theme is put together from the small box builders below, and
 * several control types and states share one box object.
 */
#include "scripts/ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/image.h"
#include "engine/ui/style_box.h"
#include "engine/ui/theme.h"

using engine::Rect2;
using engine::Texture;
using engine::TextureRef;

// Keys match byte for byte, capitals included, so an entry must be spelled exactly as the speaker
// name is. The rectangles give x, y, width and height in pixels of the picture: {222, 105, 196,
// 196} takes columns 222 to 417.
const std::map<std::string_view, Portraet, std::less<>> Ui::PORTRAETS = {
    {"Wimsel", {"assets/wimsel/ruhe.png", {222, 105, 196, 196}}},
    {"Pips", {"assets/figuren/pips_froh.png", {150, 70, 330, 330}}},
    {"Murmi", {"assets/figuren/murmi_ruhe.png", {160, 55, 220, 220}}},
    {"Liora", {"assets/figuren/liora_ruhe.png", {114, 76, 260, 260}}},
    {"Reisetagebuch", {"assets/alpen/seite.png", {}}},
    {"Blumensamen", {"assets/alpen/setzling.png", {}}},
    {"Krug", {"assets/oase/krug_voll.png", {}}},
    {"Nebelkobold", {"assets/level02/kobold_ruhe.png", {130, 110, 250, 250}}},
    {"Giraffe", {"assets/savanne/giraffe_steht.png", {402, 370, 280, 280}}},
    {"Nashorn", {"assets/savanne/nashorn_steht.png", {476, 435, 370, 370}}},
    {"Großmutter", {"assets/wasserloch/elefant_oma.png", {455, 0, 1265, 1200}}},
    {"Steinbock", {"assets/pass/steinbock_ruhe.png", {0, 0, 410, 350}}},
    {"Silli", {"assets/figuren/silli_sitz.png", {154, 0, 234, 234}}},
    {"Murmis Mama", {"assets/almsommer/mama.png", {75, 0, 210, 210}}},
    {"Murmelkind", {"assets/almsommer/kind_kichert.png", {17, 0, 208, 195}}},
    {"Müll", {"assets/seegras/beutel.png", {}}},
    {"Seepferdchen", {"assets/seegras/seepferdchen.png", {}}},
    {"Krake", {"assets/seegras/krake.png", {}}},
    {"Brasse", {"assets/seegras/fisch.png", {}}},
    {"Tipp", {"assets/figuren/pips_froh.png", {150, 70, 330, 330}}},
};

namespace {

// Lower case for the letters of German names: ASCII and the Latin-1 capitals (Ä Ö Ü and their
// kin, U+00C0-U+00DE without U+00D7), changed inside their UTF-8 bytes; every other byte stays.
std::string klein(std::string_view name) {
    std::string out(name);
    for (size_t i = 0; i < out.size(); ++i) {
        // Plain char may be signed, and then the byte 0xC3 would come out negative and never
        // match.
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char n = static_cast<unsigned char>(out[i + 1]);
            // The two cases differ by 0x20 in the second byte, so the length stays the same: Ü is
            // C3 9C and becomes C3 BC. The range stops at 0x9E because 0x9F is ß, which is lower
            // case already.
            if (n >= 0x80 && n <= 0x9E && n != 0x97) out[i + 1] = static_cast<char>(n + 0x20);
            ++i;
        }
    }
    return out;
}

// A speaker name becomes a file name inside "assets/portraets/" only; a name that could reach
// another folder has no own portrait.
std::string eigenes_portraet(std::string_view name) {
    // The length 3 is given because the set ends with a zero byte, at which a view made from the
    // bare literal would stop.
    if (name.empty() || name.find_first_of(std::string_view("/\\\0", 3)) != name.npos ||
        name.find("..") != name.npos)
        return {};
    return "assets/portraets/" + klein(name) + ".png";
}

// A copy of the part of the picture inside the rectangle (clipped to the picture), so that
// filtering at its edges never reaches the pixels around it; null when nothing is left.
TextureRef ausschnitt(const TextureRef& bild, const Rect2& teil) {
    if (!bild || bild->is_placeholder()) return nullptr;
    const engine::Image& pixel = bild->image();
    Rect2 r = teil.has_area() ? teil : Rect2(0, 0, pixel.width(), pixel.height());
    // Rounding outwards keeps pixels that the rectangle covers in part: left 10.4 and right 20.2
    // give columns 10 to 20. The limits then hold the cut inside the picture, and a rectangle
    // beyond it ends with x1 <= x0 or y1 <= y0.
    int x0 = std::max(0, static_cast<int>(std::floor(r.left())));
    int y0 = std::max(0, static_cast<int>(std::floor(r.top())));
    int x1 = std::min(pixel.width(), static_cast<int>(std::ceil(r.right())));
    int y1 = std::min(pixel.height(), static_cast<int>(std::ceil(r.bottom())));
    if (x1 <= x0 || y1 <= y0) return nullptr;
    // Portraits are drawn much smaller than their pictures: smaller levels keep them smooth.
    return Texture::from_image(pixel.cropped(x0, y0, x1 - x0, y1 - y0), true);
}

}  // namespace

engine::Font Ui::titelschrift() {
    static const engine::Font schrift = engine::Font::load("fonts/Fredoka.ttf").with_weight(600);
    return schrift;
}

engine::Font Ui::textschrift(bool fett) {
    static const engine::Font normal = engine::Font::load("fonts/Andika-Regular.ttf");
    static const engine::Font dick = engine::Font::load("fonts/Andika-Bold.ttf");
    return fett ? dick : normal;
}

std::shared_ptr<engine::StyleBox> Ui::rahmen(int rund) {
    constexpr std::string_view bild = "assets/ui/rahmen.png";
    if (Texture::exists(bild)) {
        engine::TextureStyle s;
        s.texture = Texture::load(bild);
        s.patch = engine::Margins::all(64);
        auto rahmen = std::make_shared<engine::StyleBoxTexture>(s);
        rahmen->set_content_margins({RAHMEN_SEITE, RAHMEN_OBEN, RAHMEN_SEITE, RAHMEN_OBEN});
        return rahmen;
    }
    engine::FlatStyle s;
    s.fill = PAPIER;
    s.border = engine::Margins::all(6);
    s.border_color = HOLZ;
    s.radius = engine::CornerRadii::all(rund);
    s.shadow_color = engine::Color(0.2f, 0.1f, 0.0f, 0.28f);
    s.shadow_size = 10;
    s.shadow_offset = {0, 5};
    s.antialiased = true;
    auto rahmen = std::make_shared<engine::StyleBoxFlat>(s);
    // The picture frame has margins of 74 at the sides and 30 above and below, this one 18 all
    // round, so the same content makes a panel 112 px narrower and 24 px lower here.
    rahmen->set_content_margins(engine::Margins::all(18));
    return rahmen;
}

namespace {

// The three button looks come from here with equal borders and margins, so a label keeps its place
// when the state changes. The extra 2 px at the bottom lift it slightly above the middle.
std::shared_ptr<engine::StyleBoxFlat> knopfkasten(engine::Color fuellung, engine::Color rand) {
    engine::FlatStyle s;
    s.fill = fuellung;
    s.border = engine::Margins::all(4);
    s.border_color = rand;
    s.radius = engine::CornerRadii::all(18);
    s.shadow_color = engine::colors::transparent;
    s.antialiased = true;
    auto kasten = std::make_shared<engine::StyleBoxFlat>(s);
    kasten->set_content_margins({22, 8, 22, 10});
    return kasten;
}

std::shared_ptr<engine::StyleBoxFlat> fokusring() {
    engine::FlatStyle s;
    // Without a fill the control under the ring stays visible.
    s.draw_fill = false;
    s.border = engine::Margins::all(5);
    s.border_color = Ui::AKZENT;
    s.radius = engine::CornerRadii::all(20);
    s.expand = engine::Margins::all(4);
    s.shadow_color = engine::colors::transparent;
    s.antialiased = true;
    return std::make_shared<engine::StyleBoxFlat>(s);
}

// A slider's track, as thick as its margins above and below.
std::shared_ptr<engine::StyleBoxFlat> balken(engine::Color farbe) {
    engine::FlatStyle s;
    s.fill = farbe;
    s.radius = engine::CornerRadii::all(8);
    s.shadow_color = engine::colors::transparent;
    auto balken = std::make_shared<engine::StyleBoxFlat>(s);
    balken->set_content_margins({0, 8, 0, 8});
    return balken;
}

}  // namespace

std::shared_ptr<engine::Theme> Ui::thema() {
    auto thema = std::make_shared<engine::Theme>();
    thema->set_default_font(titelschrift());
    thema->set_default_font_size(30);
    for (std::string_view typ : {"Label", "Button", "Switch", "OptionButton"})
        thema->set_color(typ, "font_color", TINTE);

    auto ruhe = knopfkasten(engine::Color::rgb(0xfbe7c4), HOLZ_HELL);
    auto ueber = knopfkasten(engine::Color::rgb(0xffd98f), HOLZ);
    auto gedrueckt = knopfkasten(engine::Color::rgb(0xf2c36b), HOLZ);
    for (std::string_view typ : {"Button", "Switch"}) {
        for (std::string_view farbe : {"font_hover_color", "font_focus_color", "font_pressed_color",
                                       "font_hover_pressed_color"})
            thema->set_color(typ, farbe, TINTE);
        thema->set_style(typ, "normal", ruhe);
        thema->set_style(typ, "hover", ueber);
        thema->set_style(typ, "pressed", gedrueckt);
        thema->set_style(typ, "hover_pressed", gedrueckt);
    }
    auto fokus = fokusring();
    for (std::string_view typ : {"Button", "Switch", "HSlider"})
        thema->set_style(typ, "focus", fokus);

    thema->set_style("HSlider", "slider", balken(engine::Color::rgb(0xe8cfa6)));
    // The filled part looks the same when highlighted; the knob shows the change by growing from
    // 30 to 34 px and taking another colour.
    auto gefuellt = balken(engine::Color::rgb(0xe59a4b));
    thema->set_style("HSlider", "grabber_area", gefuellt);
    thema->set_style("HSlider", "grabber_area_highlight", gefuellt);
    thema->set_icon("HSlider", "grabber", _punkt(30, HOLZ));
    thema->set_icon("HSlider", "grabber_highlight", _punkt(34, AKZENT));
    return thema;
}

TextureRef Ui::portraet(std::string_view name) {
    std::string eigen = eigenes_portraet(name);
    // An own picture takes precedence, so a file in the portrait folder replaces a table entry
    // without a change here: "Wimsel" is first looked for as "assets/portraets/wimsel.png".
    if (!eigen.empty() && Texture::exists(eigen)) return ausschnitt(Texture::load(eigen), {});
    auto zeile = PORTRAETS.find(name);
    if (zeile == PORTRAETS.end() || !Texture::exists(zeile->second.bild)) return nullptr;
    return ausschnitt(Texture::load(zeile->second.bild), zeile->second.ausschnitt);
}

TextureRef Ui::_punkt(int groesse, engine::Color farbe) {
    engine::Image bild(groesse, groesse);
    // Pixels sit at whole coordinates, so the centre of a 30 px disc is 14.5, between pixels 14
    // and 15.
    double m = (groesse - 1) / 2.0;
    for (int y = 0; y < groesse; ++y) {
        for (int x = 0; x < groesse; ++x) {
            double d = std::hypot(x - m, y - m);
            // Coverage fades over one pixel around the radius: at 30 px it is full up to a
            // distance of 14, a half at 14.5 and nothing from 15 on. The fill colour ends at 11.5,
            // and the ink ring takes the rest.
            float deckung = static_cast<float>(std::clamp(m - d + 0.5, 0.0, 1.0));
            engine::Color c = d < m - 3 ? farbe : TINTE;
            bild.set_pixel(x, y, c.with_alpha(c.a * deckung));
        }
    }
    return Texture::from_image(std::move(bild));
}
