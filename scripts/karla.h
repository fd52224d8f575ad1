#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "engine/physics/physics_body.h"
#include "engine/render/texture.h"
#include "scripts/traeger_bilder.h"

class Wimsel;
namespace engine {
class Sprite;
}

/// The sea turtle: a moving platform that never moves itself. The level sets her position,
/// `pose` and `neigung` (and in the sea moves the heroine with her). Her origin is the middle of
/// the shell's walk surface; a one-way rectangle below it carries the heroine. She shows her
/// pictures, or without "schwimm_0" a turtle drawn from simple shapes.
class Karla : public engine::MovingBody {
  public:
    static constexpr std::string_view BILDER = "assets/karla/";
    static constexpr double HALB = 61.0;
    static constexpr double GROESSE = 0.52;
    static constexpr double PANZER_MITTE = 175.0;
    static constexpr double EINSINKEN = 6.0;
    static constexpr std::array<std::string_view, 8> POSEN = {
        "schwimm_0", "schwimm_1", "schwimm_2", "schwimm_3", "liegt", "spricht", "zu", "schreck"};

    /// "schwimm" (animated), "liegt", "spricht" (blinks when "zu" exists), "zu", "schreck".
    std::string pose = "schwimm";
    /// Tilt of the picture about her origin in radians, clockwise; the collision stays level.
    double neigung = 0.0;

    Karla();
    ~Karla() override;

    /// She carries the heroine: on a floor, less than 67 px to either side and 26 px above or
    /// below her origin.
    bool traegt(const Wimsel& wimsel) const;
    /// The height of her origin above the sand when she lies; read from her meta file when she
    /// is added, 62 before that or without a "liegt" entry.
    double bauch_land() const;

    /// The picture shown now; empty while she is drawn.
    const std::string& bild_name() const { return bild_name_; }
    const engine::Sprite* bild() const { return bild_; }

    void draw(engine::Canvas& canvas) override;

  protected:
    void ready() override;
    void process(double delta) override;

  private:
    std::string bild_waehlen() const;
    double oben(std::string_view name) const;
    void zeichne_panzer(engine::Canvas& canvas) const;

    double uhr_ = 0.0;
    engine::Sprite* bild_ = nullptr;
    std::string bild_name_;
    Posenbilder bilder_;
    engine::Json meta_;
};
