#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "scripts/level01.h"

class Figur;
class Pusteblume;
class Schwalbe;
namespace engine {
class Material;
class Polygon;
class Sprite;
}  // namespace engine

/// Level 19 "Die Lehmpfütze": home in the dried-out forest of level 01. Wimsel gathers three
/// lumps of clay at the stream and kneads them into Liora's hollow; the Nebelkobold rains into
/// it, the forest turns green, three swallows carry the wet clay to the tree house and build
/// their nest, and she jumps into the puddle.
///
/// Building is in level19_bau.cpp, the story in level19.cpp.
class Level19 : public Level01 {
  public:
    static constexpr std::string_view HEIM = "assets/heim/";
    static constexpr std::string_view L02 = "assets/level02/";
    static const std::array<SeitenZeile, 4> PAGES_HEIM;
    static constexpr std::array<Vec2, 7> SAMEN_HEIM = {{{1150, 430},
                                                        {1800, 330},
                                                        {2330, 520},
                                                        {3350, 420},
                                                        {3960, 520},
                                                        {4150, 300},
                                                        {5000, 520}}};
    static constexpr Vec2 SCHIFF{860, 606};
    static constexpr Vec2 START{1090, 600};
    static constexpr Vec2 BACHSTEIN{2800, 612};
    static constexpr std::array<Vec2, 3> LEHM = {{{2800, 586}, {3080, 574}, {3350, 494}}};
    static constexpr double MULDE_X = 4400;
    static constexpr Vec2 MULDE_UFER{4357, 600};
    static constexpr Vec2 MULDE_WASSER{4400, 606};
    static constexpr double LEHM_REICHWEITE = 70;
    static constexpr double HINWEIS_PAUSE = 8;

    /// A lump of clay: where it rests, its picture and whether it has been taken.
    struct Lehm {
        Vec2 ort;
        engine::Sprite* bild = nullptr;
        bool gefunden = false;
    };
    /// What the story check does at her x, standing or not, with `lehm` lumps found.
    enum class Schritt { Nichts, Bach, Pfuetze, Hinweis };
    static Schritt _story_schritt(double x, bool am_boden, int lehm, double hinweis_warte,
                                  bool bach_gesagt, bool pfuetze_begonnen);
    /// A lump not yet found is taken when her centre is within reach of its rest point.
    static bool _lehm_nimmt(const Lehm& lehm, Vec2 mitte);

    /// Seeds of this level found, in this run or saved before.
    int _samen_zahl() const;

    std::vector<engine::Handle<engine::Sprite>> _gruen;
    std::vector<Lehm> _lehm;
    int _lehm_zahl = 0;
    engine::Sprite* _mulde = nullptr;
    std::array<engine::TextureRef, 4> _mulde_stufen;
    std::shared_ptr<engine::Material> _mulde_stoff;
    std::array<engine::Polygon*, 4> _nester{};
    Figur* _kobold = nullptr;
    Schwalbe* _silli = nullptr;
    Pusteblume* _pusteblume = nullptr;
    double _hinweis_warte = 0;

    void _build_background() override;
    void _level_process(double delta) override;

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    std::vector<Sprung> autotest_spruenge() override;

    // Builders (level19_bau.cpp).
    void _bach_deko();
    void _mulde_anlegen();
    void _nest_anlegen();
    void _lehm_anlegen(Vec2 ort);
    void _schiff_anlegen();
    std::unique_ptr<engine::Sprite> _heim_sprite(std::string_view name, double scale);
    void _heim_bild(engine::Sprite& bild, std::string_view name);
    void _lehm_pruefen();

    engine::Task<> _pfuetze_bauen();
    engine::Task<> _regen();
    engine::Task<> _schwalben_bauen();
    engine::Task<> _mulde_zeigen(int stufe);
    engine::Task<> _nest_zeigen(int stufe);
    engine::Task<> _spritzer(Vec2 punkt);
};
