#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/io/json.h"
#include "scripts/level01.h"
#include "scripts/wald_level.h"

class Figur;
namespace engine {
class CanvasItem;
class Particles;
class Sprite;
class StaticBody;
}  // namespace engine

/// Level 02 "Alle packen an": Wimsel cannot climb the steep hill alone, so she fetches the
/// parts of the flying ship from her friends. The Wuschelchen get their walnut shell once she
/// knocks it off the walnut tree, the Nebelkobold gives the ropes and mist clouds over the
/// stream, the Windwichtel blow her up to the dandelion umbrella. Then everybody builds the
/// ship at the foot of the hill and Pips flies off in fear. No enemies, no seeds.
///
/// Building is in level02_bau.cpp, the story in level02.cpp.
class Level02 : public WaldLevel {
  public:
    static constexpr double LEVEL_END = 4640;
    static constexpr std::string_view L02 = "assets/level02/";
    static const std::array<SeitenZeile, 4> PAGES;
    static constexpr std::array<double, 3> LANTERNS = {1150, 2650, 3900};
    static constexpr std::array<double, 4> DECOR = {1380, 2470, 3860, 4540};
    static constexpr const auto& BLUMEN = Level01::BLUMEN;
    static constexpr Vec2 START{1050, 600};
    static constexpr Vec2 LIORA{880, 500};
    static constexpr double BAUPLATZ = 560;
    static constexpr double SCHIFF_GROESSE = 0.38;
    static constexpr double HUEGEL_FUSS = 330;
    static constexpr std::array<double, 3> WUSCHELCHEN_X = {1580, 1630, 1680};
    static constexpr Vec2 SCHALE_AST{2170, 207};
    static constexpr double BAUM_X = 1900;
    static constexpr double BAUM_GROESSE = 0.4;
    static constexpr double SPERRE_X = 2560;
    static constexpr Vec2 KOBOLD{2920, 585};
    static constexpr double STREAM_LEFT = 3000;
    static constexpr double STREAM_RIGHT = 3750;
    static constexpr double WATER_TOP = 640;
    static constexpr std::array<double, 3> NEBEL = {3170, 3370, 3570};
    static constexpr double NEBEL_OBEN = 520;
    static constexpr std::array<Vec2, 2> WICHTEL = {{{4060, 500}, {4140, 470}}};
    static constexpr double WIND_X = 4330;
    static constexpr double WIND_BREITE = 240;
    static constexpr double WIND_OBEN = 150;
    static constexpr double WIND_STEIG = 420;
    static constexpr Vec2 SCHIRM{4330, 190};

    /// A story row: it fires once when x > ab, and only while the shell has (or has not) been
    /// touched where `schale` asks for it.
    struct StoryZeile {
        std::string_view key;
        double ab = 0.0;
        std::optional<bool> schale;
    };
    static constexpr std::array<StoryZeile, 4> STORY = {{
        {"wuschelchen", 1480, std::nullopt},
        {"sperre_hinweis", 2500, false},
        {"kobold", 2600, true},
        {"wichtel", 3950, std::nullopt},
    }};

    /// The friends standing at the building site in the finale.
    struct Helfer {
        std::vector<Figur*> wuschelchen;
        Figur* kobold = nullptr;
        std::vector<Figur*> wichtel;
    };

    /// The first story row whose condition holds and whose key is not spent, if any.
    template <class Spent>
    static std::optional<std::string_view> _story_zeile(double x, bool schale, const Spent& spent) {
        for (const StoryZeile& z : STORY)
            if (x > z.ab && (!z.schale || *z.schale == schale) && !spent.contains(z.key))
                return z.key;
        return std::nullopt;
    }
    /// Her vertical speed after one physics step at her feet (x, y) in the wind column.
    static double _wind_schritt(double x, double y, double vy, double delta);
    /// The hill wall's collision outline from the scenery entry "berg1" (floor row, flanks by
    /// height), and the x of the picture's left edge. A missing or malformed entry gives the
    /// outline of a built-in steep hill (with one message).
    struct HuegelForm {
        double links = 0.0;
        double boden = 0.0;
        std::vector<Vec2> umriss;
    };
    static HuegelForm _huegel_form(const engine::Json& berg);
    /// A point of the walnut tree picture in the world.
    static Vec2 _baum_punkt(Vec2 px);

    /// Her centre: feet + (0, -44).
    Vec2 _wimsel_mitte() const;

    // Builders (level02_bau.cpp).
    void _huegel();
    void _walnussbaum();
    void _schiff_anlegen();
    void _freunde_anlegen();
    Figur* _figur(std::string_view name, const std::vector<std::string>& frames, double scale,
                  Vec2 ort);
    engine::Sprite* _teil(std::string_view name, double width);
    void _staengel_anlegen();
    /// A mist cloud growing at x with a one-way floor from the start.
    void _nebel_wolke(double x);
    Helfer _helfer_am_bauplatz();

    std::vector<engine::Handle<Figur>> _wuschelchen;
    engine::Handle<Figur> _kobold;
    std::vector<engine::Handle<Figur>> _wichtel;
    engine::Handle<engine::Sprite> _schale;
    engine::Handle<engine::Sprite> _seile;
    engine::Handle<engine::Sprite> _schirm;
    engine::StaticBody* _sperre = nullptr;
    engine::Sprite* _schiff = nullptr;
    /// Each mist cloud's holder and its bobbing picture.
    std::vector<std::pair<engine::Node2D*, engine::Node2D*>> _nebel;
    bool _wind_an = false;
    engine::Particles* _wind_teilchen = nullptr;

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    void _level_process(double delta) override;
    void _physik(double delta) override;
    std::vector<Sprung> autotest_spruenge() override;

    engine::Task<> _bei_wuschelchen();
    engine::Task<> _schale_faellt();
    engine::Task<> _beim_kobold();
    engine::Task<> _bei_wichteln();
    engine::Task<> _schirm_gefangen();
    engine::Task<> _finale();
    engine::Task<> _aufbauen(engine::Sprite* schiff);
    engine::Task<> _blende(double alpha);

  private:
    /// His greeting, then his goodbye once the greeting has been shown to its end.
    engine::Task<> _kobold_gruss();
    /// He leaves with the ropes toward the building site.
    engine::Task<> _kobold_geht();
    /// A conversation on the dialog box that keeps her frozen.
    engine::Task<> _sagen(std::vector<Zeile> zeilen);

    engine::CanvasItem* _blende_bild = nullptr;
    double _schiff_boden = 1202;
};
