#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/render/canvas_layer.h"
#include "scripts/mitwirkende.h"

namespace engine {
class Button;
class ColorRect;
class Control;
class Label;
class PanelContainer;
class TextureRect;
class VBox;
}  // namespace engine

/// The game's one menu: the start menu the first scene of a run shows, and the pause menu a
/// level or the story scene opens on "menue". A screen layer above the dialog and the touch
/// buttons that keeps running while the game is paused. Each page is built anew whenever it is
/// entered.
class Menue : public engine::CanvasLayer {
  public:
    static constexpr int EBENE = 50;
    static constexpr std::string_view TITELBILD = "assets/ui/titelbild.png";
    static constexpr std::string_view MITWIRKENDE = Mitwirkende::DATEI;
    /// Where the printable diary is published ("https://example.org"); empty until the game is
    /// published, and then the download entry says that it is not there yet.
    static constexpr std::string_view TAGEBUCH_HOST = "";
    static constexpr std::string_view TAGEBUCH_PFAD = "/downloads-wimsel/Wimsels_Reisetagebuch.pdf";
    /// The download address of the printable diary: host and path.
    static const std::string TAGEBUCH_URL;

    /// An extra entry of the pause menu's main page.
    struct Eintrag {
        std::string text;
        std::function<void()> aktion;
    };

    Menue();
    ~Menue() override;

    /// Extra entries of the pause menu, right after "Weiterspielen"; set before the menu opens.
    std::vector<Eintrag> zusatz;
    /// The menu has closed through `schliessen`.
    engine::Signal<> geschlossen;

    /// Shows the menu on its main page and pauses the game; `start` makes it the start menu.
    void oeffnen(bool start = false);
    /// Hides the menu, lifts the pause, stops the speech synthesis and emits `geschlossen`.
    void schliessen();
    /// True from `oeffnen` until `schliessen`; the scene ignores its own input meanwhile.
    bool ist_offen() const { return ist_offen_; }

    /// The key of the page shown ("haupt", "vonvorn", "levelwahl", "einstellungen",
    /// "steuerung", "tagebuch", "mitwirkende").
    const std::string& seite() const { return _seite; }
    /// Whether the main page is shown as the title page of the start menu.
    bool ist_titelseite() const;
    /// The place a station stands for in a sentence: "Der Pass", "Bildergeschichte 12".
    static std::string _ort(int station);

  protected:
    void ready() override;
    /// A pending key or button capture sees every event before the interface does.
    void input(engine::InputEvent& event) override;
    /// The closing keys.
    void unhandled_input(engine::InputEvent& event) override;

  private:
    enum class Art { Taste, Knopf };
    struct Warten {
        std::string aktion;
        Art art;
    };

    // Frame and pages (menue.cpp)
    void _rahmen_bauen();
    engine::VBox& _seite_wechseln(std::string seite);
    void _anordnen();
    void _fokus(engine::Control* ziel);
    engine::Button& _eintrag(engine::Control& ort, std::string text, std::function<void()> aktion);
    engine::Label& _notiz(engine::Control& ort, std::string text, double breite = 560);
    /// The difficulty chooser; returns its pressed button.
    engine::Button* _stufenwahl(engine::VBox& seite, bool kompakt);
    void _haupt();
    void _haupt_schlicht(engine::VBox& seite);
    void _haupt_titel(engine::VBox& seite);
    void _vonvorn();
    void _levelwahl();
    void _weiter_im_spiel(std::function<void()> wechsel);

    // Settings and controls pages (menue_einstellungen.cpp)
    void _einstellungen();
    void _steuerung(std::string fokus = "");
    void _erfassen(engine::Button& feld, std::string aktion, Art art);
    void _erfassung(engine::InputEvent& event);

    // Diary and credits pages (menue_tagebuch.cpp)
    void _tagebuch();
    void _tagebuch_herunterladen(engine::Label& hinweis);
    void _mitwirkende();

    bool ist_offen_ = false;
    bool _start = false;
    std::string _seite;
    std::optional<Warten> _warte_auf;
    engine::Handle<engine::Button> _wartendes_feld;
    std::string _feld_text;

    engine::Handle<engine::TextureRect> _titel;
    engine::Handle<engine::Control> _schriftzug;
    engine::Handle<engine::ColorRect> _schleier;
    engine::Handle<engine::PanelContainer> _karte;
    engine::Handle<engine::VBox> _inhalt;
    engine::Handle<engine::Label> _steuerung_hinweis;
};
