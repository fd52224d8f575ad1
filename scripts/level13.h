#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "scripts/level.h"

class Dohle;
class Reittier;
namespace engine {
class Polygon;
class Sprite;
}  // namespace engine

/// Level 13 "Elos Wasserloch": a dried-up riverbed. Elo's family digs a water hole in a
/// cut-scene; then Elo follows her, and at three elephant call signs he sprays dried plants
/// that grow into platforms: two water lilies in the first ditch, two reed stalks up to the
/// rock step, a vine over the second ditch. On "schwer" three hornbills patrol.
///
/// Building is in level13_bau.cpp, the digging and the spraying in level13_szenen.cpp, the
/// tables and the story in level13.cpp.
class Level13 : public Level {
  public:
    static constexpr double ENDE = 5400;
    static constexpr std::string_view WL = "assets/wasserloch/";
    static constexpr std::string_view SAV = "assets/savanne/";
    static constexpr std::pair<double, double> LOCH{1050, 1500};
    static constexpr std::array<double, 3> RUFE = {2070, 2650, 3790};
    static constexpr std::pair<double, double> GRABEN_1{2240, 2580};
    static constexpr std::pair<double, double> FELS{3080, 3600};
    static constexpr double FELS_Y = 330;
    static constexpr std::pair<double, double> GRABEN_2{3900, 4420};
    static constexpr double ZIEL_X = 4950;

    static constexpr std::array<std::pair<double, double>, 3> BODEN = {
        {{-200, GRABEN_1.first}, {GRABEN_1.second, GRABEN_2.first}, {GRABEN_2.second, 5600}}};

    /// A plant row: its kind, its call sign, x, the top of its platform and its width.
    struct PflanzenZeile {
        std::string_view art;
        int ruf = 0;
        double x = 0.0;
        double oben = 0.0;
        double breite = 0.0;
    };
    static constexpr std::array<PflanzenZeile, 5> PFLANZEN = {{
        {"seerose", 0, GRABEN_1.first + 110, 560, 120},
        {"seerose", 0, GRABEN_1.first + 235, 560, 120},
        {"schilf", 1, 2830, 480, 130},
        {"schilf", 1, 2970, 390, 130},
        {"ranke", 2, 4160, 600, 560},
    }};
    static const std::array<SeitenZeile, 5> SEITEN;
    static constexpr std::array<Vec2, 7> SAMEN = {{{500, 470},
                                                   {1700, 470},
                                                   {GRABEN_1.first + 130, 470},
                                                   {2960, 300},
                                                   {3450, 280},
                                                   {4160, 500},
                                                   {4800, 470}}};
    static constexpr std::array<double, 5> LATERNEN = {600, 1900, 2700, 3700, 4560};

    /// The rock step's outline; x relative to the rock's start (first nine points) or its end.
    static constexpr std::array<Vec2, 16> FELS_UMRISS = {{{-56, 634},
                                                          {-36, 545},
                                                          {-19, 526},
                                                          {-12, 459},
                                                          {3, 433},
                                                          {9, 372},
                                                          {18, 349},
                                                          {34, 330},
                                                          {69, 330},
                                                          {-63, 330},
                                                          {-25, 336},
                                                          {-4, 371},
                                                          {12, 443},
                                                          {31, 472},
                                                          {36, 548},
                                                          {64, 632}}};
    /// Elo keeps this far from a ditch or the rock step while he follows her.
    static constexpr double ABSTAND = 60;
    static constexpr double ELO_TEMPO = 140;

    /// A plant: its row, its picture (dry, then green) and its platform, off until it grows.
    struct Pflanze {
        PflanzenZeile zeile;
        engine::Handle<engine::Node2D> bild;
        engine::Handle<engine::PhysicsBody> platte;
        bool gewachsen = false;
    };

    Reittier* _elo = nullptr;
    /// Grandmother, mother and baby; pictures or drawn elephants.
    std::vector<engine::Node2D*> _familie;
    /// The hole's stage pictures in order, and the drawn hole when there are none.
    std::vector<engine::Sprite*> _loch_bilder;
    engine::Polygon* _loch_gemalt = nullptr;
    bool _loch_voll = false;
    std::vector<Pflanze> _pflanzen;
    std::array<bool, 3> _gespritzt{};
    std::vector<Dohle*> _raben;

    /// The rock step's outline in the world.
    static std::vector<Vec2> _fels_umriss();
    /// Where Elo walks while he follows her at x, from where he stands: 180 px behind her,
    /// held before every ditch and the rock step on his way.
    static double _elo_ziel(double elo_x, double ihr_x);
    /// Seeds marked found, including those saved in earlier runs.
    int _samen_zahl() const;

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    void _level_process(double delta) override;
    void _update_gegner(double delta) override;
    std::vector<Sprung> autotest_spruenge() override;

    engine::Task<> _graben();
    engine::Task<> _spritzen(int ruf);
    engine::Task<> _finish();

  private:
    void _boden();
    void _fels();
    void _wasserloch();
    void _pflanze(const PflanzenZeile& zeile);
    void _rufzeichen(double x);
    void _familie_anlegen();
    void _raben_anlegen();

    engine::Task<> _loch_fuellen();
    /// The animals that come to drink walk in together; returns when all have arrived.
    engine::Task<> _tiere_kommen();
    engine::Task<> _oma_graebt();
    /// Grows the plant: its platform on, its green picture growing from 30 %.
    void _wachsen(Pflanze& pflanze);

  public:
    /// Elo's jet: drops flying from a to b on an arc `bogen` high, added to the level; returns
    /// at once.
    static void _wasserstrahl(Level& level, Vec2 a, Vec2 b, double bogen = 120);
    /// The hornbills' step: the grace blink, and while she is free a landing on a bird scares
    /// it and bounces her, any other touch costs a heart.
    static void _raben_schritt(Level& level, const std::vector<Dohle*>& raben, double delta);

  private:
    void _spritzer(Vec2 p);
    void _erdbrocken(Vec2 p);
};
