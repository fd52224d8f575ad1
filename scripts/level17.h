#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/level08.h"

/// Level 17 "Nach dem Sturm": level 08's beach again by day, on the way home. The storm has blown
/// the airship's parachutes onto the beach; she collects them, meets Karla and her grown young,
/// and finds a lost young swallow that follows her from then on. Ghost crabs on "schwer".
class Level17 : public Level08 {
  public:
    static constexpr std::string_view NS = "assets/nachsturm/";
    static constexpr std::string_view ALM = "assets/alm/";
    static constexpr double VOGEL_X = 4060;

    struct SchirmZeile {
        Vec2 ort;
        /// "tang" (caught in kelp), "fels" (between rocks) or "frei" (lying loose).
        std::string_view art;
    };
    static constexpr std::array<SchirmZeile, 12> SCHIRME = {{
        {{900, 600}, "tang"},
        {{1300, 600}, "fels"},
        {{1840, 515}, "frei"},
        {{2340, 515}, "frei"},
        {{2570, 515}, "frei"},
        {{3120, 385}, "frei"},
        {{3500, 600}, "tang"},
        {{3900, 600}, "fels"},
        {{4440, 515}, "frei"},
        {{4940, 515}, "frei"},
        {{5800, 600}, "tang"},
        {{6550, 305}, "frei"},
    }};
    static const std::array<SeitenZeile, 5> SEITEN17;

    struct Schirm {
        Vec2 ort;
        engine::Sprite* bild = nullptr;
        bool frei = false;
        bool genommen = false;
    };

    std::vector<Schirm> _schirme;
    int _schirm_zahl = 0;
    engine::Sprite* _vogel = nullptr;
    bool _vogel_folgt = false;
    std::vector<engine::Sprite*> _kleine;

    void _build_background() override;
    void _deko() override;
    void _schirm_anlegen(Vec2 ort, std::string_view art);
    void _familie_anlegen();
    void _vogel_anlegen();
    void _schiff_zerzaust();
    /// Takes the parachutes within reach of `mitte`; loose ones bob.
    void _schirme_pruefen(Vec2 mitte);
    /// Where the young turtle i has its middle at this time, and whether it looks right.
    static std::pair<double, bool> _kleine_ort(int i, double zeit);

  protected:
    void _aufbau() override;
    engine::Task<> _intro() override;
    void _check_story() override;
    void _level_process(double delta) override;
    engine::Task<> _finish() override;

  private:
    engine::Task<> _vogel_finden();
    void _vogel_bild(std::string_view name);
    void _vogel_fliegen(double delta);

    std::map<std::string, engine::TextureRef, std::less<>> _vogel_bilder;
};
