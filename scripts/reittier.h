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

/// A savanna animal with one one-way seat: the giraffe (the seat on its head, which lowers and
/// rises), the rhinoceros (on its back) or the young elephant Elo. It never moves itself: the
/// level sets its position, `pose`, `hoehe` and `drueckt`; the seat follows every frame. Its
/// origin is the middle of its footprint. Pictures face right; a negative x scale mirrors the
/// animal and its seat.
class Reittier : public engine::MovingBody {
  public:
    static constexpr std::string_view BILDER = "assets/savanne/";
    static constexpr std::array<std::string_view, 9> BILDNAMEN = {
        "geh_0", "geh_1", "geh_2", "geh_3", "steht", "unten", "spricht", "spritzt", "trompetet"};

    /// "giraffe", "elo", or anything else for the rhinoceros ("nashorn").
    std::string art = "nashorn";
    /// "steht", "geht" (animated), "unten", "spricht", "spritzt", "trompetet".
    std::string pose = "steht";
    /// The seat's height above the feet now; levels animate it.
    double hoehe = 110.0;
    double hoehe_oben = 110.0;
    double hoehe_unten = 110.0;
    double halb = 60.0;
    /// The seat's x offset from the origin now (positive toward the head).
    double versatz = 0.0;
    /// The drawn height; the heights taken from the meta file scale with it.
    double figur_hoehe = 220.0;
    double versatz_unten = 0.0;
    /// Push lean 0..1: how far the picture is sheared forward.
    double drueckt = 0.0;

    Reittier();
    ~Reittier() override;

    /// Sets the kind and its seat values, then `hoehe` = `hoehe_oben`. Call it (and change
    /// `figur_hoehe` if wanted) before adding the animal.
    void setup(std::string_view name);
    /// She stands on the seat: on a floor, her feet less than `halb` + 8 beside the seat's
    /// middle and less than 14 px above or below its top (taken through the animal's
    /// transform, so a mirrored animal's seat counts where it is).
    bool traegt(const Wimsel& wimsel) const;
    /// Raises the head at once: pose "steht", the upper seat height and offset, the seat moved
    /// in the same call.
    void kopf_heben();

    /// The picture shown now; empty while the animal is drawn.
    const std::string& bild_name() const { return bild_name_; }
    const engine::Sprite* bild() const { return bild_; }
    const engine::CollisionShape* sitz() const { return sitz_; }

    void draw(engine::Canvas& canvas) override;

  protected:
    void ready() override;
    void process(double delta) override;

  private:
    void meta_lesen();
    void sitz_stellen();
    std::string bild_waehlen() const;
    void bild_stellen(const std::string& name);
    void zeichne_giraffe(engine::Canvas& canvas, double schritt) const;
    void zeichne_elo(engine::Canvas& canvas, double schritt) const;
    void zeichne_nashorn(engine::Canvas& canvas, double schritt) const;

    double uhr_ = 0.0;
    double versatz_oben_ = 0.0;
    engine::Sprite* bild_ = nullptr;
    std::string bild_name_;
    Posenbilder bilder_;
    engine::Json eintrag_;
    engine::CollisionShape* sitz_ = nullptr;
};
