#pragma once

#include <array>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/rng.h"
#include "engine/render/node2d.h"
#include "engine/render/texture.h"

namespace engine {
class Sprite;
}

/// What the frame choice reads of the heroine after her movement in a physics step.
struct WimselLage {
    engine::Vec2 velocity;
    /// Her facing after the movement: 1 right, -1 left.
    double blick = 1.0;
    /// Her clock (seconds of physics steps).
    double uhr = 0.0;
    bool am_boden = false;
    bool an_leiter = false;
    /// She moved up or down the ladder in this step.
    bool klettert_gerade = false;
    double kletterweg = 0.0;
    bool schirm = false;
    bool steckt = false;
    bool reitet = false;
    bool unterwasser = false;
    bool gleitet = false;
    bool steigt = false;
    double rutschen = 0.0;
    /// The seat offset on a mount; infinite when she is not seated.
    engine::Vec2 sitzpunkt{std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::infinity()};
};

/// The heroine's pictures and the choice of her frame. It sits at her feet and holds the
/// holder, which carries the mirroring, squash, breathing, tilt and a vertical offset, with the
/// picture in it; the umbrella picture hangs beside the holder, unmirrored.
class WimselBild : public engine::Node2D {
  public:
    static constexpr double ART_SCALE = 96.0 / 245.0;
    static constexpr std::string_view ORDNER = "assets/wimsel/";
    static constexpr std::string_view SCHIRMCHEN = "assets/alm/schirmchen.png";
    static constexpr std::array<std::string_view, 12> PFLICHT = {
        "ruhe",   "blinzeln", "lauf_0", "lauf_1", "lauf_2", "lauf_3",
        "sprung", "fall",     "lande",  "gleit",  "jubel",  "wink"};
    static constexpr std::array<std::string_view, 28> WAHL = {
        "nagt_0",   "nagt_1",   "paddel_0",   "paddel_1",   "rutsch_0",      "rutsch_1",
        "faechel",  "reitet",   "friert_0",   "friert_1",   "kuschel",       "steckt",
        "krug",     "giesst",   "spritzt",    "hockt",      "nass",          "schuettelt",
        "trinkt",   "schlamm",  "regen_arme", "regen_tanz", "regen_pfuetze", "regen_blatt",
        "schirm_0", "schirm_1", "schirm_2",   "schirm_3"};
    /// Loaded when present, else the jump picture stands in for them.
    static constexpr std::array<std::string_view, 3> KLETTER = {"kletter_0", "kletter_1",
                                                                "kletter_ruhe"};

    /// Loads the pictures: a missing required one is the engine's placeholder, drawn over her
    /// collision box.
    WimselBild();
    ~WimselBild() override;

    bool hat_bild(std::string_view frame) const;
    /// Loads the picture at the resource path `pfad` as `frame` when the file exists.
    void bild_ersetzen(std::string_view frame, std::string_view pfad);
    /// Shows a loaded frame at once, mirrored by `blick`, without squash, breathing or tilt.
    void bild_zeigen(std::string_view frame, double blick);
    /// Holds the frame for 1.2 s while she stands still (the caller checks she is on a floor).
    void show_pose(std::string_view pose);
    void sprung();
    void landung(bool im_wasser);

    /// One physics step of the pictures after the movement; returns her facing, which the
    /// ladder (with the jump picture standing in) and the seat may have turned.
    double schritt(const WimselLage& lage, double delta);

    const std::string& current_frame() const { return current_frame_; }
    const engine::Node2D& halter() const { return *halter_; }

  private:
    /// One step's frame and the holder's pose for it.
    struct Wahl {
        std::string frame;
        double blick = 1.0;
        engine::Vec2 atmung{1, 1};
        double neigung_grad = 0.0;
        engine::Vec2 ort;
    };

    void uhren(double delta);
    Wahl waehlen(const WimselLage& lage, double delta);
    Wahl leiter(const WimselLage& lage) const;
    Wahl am_boden(const WimselLage& lage, double delta);
    void anzeigen(const Wahl& wahl, engine::Vec2 squash);
    void zeige_bild(const std::string& frame);
    void schirmchen(const WimselLage& lage);
    const engine::TextureRef* bild(std::string_view frame) const;

    std::map<std::string, engine::TextureRef, std::less<>> bilder_;
    /// Frames that show the jump picture because their own is missing.
    std::set<std::string, std::less<>> ersatz_;
    engine::Node2D* halter_;
    engine::Sprite* sprite_;
    engine::Sprite* schirmchen_ = nullptr;
    bool schirmchen_gesucht_ = false;
    engine::Rng rng_;

    std::string current_frame_ = "ruhe";
    std::string pose_;
    double pose_zeit_ = 0.0;
    double lande_zeit_ = 0.0;
    double blinzel_countdown_ = 2.5;
    double blinzel_zeit_ = 0.0;
    double lauf_phase_ = 0.0;
    engine::Vec2 squash_{1, 1};
    double sitz_zeit_ = 0.0;
};
