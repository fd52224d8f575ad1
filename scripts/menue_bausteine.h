#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/text/font.h"
#include "engine/ui/control.h"

struct Stufe;

namespace engine {
class Label;
}

// Small pieces the menu's pages are built from.
namespace menue {

/// The heading of every page but the main page.
extern const std::map<std::string, std::string, std::less<>> UEBERSCHRIFTEN;

/// A new control of type T at the end of `ort`.
template <class T, class... Args>
T& dazu(engine::Control& ort, Args&&... args) {
    return *ort.add_child(std::make_unique<T>(std::forward<Args>(args)...));
}

/// A label in a face, size and colour.
engine::Label& text(engine::Control& ort, std::string inhalt, engine::Font schrift, double groesse,
                    engine::Color farbe);

/// The first control below `seite` that takes the focus by navigation, or null.
engine::Control* erstes_fokusziel(engine::Control& seite);

/// The difficulty of that key; anything else counts as the first one ("leicht").
const Stufe& stufe_von(std::string_view schluessel);

}  // namespace menue
