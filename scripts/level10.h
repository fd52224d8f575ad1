#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/rng.h"
#include "scripts/level09.h"

class Dora;
class Fenni;
namespace engine {
class Material;
class MovingBody;
class Sprite;
class StaticBody;
}  // namespace engine

/// Level 10 "Die kalte Nacht": the desert by night. The travellers camp by the parked airship
/// and the kneeling Dora; the fennec Fenni hears stones under three fields of quicksand and
/// reveals them, one field after the other, so that she can hop across. Standing on quicksand
/// she sinks and is thrown back. She shivers now and then. On "schwer" dung beetles roll.
///
/// Building is in level10_bau.cpp, the quicksand in level10_sand.cpp, the story in level10.cpp.
class Level10 : public Level {
  public:
    /// A quicksand field: from x, to x, its stones and the bot's hold time for its jumps.
    struct FeldZeile {
        double von = 0.0;
        double bis = 0.0;
        int steine = 0;
        double halten = 0.0;
    };
    struct Stein {
        double x = 0.0;
        engine::Sprite* bild = nullptr;
        /// The faint glow of a hidden stone without pictures (null with pictures).
        engine::Sprite* glanz = nullptr;
        engine::StaticBody* platte = nullptr;
        bool mit_bild = false;
    };
    struct Feld {
        double von = 0.0;
        double bis = 0.0;
        engine::MovingBody* boden = nullptr;
        std::shared_ptr<engine::Material> material;
        std::vector<Stein> steine;
        double ruf = 0.0;
        bool offen = false;
        /// How far the floor has sunk under her.
        double tiefe = 0.0;
    };
    /// A dung beetle of "schwer".
    struct Kaefer {
        engine::Sprite* bild = nullptr;
        Level09::Bereich bereich;
        double tempo = 0.0;
        bool mit_bildern = false;
    };

    static constexpr double ENDE = 5600.0;
    static constexpr std::string_view NACHT = "assets/wuestennacht/";
    static constexpr std::string_view WUESTE = Level09::WUESTE;
    static constexpr std::array<FeldZeile, 3> FELDER = {
        {{1000, 1560, 2, 0.2}, {2300, 3020, 3, 0.18}, {3800, 4640, 3, 0.3}}};
    static constexpr double STEINBREITE = 98.0;
    static constexpr double STEINOBEN = GROUND_Y - 17;
    static constexpr double SINKTIEFE = 70.0;
    static constexpr double SINKTEMPO = 28.0;
    static constexpr Vec2 SCHIFF{330, 606};
    static constexpr double DORA_X = 560.0;
    static constexpr double ZIEL_X = 5200.0;
    static constexpr std::array<double, 3> LATERNEN = {760, 2020, 3460};
    static const std::array<SeitenZeile, 5> SEITEN;
    static constexpr std::array<Vec2, 7> SAMEN = {{{1150, 470},
                                                   {1430, 470},
                                                   {2500, 470},
                                                   {2850, 470},
                                                   {4000, 470},
                                                   {4300, 450},
                                                   {4550, 470}}};
    static constexpr std::array<Level09::Bereich, 3> KAEFER = {
        {{300, 900}, {1650, 2200}, {3120, 3700}}};

    /// The x of stone k of a field.
    static double _stein_x(const FeldZeile& f, int k);
    /// She stands on a field: on a floor, strictly between its ends, feet below y 596.
    static bool _auf_feld(double von, double bis, bool am_boden, Vec2 fuesse);
    /// One step of a field's floor: sinking under her while she is on it and not frozen, rising
    /// back otherwise (frozen: it stays). Returns the new depth; past SINKTIEFE she is thrown
    /// back (the caller does that and the depth is 0 again).
    static double _sinken(double tiefe, bool drauf, bool frozen, double delta);

    Fenni* _fenni = nullptr;
    Dora* _dora = nullptr;
    std::vector<Feld> _felder;
    size_t _naechstes_feld = 0;
    std::vector<Kaefer> _kaefer;
    double _frieren = 4.0;

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    void _level_process(double delta) override;
    void _update_gegner(double delta) override;
    void _physik(double delta) override;
    std::vector<Sprung> autotest_spruenge() override;

  private:
    void _boden();
    void _deko();
    void _falter(double x);
    void _feld_anlegen(const FeldZeile& zeile);
    void _kaefer_anlegen();
    void _nacht();
    /// Shows the stone, switches its plate on and sparkles.
    engine::Task<> _stein_zeigen(Stein& stein);
    engine::Task<> _fenni_treffen();
    engine::Task<> _lauschen(size_t i);
    engine::Task<> _finish();

    engine::Rng _rng{10};
    engine::TextureRef _kaefer_schreck;
    std::array<engine::TextureRef, 3> _kaefer_bilder;
};
