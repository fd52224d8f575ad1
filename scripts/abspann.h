#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/math/color.h"
#include "engine/text/font.h"
#include "engine/ui/control.h"
#include "scripts/mitwirkende.h"

namespace engine {
class Label;
class Tween;
class VBox;
}  // namespace engine

/// A friend of the journey in the credits: the portrait's key, the name shown, and a caption
/// ("" for none).
struct Freund {
    std::string_view portraet;
    std::string_view name;
    std::string_view zeile;
};

/// The credits, the journey's last station: over the last story picture under a dark veil a
/// roll of texts moves up the screen (the title, the friends with their portraits, the
/// contributors from the credits file, a thank-you), then "Ende" fades in with a key hint, and a
/// key goes back to station 0 with the start menu. Holding a key speeds the roll up.
class Abspann : public engine::Control {
  public:
    static constexpr std::string_view BILD = "assets/geschichten/seq09_2.png";
    static constexpr std::string_view MITWIRKENDE = Mitwirkende::DATEI;
    /// Roll speed in px per second, and its factor while a key is held.
    static constexpr double TEMPO = 48.0;
    static constexpr double SCHNELL = 5.0;
    static constexpr engine::Color GOLD = engine::Color::rgb(0xffd27a);
    static constexpr std::array<Freund, 15> FREUNDE = {{
        {"Wimsel", "Wimsel", "flog bis hinter die Wüste und wieder nach Hause"},
        {"Pips", "Pips", "fand seine Freundin Silli wieder"},
        {"Silli", "Silli", "und der ganze Schwalbenschwarm"},
        {"Liora", "Liora", "wusste den Weg in den Süden"},
        {"Wuschelchen", "Die Wuschelchen", "bauten die Nussschale"},
        {"Windwichtel", "Die Windwichtel", "schenkten den Schirm"},
        {"Nebelkobold", "Der Nebelkobold", "macht Regen, wenn man ihn braucht"},
        {"Murmi", "Murmi", "kennt jeden Tunnel in den Alpen"},
        {"Steinbock", "Das Steinböckchen", ""},
        {"Karla", "Karla", "die Meeresschildkröte"},
        {"Dora", "Dora", "das kleinste Dromedar der Wüste"},
        {"Fenni", "Fenni", "hört sogar, wo Wasser fließt"},
        {"Giraffe", "Die Giraffe", "hat sich beim Wachsen verzählt"},
        {"Nashorn", "Das Nashorn", "ein echtes Taschennashorn"},
        {"Elo", "Elo", "von der Familie Klein"},
    }};

    Abspann();
    ~Abspann() override;

    /// The roll; its top starts 40 px below the screen.
    engine::VBox* _rolle = nullptr;
    /// The roll's exact top; the roll itself sits on the nearest whole pixel.
    double _rolle_y = 0.0;
    engine::Label* _ende = nullptr;
    engine::Label* _hinweis = nullptr;
    /// The roll has left the screen and stopped.
    bool _fertig = false;
    bool _autotest = false;
    /// The folder of the first "--bilder=" argument; "" takes no screenshots.
    std::string _bilder;
    /// Seconds since the scene began.
    double _zeit = 0.0;
    /// Seconds to the next screenshot of the test run, and the screenshots taken.
    double _foto = 0.0;
    int _fotos = 0;

    /// A centred label with the scene's outline and shadow.
    std::unique_ptr<engine::Label> _schrift(std::string text, double groesse, engine::Font schrift,
                                            engine::Color farbe) const;
    engine::Label& _zeile(std::string text, double groesse, engine::Font schrift,
                          engine::Color farbe);
    /// An empty gap of `hoehe` px in the roll.
    void _luecke(double hoehe);
    /// A friend's row: the portrait disc, the name and the caption.
    void _freund(const Freund& freund);
    /// The heading "Mitwirkende" and the lines of the credits text.
    void _mitwirkende(std::string_view text);
    /// Back to station 0, whose start menu then shows again. Runs once.
    void _zum_start();

  protected:
    void ready() override;
    void process(double delta) override;
    void unhandled_input(engine::InputEvent& event) override;

  private:
    void _hintergrund();
    void _rolle_bauen();
    void _am_ende();
    /// Whether "Ende" has faded in far enough for a key to leave.
    bool _ende_da() const;
    engine::Task<> _autotest_ende(std::shared_ptr<engine::Tween> blende);
    void _foto_machen(const std::string& name);

    /// How far the hint has faded in; its pulse is scaled by it.
    double _hinweis_deckung = 0.0;
    bool _verlassen = false;
};
