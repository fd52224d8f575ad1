#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/node2d.h"
#include "engine/render/texture.h"

class Wimsel;
namespace engine {
class Tween;
}

/// The bird enemy of the hard difficulty: it patrols between two x bounds, bobbing up and down.
/// A landing on it from above scares it away for a while; any other touch is a hit. Its position
/// is the bird's centre. Pictures and drawing look left; flying right mirrors them.
class Dohle : public engine::Node2D {
  public:
    static constexpr double TEMPO = 115.0;
    static constexpr double RADIUS = 26.0;
    static constexpr double WEG_ZEIT = 8.0;
    static constexpr std::string_view BILDER = "assets/gegner/dohle_%s.png";

    /// The picture pattern, %s standing for the frame name; set before adding.
    std::string bilder = std::string(BILDER);
    double links = 0.0;
    double rechts = 0.0;
    double hoehe = 0.0;

    Dohle();
    ~Dohle() override;

    /// Patrols from von to bis (swapped when given the wrong way round) at height y, starting
    /// in the middle and flying left. Call before adding.
    void setup(double von, double bis, double y);
    /// What she did to the bird: "" nothing, "verscheucht" she landed on it from above (it is
    /// scared off), "treffer" any other touch.
    std::string_view pruefe(const Wimsel& wimsel);
    /// Scares it away for WEG_ZEIT seconds.
    void verscheuchen();

    /// -1 flying left, 1 flying right.
    double richtung() const { return richtung_; }
    bool ist_weg() const { return weg_ >= 0.0; }
    /// The picture shown; empty while it draws itself.
    const std::string& bild_name() const { return bild_name_; }

    void draw(engine::Canvas& canvas) override;

  protected:
    void ready() override;
    void process(double delta) override;

  private:
    void zurueckkommen();
    void zeige(const std::string& name);
    engine::TextureRef bild(std::string_view name) const;

    std::map<std::string, engine::TextureRef, std::less<>> bilder_;
    std::string bild_name_;
    std::shared_ptr<engine::Tween> flucht_;
    double richtung_ = -1.0;
    double zeit_ = 0.0;
    double weg_ = -1.0;
    /// Height below its patrol while it glides back down (negative: above).
    double abstieg_ = 0.0;
};
