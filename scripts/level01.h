#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/tween.h"
#include "scripts/wald_level.h"
#include "scripts/wimsel.h"

namespace engine {
class Sprite;
}

/// Level 01 "Das leere Nest": from the tree house with the empty swallows' nest down the
/// ladder, over a stump, branches, a rock and two bouncing mushrooms, gliding over the stream,
/// to the fairy Liora on the clearing. No enemies, no seeds, no walls at the ends.
///
/// Level 19 derives from it and reuses the constants and builders marked below.
/// Building is in level01_bau.cpp, the story in level01.cpp.
class Level01 : public WaldLevel {
  public:
    static constexpr double INF = std::numeric_limits<double>::infinity();

    /// A branch of the drawn tree house that gets a one-way floor: from x, to x, top y.
    struct Ast {
        double von = 0.0;
        double bis = 0.0;
        double y = 0.0;
    };
    /// A row of the platform table, built with `_plattform`.
    struct Plattform {
        std::string_view art;
        double x = 0.0;
        double top = 0.0;
        double breite = 0.0;
    };
    /// A bouncing mushroom: centre x, walk surface y, its holder, the cool-down and its
    /// pictures (null when drawn; `flach` null without the squashed picture).
    struct Pilz {
        double x = 0.0;
        double top = 0.0;
        engine::Node2D* node = nullptr;
        double warte = 0.0;
        engine::Sprite* bild = nullptr;
        engine::Sprite* flach = nullptr;
        std::shared_ptr<engine::Tween> feder;
    };
    /// A story row: it fires once, while lo < x < hi (and she stands on a floor where asked).
    struct StoryZeile {
        std::string_view key;
        double lo = 0.0;
        double hi = INF;
        bool am_boden = false;
    };

    // Reused by level 19.
    static constexpr double LEVEL_END = 5200;
    static constexpr std::array<double, 3> LANTERNS = {950, 2330, 3200};
    static constexpr std::array<double, 6> DECOR = {650, 1550, 2120, 3880, 4520, 5000};
    static constexpr std::array<std::string_view, 9> BLUMEN = {
        "margerite", "assets/wald/loewenzahn_1.png", "butter",
        "klee",      "assets/wald/loewenzahn_2.png", "glocke",
        "farn",      "assets/wald/loewenzahn_3.png", "rosa"};
    static constexpr double STREAM_LEFT = 2600;
    static constexpr double STREAM_RIGHT = 3000;
    static constexpr double WATER_TOP = 640;
    static constexpr std::array<Vec2, 2> PILZE = {{{1800, 515}, {4150, 515}}};
    static constexpr double PILZ_BREITE = 150;
    static constexpr double PILZ_SCHWUNG = 1000;
    static constexpr Vec2 LIORA{4780, 500};
    static constexpr std::array<Plattform, 6> PLATTFORMEN = {{
        {"stumpf", 1150, 520, 160},
        {"ast_kurz", 1350, 400, 170},
        {"ast_lang", 1950, 260, 220},
        {"fels", 3350, 520, 150},
        {"ast_kurz", 3500, 420, 170},
        {"ast_lang", 3660, 320, 200},
    }};

    // This level's own.
    static const std::array<SeitenZeile, 4> PAGES;
    static constexpr Ast AST_OBEN{215, 440, 330};
    static constexpr Ast AST_UNTEN{195, 580, 470};
    static constexpr double GOAL = 4580;
    /// The story rows in the order they are tried.
    static constexpr std::array<StoryZeile, 4> STORY = {{
        {"tipp_springen", 900, INF, false},
        {"pilz", 1560, INF, true},
        {"bach", 2250, STREAM_LEFT, true},
        {"ziel", GOAL, INF, true},
    }};

    std::vector<Pilz> _pilze;
    std::vector<Ast> _aeste = {AST_OBEN, AST_UNTEN};
    Vec2 _nest{318, 232};
    Vec2 _startpunkt{345, 330};
    std::vector<Leiter> _leitern;

    /// The tree house with its floors, ladder and nest: the picture, or a drawn one.
    void _baumhaus();
    /// The drawn nest at `_nest`: a bowl with three lumps of clay.
    void _nest_zeichnen();
    /// A bouncing mushroom on the ground at centre_x whose walk surface is top_y (or follows
    /// from its picture).
    void _pilz(double center_x, double top_y);
    /// Cool-downs and bounces of every mushroom.
    void _update_pilze(double delta);
    /// The squash and spring of a mushroom she bounces off.
    engine::Task<> _pilz_federn(Pilz& pilz);

    /// One frame of a mushroom: counts its cool-down down and, when she stands on it (on a
    /// floor, within half its width, feet within 6 px of its top), is not frozen and the
    /// cool-down is over, starts the cool-down again and returns true: she bounces.
    static bool _pilz_prueft(Pilz& pilz, double delta, bool am_boden, Vec2 fuesse, bool frozen);
    /// Liora's height on the clearing at level time t.
    static double _liora_hoehe(double t);
    /// The first story row whose condition holds and whose key is not spent, if any.
    template <class Spent>
    static std::optional<std::string_view> _story_zeile(double x, bool am_boden,
                                                        const Spent& spent) {
        for (const StoryZeile& z : STORY)
            if (x > z.lo && x < z.hi && (am_boden || !z.am_boden) && !spent.contains(z.key))
                return z.key;
        return std::nullopt;
    }

    /// Mushroom bounces and Liora's bobbing; level 19 runs it before its own work.
    void _level_process(double delta) override;

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    std::vector<Sprung> autotest_spruenge() override;

    /// At the stream: Pips is afraid, Wimsel will glide.
    engine::Task<> _am_bach();
    /// At Liora's: the talk, the cheer and the end card.
    engine::Task<> _finish();

  private:
    void _baumhaus_bild();
    void _baumhaus_gemalt();
};
