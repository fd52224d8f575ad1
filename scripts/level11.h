#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "scripts/level09.h"

class Dora;
class Fenni;
namespace engine {
class Particles;
class Sprite;
}  // namespace engine

/// Level 11 "Die Oase": the dried-up oasis that the friends bring back to life together. Six
/// tasks, each turning the background a sixth greener: Fenni hears the water under the old
/// well, Murmi digs the spring open, Dora carries water into the basin, the Nebelkobold cools
/// the glowing stones with mist, and she waters three thirsty palms from a jug of three
/// portions. With all six done the swallows land to drink at the goal. On "schwer" two
/// whirlwinds roam.
///
/// Building is in level11_bau.cpp, the friends' steps in level11_aufgaben.cpp, the story and
/// the swallows in level11.cpp.
class Level11 : public Level {
  public:
    struct Palme {
        double x = 0.0;
        engine::Sprite* bild = nullptr;
        bool gruen = false;
    };

    static constexpr double ENDE = 5700.0;
    static constexpr std::string_view OASE = "assets/oase/";
    static constexpr std::string_view WUESTE = Level09::WUESTE;
    static constexpr std::string_view L02 = Level09::L02;
    static constexpr Vec2 SCHIFF{330, 606};
    static constexpr double FENNI_X = 1450.0;
    static constexpr double MURMI_X = 2020.0;
    static constexpr double QUELLE_X = 2250.0;
    static constexpr double DORA_X = 2650.0;
    static constexpr double KOBOLD_X = 3300.0;
    static constexpr Level09::Bereich HEISS{3470.0, 4250.0};
    static constexpr std::array<double, 3> PALMEN = {4550, 4850, 5150};
    static constexpr double ZIEL_X = 5350.0;
    static constexpr int AUFGABEN = 6;
    static constexpr std::array<double, 3> LATERNEN = {700, 2350, 4400};
    static const std::array<SeitenZeile, 5> SEITEN;
    static constexpr std::array<Vec2, 7> SAMEN = {
        {{780, 470}, {1250, 470}, {1800, 470}, {2450, 470}, {3100, 450}, {4400, 470}, {5250, 470}}};
    static constexpr std::array<Level09::Bereich, 2> WIRBEL = {{{1600, 1900}, {4950, 5250}}};
    static constexpr std::array<Vec2, 5> LANDUNG = {
        {{4980, 600}, {5085, 600}, {5475, 600}, {5555, 600}, {5630, 600}}};

    /// The glowing stones push her back: not cooled, not frozen, on a floor with her feet below
    /// y 596, strictly between their ends.
    static bool _auf_heissen_steinen(bool gekuehlt, bool frozen, bool am_boden, Vec2 fuesse);
    /// The point of a landing swallow's flight at eased time t (0..1): the cubic curve from
    /// start to ziel, raised by its wing beat.
    static Vec2 _flugbahn(Vec2 start, Vec2 ziel, double t);

    int _erledigt = 0;
    std::vector<engine::Sprite*> _gruen;
    Fenni* _fenni = nullptr;
    Dora* _dora = nullptr;
    Figur* _murmi = nullptr;
    Figur* _kobold = nullptr;
    engine::Sprite* _quelle = nullptr;
    bool _quelle_markiert = false;
    bool _quelle_offen = false;
    int _krug = 0;
    std::vector<engine::Sprite*> _steine;
    bool _gekuehlt = false;
    std::vector<Palme> _palmen;
    std::vector<Level09::Wirbel> _wirbel;
    engine::Sprite* _grabbild = nullptr;

    /// A thirsty palm within 60 px of x, the first such, if any.
    Palme* _durstige_palme(double x);
    bool _palmen_durstig() const;

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    void _update_gegner(double delta) override;
    void _physik(double delta) override;
    std::vector<Sprung> autotest_spruenge() override;

  private:
    void _deko();
    void _quelle_und_steine();
    void _freunde();
    /// A task is done: one more sixth of green.
    void _begruenen();
    /// Another picture in place of a ground picture, the middle of its bottom edge kept.
    static void _tauschen(engine::Sprite& bild, engine::TextureRef neu);
    void _spritzer(Vec2 ort);
    bool _nah(double p) const;

    engine::Task<> _fenni_lauscht();
    engine::Task<> _murmi_graebt();
    engine::Task<> _graben();
    engine::Task<> _dora_traegt();
    engine::Task<> _kobold_kuehlt();
    engine::Task<> _giessen(Palme& palme);
    engine::Task<> _finish();
    engine::Task<> _schwalbe_landet(int i);

    engine::Particles* _nebel = nullptr;
};
