#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/render/node2d.h"
#include "engine/render/texture.h"

namespace engine {
class Tween;
}

/// Fenni the fennec, the heroine's guide through the desert night: one pose picture at a time,
/// 88 px tall, standing with its feet on its position and looking right (mirrored while it runs
/// left). Without pictures it draws a simple fox. A level sets its position and `pose`.
class Fenni : public engine::Node2D {
  public:
    static constexpr std::string_view BILDER = "assets/wuestennacht/";
    static constexpr std::array<std::string_view, 8> POSEN = {
        "lauf_0", "lauf_1", "lauf_2", "lauf_3", "sitzt", "lauscht", "zeigt", "lacht"};
    static constexpr double HOEHE = 88.0;
    /// The fox's height in picture pixels when "meta.json" does not give it.
    static constexpr double FIGUR = 290.0;

    /// "sitzt", "lauf" (running), "lauscht", "zeigt" or "lacht"; read every frame.
    std::string pose = "sitzt";

    Fenni();
    ~Fenni() override;

    /// Runs to x at `tempo` px/s (300 when it is not above 0), then sits facing right. A new
    /// run ends the one before it where it stands; that one returns at once.
    engine::Task<> laufe_zu(double x, double tempo = 300.0);

    /// The picture shown now; empty while it draws itself.
    const std::string& bild_name() const { return bild_name_; }
    /// The picture's scale and its top-left corner relative to the feet.
    double bild_scale() const { return scale_; }
    engine::Vec2 bild_ecke() const;

    void draw(engine::Canvas& canvas) override;

  protected:
    void ready() override;
    void process(double delta) override;

  private:
    /// Chooses the picture for the pose and the time.
    void waehle();
    void zeichne_fuchs(engine::Canvas& canvas) const;

    std::map<std::string, engine::TextureRef, std::less<>> bilder_;
    std::string bild_name_;
    double scale_ = HOEHE / FIGUR;
    /// The feet's row in the pictures; below 0 each picture's own bottom edge.
    double fuss_ = -1.0;
    double zeit_ = 0.0;
    std::shared_ptr<engine::Tween> lauf_;
    int laeufe_ = 0;
    engine::Signal<> lauf_ende_;
};
