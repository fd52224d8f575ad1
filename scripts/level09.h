#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/json.h"
#include "engine/math/color.h"
#include "engine/render/particles.h"
#include "scripts/level.h"

class Dora;
class Pusteblume;
namespace engine {
class Material;
class Parallax;
class Tween;
class Sprite;
}  // namespace engine

/// Level 09 "Die Dünen": the airship lands in the sand; she slides down two dunes, rests in the
/// shade of palms, meets the small dromedary Dora and rides her over the hot sand to the rocks,
/// where a second airship lands. On "schwer" three whirlwinds roam.
///
/// Levels 10 and 11 reuse the desert builders marked below. Building is in level09_bau.cpp and
/// level09_wueste.cpp, Dora's ride in level09_dora.cpp, the story in level09.cpp.
class Level09 : public Level {
  public:
    struct Bereich {
        double von = 0.0;
        double bis = 0.0;
    };
    /// A shade place: the tree's x, picture, offset from x and the picture row of its foot.
    struct Schatten {
        double x = 0.0;
        std::string_view bild;
        double versatz = 0.0;
        double fuss = 0.0;
    };
    /// A decoration row: picture name and x.
    struct Deko {
        std::string_view bild;
        double x = 0.0;
    };

    static constexpr double ENDE = 5800.0;
    static constexpr std::string_view WUESTE = "assets/wueste/";
    static constexpr std::string_view KUESTE = "assets/kueste/";
    static constexpr std::string_view L02 = "assets/level02/";
    static constexpr std::array<Vec2, 14> PROFIL = {{{-200, 600},
                                                     {880, 600},
                                                     {940, 590},
                                                     {1260, 432},
                                                     {1310, 420},
                                                     {1370, 424},
                                                     {1580, 600},
                                                     {1950, 600},
                                                     {2010, 588},
                                                     {2380, 400},
                                                     {2440, 388},
                                                     {2500, 394},
                                                     {2720, 600},
                                                     {6000, 600}}};
    static constexpr std::array<Bereich, 2> RUTSCH = {{{1370, 1580}, {2500, 2720}}};
    static constexpr Bereich HEISS{3450.0, 5000.0};
    static constexpr std::array<Schatten, 3> SCHATTEN = {
        {{1760, "palme", 62, 428}, {3120, "palmen", 42, 375}, {5420, "akazie", 0, 338}}};
    static constexpr Vec2 SCHIFF{330, 606};
    static constexpr double DORA_START = 3240.0;
    static constexpr double DORA_ZIEL = 5070.0;
    static constexpr double ZIEL_X = 5560.0;
    static constexpr Vec2 SCHIFF_ZIEL{5660, 606};
    static constexpr std::array<double, 3> LATERNEN = {520, 1760, 3060};
    static const std::array<SeitenZeile, 5> SEITEN;
    static constexpr std::array<Vec2, 7> SAMEN = {{{1100, 470},
                                                   {2200, 420},
                                                   {2900, 470},
                                                   {3700, 390},
                                                   {4450, 390},
                                                   {5150, 440},
                                                   {5450, 470}}};
    static constexpr std::array<Deko, 9> DEKO = {{{"gras", 260},
                                                  {"dornbusch", 760},
                                                  {"steine", 1650},
                                                  {"sandrose", 2050},
                                                  {"kaefer", 2850},
                                                  {"spuren", 3600},
                                                  {"blume", 4300},
                                                  {"kiesel", 4850},
                                                  {"gras", 5500}}};
    static constexpr std::array<Bereich, 3> WIRBEL = {{{600, 880}, {1600, 1950}, {5380, 5700}}};
    static constexpr double HOECKER_STEHT = 160.0;

    // Pure rules, as tables in the tests.

    /// Her slide speed: 380 on a floor, feet above y 596, strictly inside a slide flank; else 0.
    static double _rutsch_tempo(bool am_boden, Vec2 fuesse);
    /// She burns her paws: not frozen, on a floor, feet below y 596, strictly inside the hot sand.
    static bool _auf_heissem_sand(bool frozen, bool am_boden, Vec2 fuesse);
    /// Where the hot sand throws her from x (her new x and velocity): back to the side she came
    /// from.
    static std::pair<double, Vec2> _zurueck_vom_sand(double x);
    /// The shade place she is in (its index), if on a floor within 90 px of one.
    static std::optional<size_t> _im_schatten(bool am_boden, double x);
    /// Dora's step: how far she goes towards ziel at tempo in one step of delta.
    static double _schritt_zu(double von, double ziel, double tempo, double delta);

    // Desert builders, reused by levels 10 and 11.

    /// The airship parked at ort with the swallow aboard: landed, its front shell hidden.
    static Pusteblume* _schiff_parken(Level& level, Vec2 ort);
    /// The end card's text for the level called name: pages and seeds found, the key for on.
    static std::string _endkarte(const Level& level, std::string_view name);

    /// The picture `name` of a folder: ordner + name + ".png".
    static std::string _bild_pfad(std::string_view ordner, std::string_view name);
    static bool _bild_da(std::string_view ordner, std::string_view name);
    /// Particles rising from a rectangle with the half extents `halb`: the soft texture, no
    /// gravity; the caller adds colours.
    static engine::ParticleSettings _aufsteigend(Level& level, int menge, double leben, Vec2 halb,
                                                 Vec2 tempo, Vec2 groesse);
    /// A colour ramp fading in to `mitte` over the first 0.3 of the life and out again.
    static engine::Gradient _auf_und_ab(engine::Color anfang, engine::Color mitte);
    /// A "meta.json" of a picture folder; absent when missing or not an object.
    static engine::Json _meta(std::string_view ordner);
    /// The fixed sky on layer -10 and three parallax layers far, mid and near of `ordner`,
    /// the sky tinted `himmel`, each layer `ebenen`.
    static std::array<engine::Parallax*, 3> _hintergrund(Level& level, std::string_view ordner,
                                                         engine::Color himmel,
                                                         engine::Color ebenen);
    /// A rock picture of `ordner` standing on the ground with its walking row at top, stretched
    /// down until its foot reaches 10 px below the ground line; a one-way floor 80 % of its
    /// width. Without a meta entry with "oben" for `bild`: the ledge picture, as a platform.
    /// Returns the picture when one was placed (not added yet: the caller adds it).
    static std::unique_ptr<engine::Sprite> _fels_bild(Level& level, double x, double top,
                                                      double breite, std::string_view ordner,
                                                      std::string_view bild,
                                                      const engine::Json& meta);
    /// The stretch of a rock picture of height h (drawn) with its walking row at oben (drawn)
    /// whose top is at top, so that its foot reaches 10 px below the ground line.
    static double _streckung(double top, double oben, double h);

    /// A roaming whirlwind of "schwer".
    struct Wirbel {
        engine::Sprite* bild = nullptr;
        Bereich bereich;
        double tempo = 0.0;
        /// Its four turning frames; empty ones keep the frame before them.
        std::array<engine::TextureRef, 4> bilder;
        bool mit_bildern = false;
    };
    /// Whirlwinds on the ranges at y 555 (layer Z_FIGUREN + 1): "wirbel_0".."wirbel_3" of
    /// WUESTE when present, else the soft texture (tinted `ersatz`).
    static std::vector<Wirbel> _wirbel_anlegen(Level& level, std::span<const Bereich> bereiche,
                                               double tempo, engine::Color ersatz);
    /// The enemy step of whirlwinds: grace and blink, moving, turning, size, hits. `schaukeln`
    /// rocks the drawn ones.
    static void _wirbel_schritt(Level& level, std::vector<Wirbel>& wirbel, double delta,
                                bool schaukeln);
    /// A whirlwind moving from x at tempo for delta: the new x and tempo, turned at the end it
    /// passed and kept inside its range.
    static std::pair<double, double> _wirbel_weg(double x, double tempo, Bereich b, double delta);

    // Dora's ride (level09_dora.cpp).

    Dora* _dora = nullptr;
    /// "wartet", "kniet", "traegt", "zurueck" or "angekommen".
    std::string _dora_zustand = "wartet";
    double _letzter_hoecker = HOECKER_STEHT;
    /// Calls Dora back (on the hot sand and after a fall) when she waits without her rider.
    void _dora_zurueck();

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    void _level_process(double delta) override;
    void _update_gegner(double delta) override;
    void _physik(double delta) override;
    void _hinfallen() override;
    std::vector<Sprung> autotest_spruenge() override;

  private:
    void _deko();
    void _schattenplatz(const Schatten& s);
    void _gemalte_palme(double x);
    /// A rock with its cast shadow on the sand, drawn by the shadow shader.
    void _fels(double x, double top, double breite, std::string_view art);
    void _duenen();
    void _flimmern();
    void _dora_schritt(double delta);
    void _hoecker_auf(double ziel, double dauer);
    void _hoecker_sofort(double hoehe);
    engine::Task<> _dora_treffen();
    engine::Task<> _finish();

    Pusteblume* _pusteblume = nullptr;
    Figur* _kobold = nullptr;
    Figur* _murmi = nullptr;
    std::vector<Wirbel> _wirbel;
    bool _war_im_schatten = false;
    std::shared_ptr<engine::Material> _schattenstoff;
    std::shared_ptr<engine::Tween> _hoecker_tween;
};
