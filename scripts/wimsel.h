#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/physics/character_body.h"

class WimselBild;

namespace engine {
class Input;
}

/// A ladder: its x and the heights of her feet at its top and at its bottom.
struct Leiter {
    double x = 0.0;
    double oben = 0.0;
    double unten = 0.0;
};

/// The heroine: a character body with her origin at her feet. She reads the input actions
/// "links", "rechts", "springen", "hoch" and "runter" herself in every physics step, moves by
/// sliding and then chooses her frame. Levels switch her modes through the public fields;
/// unset numbers and points are infinite (`AUS`).
class Wimsel : public engine::CharacterBody {
  public:
    static constexpr double AUS = std::numeric_limits<double>::infinity();

    static constexpr double GRAVITY = 1500.0;
    static constexpr double RUN_SPEED = 250.0;
    static constexpr double ACCELERATION = 1900.0;
    static constexpr double DECELERATION = 2400.0;
    static constexpr double AIR_CONTROL = 0.85;
    static constexpr double JUMP_VELOCITY = 680.0;
    static constexpr double JUMP_CUT = 0.45;
    static constexpr double MAX_FALL = 620.0;
    static constexpr double GLIDE_FALL = 95.0;
    static constexpr double GLIDE_BRAKE = 2200.0;
    static constexpr double KLETTER_SPEED = 150.0;
    static constexpr double LEITER_GRIFF = 30.0;
    static constexpr double SCHIRM_FALL = 220.0;
    static constexpr double WASSER_STEIG = 230.0;
    static constexpr double WASSER_SINK = 140.0;

    /// Where `respawn` puts her feet; her position when she enters the level.
    engine::Vec2 checkpoint;
    /// Seconds a jump is still taken after leaving the floor, and a jump press counts; set from
    /// the difficulty (`set_stufe`).
    double coyote_time = 0.17;
    double jump_buffer = 0.16;
    /// All player input is ignored; gravity, physics and `auto_x` go on.
    bool frozen = false;
    /// Walks on her own toward this x at 0.6 of full input; ladders are ignored meanwhile.
    double auto_x = AUS;
    std::vector<Leiter> leitern;
    /// The horizontal speed of the carrier she stands on.
    double mitfahrt = AUS;
    bool unterwasser = false;
    /// Above 0: her speed on a floor is at least this.
    double rutschen = 0.0;
    /// Riding and seated on a mount (seat offset from her feet) change only her pictures.
    bool reitet = false;
    engine::Vec2 sitzpunkt{AUS, AUS};
    /// Stuck: on a floor her top speed is RUN_SPEED x 0.38.
    bool steckt = false;
    bool schirm = false;
    /// A push added for the move of each step (half its x on a floor).
    engine::Vec2 wind;
    /// Her own speed in px/s; a carrier's motion is never in it.
    engine::Vec2 velocity;

    Wimsel();
    ~Wimsel() override;

    /// The difficulty the level keeps ("schwer" is hard, everything else easy): sets
    /// `coyote_time` and `jump_buffer`. The level calls it when it makes her.
    void set_stufe(std::string_view stufe);
    const std::string& stufe() const { return stufe_; }

    /// Back to `checkpoint` at rest; the carrier speed goes, the ladder is let go, a jump is no
    /// longer cut. Every other mode stays.
    void respawn();
    bool klettert() const { return leiter_.has_value(); }
    /// A knock-back to the side `richtung` points to; it is never cut like a jump.
    void stoss(double richtung);
    /// Faces the sign of `direction`; 0 keeps the facing.
    void face(double direction);
    /// 1 right, -1 left.
    double facing() const { return blick_; }
    /// Walks to x (through `auto_x`) and ends when she is within 6 px. It gives up after the
    /// time the walk needs plus 3 s, and when other code changes `auto_x` meanwhile.
    engine::Task<> walk_to(double x);

    bool hat_bild(std::string_view frame) const;
    /// Loads the picture at the resource path `pfad` as `frame` (added or replaced) when the
    /// file exists.
    void bild_ersetzen(std::string_view frame, std::string_view pfad);
    /// Shows a frame at once, mirrored by her facing, without squash or tilt; for scenes that
    /// switch her physics step off.
    void bild_zeigen(std::string_view frame);
    /// Only on a floor: holds the frame 1.2 s while she stands still.
    void show_pose(std::string_view pose);
    /// The frame shown last.
    const std::string& current_frame() const;
    const WimselBild& bild() const { return *bild_; }

  protected:
    void ready() override;
    void physics_process(double delta) override;

  private:
    void bewegen(double delta);
    bool leiter_schritt(const engine::Input& input, double delta);
    std::optional<Leiter> leiter_greifen(bool hoch, bool runter) const;
    void geh_schritt(const engine::Input& input, double delta);
    void sprung_schritt(const engine::Input& input, bool am_boden, double delta);
    void schwimm_schritt(const engine::Input& input, double delta);
    void move_and_land(double delta);
    double richtung(const engine::Input& input) const;

    WimselBild* bild_;
    std::string stufe_ = "leicht";
    std::optional<Leiter> leiter_;
    double kletterweg_ = 0.0;
    double kletter_richtung_ = 0.0;
    double coyote_ = 0.0;
    double puffer_ = 0.0;
    bool steigt_ = false;
    bool gleitet_ = false;
    double blick_ = 1.0;
    bool war_am_boden_ = false;
    double uhr_ = 0.0;
};
