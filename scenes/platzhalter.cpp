/*
 * Shows a page with the current station's name and a key hint, and waits for the action that moves
 * on. `ready` builds the page, the texts and the menu once; `unhandled_input` then opens the menu
 * or hands over to `Ablauf`.
 */
#include "scenes/platzhalter.h"

#include <memory>

#include "engine/app/view.h"
#include "engine/core/input_event.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/node2d.h"
#include "engine/render/text_item.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/menue.h"
#include "scripts/ui.h"

namespace {

// The paper-coloured page behind the name.
class Seite : public engine::Node2D {
  public:
    void draw(engine::Canvas& canvas) override {
        canvas.draw_rect({0, 0, engine::View::kWidth, engine::View::kHeight}, Ui::PAPIER);
    }
};

// Makes a text block as wide as the view, centred both ways in a band that starts at `oben` and is
// `hoehe` tall.
std::unique_ptr<engine::TextItem> text(engine::Font font, std::string inhalt, double groesse,
                                       double oben, double hoehe) {
    engine::TextSettings settings;
    settings.size = groesse;
    settings.width = engine::View::kWidth;
    settings.height = hoehe;
    settings.align = engine::HAlign::Center;
    settings.valign = engine::VAlign::Center;
    auto item = std::make_unique<engine::TextItem>(std::move(font), std::move(inhalt), settings);
    item->set_position({0, oben});
    engine::TextStyle style;
    style.color = Ui::TINTE;
    item->set_style(style);
    return item;
}

}  // namespace

void Platzhalter::ready() {
    titel_ = Ablauf::stationsname(Ablauf::get()._aktuelle_station());
    auto* ebene = add_child(std::make_unique<engine::CanvasLayer>(1));
    ebene->add_child(std::make_unique<Seite>());
    // The band is the full view height, which puts the name in the middle; the hint below uses the
    // band from 520 to 600.
    ebene->add_child(text(Ui::titelschrift(), titel_, 72, 0, engine::View::kHeight));
    std::string hinweis = "Weiter mit: " + Einstellungen::get().tasten_text("weiter");
    ebene->add_child(text(Ui::textschrift(), hinweis, 28, 520, 80));

    _menue = add_child(std::make_unique<Menue>());
    Einstellungen& e = Einstellungen::get();
    // The flag lives in the settings object, not in this node, so a later page does not open the
    // menu by itself again. The autotest argument skips the opening and leaves the flag unset.
    if (!e.start_gezeigt && !tree()->has_user_arg("--autotest")) {
        e.start_gezeigt = true;
        _menue->oeffnen(true);
    }
}

void Platzhalter::unhandled_input(engine::InputEvent& event) {
    if (event.is_action_pressed("menue")) {
        event.set_handled();
        _menue->oeffnen();
        return;
    }
    if (!event.is_action_pressed("weiter")) return;
    // Marked before the check below, so a repeated press is used up here as well.
    event.set_handled();
    // A second press before the scene changes must not skip a station.
    if (weiter_) return;
    // Set before the call and not reset in this class: one instance advances at most once.
    weiter_ = true;
    Ablauf::get().weiter();
}
