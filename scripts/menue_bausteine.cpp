/*
 * Supplies what the menu's pages share: heading texts by page key, a label factory, a search for
 * the control to focus first and a lookup of difficulty levels.
 */
#include "scripts/menue_bausteine.h"

#include "engine/ui/label.h"
#include "scripts/einstellungen.h"

namespace menue {

const std::map<std::string, std::string, std::less<>> UEBERSCHRIFTEN = {
    {"vonvorn", "Von vorn beginnen?"},  {"levelwahl", "Level wählen"},
    {"einstellungen", "Einstellungen"}, {"steuerung", "Steuerung"},
    {"tagebuch", "Reisetagebuch"},      {"mitwirkende", "Mitwirkende"},
};

engine::Label& text(engine::Control& ort, std::string inhalt, engine::Font schrift, double groesse,
                    engine::Color farbe) {
    auto& label = dazu<engine::Label>(ort, std::move(inhalt));
    label.set_font(std::move(schrift));
    label.set_font_size(groesse);
    label.set_font_color(farbe);
    return label;
}

// Depth first in child order: a control is tested before its own children, and a hidden one is
// skipped with everything below it. `seite` itself is not tested, so a page without a match gives
// null.
engine::Control* erstes_fokusziel(engine::Control& seite) {
    for (const auto& kind : seite.children()) {
        auto* c = dynamic_cast<engine::Control*>(kind.get());
        if (!c || !c->is_visible()) continue;
        if (c->focus_mode() == engine::FocusMode::All && c->is_focusable()) return c;
        if (engine::Control* tiefer = erstes_fokusziel(*c)) return tiefer;
    }
    return nullptr;
}

const Stufe& stufe_von(std::string_view schluessel) {
    for (const Stufe& s : Einstellungen::STUFEN)
        if (s.schluessel == schluessel) return s;
    return Einstellungen::STUFEN[0];
}

}  // namespace menue
