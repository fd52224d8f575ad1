#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/input/keys.h"
#include "engine/io/config_file.h"

namespace engine {
class InputEvent;
}

/// A difficulty: its key, its button label and its explanation.
struct Stufe {
    std::string_view schluessel;
    std::string_view text;
    std::string_view erklaerung;
};

/// The stick direction of an action: an axis and -1 or +1.
struct StickRichtung {
    engine::ControllerAxis achse;
    int richtung;
};

/// An input action of the game with its label and its default keys and buttons.
struct Aktion {
    std::string_view name;
    std::string_view text;
    std::vector<engine::Key> tasten;
    std::vector<engine::ControllerButton> knoepfe;
    std::optional<StickRichtung> stick;
};

/// The player's settings: difficulty, volumes, reading aloud, the closer camera and the rebound
/// keys and buttons. It builds the game's input actions and names keys and buttons in German.
/// One object lives for the whole run as an autoload, before any scene; game code reaches it
/// with `Einstellungen::get()`.
class Einstellungen : public engine::Node {
  public:
    static constexpr std::array<Stufe, 2> STUFEN = {{
        {"leicht", "Leicht", "Für Entdecker ab 6: kein Leben verlieren, viel Hilfe."},
        {"schwer", "Schwer", "Für Abenteurer: drei Herzen, wackligere Steine, weniger Hilfe."},
    }};
    /// The nine actions the player can rebind, in the order of the controls page.
    static const std::array<Aktion, 9> AKTIONEN;
    /// Two fixed actions, neither shown nor rebindable.
    static const std::array<Aktion, 2> FEST;

    /// After `setze`, `belege` and `standard_belegung`.
    engine::Signal<> geaendert;

    std::string stufe = "leicht";
    /// Bus name to linear volume 0..1.
    std::map<std::string, double, std::less<>> lautstaerke = {
        {"Master", 0.8}, {"Musik", 0.7}, {"Geraeusche", 0.8}};
    bool vorlesen = false;
    bool nah = false;
    /// Action to rebound first key (a physical key number).
    std::map<std::string, int, std::less<>> tasten;
    /// Action to rebound first controller button.
    std::map<std::string, int, std::less<>> knoepfe;
    /// The start menu was shown in this run; never saved.
    bool start_gezeigt = false;

    Einstellungen();
    ~Einstellungen() override;
    /// The live object; only valid while it exists (asserted).
    static Einstellungen& get();

    /// Sets "stufe" (an unknown difficulty becomes "leicht"), "vorlesen", "nah" or
    /// "lautstaerke" (applied at once), writes the file and emits `geaendert`.
    void setze(std::string_view name, bool wert);
    void setze(std::string_view name, std::string_view wert);
    void setze(std::string_view name, const char* wert) { setze(name, std::string_view(wert)); }
    void setze(std::string_view name, const std::map<std::string, double, std::less<>>& wert);
    /// Sets and applies one bus volume (clamped to 0..1) and writes the file; emits nothing.
    void setze_lautstaerke(std::string_view bus, double wert);

    /// Makes the key or controller button of the event the action's first one, rebuilds the
    /// actions, writes the file and emits `geaendert`. Other events change nothing.
    void belege(std::string_view aktion, const engine::InputEvent& ereignis);
    /// Forgets every rebinding.
    void standard_belegung();

    /// The action's first key: the rebound one, else the first default; 0 for none.
    int taste(std::string_view aktion) const;
    /// The action's first button: the rebound one, else the first default; -1 for none.
    int knopf(std::string_view aktion) const;
    std::string tasten_text(std::string_view aktion) const;
    std::string knopf_text(std::string_view aktion) const;

    void belegung_anwenden();
    void lautstaerke_anwenden();
    /// Writes the whole file (unless this is a test-bot run).
    void speichern();

  protected:
    void enter_tree() override;

  private:
    void lesen();
    void aktion_bauen(const Aktion& aktion, std::vector<engine::Key> keys,
                      std::vector<engine::ControllerButton> buttons);

    engine::ConfigFile datei_;
    bool speichern_ = false;
    static Einstellungen* instanz_;
    Einstellungen* vorige_;
};
