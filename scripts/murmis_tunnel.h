#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/io/json.h"
#include "engine/math/rng.h"
#include "scripts/level.h"
#include "scripts/tunnel.h"

class Dohle;
class Figur;
class Zapfen;
namespace engine {
class Material;
class Parallax;
class Particles;
class Tween;
class Sprite;
class StaticBody;
}  // namespace engine

/// Level 04 "Murmis Tunnel": the marmot Murmi climbs out of his burrow and follows the heroine;
/// at his two signs he digs a tunnel through a huge hill while she crawls close behind him; he
/// crosses under the stream through burrows of his own while she hops over three wobbling
/// stepping stones. Diary pages, no seeds. On "schwer" two jackdaws fly and pine cones roll at a
/// closed hill.
///
/// Level 05 derives from it. The story and set-up are in murmis_tunnel.cpp, Murmi's own steps in
/// murmis_tunnel_murmi.cpp, the hills in murmis_tunnel_huegel.cpp and their effects in
/// murmis_tunnel_effekte.cpp; the hills' pure rules are in tunnel.h.
class MurmisTunnel : public Level {
  public:
    using Hill = tunnel::Hill;
    static constexpr double INF = std::numeric_limits<double>::infinity();

    // The tunnels.
    static constexpr double KULISSE_SCALE = tunnel::KULISSE_SCALE;
    static constexpr double DIG_SPEED = tunnel::DIG_SPEED;
    static constexpr double DIG_LEAD = tunnel::DIG_LEAD;
    static constexpr double HEAP_OFFSET = tunnel::HEAP_OFFSET;
    static constexpr int Z_INNER = tunnel::Z_INNER;
    static constexpr int Z_IN_TUNNEL = tunnel::Z_IN_TUNNEL;
    static constexpr int Z_FRONT = tunnel::Z_FRONT;
    static constexpr int Z_OUTSIDE = tunnel::Z_OUTSIDE;

    // The course.
    static constexpr double LEVEL_END = 5860;
    static constexpr double WATER_TOP = 640;
    static constexpr double STREAM_LEFT = 3080;
    static constexpr double STREAM_RIGHT = 3630;
    static constexpr std::array<double, 3> STONES = {3190, 3360, 3530};
    static constexpr double STONE_TOP = 540;
    static constexpr double HILL_1 = 1600;
    static constexpr double SIGN_1 = 1605;
    static constexpr std::array<double, 2> HILL_1_ROCKS = {1960, 2290};
    static constexpr double HILL_2 = 4330;
    static constexpr double SIGN_2 = 4335;
    static constexpr std::array<double, 2> HILL_2_ROCKS = {4690, 5000};
    static constexpr double GOAL = 5560;
    static constexpr std::array<double, 5> DECOR = {230, 390, 690, 900, 5740};
    static constexpr std::array<std::string_view, 8> BLUMEN = {
        "glocke", "margerite", "butter", "klee", "edelweiss", "rosa", "farn", "setzling"};
    static constexpr double BURROW = 1250;
    static constexpr double STREAM_DIG = 2830;
    static constexpr double STREAM_OUT = 3880;
    static constexpr double BURROW_SCALE = 0.2;
    static constexpr double HILL_FOOT = 50;
    static constexpr double HILL_WIDTH = 1536 * 0.7;
    static const std::array<SeitenZeile, 4> PAGES;
    static constexpr std::array<double, 3> LANTERNS = {1050, 2970, 3750};

    /// A wobbling stepping stone: it falls a while after she steps on it and comes back.
    struct Stone {
        double x = 0;
        engine::Handle<engine::Sprite> sprite;
        engine::Handle<engine::StaticBody> body;
        Vec2 home;
        /// Seconds until it falls; below 0 while it is not counting.
        double timer = -1;
        /// Seconds until it comes back; below 0 while it is in place.
        double away = -1;
    };

    /// A stretch of the course the layout check keeps free of others: its kind and x range.
    struct Spanne {
        std::string_view kind;
        double von = 0;
        double bis = 0;
    };

    // Murmi and his follow rule.
    Figur* _murmi = nullptr;
    bool _murmi_free = false;
    bool _murmi_running = false;
    bool _murmi_crossing = false;
    double _murmi_min = -INF;
    double _murmi_max = SIGN_1 - 90;
    /// Murmi crosses the stream by himself (level 05 has none).
    bool _bach_kreuzen = true;

    std::vector<Stone> _stones;
    double _at_hill_since = -1;
    std::vector<engine::Handle<Dohle>> _dohlen;
    std::vector<engine::Handle<Zapfen>> _zapfen;
    /// Seconds until the next cone may roll.
    double _zapfen_warte = 0;

    // The hills.
    /// "assets/kulissen/meta.json", read when the first hill is built.
    engine::Json _kulissen;
    bool _kulissen_gelesen = false;
    std::vector<Hill> _hills;
    /// She is inside an opened hill (set every frame).
    bool _in_tunnel = false;
    engine::Particles* _dust = nullptr;
    engine::Particles* _clods = nullptr;

    // The hills (murmis_tunnel_huegel.cpp).

    /// One hill whose pictures start at image_left: "berg<number>" or `bild`, its boxes, its
    /// rocks at the x positions given, closed. next_max is Murmi's follow limit once it is open.
    void _add_hill(double image_left, int number, std::vector<double> rocks, double next_max,
                   std::string_view bild = "");
    /// The story step in which Murmi digs the entrance of hill index; satz replaces his line.
    engine::Task<> _open_hill(size_t index, bool first, std::string satz = "");
    /// The digging rule, every frame before Murmi's follow rule.
    void _update_hills(double delta);
    /// The tunnel opens on the far side; Murmi runs out and follows her again.
    engine::Task<> _break_out(size_t index);
    void _reveal_tunnel(Hill& hill, double to_x, bool open = false);
    std::shared_ptr<engine::Material> _tunnel_material(bool closed_part,
                                                       const engine::Sprite& picture);
    /// A hill picture drawn from its top-left corner at KULISSE_SCALE, mirrored when asked.
    engine::Sprite* _kulisse_sprite(std::string_view path, double left, double top, bool mirrored);

    // The effects (murmis_tunnel_effekte.cpp).

    /// Murmi's dust and clods, off at first; call once Murmi is made.
    void _add_dig_effects();
    /// His digging frames, and the dust and clods, on or off.
    void _set_digging(bool on);
    /// A one-shot puff of dust and clods at a world point.
    void _burst(Vec2 at);
    /// The cloud at a hill's dig front, off at first.
    engine::Particles* _front_cloud();
    /// The earth heap growing at x.
    void _throw_earth(double x);
    /// Murmi shakes the earth off his fur.
    engine::Task<> _shake_off();

    // Murmi (murmis_tunnel_murmi.cpp).

    /// The figure of Murmi with all his frames, not added.
    std::unique_ptr<Figur> _murmi_figur() const;
    /// Murmi follows her within [_murmi_min, _murmi_max] while free.
    virtual void _update_murmi(double delta);
    /// He digs in before the stream and comes out of a burrow behind it.
    engine::Task<> _cross_stream();
    engine::Task<> _meet_murmi();
    engine::Task<> _whistle();
    /// The picture "assets/alpen/<file_name>.png" at BURROW_SCALE with its bottom middle at
    /// (x, 606), added to the level.
    engine::Sprite* _add_burrow_part(std::string_view file_name, double x);
    engine::Sprite* _add_burrow_back(double x);
    engine::Sprite* _add_burrow_front(double x);

    // The course (murmis_tunnel.cpp).

    virtual void _build_background();
    /// A parallax layer with the picture "assets/alpen/bg_<name>.png", scrolling sideways.
    engine::Parallax* _add_layer(std::string_view name, double speed, double width,
                                 double alpha = 1.0);
    void _add_stone(double x);
    /// A fallen picture comes back: from tiefe px below heim and faded out it rises home in
    /// dauer seconds (sine, easing out) while fading in over 0.5 s; then fertig runs.
    static void _auftauchen(engine::Sprite& bild, Vec2 heim, double tiefe, double dauer,
                            std::function<void()> fertig);
    /// The picture drops tiefe px from heim in 0.7 s (easing in) while it fades out; its tween
    /// takes more steps.
    static std::shared_ptr<engine::Tween> _abstuerzen(engine::Sprite& bild, Vec2 heim,
                                                      double tiefe);
    void _set_stone_solid(Stone& stone, bool solid);
    void _update_stones(double delta);
    virtual void _gegner_aufbauen();
    /// A cone rolling down the flank of a closed hill whose foot is at fuss.
    virtual void _zapfen_rollen(double fuss);
    /// Prints one line per pair of overlapping stretches of the course.
    void _check_layout() const;
    /// The stretches of this level's layout, in the check's order.
    static std::vector<Spanne> _layout_spannen();
    /// The lines of the layout check for these stretches.
    static std::vector<std::string> _layout_zeilen(std::span<const Spanne> spannen);

    void _level_process(double delta) override;
    void _update_gegner(double delta) override;
    bool _seite_versteckt(double x) override;
    double _pips_hoehe() override;
    std::vector<Sprung> autotest_spruenge() override;

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    virtual engine::Task<> _finish();

    /// Picks the cones' pictures.
    engine::Rng _zufall{4};
};
