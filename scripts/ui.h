#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {
class StyleBox;
class Theme;
}  // namespace engine

/// A speaker's portrait: a picture and the part of it to show (empty: the whole picture).
struct Portraet {
    std::string_view bild;
    engine::Rect2 ausschnitt;
};

/// The look every screen of the game shares: colours, fonts, the panel frame, the speakers'
/// portraits and the menus' control theme. Never instantiated.
class Ui {
  public:
    Ui() = delete;

    static constexpr engine::Color TINTE = engine::Color::rgb(0x5a3220);
    static constexpr engine::Color PAPIER = engine::Color::rgb(0xfff6e3);
    static constexpr engine::Color HOLZ = engine::Color::rgb(0x9a6239);
    static constexpr engine::Color HOLZ_HELL = engine::Color::rgb(0xd9a46a);
    static constexpr engine::Color AKZENT = engine::Color::rgb(0xc25a35);

    /// Content margins of the picture frame: left and right, top and bottom.
    static constexpr int RAHMEN_SEITE = 74;
    static constexpr int RAHMEN_OBEN = 30;

    /// Speaker name to portrait picture and cut-out.
    static const std::map<std::string_view, Portraet, std::less<>> PORTRAETS;

    /// The rounded title face (weight 600), loaded once for the run.
    static engine::Font titelschrift();
    /// The reading face, regular or bold; both are loaded together once for the run.
    static engine::Font textschrift(bool fett = false);

    /// A panel's frame, made anew: the nine-patch picture "assets/ui/rahmen.png" when it exists
    /// (then `rund` has no effect), else a drawn paper frame with corner radius `rund`.
    static std::shared_ptr<engine::StyleBox> rahmen(int rund = 26);
    /// The control theme of the menus, made anew.
    static std::shared_ptr<engine::Theme> thema();

    /// The speaker's portrait, made anew: the own picture "assets/portraets/<name in lower
    /// case>.png", else the cut-out of the table picture, else null.
    static engine::TextureRef portraet(std::string_view name);

    /// A slider knob: a disc of `farbe` with a dark ring about 3 px wide and a soft edge.
    static engine::TextureRef _punkt(int groesse, engine::Color farbe);
};
