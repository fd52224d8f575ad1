#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/physics/physics_body.h"
#include "engine/render/node2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "scripts/dialog.h"
#include "scripts/level_form.h"
#include "scripts/level_tabellen.h"
#include "scripts/touch_ziel.h"

class Figur;
class Gelaende;
class Herzen;
class Menue;
class Wimsel;
namespace engine {
class Camera;
class CanvasLayer;
class Particles;
class TextItem;
}  // namespace engine

/// A place where the test bot makes her jump: once she reaches x it holds `aktion` for
/// `sekunden` (a plain x is a full jump).
struct Sprung {
    double x = 0.0;
    double sekunden = 0.45;
    std::string aktion = "springen";

    Sprung(double x_) : x(x_) {}
    Sprung(double x_, double s) : x(x_), sekunden(s) {}
    Sprung(double x_, double s, std::string a) : x(x_), sekunden(s), aktion(std::move(a)) {}
};

/// The base of the root of every level scene. A level derives from it, builds itself in
/// `_aufbau` with the building operations below and ends its set-up with `_figuren_anlegen` and
/// `_bedienung_anlegen`; from then on the level runs the frame loop and calls the hooks.
///
/// Its operations live in several source files: level.cpp (life cycle, frame loop, input),
/// level_bau.cpp (building), level_sammeln.cpp (pickups and updrafts), level_geschichte.cpp
/// (story steps, falls and hearts) and level_hud.cpp (HUD and end card).
class Level : public engine::Node2D, public TouchZiel {
  public:
    using Vec2 = engine::Vec2;

    static constexpr double GROUND_Y = level_form::GROUND_Y;
    static constexpr double GROUND_BOTTOM = level_form::GROUND_BOTTOM;
    static constexpr int Z_FIGUREN = 4;
    static constexpr int Z_PIPS = 5;
    /// The highest draw layer of a parallax background.
    static constexpr int Z_HINTERGRUND = -10;
    static constexpr int Z_HINTER_HINTERGRUND = -15;

    /// A checkpoint lantern.
    struct Laterne {
        double x = 0.0;
        engine::Handle<engine::Sprite> aus;
        engine::Handle<engine::Sprite> an;
        bool lit = false;
    };
    /// A diary page along the way; its number is its place in `_pages`.
    struct Seite {
        Vec2 pos;
        engine::Handle<engine::Sprite> sprite;
        std::string text;
        bool found = false;
    };
    /// A flower seed; `sprite` holds the picture and its glow.
    struct Samen {
        int nummer = 0;
        Vec2 ort;
        engine::Handle<engine::Node2D> sprite;
        bool found = false;
        /// Bobs up and down; off while it rises away after being picked.
        bool schwebt = true;
    };
    /// An updraft column breite wide centred on x, lifting from below `unten` up to `oben`.
    struct Aufwind {
        double x = 0.0;
        double breite = 0.0;
        double unten = 0.0;
        double oben = 0.0;
        bool an = true;
        double steig = 420.0;
        /// The rising air; none when the updraft is off.
        engine::Handle<engine::Particles> teilchen;
    };

    Level();
    ~Level() override;

    // Fields that levels read or set.
    double level_end = 5000.0;
    bool finished = false;
    int pages_found = 0;
    int samen_hier = 0;
    /// The folder of short picture names.
    std::string bild_ordner = "assets/alpen/";

    /// The difficulty the level was built with ("schwer" is hard, anything else easy).
    const std::string& stufe() const { return _stufe; }
    bool _schwer() const { return _stufe == "schwer"; }

    /// The heroine, Pips and the camera, made by `_figuren_anlegen`.
    Wimsel* _wimsel = nullptr;
    Figur* _pips = nullptr;
    /// While true the frame loop moves Pips after the heroine.
    bool _pips_folgt = true;
    engine::Camera* _camera = nullptr;
    /// The speech box and the menu, made by `_bedienung_anlegen`.
    Dialog* _dialog = nullptr;
    Menue* _menue = nullptr;

    // Ground and terrain.
    std::vector<std::pair<double, double>> _segments;
    Gelaende* _terrain = nullptr;
    std::vector<std::vector<Vec2>> _grass_runs;
    std::vector<std::string> _grass_tapers;
    /// The props container; every level makes it right after its terrain.
    engine::Node2D* _props = nullptr;

    std::vector<Laterne> _lanterns;
    std::vector<Seite> _pages;
    std::vector<Samen> _samen;
    std::deque<Aufwind> _aufwinde;

    double _time = 0.0;
    /// The story lock: true while a step started by `_run_story` runs.
    bool _busy = false;
    /// The memory of `_once`; levels also test and set keys directly.
    std::set<std::string, std::less<>> _flags;
    /// Hearts left (they count only on "schwer").
    int _leben = 3;
    /// Grace seconds after a lost heart; each level's `_update_gegner` counts them down.
    double _unverwundbar = 0.0;

    // The HUD (level_hud.cpp), made by `_bedienung_anlegen`.
    engine::CanvasLayer* _hud = nullptr;
    engine::TextItem* _seiten_zahl = nullptr;
    engine::Node2D* _samen_reihe = nullptr;
    engine::TextItem* _samen_text = nullptr;
    /// Only on "schwer".
    Herzen* _herzen = nullptr;
    engine::TextItem* _tasten_hinweis = nullptr;

    // Building (level_bau.cpp).

    /// An invisible solid body from from_x to to_x, top at GROUND_Y, 400 deep.
    engine::StaticBody* _add_ground(double from_x, double to_x);
    /// The drawn earth and grass of every segment; call after the last `_add_ground`.
    void _build_terrain();
    /// Front grass along every grass run, so it covers feet and props.
    virtual void _add_grass_front();
    /// A strip of water (no collision) from from_x to to_x whose top edge is at water_top.
    void _add_stream(double from_x, double to_x, double water_top);
    /// A name with a '/' is a resource path as it stands; else bild_ordner + name + ".png".
    engine::TextureRef _bild(std::string_view name) const;
    /// A swaying group of grass and flowers at x (the same x gives the same group).
    void _add_cluster(double x, std::span<const std::string_view> flowers);
    /// A swaying plant standing on the ground at x.
    void _add_plant(std::string_view name, double x, double art_scale);
    engine::Sprite* _add_grounded(std::string_view name, double x, double art_scale, double sink,
                                  double shadow_width);
    engine::Sprite* _add_shadow(double x, double width, double y = GROUND_Y - 3);
    /// The picture at art_scale with the middle of its bottom edge at foot, in `_props`.
    engine::Sprite* _add_sprite(std::string_view name, Vec2 foot, double art_scale);
    /// A platform picture width wide with a one-way floor 16 px narrower; skipped (with a
    /// message) when width is 16 or less.
    void _add_platform(std::string_view art, double center_x, double top_y, double width);
    /// A one-way rectangle width x 18 whose top is top_y; not added.
    std::unique_ptr<engine::StaticBody> _one_way(double center_x, double top_y, double width);
    /// A solid rectangle, added to the level; null (with a message) when it has no area.
    engine::StaticBody* _box(double x1, double y1, double x2, double y2);
    /// Switches the first shape's collision after the running physics tick.
    static void _set_solid(engine::PhysicsBody* body, bool solid);
    /// A 64 x 64 radial gradient, white at the centre to transparent at the edge's middle; one
    /// picture shared by everything that draws it while any holds it.
    static engine::TextureRef _soft_texture();

    // Pickups and updrafts (level_sammeln.cpp).

    void _add_lantern(double x);
    void _add_page(const SeitenZeile& row);
    void _add_samen(int nummer, Vec2 ort);
    /// An updraft column; null (with a message) when it is not wide or not tall.
    Aufwind* _aufwind_anlegen(double x, double breite, double unten, double oben, bool an = true,
                              double steig = 420.0);

    /// Lights every unlit lantern within 40 px of x; the checkpoint of the last one lit.
    std::optional<Vec2> _laternen_pruefen(double x);
    /// Bobs the pages and picks those whose picture is closer than 75 to `mitte`.
    void _seiten_pruefen(Vec2 mitte);
    /// Bobs the seeds and picks those closer than 55 to `mitte`.
    void _samen_pruefen(Vec2 mitte);
    /// The velocity after one physics step in the updrafts, for feet at `fuesse`.
    Vec2 _aufwind_heben(Vec2 fuesse, Vec2 velocity, double delta) const;

    // Story steps (level_geschichte.cpp).

    /// Runs a story step with `_busy` held; levels start steps only while it is free.
    engine::Task<> _run_story(std::function<engine::Task<>()> schritt);
    /// A conversation: she is frozen until its last line is confirmed (and stays frozen once the
    /// level is finished).
    engine::Task<> _talk(std::vector<Zeile> lines);
    /// Chatter beside the play; she keeps control.
    engine::Task<> _plaudern(std::vector<Zeile> lines);
    /// The toast "Tipp"; returns at once.
    void _tipp(std::string text);
    /// True the first time a key is asked in this run of the level.
    bool _once(std::string_view key);
    /// She stands on the ground (not on a platform) less than reach from x.
    bool _on_ground_near(double x, double reach) const;

    /// Refreshes the page counter and the seed row.
    void _update_hud();
    /// Shows the end card with its text. With weiter it keeps her frozen, waits 0.8 s, then
    /// until "weiter" or "springen" is pressed, and enters the next station; under "--autotest"
    /// it returns after the 0.8 s and one more frame.
    engine::Task<> _show_end_card(std::string text, bool weiter = false);
    /// The end card's 0.8 s have passed (the test bot waits for it).
    bool _endkarte_bereit = false;

    /// Respawns her; on "schwer" it costs a heart. Levels that extend it call this first.
    virtual void _hinfallen();
    /// Loses a heart (nothing once finished or with none left) and starts the grace time.
    void _herz_weg();
    /// For the levels' `_update_gegner`: counts the grace time down while she blinks (opacity
    /// 0.45 while the tenths left are even); true while it lasts.
    bool _unverwundbar_zaehlen(double delta);
    /// Hit by something at von_x: knocked away from it (to the left within 1 px), a heart lost.
    void _getroffen(double von_x);

    // Hooks.

    /// Every frame, last, unless `_busy` or `finished`.
    virtual void _check_story() {}
    /// Every frame after the pickups, whatever `_busy` is.
    virtual void _level_process(double /*delta*/) {}
    /// Every frame after the fall check, only on "schwer".
    virtual void _update_gegner(double /*delta*/) {}
    /// True hides the page at x and makes it uncollectable in that frame.
    virtual bool _seite_versteckt(double /*x*/) { return false; }
    /// The level's opening, once when it starts; not awaited.
    virtual engine::Task<> _intro() { co_return; }
    /// For the test bot only: where it makes her jump, in order.
    virtual std::vector<Sprung> autotest_spruenge() { return {}; }
    /// Pips' height above her feet while he follows.
    virtual double _pips_hoehe() { return -128.0; }
    /// Every physics step, before her own step: the updraft lift. A level that replaces it
    /// calls this first when it has updrafts.
    virtual void _physik(double delta);

    // What the touch overlay reads.
    Menue* menue() const override { return _menue; }
    Wimsel* wimsel() const override { return _wimsel; }
    bool busy() const override { return _busy; }
    engine::CanvasItem* tasten_hinweis() const override;

    /// The scene path the level's pages and seeds are saved under.
    std::string _szene() const;

    /// Makes the heroine at start ("--start=X,Y" overrides it), Pips and the camera. Called
    /// after all building, before `_bedienung_anlegen`.
    void _figuren_anlegen(Vec2 start);
    /// The last call of every level's set-up: background layers, HUD, settings, the start.
    void _bedienung_anlegen();

  protected:
    /// The level's own set-up: builds the whole level, ending with `_figuren_anlegen` and
    /// `_bedienung_anlegen`. Runs when the level enters the tree, after `_stufe` is taken.
    virtual void _aufbau() = 0;

    void ready() override;
    void process(double delta) override;
    void physics_process(double delta) override;
    void unhandled_input(engine::InputEvent& event) override;
    void child_entered(engine::Node* child) override;

    std::string _stufe;

  private:
    /// All hearts gone: Pips and Wimsel talk, then the level is built anew.
    engine::Task<> _keine_herzen();
    /// Starts the level: the opening follows the start menu.
    engine::Task<> _starten();
    void _pips_folgen(double delta);
    engine::Node2D& _requisiten();
    static engine::TextureRef _samen_bild();
    void _hud_anlegen();
    /// "Menü: key or button", written anew when the keys change.
    void _hinweis_schreiben();
    /// Applies the settings: reading aloud, the closer camera, the HUD.
    void _einstellungen_anwenden();
    engine::Handle<engine::Particles> _aufwind_teilchen(const Aufwind& a);
    /// A picture at scale whose bottom edge's middle lies on fuss.
    static std::unique_ptr<engine::Sprite> _stehend(engine::TextureRef bild, Vec2 fuss,
                                                    double scale);

    std::vector<engine::Handle<engine::Node2D>> _sway;
    /// The no-hearts step has asked for the level to be built again.
    bool _neustart = false;
};
