#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/io/json.h"
#include "scripts/murmis_tunnel.h"

namespace engine {
class Sprite;
class StaticBody;
}  // namespace engine

/// Level 05 "Der Pass": Murmi leads her up to the pass. His whistle at a sign shows which rubble
/// plates over the first gorge are loose, a sagging rope bridge crosses the second, he digs
/// through a snow wall, and an updraft lifts her to the pass, where a swallow feather lies in the
/// snow. Built on level 04's class for its hills, Murmi's follow rule and the enemies; its own
/// course, story and tables replace level 04's. The set-up and story are in level05.cpp, the
/// plates, the bridge and the snow in level05_bau.cpp, the pass, its decoration and the backdrop
/// in level05_pass.cpp.
class Level05 : public MurmisTunnel {
  public:
    static constexpr double ENDE = 6400;
    static constexpr std::string_view PASS = "assets/pass/";
    static constexpr std::string_view ALM_ORDNER = "assets/alm/";
    static constexpr double PFIFF_X = 1500;
    static constexpr std::pair<double, double> KLUFT_1 = {1600, 2330};
    static constexpr double PLATTE_Y = 560;
    static constexpr std::array<std::pair<double, bool>, 4> PLATTEN = {
        {{1700, false}, {1880, true}, {2060, false}, {2240, true}}};
    static constexpr std::pair<double, double> KLUFT_2 = {2900, 3500};
    static constexpr double DURCHHANG = 16;
    static constexpr double WASSER = 680;
    static constexpr double WALL_X = 3720;
    static constexpr double WALL_SIGN = 3725;
    static constexpr std::array<double, 4> WIND = {5150, 260, 600, 110};
    static constexpr double PASS_Y = 150;
    static constexpr Vec2 FEDER = {6050, 150};
    static constexpr double SCHNEE_X = 4700;
    static constexpr double STEINBOCK_X = 5850;
    static constexpr std::pair<double, double> BLENDE = {2600, 3800};

    static const std::array<SeitenZeile, 5> L5_SEITEN;
    static constexpr std::array<Vec2, 8> L5_SAMEN = {{{800, 420},
                                                      {960, 320},
                                                      {1880, 470},
                                                      {2240, 470},
                                                      {3050, 500},
                                                      {3350, 500},
                                                      {5050, 300},
                                                      {5915, -15}}};
    static constexpr std::array<double, 5> L5_LATERNEN = {480, 1420, 2460, 3600, 5000};
    static constexpr std::array<double, 4> L5_DEKO = {260, 640, 2620, 3575};
    static constexpr std::array<std::string_view, 4> L5_BLUMEN = {
        "edelweiss", "assets/alm/enzian.png", "glocke", "assets/alm/silberdistel.png"};

    /// A rubble plate over the first gorge.
    struct Platte {
        double x = 0;
        bool locker = false;
        engine::Handle<engine::Sprite> sprite;
        engine::Handle<engine::StaticBody> koerper;
        Vec2 heim;
        /// Seconds until a loose plate falls; below 0 while it is not counting.
        double uhr = -1;
        /// Seconds until a fallen plate comes back; below 0 while it is not away.
        double weg = -1;
        /// Seconds it still wobbles after the whistle.
        double zeigen = 0;
        /// It is rising back into place; its floor is solid again once it is there.
        bool kommt = false;
    };

    /// Where a rock band's picture comes from: its folder and name.
    struct SteinBild {
        std::string_view ordner;
        std::string name;
    };

    std::vector<Platte> _platten;
    /// Seconds until the whistle may sound again.
    double _pfiff_ruhe = 0;
    engine::Sprite* _feder = nullptr;
    engine::Sprite* _steinbock = nullptr;
    /// The pass backdrop's sky and layers, faded in along the way.
    std::vector<engine::Handle<engine::CanvasItem>> _pass_ebenen;
    engine::Sprite* _zapfen_band = nullptr;
    double _steinbock_uhr = 3.0;

    // Pure rules.

    /// The rope bridge's walk line at x: flat for 40 px at each bank, DURCHHANG deep mid-way.
    static double _bruecke_y(double x);
    /// How far the pass backdrop is faded in with her at x: 0 before BLENDE, 1 after, smooth.
    static double _blende(double x);
    /// The picture of a rock band: the pass picture when its metadata names it, else the
    /// pasture rock, else none (a plain ledge).
    static std::optional<SteinBild> _stein_bild(const engine::Json& pass, const engine::Json& alm,
                                                double width, bool schnee, std::string_view art);
    /// The seeds of this level marked found.
    int _samen_zahl() const;

    // Building (level05_bau.cpp).

    /// A rock band width wide with a one-way floor at top_y; its picture, or null for a plain
    /// ledge.
    engine::Sprite* _stein(double center_x, double top_y, double width, bool schnee = false,
                           std::string_view art = "");
    /// "meta.json" of a picture folder, read anew; {} when missing.
    static engine::Json _meta(std::string_view ordner);
    void _platte_anlegen(double x, bool locker);
    void _platten_pruefen(double delta);
    /// A one-shot puff of dust at a world point.
    void _staub(double x, double y);
    void _bruecke();
    void _schnee_anlegen();

    // The pass (level05_pass.cpp).

    void _feder_anlegen();
    void _pass_deko();
    void _steinbock_stellen(std::string_view bild);
    void _steinbock_schauen(double delta);
    /// A fixed sky and three parallax layers from a folder; each made part goes into merken.
    void _hintergrund(std::string_view ordner,
                      std::vector<engine::Handle<engine::CanvasItem>>* merken);
    void _hintergrund_blenden();

    // Story steps.

    engine::Task<> _pfeifen();
    engine::Task<> _murmi_ueber_platten();

    void _build_background() override;
    void _level_process(double delta) override;
    std::vector<Sprung> autotest_spruenge() override;
    void _gegner_aufbauen() override;

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    engine::Task<> _finish() override;
};
