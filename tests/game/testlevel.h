#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "scripts/level.h"

/// The test bot's own level: every building operation of the framework on a short course
/// (ground with a stream between, platforms, a lantern, two pages, two seeds, an updraft, a
/// wall to jump, a goal with its closing step and end card). Scene "tests/testlevel".
class TestLevel : public Level {
  public:
    static constexpr double LEVEL_END = 4200.0;
    static constexpr Vec2 START{300, 600};
    static constexpr double GOAL = 3500.0;
    /// The stream between the two ground segments, crossed in the updraft.
    static constexpr double BACH_LINKS = 1500.0;
    static constexpr double BACH_RECHTS = 1800.0;
    static constexpr double WATER_TOP = 640.0;
    static constexpr double LATERNE = 700.0;
    static constexpr std::array<SeitenZeile, 2> PAGES = {{
        {1180, 420, "Schwalben bauen ihre Nester aus feuchter Erde und Halmen."},
        {2300, 540, "Eine Schwalbe fängt ihr Futter im Flug."},
    }};
    static constexpr std::array<Vec2, 2> SAMEN = {{{900, 555}, {2950, 555}}};
    static constexpr std::array<std::string_view, 4> BLUMEN = {"klee", "margerite", "rosa",
                                                               "glocke"};

    TestLevel();

    std::vector<Sprung> autotest_spruenge() override;

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;

  private:
    void _build_background();
    engine::Task<> _am_stumpf();
    engine::Task<> _finish();
};
