// The level's HUD (the page counter, the seed row, the hearts and the key hint) and its end card.

#include <algorithm>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/core/waits.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/text_item.h"
#include "engine/ui/style_box.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/herzen.h"
#include "scripts/level.h"
#include "scripts/menue.h"
#include "scripts/ui.h"
#include "scripts/wimsel.h"

using engine::Vec2;

namespace {

// Below the dialog box (10), above the world.
constexpr int HUD_EBENE = 1;
// One above the HUD, so the card covers the counter and hearts, yet still below the dialog box.
constexpr int ENDKARTE_EBENE = 2;
// The end card waits this long before it takes a confirmation.
constexpr double ENDKARTE_SPERRE = 0.8;

// The framed card of the end card, from its top-left corner. It is only drawn: pointer
// presses pass through it.
class Karte : public engine::Node2D {
  public:
    Karte(std::shared_ptr<engine::StyleBox> rahmen, Vec2 groesse)
        : Node2D("Karte"), rahmen_(std::move(rahmen)), groesse_(groesse) {}
    void draw(engine::Canvas& canvas) override { rahmen_->draw(canvas, {{0, 0}, groesse_}); }

  private:
    std::shared_ptr<engine::StyleBox> rahmen_;
    Vec2 groesse_;
};

// The picture fitted into the box with its aspect kept, centred.
std::unique_ptr<engine::Sprite> eingepasst(engine::TextureRef bild, engine::Rect2 box) {
    auto sprite = std::make_unique<engine::Sprite>(bild);
    // The smaller ratio wins, so neither side leaves the box: a 112 by 56 picture in a 56 by 56
    // box gets min(0.5, 1) = 0.5. The max(1, ...) keeps a picture without width or height from
    // causing a division by zero.
    double s =
        std::min(box.size.x / std::max(1, bild->width()), box.size.y / std::max(1, bild->height()));
    sprite->set_scale({s, s});
    sprite->set_position(box.center());
    return sprite;
}

// The settings carry the text box and alignment; their size is overwritten by groesse. The text
// starts empty and the caller fills it in.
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

// Gathers all parts under one layer and keeps the handles that add_child returns, through which
// later calls change the texts. The two writing calls stand last because each gives up while its
// label is unset.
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

    // On the other difficulty levels _herzen stays unset, which is why _herz_weg tests it before
    // it sets the count.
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
    // The box spans x 784 to 1264 and is aligned right, so the hint ends 16 units before the
    // screen edge and grows to the left with longer key names.
    hinweis->set_position({1280 - 496, 720 - 42});
    _tasten_hinweis = hud->add_child(std::move(hinweis));
    _hud = add_child(std::move(hud));
    _hinweis_schreiben();
    _update_hud();
}

// Asks for the key and button names anew on each call, so another call after a change of the
// settings brings the hint up to date.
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
    // The row also shows in a level without seeds once the total is above 0; with none here and
    // none collected it stays hidden.
    _samen_reihe->set_visible(!_samen.empty() || alle > 0);
}

engine::Task<> Level::_show_end_card(std::string text, bool weiter) {
    auto ebene = std::make_unique<engine::CanvasLayer>(ENDKARTE_EBENE);
    ebene->set_name("Endkarte");
    auto schrift = beschriftung(30, 0, {.align = engine::HAlign::Center});
    schrift->set_text(std::move(text));
    std::shared_ptr<engine::StyleBox> rahmen = Ui::rahmen(30);
    const Vec2 innen = schrift->size();
    const Vec2 rand = rahmen->content_margins().size();
    // At least 600 by 300, and larger when the text and the frame's margins need it: a text 700
    // wide with margins of 60 makes 760.
    const Vec2 groesse{std::max(600.0, innen.x + rand.x), std::max(300.0, innen.y + rand.y)};
    auto karte = std::make_unique<Karte>(rahmen, groesse);
    karte->set_position((Vec2{1280, 720} - groesse) / 2);
    schrift->set_position((groesse - innen) / 2);
    karte->add_child(std::move(schrift));
    ebene->add_child(std::move(karte));
    add_child(std::move(ebene));
    // Without weiter the card just stays up: no freeze, no wait, and _endkarte_bereit is left as
    // it was.
    if (!weiter) co_return;

    // She stays where she is until the card is confirmed, so the confirming press is no jump.
    if (_wimsel) _wimsel->frozen = true;
    co_await engine::seconds(ENDKARTE_SPERRE);
    _endkarte_bereit = true;
    // A test run gets one frame with the ready flag set and ends here, without a press and without
    // calling Ablauf::weiter.
    if (tree()->has_user_arg("--autotest")) {
        co_await engine::next_frame();
        co_return;
    }
    const engine::Input& input = engine::Input::of(*this);
    // Asking starts after the lock, so a press made during those 0.8 seconds does not count. Each
    // round waits for a new frame first, since a press is reported as just made for a short moment
    // only.
    while (true) {
        co_await engine::next_frame();
        if (input.is_action_just_pressed("weiter") || input.is_action_just_pressed("springen"))
            break;
    }
    Ablauf::get().weiter();
}
