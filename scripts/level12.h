#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "scripts/level.h"

class Pusteblume;
class Reittier;
namespace engine {
class CanvasItem;
class Sprite;
}  // namespace engine

/// Level 12 "Das weite Gras": the airship lands in the high grass; a small giraffe lifts her on
/// its head and walks her to an acacia, a pocket rhinoceros carries her through a wall of thorn
/// scrub, three swallow feathers lie on the way, and at the goal the young elephant Elo waits.
/// On "schwer" two baboons patrol the grass.
///
/// Building is in level12_bau.cpp, the physics step with the animals and feathers in
/// level12_physik.cpp, the story in level12.cpp.
class Level12 : public Level {
  public:
    static constexpr double ENDE = 6200;
    static constexpr std::string_view SAV = "assets/savanne/";
    static constexpr std::string_view WUESTE = "assets/wueste/";
    static constexpr std::string_view L02 = "assets/level02/";
    static constexpr Vec2 SCHIFF{330, 606};
    static constexpr double GIRAFFE_START = 2050;
    static constexpr double GIRAFFE_ZIEL = 2700;
    static constexpr Vec2 AKAZIE{2920, 270};
    static constexpr double NASHORN_START = 3450;
    static constexpr double NASHORN_ZIEL = 4420;
    static constexpr std::pair<double, double> GESTRUEPP{3650, 4260};
    static constexpr double ELO_X = 5650;
    static constexpr double ZIEL_X = 5480;

    static constexpr std::array<Vec2, 3> FEDERN = {{{1300, 420}, {2980, 200}, {4900, 420}}};
    static constexpr std::array<double, 4> LATERNEN = {600, 2000, 3300, 4550};
    static constexpr std::array<Vec2, 7> SAMEN = {
        {{700, 470}, {1600, 470}, {2300, 380}, {3200, 470}, {4100, 360}, {4600, 470}, {5300, 470}}};
    static const std::array<SeitenZeile, 5> SEITEN;

    /// The giraffe's speed while it walks her to the acacia.
    static constexpr double GIRAFFE_TEMPO = 110;
    static constexpr double NASHORN_TEMPO = 130;
    static constexpr double NASHORN_DRUECKT = 70;
    /// How far ahead of the rhinoceros its horn pushes the scrub.
    static constexpr double HORN = 100;

    /// A swallow feather: its place, its picture and glow, whether it is found.
    struct Feder {
        Vec2 ort;
        engine::Handle<engine::Node2D> bild;
        bool gefunden = false;
    };
    /// A baboon on patrol from `von` to `bis`; `weg` counts down the seconds it stays away
    /// after she jumped on it.
    struct Pavian {
        engine::Handle<engine::Sprite> bild;
        double von = 0.0;
        double bis = 0.0;
        double tempo = 110.0;
        double weg = 0.0;
    };
    /// A seat height and offset as the physics step last saw them.
    struct Sitz {
        double hoehe = 0.0;
        double versatz = 0.0;
    };

    Pusteblume* _pusteblume = nullptr;
    std::vector<engine::Node2D*> _crew;
    Reittier* _giraffe = nullptr;
    Reittier* _nashorn = nullptr;
    Reittier* _elo = nullptr;
    std::string _giraffe_zustand = "wartet";
    double _giraffe_sitzpause = 0.0;
    /// The giraffe's speed now, 0 while it sits down or waits.
    double _giraffe_tempo = 0.0;
    std::string _nashorn_zustand = "wartet";
    /// The rhinoceros's speed now, 0 while it stands.
    double _nashorn_tempo = 0.0;
    std::map<const Reittier*, Sitz> _letzte_hoehe;
    std::vector<engine::Node2D*> _gestruepp;
    std::vector<bool> _gestruepp_weg;
    engine::Handle<engine::PhysicsBody> _wand;
    std::vector<Feder> _federn;
    int _federn_zahl = 0;
    std::vector<Pavian> _paviane;

    /// Seeds marked found, including those saved in earlier runs.
    int _samen_zahl() const;

    /// The step's physics: the animals' states, her seat and carrier speed, the feathers.
    void _physik(double delta) override;
    /// Moves her with a seat whose height or offset changed since the last step, when she
    /// stood on it, and records the seat.
    void _reiter_heben(const Reittier& tier);
    /// Pushes every bush left of x aside, once each; the wall goes once x passes its start.
    void _gestruepp_schieben(double x);

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    void _update_gegner(double delta) override;
    std::vector<Sprung> autotest_spruenge() override;

    void _build_background();
    engine::Task<> _finish();

  public:
    /// The savanna sky and its three layers, for the savanna levels; the desert's, tinted warm,
    /// without the savanna sky.
    static void _savanne_hintergrund(Level& level);

  private:
    void _boden();
    void _deko();
    /// A picture standing on the ground with a one-way floor on its top: the savanna picture,
    /// else the desert one, else nothing.
    void _stehteil(std::string_view bild, std::string_view ersatz, double x, double breite);
    void _akazie();
    void _dornen();
    void _federn_anlegen();
    void _tiere();
    void _schiff();
    void _paviane_anlegen();

    void _giraffe_schritt(double delta, bool auf_giraffe);
    void _nashorn_schritt(double delta, bool auf_nashorn);
    void _sitz_setzen(bool auf_giraffe, bool auf_nashorn);
    void _federn_pruefen();
    void _busch_wegschieben(engine::Node2D& busch);

    engine::Task<> _giraffe_treffen();
    engine::Task<> _nashorn_treffen();
    engine::Task<> _feder_gefunden(bool erste);
};
