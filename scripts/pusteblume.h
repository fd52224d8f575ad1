#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/math/rng.h"
#include "engine/render/node2d.h"
#include "engine/render/texture.h"

class Figur;
namespace engine {
class Particles;
class Sprite;
}  // namespace engine

/// The travellers' airship: a walnut shell under a dandelion head that flies in, lands and lets
/// its passengers out. Its origin is the base point, the ground under the middle of the shell
/// where it stands when landed; only the body (`koerper`) moves in flight.
class Pusteblume : public engine::Node2D {
  public:
    using Vec2 = engine::Vec2;

    static constexpr std::string_view L02 = "assets/level02/";
    static constexpr std::string_view BILDER = "assets/pusteblume/";
    static constexpr double GROESSE = 0.38;
    /// Rows of the ship picture: the shell's rim, the base and the dandelion head's middle.
    static constexpr double RAND_ZEILE = 970;
    static constexpr double BASIS_ZEILE = 1202;
    static constexpr double SCHIRM_ZEILE = 330;
    /// Height of the rim above the base point.
    static constexpr double RAND = (BASIS_ZEILE - RAND_ZEILE) * GROESSE;
    /// Height of the dandelion head's middle relative to the base point (above it: negative).
    static constexpr double SCHIRM = (SCHIRM_ZEILE - BASIS_ZEILE) * GROESSE;
    /// Where a flight starts, relative to the base point.
    static constexpr Vec2 ANFLUG{-760, -620};

    /// A seat: its x, the passenger's default picture and its scale, and where the passenger
    /// lands beside the ship (x relative to the base point).
    struct Platz {
        std::string_view name;
        double x;
        std::string_view bild;
        double scale;
        double landung;
    };
    static constexpr std::array<Platz, 4> PLAETZE = {{
        {"kobold", -95, "assets/level02/kobold_ruhe.png", 0.24, -330},
        {"murmi", -25, "assets/figuren/murmi_ruhe.png", 0.33, -230},
        {"wimsel", 55, "assets/wimsel/ruhe.png", 96.0 / 245.0, 230},
        {"schwalbe", 150, "assets/nacht/schwalbe_sitzt.png", 0.4, 0},
    }};

    /// A passenger aboard: its seat name and its seat picture.
    struct Insasse {
        std::string name;
        engine::Sprite* bild = nullptr;
        /// 0 seated, 1 and 2 moods in flight, 3 getting out.
        int pose = 0;
    };

    Pusteblume();
    ~Pusteblume() override;

    /// Builds the ship with the passengers on their seats (unknown or repeated names are left
    /// out with a message) and, when asked, two Windwichtel riding on the dandelion head. Call
    /// before adding; then set the position to the base point.
    void setup(const std::vector<std::string>& mitfliegende, bool mit_wichteln = false);
    /// Flies in on a curve over `dauer` seconds, carrying Pips along at its right when given,
    /// and lands with dust, seeds and a springy squash; returns after the squash.
    engine::Task<> einfliegen(Figur* pips = nullptr, double dauer = 3.6);
    /// Stands landed at once, with its full shadow; no flight, no dust.
    void steht();
    /// Lets a passenger out: its seat picture rises and hides, and `figur` (the passenger's own
    /// figure, a `Wimsel` or a `Figur`, added to the level and hidden) floats or jumps to its
    /// landing spot; returns when it has landed. The front shell hides with the last seat.
    engine::Task<> aussteigen(std::string name, engine::Node2D* figur);

    /// The flying body: ship, seat pictures, Windwichtel, front shell and seed burst.
    engine::Node2D* koerper = nullptr;
    engine::Sprite* schiff = nullptr;
    /// Drawn in front of the seated passengers and of Pips.
    engine::Sprite* schale_vorn = nullptr;
    engine::Sprite* schatten = nullptr;
    std::vector<Insasse> insassen;
    std::vector<Figur*> wichtel;

    /// Flying in (between the start of `einfliegen` and its touch-down).
    bool fliegt() const { return fliegt_; }
    double fortschritt() const { return fortschritt_; }

  protected:
    void process(double delta) override;

  private:
    Insasse* insasse(std::string_view name);
    void sitz_bild(Insasse& insasse, int pose);
    void fliegen(double t);
    void koerper_setzen(double t);
    void pips_halten();
    void staub(Vec2 ort, double richtung, double groesse = 1.0);
    engine::Task<> landen();
    engine::Task<> bogen(engine::Handle<engine::Node2D> figur, bool schwebt, Vec2 start, Vec2 ziel);

    engine::Particles* samen_ = nullptr;
    std::vector<engine::TextureRef> staub_bilder_;
    engine::Handle<Figur> pips_;
    engine::Rng rng_;
    double zeit_ = 0.0;
    double fortschritt_ = 1.0;
    double stimmung_ = 0.0;
    bool fliegt_ = false;
};
