#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/io/json.h"
#include "engine/math/rect2.h"
#include "scripts/level.h"

class Dohle;
class Schwalbe;
namespace engine {
class Parallax;
class Sprite;
}  // namespace engine

/// Level 15 "Der Weg zurück": the flight home without ground. She floats under a dandelion
/// parachute from cloud to cloud beside the airship and the swallow flock, over the savanna, the
/// oasis and the sea; the friends wave from below, four gift swallows bring farewell gifts, five
/// rest clouds hold lanterns as checkpoints and two updrafts lift her to high clouds.
///
/// Building is in level15_bau.cpp, the story and the per-frame work in level15.cpp.
class Level15 : public Level {
  public:
    /// A cloud: centre x, top (its walking surface) and width.
    struct Wolke {
        double x = 0.0;
        double top = 0.0;
        double breite = 0.0;
    };
    /// An updraft: x, width, bottom, top.
    struct AufwindZeile {
        double x = 0.0;
        double breite = 0.0;
        double unten = 0.0;
        double oben = 0.0;
    };
    /// A farewell gift: its key, where its swallow waits, who gives it and what they say.
    struct GeschenkZeile {
        std::string_view name;
        Vec2 ort;
        std::string_view sprecher;
        std::string_view zeile;
    };
    /// A landscape far below and the x where it begins.
    struct Ort {
        std::string_view name;
        double ab = 0.0;
    };
    /// A friend waving from below: the cut-out of the picture and its drawn height.
    struct Freund {
        std::string_view name;
        double x = 0.0;
        engine::Rect2 ausschnitt;
        double hoehe = 0.0;
    };
    /// A gift on its way: its swallow, the picture it carries, delivered or not.
    struct Geschenk {
        std::string name;
        Vec2 ort;
        engine::Handle<Schwalbe> vogel;
        engine::Handle<engine::Sprite> bild;
        bool da = false;
    };

    static constexpr double ENDE = 8640;
    static constexpr Wolke ANLEGER{8390, 470, 360};
    static constexpr std::string_view HF = "assets/heimflug/";
    static constexpr std::string_view L02 = "assets/level02/";
    static constexpr std::array<Wolke, 18> WOLKEN = {{
        {400, 520, 420},
        {840, 470, 280},
        {1280, 430, 280},
        {1720, 490, 280},
        {2160, 450, 380},
        {2700, 260, 280},
        {3140, 300, 280},
        {3580, 380, 280},
        {4020, 450, 380},
        {4460, 420, 280},
        {4900, 480, 280},
        {5340, 430, 280},
        {5780, 470, 380},
        {6320, 260, 280},
        {6760, 320, 280},
        {7200, 400, 280},
        {7560, 470, 280},
        {8000, 470, 360},
    }};
    static constexpr std::array<size_t, 5> RAST = {0, 4, 8, 12, 17};
    static constexpr std::array<AufwindZeile, 2> AUFWINDE = {{
        {2510, 260, 520, 200},
        {6130, 260, 540, 200},
    }};
    static constexpr std::array<std::string_view, 4> ANDENKEN = {"feder", "edelweiss", "muschel",
                                                                 "eischale"};
    static const std::array<GeschenkZeile, 4> GESCHENKE;
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> NAMEN = {{
        {"sandrose", "Fennis Sandrose"},
        {"dattel", "Doras Dattel"},
        {"seerose", "Elos Seerose"},
        {"schilf", "Der Schilfhalm der Giraffe"},
    }};
    /// The display name of a gift (its key when it has none).
    static std::string_view _name_von(std::string_view geschenk);
    static constexpr std::array<Ort, 3> ORTE = {{{"savanne", 0}, {"oase", 3100}, {"meer", 5600}}};
    static const std::array<SeitenZeile, 5> SEITEN;
    static constexpr std::array<Vec2, 7> SAMEN = {{{1280, 330},
                                                   {2160, 330},
                                                   {3140, 220},
                                                   {4460, 320},
                                                   {4900, 380},
                                                   {6500, 200},
                                                   {7200, 300}}};
    static constexpr std::array<Freund, 5> FREUNDE_UNTEN = {{
        {"elo", 1250, {50, 0, 238, 185}, 170},
        {"nashorn", 1950, {102, 0, 160, 124}, 135},
        {"giraffe", 2880, {77, 0, 140, 144}, 155},
        {"dora", 3980, {153, 0, 135, 157}, 150},
        {"fenni", 4840, {76, 0, 187, 151}, 132},
    }};
    static constexpr Vec2 START{420, 520};
    /// Where the goal step begins: on a floor past the last cloud's x less 100.
    static constexpr double ZIEL_X = 7900;

    std::vector<engine::Parallax*> _orte;
    std::vector<Geschenk> _geschenke;
    int _schatz_zahl = static_cast<int>(ANDENKEN.size());
    engine::Sprite* _schiff = nullptr;
    std::vector<engine::Handle<Schwalbe>> _schwarm;
    std::vector<engine::Sprite*> _rast_bilder;
    std::vector<Dohle*> _moewen;

    /// The picture kind of a cloud of this width at x.
    static std::string_view _wolken_art(double x, double breite);
    /// The opacity of landscape i when she is at x: a 600 px cross-fade centred on each
    /// boundary between two landscapes.
    static double _ort_alpha(size_t i, double x);
    /// Whether feet at fuesse stand on the rest cloud (within half its width, within 8 px of
    /// its top).
    static bool _auf_wolke(Vec2 fuesse, const Wolke& wolke);
    /// Where a gift's swallow flies: its place until she is 150 px past it, then beside her.
    static Vec2 _geschenk_ziel(Vec2 ort, Vec2 fuesse);
    /// Where flock swallow i flies, around the ship.
    static Vec2 _schwarm_platz(size_t i, Vec2 schiff);

    /// The point, clamped to the camera's view less half the ship's size and 20 px per side.
    Vec2 _im_bild(Vec2 punkt) const;
    /// Seeds of this level found, in this run or before.
    int _samen_zahl() const;

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    void _level_process(double delta) override;
    void _update_gegner(double delta) override;
    void _hinfallen() override;
    double _pips_hoehe() override { return -150.0; }
    std::vector<Sprung> autotest_spruenge() override;

    void _build_background();
    void _wolke(double x, double top, double breite, bool rast);
    void _aufwind_wolke(double x, double unten);
    void _freunde_unten();
    void _schiff_anlegen();
    void _moewen_anlegen();
    /// The level's "meta.json", or an empty document.
    engine::Json _meta() const;
    void _geschenke_pruefen();
    void _geschenk_bringen(const GeschenkZeile& zeile);
    void _rast_pruefen();
    engine::Task<> _finish();

  private:
    /// The drawn cloud of five soft dots under a white dome.
    void _gemalte_wolke(double x, double top, double breite);
    /// A landscape layer far below.
    engine::Parallax* _ort_ebene(const Ort& ort);
    /// A layer of soft clouds, far or near.
    void _wolken_ebene(std::string_view name, double speed);
    /// Hands the delivered gift over: the count, the picture flying to her, the toast.
    void _geschenk_da(Geschenk& g);
    /// Chatter after the chatter and notices already running, so none cuts another short.
    void _plaudern_danach(std::vector<Zeile> zeilen);
    engine::Task<> _plauderschlange();

    engine::Json _meta_json;
    std::deque<std::vector<Zeile>> _warteschlange;
    bool _schlange_laeuft = false;
};
