#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/io/json.h"
#include "engine/math/rng.h"
#include "scripts/level.h"

class Schwalbe;
namespace engine {
class CanvasLayer;
class Particles;
class PointLight;
class Polygon;
class SceneTint;
class Sprite;
}  // namespace engine

/// Level 16 "Der Sturm": the flight home through a storm over the sea. She hops under her
/// little umbrella from cloud to cloud while gusts push her back, rain slants across and
/// lightning flashes behind the clouds; the airship with eight swallows keeps ahead. An updraft
/// halfway lifts her into the calm, golden eye of the storm (a secret). Past x 5300 it grows
/// dark and Pips glows and leads the way; the coast comes into view, and she lands on a rock.
///
/// Building is in level16_bau.cpp, the story and the weather in level16.cpp.
class Level16 : public Level {
  public:
    /// A cloud: centre x, top (its walking surface) and width.
    struct Wolke {
        double x = 0.0;
        double top = 0.0;
        double breite = 0.0;
    };
    /// A gust zone: from x, to x and its push in px/s.
    struct Boee {
        double von = 0.0;
        double bis = 0.0;
        double staerke = 0.0;
    };

    static constexpr double ENDE = 8700.0;
    static constexpr std::string_view ST = "assets/sturm/";
    static constexpr std::string_view HF = "assets/heimflug/";
    static constexpr std::array<Wolke, 18> WOLKEN = {{
        {400, 520, 420},
        {840, 470, 280},
        {1280, 430, 280},
        {1720, 490, 280},
        {2160, 450, 380},
        {2620, 480, 420},
        {3080, 430, 280},
        {3520, 380, 280},
        {3960, 450, 380},
        {4400, 470, 280},
        {4840, 420, 280},
        {5280, 470, 380},
        {5720, 430, 280},
        {6160, 380, 280},
        {6600, 450, 280},
        {7040, 470, 380},
        {7480, 430, 280},
        {7920, 480, 280},
    }};
    static constexpr std::array<size_t, 5> RAST = {0, 5, 8, 11, 15};
    static constexpr Wolke FELS{8360, 540, 380};
    static constexpr std::array<Boee, 4> BOEEN = {{
        {950, 1900, 70},
        {3000, 3700, 80},
        {5600, 6400, 90},
        {7300, 7900, 70},
    }};
    static constexpr double DUNKEL_AB = 5300.0;
    /// The eye's updraft: x, width, bottom, top.
    static constexpr std::array<double, 4> AUGE_AUFWIND = {4620, 200, 520, 150};
    static constexpr Wolke AUGE_WOLKE{4620, 150, 300};
    static const std::array<SeitenZeile, 5> SEITEN;
    static constexpr std::array<Vec2, 7> SAMEN = {{{1060, 360},
                                                   {1940, 370},
                                                   {3300, 300},
                                                   {4180, 360},
                                                   {5500, 360},
                                                   {6820, 360},
                                                   {7700, 360}}};
    static constexpr Vec2 START{420, 520};
    /// Where she comes to stand at the end: 8 px right of the rock's middle, on its top.
    static constexpr Vec2 LANDEPUNKT{8368, 540};

    /// The picture kind of a cloud.
    static std::string_view _wolken_art(double x, double breite);
    /// The strength of gust zone k at level time t, 0 to 1.
    static double _boeen_kraft(size_t k, double t);
    /// The push she feels at x at level time t, in px/s (negative: back to the left).
    static double _wind(double x, double t, bool schwer);
    /// Where the glowing guide flies: above the first cloud well ahead of her, else the rock.
    static Vec2 _fuehrer_ziel(double x, double t);
    /// The opacity of the coast when she is at x.
    static double _kueste_alpha(double x);

    engine::Sprite* _schiff = nullptr;
    std::vector<engine::Handle<Schwalbe>> _schwarm;
    std::vector<engine::Sprite*> _rast_bilder;
    double _blitz_zeit = 3.0;
    engine::Polygon* _blitz_flaeche = nullptr;
    std::array<engine::Sprite*, 2> _blitze{};
    std::array<engine::Sprite*, 4> _boeen{};
    engine::SceneTint* _dunkel = nullptr;
    engine::Sprite* _fuehrer = nullptr;
    engine::PointLight* _fuehrer_licht = nullptr;
    engine::PointLight* _licht = nullptr;
    engine::Sprite* _kueste = nullptr;
    engine::Particles* _regen = nullptr;
    engine::Sprite* _auge = nullptr;
    /// The fixed sky, darkened with the world.
    engine::Sprite* _himmel = nullptr;

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    void _level_process(double delta) override;
    void _hinfallen() override;
    double _pips_hoehe() override { return -150.0; }
    std::vector<Sprung> autotest_spruenge() override;

  private:
    void _hintergrund();
    void _wetter();
    void _wolke(const Wolke& w, bool rast);
    void _fels();
    void _auge_anlegen();
    void _schiff_anlegen();
    void _licht_anlegen();
    void _rast_pruefen();
    void _wind_und_boeen(double delta);
    void _blitz_pruefen(double delta);
    void _schiff_steuern(double delta);
    void _fuehren(double delta);
    /// Waits while the dialog box shows a notice or a conversation.
    engine::Task<> _box_frei();
    engine::Task<> _wolkenauge();
    engine::Task<> _pips_fuehrt();
    engine::Task<> _finish();
    /// Eases the darkness (and the sky with it) to a colour.
    void _dunkel_zu(engine::Color farbe, double sekunden);

    /// The storm folder's "meta.json", or an empty document.
    engine::Json _meta;
    engine::Rng _rng{16};
    engine::TextureRef _fuehrer_bilder[2];
};
