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
class CollisionShape;
class Sprite;
}  // namespace engine

/// The small dromedary: a moving platform that never moves itself. The level sets her position,
/// `pose`, `blick` and the hump height `hoecker`; her one-way seat follows them every frame. Her
/// origin lies between her feet on the ground. She shows her pictures, or without "steht" a
/// camel drawn from simple shapes.
class Dora : public engine::MovingBody {
  public:
    static constexpr std::string_view BILDER = "assets/wueste/";
    static constexpr double HOECKER_STEHT = 160.0;
    static constexpr double HOECKER_KNIET = 105.0;
    static constexpr double HALB = 64.0;
    static constexpr std::array<std::string_view, 8> POSEN = {"geh_0", "geh_1", "geh_2",   "geh_3",
                                                              "steht", "kniet", "spricht", "lacht"};

    /// "steht", "geht" (animated), "kniet", "spricht", "lacht", or one walking frame ("geh_2").
    std::string pose = "steht";
    /// 1 faces right, -1 left: mirrors her picture and the hump's offset.
    double blick = 1.0;
    /// The seat's height above her feet now.
    double hoecker = HOECKER_STEHT;
    const double hoecker_steht = HOECKER_STEHT;
    /// The kneeling seat height; her meta file may change it when she is added.
    double hoecker_kniet = HOECKER_KNIET;

    Dora();
    ~Dora() override;

    /// She carries the heroine: on a floor, her feet less than 72 px beside the seat's middle
    /// and less than 14 px above or below its top.
    bool traegt(const Wimsel& wimsel) const;
    /// The seat's horizontal offset from her origin.
    double hoecker_x() const { return versatz_ * blick; }

    /// The picture shown now; empty while she is drawn.
    const std::string& bild_name() const { return bild_name_; }
    const engine::Sprite* bild() const { return bild_; }
    double bild_massstab() const { return massstab_; }
    const engine::CollisionShape* sitz() const { return sitz_; }

    void draw(engine::Canvas& canvas) override;

  protected:
    void ready() override;
    void process(double delta) override;

  private:
    void meta_lesen(const engine::Json& eintrag);
    std::string bild_waehlen() const;
    void zeichne_kamel(engine::Canvas& canvas) const;

    double massstab_ = 0.62;
    double versatz_ = -14.0;
    double uhr_ = 0.0;
    engine::Sprite* bild_ = nullptr;
    std::string bild_name_;
    Posenbilder bilder_;
    engine::Json eintrag_;
    engine::CollisionShape* sitz_ = nullptr;
};
