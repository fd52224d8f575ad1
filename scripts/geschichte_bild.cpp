// The picture layers of the story scene: the illustration of a line, or a placeholder page made
// of the forest pictures in the line's light with the portraits of its figures.
#include <array>
#include <cctype>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/rects.h"
#include "scripts/geschichte.h"
#include "scripts/portraetkreis.h"
#include "scripts/ui.h"

using engine::Control;
using engine::Texture;
using engine::TextureRef;

namespace {

// A full-screen picture, fitted whole or covering the screen, tinted.
std::unique_ptr<engine::TextureRect> bildflaeche(TextureRef bild, engine::StretchMode art,
                                                 engine::Color farbe = {}) {
    auto r = std::make_unique<engine::TextureRect>(std::move(bild));
    r->set_expand(true);
    r->set_stretch_mode(art);
    // The tint belongs to this picture alone; _zeige() fades the whole layer through the modulate
    // of its parent.
    r->set_self_modulate(farbe);
    r->set_mouse_filter(engine::MouseFilter::Ignore);
    r->set_anchors_and_offsets_preset(engine::LayoutPreset::FullRect);
    return r;
}

// An empty parent for everything on a page, so that _zeige() can fade and remove the page as one
// piece.
std::unique_ptr<Control> vollbild() {
    auto c = std::make_unique<Control>();
    c->set_anchors_and_offsets_preset(engine::LayoutPreset::FullRect);
    c->set_mouse_filter(engine::MouseFilter::Ignore);
    return c;
}

std::string gross(std::string_view schluessel) {
    std::string name(schluessel);
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void wald(Control& ebene, std::string_view tageszeit) {
    auto it = TAGESZEIT.find(tageszeit);
    // An unknown time of day falls back to the default colour instead of failing.
    engine::Color farbe = it != TAGESZEIT.end() ? it->second : engine::Color{};
    // Listed from back to front, since later children lie on top. A missing picture is skipped and
    // the others still appear.
    for (std::string_view teil : std::array<std::string_view, 4>{"sky", "far", "mid", "near"}) {
        std::string pfad = "assets/wald/bg_" + std::string(teil) + ".png";
        if (!Texture::exists(pfad)) continue;
        ebene.add_child(
            bildflaeche(Texture::load(pfad), engine::StretchMode::KeepAspectCovered, farbe));
    }
}

void figuren(Control& ebene, const std::vector<std::string_view>& schluessel) {
    auto reihe = std::make_unique<engine::HBox>();
    // A strip from y 150 to y 450 over a width of 1280, in which the portraits are centred as a
    // group.
    reihe->set_rect({{0, 150}, {1280, 300}});
    reihe->set_alignment(engine::BoxAlignment::Center);
    reihe->set_separation(30);
    reihe->set_mouse_filter(engine::MouseFilter::Ignore);
    for (std::string_view figur : schluessel) {
        TextureRef bild = Ui::portraet(gross(figur));
        // A figure without a portrait takes no place in the row, so the rest stay centred without
        // a gap.
        if (!bild) continue;
        // A round frame, as in a picture book, hides the straight cuts of the cut-outs.
        auto portraet = std::make_unique<Portraetkreis>(280);
        portraet->set_bild(std::move(bild));
        portraet->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
        reihe->add_child(std::move(portraet));
    }
    ebene.add_child(std::move(reihe));
}

void bild_folgt(Control& ebene) {
    auto hinweis = std::make_unique<engine::Label>("Bild folgt");
    hinweis->set_position({24, 18});
    hinweis->set_font(Ui::titelschrift());
    hinweis->set_font_size(20);
    hinweis->set_font_color(Ui::PAPIER);
    hinweis->set_outline(6, Ui::TINTE);
    ebene.add_child(std::move(hinweis));
}

}  // namespace

std::string Geschichte::_bild_pfad(int index) const {
    // Index 2 is the third line. Its "offen" picture comes first when it exists; otherwise the
    // usual name, seq09_3.png, is tried below.
    if (_name == "seq09" && index == 2) {
        std::string offen = "assets/geschichten/seq09_3_offen.png";
        if (Texture::exists(offen)) return offen;
    }
    // File names count from 1, the index from 0. An empty result tells _bild_bauen() to make the
    // placeholder.
    std::string pfad = "assets/geschichten/" + _name + "_" + std::to_string(index + 1) + ".png";
    return Texture::exists(pfad) ? pfad : "";
}

std::unique_ptr<Control> Geschichte::_bild_bauen(int index) const {
    auto ebene = vollbild();
    std::string pfad = _bild_pfad(index);
    if (!pfad.empty()) {
        // An illustration is shown whole, while the forest pictures cover the screen and may lose
        // their edges.
        ebene->add_child(bildflaeche(Texture::load(pfad), engine::StretchMode::KeepAspectCentered));
        return ebene;
    }
    const GeschichtenZeile& zeile = (*_seiten)[index];
    // The order sets the depth: forest behind, figures before it, the note on top.
    wald(*ebene, zeile.tageszeit);
    figuren(*ebene, zeile.figuren);
    bild_folgt(*ebene);
    return ebene;
}
