// Level 03's builders: rocks and ledges, the barn and the cow, decoration, the airship and the
// background.

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "engine/render/parallax.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/figur.h"
#include "scripts/level03.h"
#include "scripts/pusteblume.h"

using engine::Vec2;

namespace {

constexpr std::string_view STADEL = "assets/kulissen/heustadel.png";
constexpr std::string_view KUH = "assets/kulissen/kuh.png";
constexpr std::string_view FELS_ERSATZ = "assets/erde/fels_block.png";
// The barn picture's foot row; the cow's foot row and the width its mirroring assumes.
constexpr double STADEL_BODEN = 1376;
constexpr double KUH_BODEN = 875;
constexpr double KUH_BREITE = 1536;
// Scenery pictures stand with their foot row this far below the ground line.
constexpr double KULISSE_FUSS = Level::GROUND_Y + 4;

// The barn's walkable lines in picture points: the loft floor, a beam and the roof.
constexpr Vec2 BODEN[] = {{40, 872}, {1250, 872}};
constexpr Vec2 BALKEN[] = {{690, 783}, {1005, 783}};
// Points must run along the line without doubling back, because _planke_px walks them forward for
// the upper edge and backward for the lower one.
constexpr Vec2 DACH[] = {{210, 640},  {340, 535},  {460, 428},  {580, 351}, {640, 290},
                         {1000, 284}, {1060, 342}, {1240, 467}, {1480, 666}};
// The ladder's top: it runs from the ground up to the loft floor.
constexpr Vec2 LEITER_OBEN{1220, 872};
// Listed from right to left in the picture, since _kuh_punkt mirrors them. The first x, 1450,
// becomes 86 and lands at world x 3034.4; the last, 500, becomes 1036 and lands at 3414.4. In the
// world the line thus runs left to right.
constexpr Vec2 RUECKEN[] = {{1450, 446}, {1400, 375}, {1350, 335}, {1300, 312}, {1250, 302},
                            {1100, 305}, {900, 309},  {700, 299},  {500, 299}};

struct Deko {
    std::string_view name;
    double x = 0.0;
    double scale = 0.0;
};
constexpr Deko ALM_DEKO[] = {{"zaun", 1420, 0.25},
                             {"glocke", 330, 0.25},
                             {"heuhaufen", 1560, 0.25},
                             {"eidechse", 2160, 0.2},
                             {"zaun", 3700, 0.25}};

struct Ebene {
    std::string_view name;
    Vec2 scroll;
    double breite = 0.0;
    std::optional<engine::Color> farbe;
};
const Ebene EBENEN[] = {{"far", {0.1, 0.12}, 2172, std::nullopt},
                        {"mid", {0.2, 0.3}, 4344, engine::Color::rgb(0x96b278)},
                        {"near", {0.34, 0.5}, 4344, engine::Color::rgb(0x85a342)}};

std::string alm_pfad(std::string_view name) {
    return std::string(Level03::ALM) + std::string(name) + ".png";
}

}  // namespace

// Width matters only for "sims": 160 gives the small rock, while 180 and above give the broad one.
// A "fels" is broad at any width.
std::string_view Level03::_stein_bild(std::string_view art, double width) {
    if (art == "edelweiss") return "fels_edelweiss";
    if (art == "sims" && width < 180) return "fels_klein";
    return "fels_breit";
}

std::optional<Level03::FelsMass> Level03::_fels_mass(const engine::Json& meta,
                                                     std::string_view name, bool mit_breite,
                                                     double bild_hoehe) {
    const engine::Json eintrag = meta[name];
    std::optional<double> oben = eintrag["oben"].number();
    if (!oben || *oben < 0 || *oben > bild_hoehe) return std::nullopt;
    FelsMass mass{.breite = 0.0, .oben = *oben};
    if (mit_breite) {
        // _boden_fels divides by this width, so an entry without a usable one is refused here.
        // Callers that pass mit_breite as false get 0 in the field and must not divide by it.
        std::optional<double> breite = eintrag["breite"].size();
        if (!breite) return std::nullopt;
        mass.breite = *breite;
    }
    return mass;
}

// The loft floor's right end (1250, 872) with links 800 and boden 1376 gives x = 800 + 500 = 1300
// and y = GROUND_Y + 4 - 504 * 0.4 = GROUND_Y - 197.6.
Vec2 Level03::_kulisse_punkt(double links, double boden, Vec2 px) {
    return {links + px.x * KULISSE_GROESSE, KULISSE_FUSS - (boden - px.y) * KULISSE_GROESSE};
}

// The mirroring has to match the flipped sprite in _kuh. It assumes a picture KUH_BREITE wide;
// with another width the floor would slide off the drawn back.
Vec2 Level03::_kuh_punkt(Vec2 px) {
    return _kulisse_punkt(KUH_X, KUH_BODEN, {KUH_BREITE - px.x, px.y});
}

engine::Json Level03::_alm_meta() const {
    engine::Json meta = engine::Json::load(engine::Paths::resource(std::string(ALM) + "meta.json"));
    // Anything but an object becomes an empty value, in which mass_mit_bild finds no entry, so the
    // builders use their plain pictures without a log line.
    return meta.is_object() ? meta : engine::Json();
}

namespace {

// The measures of an entry whose picture exists; an entry that is there but unusable is
// reported, so that a broken meta file does not go unnoticed.
std::optional<Level03::FelsMass> mass_mit_bild(const engine::Json& meta, std::string_view name,
                                               bool mit_breite) {
    const std::string pfad = alm_pfad(name);
    if (!meta[name].exists()) return std::nullopt;
    std::optional<Level03::FelsMass> mass;
    // The picture's height is the upper limit for the walk row, so the picture must exist before
    // the entry can be judged. A missing picture leaves mass empty and is reported like a bad
    // entry.
    if (engine::Texture::exists(pfad))
        mass = Level03::_fels_mass(meta, name, mit_breite, engine::Texture::load(pfad)->height());
    // Several ledges share an entry: the five FELSBAND rows 200 or 220 wide all use fels_breit,
    // and each would otherwise repeat the message.
    if (!mass)
        engine::log_once("level", "unusable rock entry " + std::string(name) + " in " +
                                      std::string(Level03::ALM) + "meta.json; plain rock used");
    return mass;
}

}  // namespace

void Level03::_stein(std::string_view art, double center_x, double top_y, double width) {
    const std::string_view name = _stein_bild(art, width);
    // No width is asked of the entry, because a ledge is scaled by the full width of its picture.
    const std::optional<FelsMass> mass = mass_mit_bild(_alm_meta(), name, false);
    if (!mass) {
        _add_platform(art == "sims" ? "assets/erde/sims.png" : "assets/alpen/fels.png", center_x,
                      top_y, width);
        return;
    }
    engine::TextureRef bild = engine::Texture::load(alm_pfad(name));
    const double s = width / std::max(1, bild->width());
    auto sprite = std::make_unique<engine::Sprite>(bild);
    sprite->set_name(std::string(name));
    sprite->set_centered(false);
    // Raising the picture by its scaled walk row puts that row exactly on top_y. At s = 0.22 a
    // walk row of 50 moves the picture's top edge 11 px above top_y.
    sprite->set_position({center_x - width / 2, top_y - mass->oben * s});
    sprite->set_scale({s, s});
    add_child(std::move(sprite));
    // A ledge 220 wide gets 180.4 px of floor, 19.8 px short on each side. Neighbours set 220 px
    // apart therefore leave a gap of 39.6 px between their floors.
    add_child(_one_way(center_x, top_y, 0.82 * width));
}

void Level03::_boden_fels(std::string_view name, std::string_view ersatz, double x, double breite) {
    const std::optional<FelsMass> mass = mass_mit_bild(_alm_meta(), name, true);
    double boden_top = 0.0;
    if (mass) {
        // The scale comes from the rock's measured width in the meta file, not from the picture's,
        // so empty margins in the picture do not make the rock narrower than breite.
        const double s = breite / mass->breite;
        engine::Sprite* fels = _add_grounded(alm_pfad(name), x, s, 8, 0.9 * breite);
        // The 8 must equal the one given to _add_grounded, or floor and picture drift apart. With
        // s = 0.2, a picture 600 high and a walk row of 50, the floor lies at GROUND_Y + 8 - 120 +
        // 10 = GROUND_Y - 102.
        boden_top = GROUND_Y + 8 - fels->texture()->height() * s + mass->oben * s;
    } else {
        const double s = breite / 402;
        engine::Sprite* fels = _add_grounded(ersatz, x, s, 6, 0.9 * breite);
        const double hoehe = fels->texture()->height() * s;
        // Without a measured walk row the floor is put a tenth of the height below the picture's
        // top. A scaled height of 200 gives GROUND_Y - 174.
        boden_top = GROUND_Y + 6 - hoehe + 0.1 * hoehe;
    }
    add_child(_one_way(x, boden_top, 0.8 * breite));
}

void Level03::_felsblock(double x, double breite) {
    _boden_fels("fels_block", FELS_ERSATZ, x, breite);
}

// With the substitute picture the column is a smaller copy of the block: 100 px wide instead of
// 170 also means about 0.59 of its height.
void Level03::_felssaeule(double x, double breite) {
    _boden_fels("fels_saeule", FELS_ERSATZ, x, breite);
}

Level03::Abbildung Level03::_kulisse(std::string_view datei, double links, double boden) {
    auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(datei));
    bild->set_name(std::string(datei));
    bild->set_centered(false);
    bild->set_position(_kulisse_punkt(links, boden, {0, 0}));
    bild->set_scale({KULISSE_GROESSE, KULISSE_GROESSE});
    add_child(std::move(bild));
    // The values are captured by copy, so the mapping stays usable after this call. It uses the
    // same formula that placed the sprite, which keeps floors and picture aligned.
    return [links, boden](Vec2 px) { return _kulisse_punkt(links, boden, px); };
}

engine::StaticBody* Level03::_planke_px(const Abbildung& welt, std::span<const Vec2> punkte_px) {
    std::vector<Vec2> umriss;
    for (Vec2 p : punkte_px) umriss.push_back(welt(p));
    // The way back closes the outline, so two points make four corners. The 14 is added after the
    // mapping and so stays in world pixels; inside the picture point it would shrink to 5.6.
    // Testing before the decrement lets the unsigned index stop at 0 and skips an empty list.
    for (size_t i = punkte_px.size(); i-- > 0;) umriss.push_back(welt(punkte_px[i]) + Vec2{0, 14});
    auto body = std::make_unique<engine::StaticBody>("Planke");
    body->add_polygon(umriss, {.one_way = true});
    return add_child(std::move(body));
}

void Level03::_heustadel() {
    if (!engine::Texture::exists(STADEL)) {
        // These ledges replace the loft and the roof as a way up; no ladder is added in this case.
        _stein("sims", 1000, 400, 220);
        _stein("sims", 1250, 300, 170);
        return;
    }
    const Abbildung welt = _kulisse(STADEL, STADEL_X, STADEL_BODEN);
    _planke_px(welt, BODEN);
    _planke_px(welt, BALKEN);
    _planke_px(welt, DACH);
    const Vec2 oben = welt(LEITER_OBEN);
    // The ladder stands at x = 800 + 1220 * 0.4 = 1288, just inside the loft floor's right end at
    // 1300. Its top shares picture row 872 with that floor, so the two must be changed together.
    _leitern_hier.push_back({.x = oben.x, .oben = oben.y, .unten = GROUND_Y});
}

void Level03::_kuh() {
    if (!engine::Texture::exists(KUH)) {
        _stein("fels", 3310, 370, 300);
        return;
    }
    auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(KUH));
    bild->set_name("Kuh");
    bild->set_centered(false);
    bild->set_flip_h(true);
    // The flip turns the picture within its own rectangle, so the top-left corner is placed with
    // the unmirrored mapping. _kuh_punkt would give the right edge, 614.4 px further on.
    bild->set_position(_kulisse_punkt(KUH_X, KUH_BODEN, {0, 0}));
    bild->set_scale({KULISSE_GROESSE, KULISSE_GROESSE});
    add_child(std::move(bild));
    _planke_px(_kuh_punkt, RUECKEN);
}

void Level03::_alm_deko() {
    for (double x : DECOR) _add_cluster(x, BLUMEN);
    // The fence picture decides for the whole table: without it none of these pieces is placed,
    // while the flower clusters above remain.
    if (!engine::Texture::exists(alm_pfad("zaun"))) return;
    for (const Deko& d : ALM_DEKO) _add_grounded(alm_pfad(d.name), d.x, d.scale, 8, 90);
}

void Level03::_gipfel_deko() {
    _add_sprite("marterl", {4470, -194}, 0.11);
    _add_sprite("wegweiser", {4220, -192}, 0.2);
}

void Level03::_schiff_anlegen() {
    auto schiff = std::make_unique<Pusteblume>();
    // The same two names are passed to aussteigen in _intro, so a change here has to be made there
    // too.
    schiff->setup({"kobold", "wimsel"}, true);
    schiff->set_position(SCHIFF);
    // The node tree owns the ship from here on; _pusteblume only borrows it for the intro.
    _pusteblume = add_child(std::move(schiff));
    _kobold_anlegen();
}

void Level03::_kobold_anlegen() {
    auto kobold = std::make_unique<Figur>();
    kobold->set_name("Nebelkobold");
    kobold->setup(std::string(L02) + "kobold_", {"ruhe", "jubel"}, 0.24, {512, 512}, {256, 480});
    // One step below the figures' layer, so he is drawn behind whatever stands on it.
    kobold->set_z_index(Z_FIGUREN - 1);
    kobold->hide();
    _crew.push_back(add_child(std::move(kobold)));
}

void Level03::_build_background() {
    _himmel("assets/alpen/bg_sky.png");
    for (const Ebene& e : EBENEN)
        _ebene("assets/alpen/bg_" + std::string(e.name) + ".png", e.scroll, e.breite, e.farbe);
}

void Level03::_himmel(std::string_view pfad) {
    // A layer that stands still on the screen, behind the other layers: the sky covers the
    // view with its aspect kept.
    engine::TextureRef bild = engine::Texture::load(pfad);
    auto himmel = std::make_unique<engine::Parallax>(Vec2{0, 0});
    himmel->set_name("Himmel");
    himmel->set_z_index(Z_HINTER_HINTERGRUND);
    // The larger ratio fills the 1280 by 720 view in both directions, and the surplus hangs over
    // the edges. A picture of 1600 by 800 gives 0.8 and 0.9; 0.9 is taken, making it 1440 by 720.
    // The inner max keeps a zero size from dividing.
    const double s =
        std::max(1280.0 / std::max(1, bild->width()), 720.0 / std::max(1, bild->height()));
    auto sprite = std::make_unique<engine::Sprite>(bild);
    sprite->set_position({640, 360});
    sprite->set_scale({s, s});
    himmel->add_child(std::move(sprite));
    add_child(std::move(himmel));
}

engine::Parallax* Level03::_ebene(std::string_view pfad, Vec2 scroll, double breite,
                                  std::optional<engine::Color> farbe) {
    engine::TextureRef bild = engine::Texture::load(pfad);
    auto ebene = std::make_unique<engine::Parallax>(scroll, breite);
    ebene->set_name(std::string(pfad));
    if (farbe) {
        // Below the picture, so no gap shows when the camera looks down.
        const double w = bild->width(), unten = bild->height() - 2.0;
        ebene->add_child(std::make_unique<engine::Polygon>(
            std::vector<Vec2>{{0, unten}, {w, unten}, {w, unten + 1200}, {0, unten + 1200}},
            *farbe));
    }
    auto sprite = std::make_unique<engine::Sprite>(bild);
    sprite->set_centered(false);
    ebene->add_child(std::move(sprite));
    return add_child(std::move(ebene));
}
