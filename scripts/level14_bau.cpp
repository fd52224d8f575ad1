// Level 14's builders: the reed background with its green versions, the ground over the dry
// arms, the springy stalks, the reed bundle with Silli, the tired swallows and the hornbills.

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/io/json.h"
#include "engine/io/paths.h"
#include "engine/render/line.h"
#include "engine/render/parallax.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/dohle.h"
#include "scripts/gelaende.h"
#include "scripts/level14.h"

using engine::Color;
using engine::Vec2;

namespace {

// A scrolling reed layer. Its name completes two picture names, "bg_" for the dry version and
// "bg_gruen_" for the green one.
struct Ebene {
    std::string_view name;
    Vec2 scroll;
};
// The factors grow from far to near, and the layers are added in this order with one common
// z-index.
constexpr Ebene EBENEN[] = {{"far", {0.1, 0.12}}, {"mid", {0.2, 0.3}}, {"near", {0.34, 0.5}}};

std::string pfad(std::string_view name) {
    return std::string(Level14::SCH) + std::string(name) + ".png";
}

// The stalk picture's rows from the reed meta file, with their defaults.
struct HalmMeta {
    // figur is the picture height that gets scaled to the wanted stalk height, half of breite
    // finds the middle column, and fuss is the row that comes to lie on the foot point.
    double figur = 383, breite = 443, fuss = 408;
};
HalmMeta halm_meta() {
    engine::Json m =
        engine::Json::load(engine::Paths::resource(std::string(Level14::SCH) + "meta.json"));
    HalmMeta h;
    auto lies = [&](std::string_view key, double& wert) {
        // A missing, non-numeric, zero or negative entry keeps the default, so figur can serve as
        // a divisor in halm_sprite.
        if (std::optional<double> v = m["halm"][key].number(); v && *v > 0) wert = *v;
    };
    lies("figur", h.figur);
    lies("breite", h.breite);
    lies("fuss", h.fuss);
    return h;
}

// Shifts the picture so that its middle column and foot row lie on the node's position, which lets
// scaling and mirroring work around the foot. With the defaults, hoehe 440 gives a scale of 440 /
// 383, about 1.15.
std::unique_ptr<engine::Sprite> halm_sprite(double hoehe, Vec2 fuss, const HalmMeta& m) {
    auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(pfad("halm_trocken_steht")));
    bild->set_centered(false);
    bild->set_offset({-m.breite / 2, -m.fuss});
    const double s = hoehe / m.figur;
    bild->set_scale({s, s});
    bild->set_position(fuss);
    return bild;
}

}  // namespace

// Where a green version exists, it is added after its dry one with alpha 0 and remembered in
// _gruen, whose entries _regen later fades in.
void Level14::_build_background() {
    // A fixed sky covering the screen, its aspect kept; the green one waits for the rain.
    auto himmel = std::make_unique<engine::Parallax>(Vec2{0, 0});
    himmel->set_name("Himmel");
    himmel->set_z_index(Z_HINTER_HINTERGRUND);
    for (std::string_view name : {"bg_sky", "bg_gruen_sky"}) {
        if (!engine::Texture::exists(pfad(name))) continue;
        engine::TextureRef bild = engine::Texture::load(pfad(name));
        // The larger ratio wins, so the picture reaches the screen's edges both ways: 1600 x 720
        // gets max(0.8, 1.0) = 1 and sticks out 160 px left and right. The inner max keeps a zero
        // size from dividing.
        const double s =
            std::max(1280.0 / std::max(1, bild->width()), 720.0 / std::max(1, bild->height()));
        auto sprite = std::make_unique<engine::Sprite>(bild);
        sprite->set_position({640, 360});
        sprite->set_scale({s, s});
        engine::Sprite* teil = himmel->add_child(std::move(sprite));
        if (name == "bg_gruen_sky") {
            teil->set_modulate({1, 1, 1, 0});
            _gruen.push_back(teil);
        }
    }
    add_child(std::move(himmel));

    for (const Ebene& e : EBENEN) {
        engine::TextureRef bild = engine::Texture::load(pfad(std::string("bg_") += e.name));
        auto ebene = std::make_unique<engine::Parallax>(e.scroll, bild->width());
        ebene->set_name("Schilf_" + std::string(e.name));
        ebene->set_z_index(Z_HINTERGRUND);
        auto teil = std::make_unique<engine::Sprite>(bild);
        teil->set_centered(false);
        ebene->add_child(std::move(teil));
        const std::string gruen = pfad(std::string("bg_gruen_") += e.name);
        if (engine::Texture::exists(gruen)) {
            auto g = std::make_unique<engine::Sprite>(engine::Texture::load(gruen));
            g->set_centered(false);
            g->set_modulate({1, 1, 1, 0});
            _gruen.push_back(ebene->add_child(std::move(g)));
        }
        add_child(std::move(ebene));
    }
}

void Level14::_boden() {
    const std::string dir(Gelaende::DIR);
    const bool savanne = engine::Texture::exists(dir + "savanne.png");
    const std::string art = savanne ? "savanne" : "gras";
    for (engine::Polygon* flaeche : _terrain->flaechen())
        Gelaende::fuellen(*flaeche, dir + (savanne ? "erde_savanne" : "erde") + ".png");
    // Removal comes before add_band: without the savanna picture the new bands are "gras" as well,
    // and a later removal could take them too.
    for (engine::Line* band : _terrain->baender("/gras.png")) _terrain->remove_child(band);
    for (engine::Sprite* ende : _terrain->grasenden()) _terrain->remove_child(ende);
    for (auto [a, b] : _segments) {
        // A band stops 24 px short of a gap but runs on to the level's own edges: a segment from 0
        // to 900 gets a band from 0 to 876.
        const Vec2 linie[] = {{a > 0 ? a + 24 : a, GROUND_Y}, {b < ENDE ? b - 24 : b, GROUND_Y}};
        _terrain->add_band(art, linie, "beide");
    }
    for (auto [a, b] : ARME)
        add_child(std::make_unique<engine::Polygon>(
            std::vector<Vec2>{{a, 770}, {b, 770}, {b, 1100}, {a, 1100}}, Color::rgb(0x8a6a48)));
}

void Level14::_halm(const HalmZeile& z) {
    const bool bild = engine::Texture::exists(pfad("halm_trocken_steht"));
    Halm halm;
    halm.x = z.x;
    halm.schwung = z.schwung;
    halm.oben = _halm_oben(z.hoehe, z.fuss, bild);
    if (bild) {
        halm.bild = add_child(halm_sprite(z.hoehe, {z.x, z.fuss + 6}, halm_meta()));
    } else {
        auto ersatz = std::make_unique<engine::Sprite>(_soft_texture());
        ersatz->set_modulate(Color::rgb(0xd8b860));
        ersatz->set_scale({1.6, 2.4});
        ersatz->set_position({z.x, z.fuss - 60});
        halm.bild = add_child(std::move(ersatz));
    }
    add_child(_one_way(z.x, halm.oben, HALM_BREITE));
    // y grows downwards, so this is a foot below the normal ground; it gets a small mound, 140 px
    // wide at the base and 80 px at the top.
    if (z.fuss > GROUND_Y)
        add_child(std::make_unique<engine::Polygon>(std::vector<Vec2>{{z.x - 70, z.fuss + 8},
                                                                      {z.x - 40, z.fuss - 6},
                                                                      {z.x + 40, z.fuss - 6},
                                                                      {z.x + 70, z.fuss + 8}},
                                                    Color::rgb(0x7a5a3a)));
    // _federn keeps a reference to an entry across its waits, so entries must stay where they are
    // while a stalk is springing.
    _halme.push_back(std::move(halm));
}

void Level14::_buendel() {
    if (engine::Texture::exists(pfad("halm_trocken_steht"))) {
        const HalmMeta m = halm_meta();
        // Heights 440, 400 and 360, at 50 px left of BUENDEL, on it and 50 px right; the middle
        // one is mirrored.
        for (int k = 0; k < 3; ++k) {
            auto bild = halm_sprite(440 - 40 * k, {BUENDEL.x - 50 + 50 * k, 608}, m);
            if (k == 1) bild->set_scale({-bild->scale().x, bild->scale().y});
            Halm halm;
            // An x far outside the level, as these stalks are not for bouncing. They stand in
            // _halme so that _regen turns them green with the others.
            halm.x = -9999;
            halm.bild = add_child(std::move(bild));
            _halme.push_back(std::move(halm));
        }
    }
    add_child(_one_way(BUENDEL.x, BUENDEL.y, 150));
    auto silli =
        std::make_unique<engine::Sprite>(engine::Texture::load("assets/figuren/silli_muede.png"));
    silli->set_centered(false);
    silli->set_offset({-250, -242});
    silli->set_scale({0.168, 0.168});
    silli->set_position(BUENDEL + Vec2{52, 2});
    silli->set_z_index(Z_FIGUREN - 1);
    _silli = add_child(std::move(silli));
}

void Level14::_gruppe(double x) {
    const bool bild = engine::Texture::exists(pfad("drei_muede"));
    auto gruppe = std::make_unique<engine::Sprite>(bild ? engine::Texture::load(pfad("drei_muede"))
                                                        : _soft_texture());
    const double s = 120.0 / std::max(1, gruppe->texture()->width());
    gruppe->set_scale({s, s});
    // Sprites are centred by default, so half the scaled height lifts the lower edge to y 606: a
    // 240 x 160 picture gets scale 0.5 and its centre at 566.
    gruppe->set_position({x, 606 - gruppe->texture()->height() * s / 2});
    _gruppen.push_back({x, add_child(std::move(gruppe)), false});
}

void Level14::_raben_anlegen() {
    const bool bilder = engine::Texture::exists("assets/wasserloch/hornrabe_flug_0.png");
    for (auto [von, bis, y] :
         {std::tuple{600.0, 1000.0, 450.0}, std::tuple{5250.0, 5750.0, 440.0}}) {
        auto rabe = std::make_unique<Dohle>();
        // If the first flight picture is missing, Dohle keeps its own setting for bilder.
        if (bilder) rabe->bilder = "assets/wasserloch/hornrabe_%s.png";
        rabe->setup(von, bis, y);
        rabe->set_z_index(Z_FIGUREN + 2);
        _raben.push_back(add_child(std::move(rabe)));
    }
}
