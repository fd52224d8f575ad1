#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "engine/math/rng.h"
#include "engine/render/texture.h"
#include "scripts/level.h"

class Figur;
class Karla;
class Pusteblume;
class Treibholz;
namespace engine {
class PointLight;
class Sprite;
}  // namespace engine

/// Level 08 "Nacht am Strand": a moonlit beach of three lands with sea between them. Turtle
/// hatchlings crawl from three nests toward the brightest light; she switches the beach lamps
/// off so that they find the sea. Ghost crabs roam the beach on "schwer".
///
/// The beach itself (lands, sand, slopes, seas, rocks, floats, crabs) is built by the members in
/// level08_strand.cpp and level08_krabben.cpp, which level 17 builds again by day. The night and
/// its lamps, nests and hatchlings are in level08_nacht.cpp and level08_babys.cpp, the story in
/// level08.cpp.
class Level08 : public Level {
  public:
    // The beach, shared with level 17.
    static constexpr double ENDE = 7250;
    static constexpr std::string_view NACHT = "assets/nacht/";
    static constexpr std::string_view KUESTE = "assets/kueste/";
    static constexpr std::string_view L02 = "assets/level02/";
    static constexpr double MEER_Y = 640;
    static constexpr double SCHRAEGE = 0.26;
    static constexpr double STRAND_LAENGE = 384;
    struct Land {
        double von = 0.0;
        double bis = 0.0;
    };
    static constexpr std::array<Land, 3> LAENDER = {{{-200, 1700}, {2750, 4300}, {5350, 7450}}};
    static constexpr double SCHRAEG_AB = 150;
    static constexpr Vec2 SCHIFF{330, 606};
    static constexpr Vec2 START{560, 600};
    static constexpr double ZIEL_X = 6750;
    static constexpr Vec2 SCHIFF_ZIEL{6950, 606};
    static constexpr std::array<Vec2, 7> SAMEN = {{{1050, 470},
                                                   {1830, 470},
                                                   {2960, 420},
                                                   {3550, 470},
                                                   {4430, 470},
                                                   {6300, 380},
                                                   {6400, 470}}};
    static constexpr std::array<double, 3> LATERNEN = {460, 3000, 5560};

    /// A rock or float of the beach: on the beach (`_fels`), in the sea (`_meerfels`) or a
    /// float without drift (`_treibholz`).
    enum class Steinort { Strand, Meer, Treibt };
    struct Stein {
        Steinort ort;
        double x = 0.0;
        double y = 0.0;
        double breite = 0.0;
        std::string_view art;
    };
    static constexpr std::array<Stein, 12> STEINE = {{
        {Steinort::Strand, 2960, 520, 150, "saeule_mittel"},
        {Steinort::Strand, 3120, 430, 170, "saeule_hoch"},
        {Steinort::Strand, 6330, 480, 170, "kopf"},
        {Steinort::Strand, 6550, 350, 180, "saeule_hoch"},
        {Steinort::Meer, 1840, 560, 150, "saeule_hoch"},
        {Steinort::Treibt, 2090, 604, 170, "floss"},
        {Steinort::Meer, 2340, 560, 150, "saeule_mittel"},
        {Steinort::Meer, 2570, 560, 140, "kopf"},
        {Steinort::Meer, 4440, 560, 150, "saeule_mittel"},
        {Steinort::Treibt, 4690, 604, 170, "treibholz"},
        {Steinort::Meer, 4940, 560, 150, "saeule_hoch"},
        {Steinort::Meer, 5170, 560, 140, "kopf"},
    }};
    /// Where the drawn sand reaches out from the flat part: 100 px below the sea line.
    static constexpr double SAND_WEIT = (MEER_Y + 100 - GROUND_Y) / SCHRAEGE;

    /// A ghost crab of "schwer": it walks between von and bis, digs itself in and out, and hides
    /// for a while after she stomps on it.
    struct Krabbe {
        engine::Sprite* bild = nullptr;
        double von = 0.0;
        double bis = 0.0;
        double tempo = 140.0;
        double versteckt = 0.0;
        /// Its pictures "krabbe_0", "krabbe_1" and "krabbe_eingegraben"; empty when drawn.
        std::vector<engine::TextureRef> bilder;
    };
    static constexpr std::array<Land, 3> KRABBEN_WEGE = {{{900, 1450}, {3350, 4000}, {5950, 6600}}};

    // The night.
    struct NestZeile {
        double x = 0.0;
        int anzahl = 0;
        std::vector<int> lampen;
        double richtung = 1.0;
    };
    static const std::array<NestZeile, 3> NESTER;
    struct LampenArt {
        std::string_view name;
        double hoehe = 0.0;
        /// The light point as shares of the drawn width and height from the top-left corner.
        Vec2 licht;
    };
    static constexpr std::array<LampenArt, 3> LAMPEN_ARTEN = {{
        {"laterne", 150, {0.5, 0.2}},
        {"kette", 100, {0.5, 0.45}},
        {"haken", 130, {0.75, 0.3}},
    }};
    struct LampenZeile {
        std::string_view art;
        double x = 0.0;
        double y = 0.0;
    };
    static constexpr std::array<LampenZeile, 5> LAMPEN = {{
        {"laterne", 820, 600},
        {"kette", 3120, 430},
        {"laterne", 3350, 600},
        {"haken", 6130, 600},
        {"laterne", 6550, 350},
    }};
    static const std::array<SeitenZeile, 5> SEITEN;
    static constexpr double BABY_TEMPO = 55.0;
    static constexpr double MEER_TEMPO = BABY_TEMPO * 1.3;
    /// Karla's line when the first hatchling reaches the sea.
    static const std::string_view BABY_WILLKOMMEN;

    struct Lampe {
        double x = 0.0;
        bool an = true;
        engine::Sprite* bild = nullptr;
        /// The switched-off picture; null darkens the lit one.
        engine::TextureRef aus_bild;
        engine::PointLight* licht = nullptr;
        engine::Sprite* glanz = nullptr;
        Vec2 schalter;
    };
    struct Nest {
        double x = 0.0;
        int anzahl = 0;
        std::vector<int> lampen;
        double richtung = 1.0;
        bool offen = false;
        engine::Sprite* bild = nullptr;
        engine::TextureRef offen_bild;
    };
    struct Baby {
        /// Holds the picture or the drawn hatchling, anchored at its feet.
        engine::Node2D* knoten = nullptr;
        engine::Sprite* bild = nullptr;
        /// Its pictures by name; empty when it is drawn.
        std::map<std::string, engine::TextureRef, std::less<>> bilder;
        bool im_meer = false;
        double warte = 0.0;
        double versatz = 0.0;
        double blick = 1.0;
        double schritt = 0.0;
        bool verwirrt = false;
        int nest = 0;
    };

    Level08();
    ~Level08() override;

    // Beach builders (level08_strand.cpp).

    /// The sand surface at x: 600 on a land's flat part, sloping down by `SCHRAEGE` beyond it
    /// out to `STRAND_LAENGE`; 2000 over open sea.
    static double _sand_y(double x);
    /// The three grounds, the drawn terrain and its sand.
    void _strand_boden();
    /// Turns the drawn terrain into sand beaches (when the sand picture exists).
    void _sandboden();
    /// A walkable beach slope going down from (oben_x, 600) in `richtung`.
    void _strand(double oben_x, double richtung);
    /// The four slopes at the inner land edges.
    void _straende();
    void _meer(double von, double bis);
    /// The seas between the lands.
    void _meere();
    void _meerfels(double x, double top_y, double breite, std::string_view art);
    /// A rock picture whose walk row lies on top_y and whose foot reaches fuss_y, with its
    /// one-way top; behind the terrain drawer (in the sea) or on layer -1 (on the beach).
    void _felsbild(double x, double top_y, double breite, std::string_view art, double fuss_y,
                   bool hinter_terrain);
    void _fels(double x, double top_y, double breite, std::string_view art);
    Treibholz* _treibholz(Vec2 mitte, double breite, double weit, std::string_view art);
    /// The rocks and floats of `STEINE`.
    void _steine();
    /// Karla in the water, without collision.
    void _karla_anlegen();
    void _schiff_anlegen();
    /// The parsed "meta.json" of a folder; an empty object when it is missing or broken.
    static engine::Json _meta(std::string_view ordner);
    /// Brings her beside the goal ship.
    engine::Task<> _wimsel_neben_schiff();
    int _samen_zahl() const;
    /// ordner + name + ".png".
    static std::string _pfad(std::string_view ordner, std::string_view name);
    /// A decoration row: a picture of the level's folder standing on the ground.
    struct Deko {
        std::string_view bild;
        double x = 0.0;
        double skala = 0.0;
    };
    /// Each row's picture of ordner if it exists, else ersatz of `KUESTE` (when given) at 0.2.
    void _dekorieren(std::span<const Deko> reihen, std::string_view ordner, double sink,
                     std::string_view ersatz = "");
    /// The end card: titel, the level's own count line, pages, seeds and the key to go on.
    std::string _zaehler(std::string_view titel, std::string_view erste) const;

    /// A rock picture's place: its scale, its vertical stretch and its top edge, so that its row
    /// `oben` lies on top_y and its foot reaches fuss_y.
    struct Felsform {
        double g = 1.0;
        double s = 1.0;
        double bild_oben = 0.0;
    };
    static Felsform _felsform(Vec2 bildgroesse, double oben, double top_y, double breite,
                              double fuss_y);

    // Ghost crabs (level08_krabben.cpp).
    void _krabben_anlegen();
    void _update_gegner(double delta) override;
    /// Out of the sand (not dug in) at this time.
    static bool _krabbe_draussen(double zeit, double von_x);

    // The night (level08_nacht.cpp, level08_babys.cpp).
    virtual void _build_background();
    virtual void _deko();
    void _lampe_anlegen(int i);
    void _nest_anlegen(int i);
    Baby& _baby_anlegen(double x);
    void _nacht();
    void _schluepfen(int nest);
    void _lampe_aus(int i);
    void _baby_schritt(Baby& baby, double delta);
    /// It glides out into the sea from x and fades; it counts as in the sea at once.
    void _ins_meer(Baby& baby, double x);
    /// The x the hatchlings of a nest crawl to: its first lit lamp's, none when all are off.
    std::optional<double> _ziel_x(int nest) const;
    int _babys_im_meer() const;
    /// Every hatchling of the nests is in the sea (those still unhatched count as not).
    bool _alle_im_meer() const;
    bool _lampen_an(const std::vector<int>& indices) const;
    int _babys_gesamt() const;

    Pusteblume* _pusteblume = nullptr;
    std::vector<Figur*> _crew;
    std::vector<Lampe> _lampen;
    std::vector<Nest> _nester;
    std::vector<Baby> _babys;
    Karla* _karla = nullptr;
    std::vector<Krabbe> _krabben;
    /// The swallow landing at the goal and its frames for flying, sitting and sleeping.
    Figur* _schwalbe = nullptr;
    std::vector<std::string> _schwalbe_posen;

  protected:
    void _aufbau() override;
    void _add_grass_front() override {}
    engine::Task<> _intro() override;
    void _check_story() override;
    void _level_process(double delta) override;
    std::vector<Sprung> autotest_spruenge() override;
    virtual engine::Task<> _finish();

    /// A sky on the screen layer and the parallax layer "bg_" + name of folder at the scroll
    /// factor, repeated every picture width; null when the picture is missing.
    void _himmel(engine::TextureRef bild, engine::Color farbe = {1, 1, 1, 1});
    engine::Node2D* _ebene(std::string_view ordner, std::string_view name, Vec2 faktor);

  private:
    void _nest_oeffnen(int i);
    void _lampen_pruefen();
    engine::Task<> _schwalbe_landet();

    engine::Rng _zufall{8};
};
