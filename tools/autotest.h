#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/node.h"
#include "scripts/level.h"

class Wimsel;

/// The test bot, added by a level under "--autotest": it holds "rechts", jumps where the
/// level's `autotest_spruenge` says and prints one line when the level is finished (its end
/// card's gate passed) or when it gives up, then quits the game with exit code 0 or 1:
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
    void setup(Level* level, Wimsel* wimsel);

  protected:
    void ready() override;
    void physics_process(double delta) override;
    void process(double delta) override;

  private:
    void springen();
    void melden(bool ok, const std::string& was);

    engine::Handle<Level> level_;
    engine::Handle<Wimsel> wimsel_;
    std::vector<Sprung> spruenge_;
    size_t naechster_ = 0;
    std::string gehalten_;
    double halten_ = 0.0;
    double bestes_x_ = 0.0;
    double steht_ = 0.0;
    bool gemeldet_ = false;
};
