#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/level03.h"

namespace engine {
class Sprite;
}

/// Level 18 "Murmis Alm": on the way home the airship brings Murmi back to his pasture, now in
/// summer. Level 03's course with three marmot children hiding along the way and Murmi's family
/// waiting at its new burrow on the summit. No enemies.
class Level18 : public Level03 {
  public:
    static constexpr std::string_view AS = "assets/almsommer/";
    static constexpr double BAU_X = 4560;

    /// A hiding place: its picture, x, foot y, scale, and the line of the child found there.
    struct Versteck {
        std::string_view bild;
        double x;
        double fuss;
        double scale;
        std::string_view zeile;
    };
    static constexpr std::array<Versteck, 3> VERSTECKE = {{
        {"heu_nase", 1560, GROUND_Y + 8, 0.3, "Gefunden! Hihi, du hast meine Nase gesehen."},
        {"busch_ohren", 2050, 324, 0.24, "Oh nein, meine Ohren! Die gucken immer heraus."},
        {"fels_schwanz", 3600, 274, 0.24,
         "Mein Schwanz! Ich bin einfach zu flauschig zum Verstecken."},
    }};

    /// A child in its hiding place: the hiding picture, where it is looked for (x, foot y - 40)
    /// and its foot y.
    struct Kind {
        engine::Sprite* bild = nullptr;
        Vec2 ort;
        double fuss = 0.0;
        bool gefunden = false;
        /// Its row in VERSTECKE.
        size_t nummer = 0;
    };

    std::vector<Kind> _murmi_kinder;
    /// Children found in this run.
    int _gefunden = 0;
    /// The family on the summit, shown at the end.
    engine::Sprite* _familie = nullptr;
    /// The summit burrow picture, if there is one.
    engine::Sprite* _bau = nullptr;
    Figur* _murmi = nullptr;

    void _build_background() override;
    void _alm_deko() override;
    void _gipfel_deko() override;
    void _schiff_anlegen() override;
    /// The hiding place of row v.
    void _versteck_anlegen(const Versteck& v);
    /// Finds every child not found yet whose place is less than 110 px from her body's middle.
    void _verstecke_pruefen();
    /// A found child giggles, hops and runs off.
    engine::Task<> _kind_flitzt(Kind kind);

    /// The story row that fires for feet at `fuesse`, if any.
    template <class Spent>
    static std::optional<std::string_view> _story_zeile18(Vec2 fuesse, bool am_boden,
                                                          const Spent& spent) {
        return _story_zeile(STORY18, fuesse, am_boden, spent);
    }
    static constexpr std::array<StoryZeile, 3> STORY18 = {{
        {"wind_1", 2120, -INF, INF, false},
        {"wind_2", 3620, 500, INF, false},
        {"ziel", GOAL, -INF, GIPFEL_Y + 20, true},
    }};
    /// The children's line at the end: all found, or the others were faster.
    static std::string_view _kinder_zeile(int gefunden);

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    engine::Task<> _finish() override;

  private:
    /// The summer picture `name` when it exists, else the pasture's, else none.
    static std::optional<std::string> _sommer_bild(std::string_view name);
};
