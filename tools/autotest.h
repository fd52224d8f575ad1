#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/node.h"
#include "scripts/level.h"

class Dialog;
class Wimsel;

/// The test bot, added by a level under "--autotest": it holds "rechts", jumps where the
/// level's `autotest_spruenge` says, confirms every line of a conversation, and prints one line
/// when the level is finished (its end card's gate passed) or when it gives up, then quits the game
/// with exit code 0 or 1:
///
///     AUTOTEST LEVEL scenes/level01 ok zeit=84.3 seiten=3/4
///     AUTOTEST LEVEL scenes/level01 FEHLER steckt fest bei x=2210
class Autotest : public engine::Node {
  public:
    /// Game seconds of the whole run after which it gives up.
    static constexpr double ZEITGRENZE = 300.0;
    /// Game seconds of free play without getting further right after which she counts as stuck.
    static constexpr double STECKT_NACH = 20.0;

    Autotest() : engine::Node("Autotest") {}
    /// Presses "weiter" this often while a conversation waits (a line is deaf for 0.25 s).
    static constexpr double WEITER_TAKT = 0.3;

    void setup(Level* level, Wimsel* wimsel, Dialog* dialog);

  protected:
    void ready() override;
    void physics_process(double delta) override;
    void process(double delta) override;

  private:
    void springen();
    void bestaetigen(double delta);
    void melden(bool ok, const std::string& was);

    engine::Handle<Level> level_;
    engine::Handle<Wimsel> wimsel_;
    engine::Handle<Dialog> dialog_;
    std::vector<Sprung> spruenge_;
    size_t naechster_ = 0;
    std::string gehalten_;
    double halten_ = 0.0;
    double bestes_x_ = 0.0;
    double steht_ = 0.0;
    double weiter_uhr_ = 0.0;
    bool weiter_gedrueckt_ = false;
    bool gemeldet_ = false;
};
