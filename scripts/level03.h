#pragma once

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "scripts/level.h"
#include "scripts/wimsel.h"

class Pusteblume;
namespace engine {
class Parallax;
}

/// Level 03 "Die Bergwiese": the airship lands on a mountain pasture; she climbs a rock, the
/// hay barn (floor, beam and roof, with a ladder), rock ledges and a cow's back, rides one
/// updraft over a gorge and a second one up to the summit. No enemies.
///
/// Level 18 derives from it and takes over its constants, tables, fields, builders, the seed
/// count and the test bot's jumps. Building is in level03_bau.cpp, the story in level03.cpp.
class Level03 : public Level {
  public:
    static constexpr double INF = std::numeric_limits<double>::infinity();

    /// An updraft: centre x, width, bottom, top and its rise cap (420 unless said).
    struct Wind {
        double x;
        double breite;
        double unten;
        double oben;
        double steig;
    };
    /// A rock ledge: its art ("sims", "fels" or "edelweiss"), centre x, top and width.
    struct Sims {
        std::string_view art;
        double x;
        double top;
        double breite;
    };
    /// A story row: it fires once when x > ab_x, unter_y < y < ueber_y (and she stands on a
    /// floor where asked).
    struct StoryZeile {
        std::string_view key;
        double ab_x;
        double unter_y;
        double ueber_y;
        bool am_boden;
    };
    /// A rock's picture measures from the meta file: its picture width and walk row.
    struct FelsMass {
        double breite = 0.0;
        double oben = 0.0;
    };
    /// Turns a point of a scenery picture into a world point.
    using Abbildung = std::function<Vec2(Vec2)>;

    static constexpr double LEVEL_END = 4700;
    static constexpr std::string_view L02 = "assets/level02/";
    static constexpr std::string_view ALM = "assets/alm/";
    static constexpr double STADEL_X = 800;
    static constexpr double KUH_X = 3000;
    static constexpr double KULISSE_GROESSE = 0.4;
    static constexpr double FELSBAND_Y = 320;
    static constexpr Vec2 SCHIFF{300, 606};
    static constexpr Vec2 START{470, 600};
    static constexpr double SCHLUCHT_LINKS = 2250;
    static constexpr double SCHLUCHT_RECHTS = 2800;
    static constexpr double WATER_TOP = 660;
    static constexpr Wind WIND_1{2450, 340, 660, 120, 420};
    static constexpr Wind WIND_2{3960, 460, 600, -250, 620};
    static constexpr double GIPFEL_Y = -200;
    static constexpr double GOAL = 4350;

    static const std::array<SeitenZeile, 5> PAGES;
    static constexpr std::array<Vec2, 10> SAMEN = {{{520, 540},
                                                    {1000, 350},
                                                    {1130, 110},
                                                    {1760, 150},
                                                    {2100, 270},
                                                    {2450, 330},
                                                    {2560, 250},
                                                    {3260, 320},
                                                    {3960, 120},
                                                    {4180, -250}}};
    static constexpr std::array<double, 3> LANTERNS = {580, 2100, 2850};
    static constexpr std::array<double, 5> DECOR = {460, 1560, 2040, 3560, 4420};
    static constexpr std::array<std::string_view, 8> BLUMEN = {
        "assets/alm/enzian.png",       "glocke",    "assets/alm/alpenrose.png",  "margerite",
        "assets/alm/silberdistel.png", "edelweiss", "assets/alm/trollblume.png", "klee"};
    /// The ledges of the rock band and over the gorge, built before the rock column.
    static constexpr std::array<Sims, 7> FELSBAND = {{
        {"sims", 1480, FELSBAND_Y, 220},
        {"sims", 1700, FELSBAND_Y, 220},
        {"sims", 1920, FELSBAND_Y, 220},
        {"sims", 2120, FELSBAND_Y, 220},
        {"sims", 1760, 210, 160},
        {"sims", 1930, 100, 160},
        {"sims", 2700, 260, 200},
    }};
    /// The ledges after the cow, up to the summit.
    static constexpr std::array<Sims, 4> GIPFELWEG = {{
        {"sims", 3600, 270, 160},
        {"fels", 4120, GIPFEL_Y, 220},
        {"fels", 4340, GIPFEL_Y, 220},
        {"edelweiss", 4560, GIPFEL_Y, 220},
    }};
    /// The story rows in the order they are tried.
    static constexpr std::array<StoryZeile, 4> STORY = {{
        {"stufen", 650, -INF, INF, false},
        {"wind_1", 2120, -INF, INF, false},
        {"wind_2", 3620, 500, INF, false},
        {"ziel", GOAL, -INF, GIPFEL_Y + 20, true},
    }};

    /// The airship, made by `_schiff_anlegen`.
    Pusteblume* _pusteblume = nullptr;
    /// The figures that leave the ship besides her: here the Nebelkobold.
    std::vector<Figur*> _crew;
    /// The ladders the builders made; she gets them once she is made.
    std::vector<Leiter> _leitern_hier;

    // Builders (level03_bau.cpp).

    /// A rock ledge: the pasture picture of its art with a one-way floor 0.82 of its width, or
    /// a plain platform when the meta file has no usable entry for it.
    virtual void _stein(std::string_view art, double center_x, double top_y, double width);
    /// The pasture's "meta.json", read anew on every call; absent when missing or not an object.
    virtual engine::Json _alm_meta() const;
    /// A rock standing on the ground at x, breite wide, with a one-way floor 0.8 of its width:
    /// the pasture picture `name`, or the picture `ersatz` without a usable meta entry.
    virtual void _boden_fels(std::string_view name, std::string_view ersatz, double x,
                             double breite);
    virtual void _felsblock(double x, double breite);
    virtual void _felssaeule(double x, double breite);
    /// A scenery picture at KULISSE_GROESSE, its left edge at links and its row boden 4 px
    /// below the ground line; returns the mapping of its points to the world.
    virtual Abbildung _kulisse(std::string_view datei, double links, double boden);
    /// An invisible one-way floor 14 px thick under the picture points, mapped by welt.
    virtual engine::StaticBody* _planke_px(const Abbildung& welt, std::span<const Vec2> punkte_px);
    /// The hay barn with its floor, beam, roof and ladder, or two ledges without its picture.
    virtual void _heustadel();
    /// The cow with a floor along its back, or a wide ledge without its picture.
    virtual void _kuh();
    virtual void _alm_deko();
    virtual void _gipfel_deko();
    virtual void _schiff_anlegen();
    /// The Nebelkobold, hidden until he leaves the ship; the first of `_crew`.
    void _kobold_anlegen();
    /// The fixed sky and three parallax layers that follow the camera sideways and upward.
    virtual void _build_background();

    /// Seeds of this level that were found before this run.
    int _samen_schon() const;

    // Rules as numbers.

    /// The pasture picture a ledge of this art and width uses.
    static std::string_view _stein_bild(std::string_view art, double width);
    /// The measures of a rock in the meta file: a positive width when `mit_breite`, a walk
    /// row inside the picture; nothing for a missing or unusable entry.
    static std::optional<FelsMass> _fels_mass(const engine::Json& meta, std::string_view name,
                                              bool mit_breite, double bild_hoehe);
    /// A point of a scenery picture drawn from links at KULISSE_GROESSE with its row boden
    /// 4 px below the ground line.
    static Vec2 _kulisse_punkt(double links, double boden, Vec2 px);
    /// A point of the cow picture, mirrored left to right.
    static Vec2 _kuh_punkt(Vec2 px);
    /// The first row whose condition holds and whose key is not spent, if any.
    template <class Spent>
    static std::optional<std::string_view> _story_zeile(std::span<const StoryZeile> zeilen,
                                                        Vec2 fuesse, bool am_boden,
                                                        const Spent& spent) {
        for (const StoryZeile& z : zeilen)
            if (fuesse.x > z.ab_x && fuesse.y > z.unter_y && fuesse.y < z.ueber_y &&
                (am_boden || !z.am_boden) && !spent.contains(z.key))
                return z.key;
        return std::nullopt;
    }

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    std::vector<Sprung> autotest_spruenge() override;

    /// On the summit: the view, the way on and the end card.
    virtual engine::Task<> _finish();

    // The parts of the set-up that level 18 shares, in their order.

    /// Clear colour, background, the gorge's stream, the ground, the terrain and the props.
    void _grund_anlegen();
    /// The rock, the barn, every ledge, the rock column, the cow and the summit decoration.
    void _strecke_anlegen();
    /// Lanterns, pages, seeds, front grass, updrafts, the end wall and the airship.
    void _sammeln_anlegen();
    /// Makes her, Pips and the camera at START and hands her the ladders.
    void _wimsel_einrichten();

    /// The sky, and a parallax layer of the picture at its top-left with a fill of farbe
    /// below it (none without farbe), repeating every `breite` px.
    void _himmel(std::string_view bild);
    engine::Parallax* _ebene(std::string_view bild, Vec2 scroll, double breite,
                             std::optional<engine::Color> farbe);

    /// Before the landing: the story is locked; she waits hidden and frozen in the ship, her
    /// physics step off; Pips no longer follows her.
    void _im_schiff();
    /// After her jump out of the ship: her physics step on, at rest (at the start given on
    /// the command line, if any).
    void _ausgestiegen();

  private:
    /// The start given on the command line, kept for after the landing.
    std::optional<Vec2> _start_gegeben;
};
