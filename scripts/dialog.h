#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/render/canvas_layer.h"

namespace engine {
class Label;
class PanelContainer;
class StyleBoxFlat;
}  // namespace engine
class Portraetkreis;
class Vorleser;

/// One line of a conversation: who speaks (picks portrait and voice) and what.
struct Zeile {
    std::string sprecher;
    std::string text;
};

/// The speech box of a level, a screen layer above the play: conversations that wait for
/// "weiter", chatter beside the play and short notices (toasts), each with the speaker's
/// portrait, read aloud on request. Paused with the game.
class Dialog : public engine::CanvasLayer {
  public:
    static constexpr double LINKS = 312;
    static constexpr double RAND = 14;
    static constexpr double OBEN = 8;
    static constexpr double KREIS = 56;

    Dialog();
    ~Dialog() override;

    /// Shows the lines one after another. Halting (`anhalten`): each waits for "weiter" (deaf
    /// for its first 0.25 s); else each stays for a time from its length or its voice. Returns
    /// after the last line, or as soon as a newer `say` takes the box.
    engine::Task<> say(std::vector<Zeile> zeilen, bool anhalten = true);
    /// A short notice with `titel` as speaker, shown once the box is free of conversations
    /// (given up after 12 s of waiting); callers do not wait for it.
    engine::Task<> toast(std::string titel, std::string text);

    /// Whether the panel is shown.
    bool sichtbar() const;
    /// True while a halting conversation runs and 0.12 s after its last line.
    bool is_open() const { return is_open_; }
    bool speak_enabled() const { return speak_enabled_; }
    /// Off stops the voice at once; on while the panel shows reads the shown line.
    void set_speak_enabled(bool on);

  protected:
    void ready() override;
    void input(engine::InputEvent& event) override;
    void process(double delta) override;

  private:
    /// A conversation or chatter holds the box.
    bool belegt() const { return is_open_ || plaudern_; }
    void zeige(const Zeile& zeile, bool hinweis);
    void verstecke();
    double vorlesen(const Zeile& zeile);
    void anordnen();

    engine::PanelContainer* panel_ = nullptr;
    std::shared_ptr<engine::StyleBoxFlat> stil_;
    Portraetkreis* kreis_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::Label* hinweis_ = nullptr;
    Vorleser* vorleser_ = nullptr;

    bool speak_enabled_ = false;
    bool is_open_ = false;
    uint64_t nummer_ = 0;
    bool plaudern_ = false;
    bool wartet_ = false;
    bool weiter_ = false;
    uint64_t toast_marke_ = 0;
    uint64_t letzte_marke_ = 0;
    std::deque<uint64_t> wartende_toasts_;
    uint64_t letzte_wartenummer_ = 0;
    std::string sprecher_;
    bool hat_sprecher_ = false;
};
