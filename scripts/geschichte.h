#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "scripts/geschichten.h"
#include "scripts/touch_ziel.h"

class Menue;
class Vorleser;
namespace engine {
class HBox;
class Label;
}  // namespace engine

/// The story scene of every story station: one sequence of `GESCHICHTEN` as a picture book,
/// one line at a time in a panel over a full-screen picture, with a dot per line, reading aloud
/// and paging forward and back. After the last line it enters the next station.
class Geschichte : public engine::Control, public TouchZiel {
  public:
    /// How long a change of line holds back the next paging, in seconds.
    static constexpr double SPERRE = 0.35;
    /// How long the test run shows each line after the first.
    static constexpr double AUTOTEST_SEITE = 1.2;

    Geschichte();
    ~Geschichte() override;

    /// The key of the sequence shown and its lines.
    std::string _name = "seq01";
    const std::vector<GeschichtenZeile>* _seiten = nullptr;
    /// The line shown; -1 until the first one is.
    int _seite = -1;
    /// Seconds until paging is taken again.
    double _sperre = 0.0;
    /// Reading aloud as the scene last saw it.
    bool _liest = false;
    bool _autotest = false;

    /// The full-screen stage that clips the picture layers; the newest layer is on top.
    engine::Control* _buehne = nullptr;
    engine::Handle<engine::Control> _bild;
    engine::Label* _text = nullptr;
    engine::HBox* _punkte = nullptr;
    engine::Label* _weiter = nullptr;
    /// The scene's start and pause menu.
    Menue* _menue = nullptr;
    Vorleser* _leser = nullptr;

    /// One line forward (+1) or back (-1); past the last line the sequence ends.
    void _blaettern(int richtung);
    /// Ends the sequence and enters the next station (under the test run: prints and quits).
    /// Runs once; later calls do nothing.
    void _ende();

    // What the touch overlay reads: the menu only; the story has no heroine and no key hint.
    Menue* menue() const override { return _menue; }
    Wimsel* wimsel() const override { return nullptr; }
    bool busy() const override { return false; }
    engine::CanvasItem* tasten_hinweis() const override { return nullptr; }

    /// The picture layer of a line: its illustration, else the placeholder.
    std::unique_ptr<engine::Control> _bild_bauen(int index) const;
    /// The illustration of a line when it exists, else "".
    std::string _bild_pfad(int index) const;

  protected:
    void ready() override;
    void process(double delta) override;
    void unhandled_input(engine::InputEvent& event) override;

  private:
    void _panel_bauen();
    engine::Task<> _starten();
    void _zeige(int index);
    void _vorlesen();
    void _schalter_pruefen();
    void _menue_zu();
    void _bilder_speichern() const;

    bool _beendet = false;
    /// Reading aloud was switched on in the pause menu: the voice starts when the menu has
    /// closed, since closing it silences the speech synthesis.
    bool _lesen_nach_menue = false;
};
