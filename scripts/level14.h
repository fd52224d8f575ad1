#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "scripts/level.h"

class Dohle;
class Fenni;
class Reittier;
class Schwalbe;
namespace engine {
class CanvasItem;
class Sprite;
}  // namespace engine

/// Level 14 "Das Schilf": a bed of dried reeds crossed by three dry river arms. Springy stalks
/// throw her high; Elo sprays three groups of tired swallows awake, who then fly along with
/// her; Fenni listens for Silli; on the reed bundle at the end Pips finds Silli, the rain comes,
/// the reeds turn green and the whole flock rises. On "schwer" two hornbills patrol.
///
/// Building is in level14_bau.cpp, the stalks, swallows and Elo in level14_physik.cpp, the
/// scenes in level14_szenen.cpp, the tables and the story hook in level14.cpp.
class Level14 : public Level {
  public:
    static constexpr double ENDE = 7000;
    static constexpr std::string_view SCH = "assets/schilf/";
    static constexpr std::array<std::pair<double, double>, 3> ARME = {
        {{1250, 1500}, {2650, 2900}, {4700, 5300}}};
    static constexpr std::array<std::pair<double, double>, 4> BODEN = {
        {{-200, 1250}, {1500, 2650}, {2900, 4700}, {5300, 7200}}};
    static constexpr double HALM_BREITE = 110;
    static constexpr Vec2 BUENDEL{6340, 330};
    static constexpr std::array<double, 3> GRUPPEN = {1900, 4250, 5550};
    static constexpr std::array<double, 9> SCHILF = {700,  1650, 2250, 3150, 4050,
                                                     4450, 5350, 5800, 6650};
    static constexpr double FENNI_X = 3000;

    /// A springy stalk: x, bounce speed, picture height and foot y.
    struct HalmZeile {
        double x, schwung, hoehe, fuss;
    };
    static constexpr std::array<HalmZeile, 8> HALME = {{{1180, 900, 190, 600},
                                                        {2580, 900, 190, 600},
                                                        {3350, 900, 170, 600},
                                                        {3560, 1000, 230, 600},
                                                        {3790, 1100, 290, 600},
                                                        {4620, 950, 190, 600},
                                                        {5040, 950, 260, 770},
                                                        {6050, 1000, 190, 600}}};
    static const std::array<SeitenZeile, 5> SEITEN;
    static constexpr std::array<Vec2, 7> SAMEN = {{{1400, 330},
                                                   {1880, 470},
                                                   {2800, 330},
                                                   {3560, 250},
                                                   {4300, 470},
                                                   {5000, 380},
                                                   {5700, 470}}};
    static constexpr std::array<double, 5> LATERNEN = {560, 1750, 3100, 4400, 5850};
    static constexpr double ELO_TEMPO = 150;

    /// A stalk; the bundle's stalks have x -9999 and never bounce.
    struct Halm {
        double x = 0.0;
        double oben = 0.0;
        double schwung = 0.0;
        engine::Handle<engine::Sprite> bild;
        double warte = 0.0;
        std::string farbe = "trocken";
    };
    /// A group of sleeping swallows.
    struct Gruppe {
        double x = 0.0;
        engine::Handle<engine::Sprite> bild;
        bool wach = false;
    };

    std::vector<Halm> _halme;
    std::vector<engine::Handle<engine::CanvasItem>> _gruen;
    std::vector<Gruppe> _gruppen;
    std::vector<Schwalbe*> _flieger;
    /// The flock rises: every swallow drifts up and to the right.
    bool _schwarm_steigt = false;
    engine::Sprite* _silli = nullptr;
    Fenni* _fenni = nullptr;
    Reittier* _elo = nullptr;
    std::vector<Dohle*> _raben;

    /// The top of a stalk's platform for its picture height and foot, with or without the
    /// stalk picture.
    static double _halm_oben(double hoehe, double fuss, bool mit_bild);
    /// Where Elo walks from elo_x while she is at x: 220 px behind her, held 125 px before any
    /// arm he would have to cross.
    static double _elo_ziel(double elo_x, double ihr_x);
    /// One physics step of a stalk: counts its cool-down down and, when she stands on its top
    /// (on a floor, not frozen) with the cool-down over, starts it again and returns true.
    static bool _halm_prueft(Halm& halm, double delta, bool am_boden, Vec2 fuesse, bool frozen);
    /// Seeds marked found, including those saved in earlier runs.
    int _samen_zahl() const;

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    void _level_process(double delta) override;
    void _update_gegner(double delta) override;
    void _physik(double delta) override;
    std::vector<Sprung> autotest_spruenge() override;

    void _build_background();
    engine::Task<> _aufwecken(int n);
    engine::Task<> _fenni_hoert();
    engine::Task<> _wiedersehen();
    engine::Task<> _regen();
    void _schwarm_fliegt_auf();

  private:
    void _boden();
    void _halm(const HalmZeile& zeile);
    void _buendel();
    void _gruppe(double x);
    void _raben_anlegen();
    /// The stalk's picture for its colour and this state, when that picture exists.
    void _halm_bild(Halm& halm, std::string_view zustand);
    engine::Task<> _federn(Halm& halm);
    Schwalbe* _neue_schwalbe(Vec2 p);
};
