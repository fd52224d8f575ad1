// The level's HUD: the page counter, the seed row, the hearts and the key hint.

#include <algorithm>
#include <string>

#include "engine/render/canvas_layer.h"
#include "engine/render/text_item.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/herzen.h"
#include "scripts/level.h"
#include "scripts/ui.h"

using engine::Vec2;

namespace {

// Below the dialog box (10), above the world.
constexpr int HUD_EBENE = 1;

// The picture fitted into the box with its aspect kept, centred.
std::unique_ptr<engine::Sprite> eingepasst(engine::TextureRef bild, engine::Rect2 box) {
    auto sprite = std::make_unique<engine::Sprite>(bild);
    double s =
        std::min(box.size.x / std::max(1, bild->width()), box.size.y / std::max(1, bild->height()));
    sprite->set_scale({s, s});
    sprite->set_position(box.center());
    return sprite;
}

std::unique_ptr<engine::TextItem> beschriftung(double groesse, double rand,
                                               engine::TextSettings settings = {}) {
    settings.size = groesse;
    auto text = std::make_unique<engine::TextItem>(Ui::titelschrift(), "", settings);
    text->set_style({.color = Ui::TINTE, .outline_width = rand, .outline_color = Ui::PAPIER});
    return text;
}

}  // namespace

engine::TextureRef Level::_samen_bild() {
    return engine::Texture::load(engine::Texture::exists("assets/ui/samen.png")
                                     ? "assets/ui/samen.png"
                                     : "assets/alpen/setzling.png");
}

void Level::_hud_anlegen() {
    auto hud = std::make_unique<engine::CanvasLayer>(HUD_EBENE);
    hud->set_name("HUD");
    hud->add_child(eingepasst(engine::Texture::load("assets/alpen/seite.png"), {18, 14, 56, 56}));
    auto zahl = beschriftung(32, 8);
    zahl->set_position({84, 18});
    _seiten_zahl = hud->add_child(std::move(zahl));

    auto reihe = std::make_unique<engine::Node2D>("Samenreihe");
    reihe->set_position({26, 72});
    reihe->add_child(eingepasst(_samen_bild(), {0, 0, 40, 40}));
    auto samen = beschriftung(26, 7, {.height = 40, .valign = engine::VAlign::Center});
    samen->set_position({48, 0});
    _samen_text = reihe->add_child(std::move(samen));
    _samen_reihe = hud->add_child(std::move(reihe));

    if (_schwer()) {
        auto herzen = std::make_unique<Herzen>();
        herzen->set_position({160, 20});
        herzen->set_anzahl(_leben);
        _herzen = hud->add_child(std::move(herzen));
    }

    auto hinweis = beschriftung(20, 6,
                                {.width = 480,
                                 .height = 30,
                                 .align = engine::HAlign::Right,
                                 .valign = engine::VAlign::Center});
    hinweis->set_position({1280 - 496, 720 - 42});
    _tasten_hinweis = hud->add_child(std::move(hinweis));
    _hud = add_child(std::move(hud));
    _hinweis_schreiben();
    _update_hud();
}

void Level::_hinweis_schreiben() {
    if (!_tasten_hinweis) return;
    const Einstellungen& e = Einstellungen::get();
    _tasten_hinweis->set_text("Menü: " + e.tasten_text("menue") + " oder " + e.knopf_text("menue"));
}

void Level::_update_hud() {
    if (!_seiten_zahl) return;
    _seiten_zahl->set_text(std::to_string(pages_found) + "/" + std::to_string(_pages.size()));
    const int alle = Ablauf::get().samen();
    _samen_text->set_text(std::to_string(alle));
    _samen_reihe->set_visible(!_samen.empty() || alle > 0);
}
