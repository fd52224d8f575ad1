// Level 12's builders: the savanna background and ground, the standing parts, the acacia, the
// thorn scrub, the feathers, the animals, the airship and the baboons.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/io/json.h"
#include "engine/io/paths.h"
#include "engine/render/line.h"
#include "engine/render/parallax.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/figur.h"
#include "scripts/gelaende.h"
#include "scripts/level12.h"
#include "scripts/pusteblume.h"
#include "scripts/reittier.h"

using engine::Color;
using engine::Vec2;

namespace {

// A background layer: the name is the part after "bg_", and `scroll` is the share of the camera's
// movement it follows on x and y.
struct Ebene {
    std::string_view name;
    Vec2 scroll;
};
// From back to front, with rising scroll factors. All three share one depth, so the order in which
// they are added decides which covers which.
constexpr Ebene EBENEN[] = {{"far", {0.1, 0.12}}, {"mid", {0.2, 0.3}}, {"near", {0.34, 0.5}}};

struct Deko {
    std::string_view bild;
    double x;
};
constexpr Deko TIERCHEN[] = {{"erdmaennchen", 1000},   {"perlhuhn", 1750},
                             {"dikdik", 3150},         {"schildkroete", 4700},
                             {"klippschliefer", 5250}, {"webervogel", 5950}};
constexpr Deko GRAESER[] = {
    {"hohes_gras", 1550}, {"hohes_gras", 3300}, {"baumstamm", 4650}, {"hohes_gras", 5400}};

// Distance between two bushes; together with GESTRUEPP it fixes how many there are.
constexpr double BUSCH_ABSTAND = 110;

// Unlike the helper of the same name in level11_aufgaben.cpp, this one takes the folder and adds
// the ending itself.
std::string pfad(std::string_view ordner, std::string_view name) {
    return std::string(ordner) + std::string(name) + ".png";
}

// Reads the folder's meta.json anew on each call. Anything but an object becomes an empty value,
// so that lookups find nothing and callers use their defaults.
engine::Json meta(std::string_view ordner) {
    engine::Json m = engine::Json::load(engine::Paths::resource(std::string(ordner) + "meta.json"));
    return m.is_object() ? m : engine::Json();
}

// A positive number of a meta entry, else nothing.
std::optional<double> positiv(const engine::Json& eintrag, std::string_view key) {
    // Zero and negative numbers are refused as well, because callers divide by the result or use
    // it as a size.
    std::optional<double> wert = eintrag[key].number();
    if (wert && *wert > 0) return wert;
    return std::nullopt;
}

}  // namespace

void Level12::_build_background() {
    _savanne_hintergrund(*this);
}

// Adds the sky and three layers to whatever level it is given; being static, it uses no state of
// Level12. The sky picture alone decides between the folders, so a savanna folder that has it must
// also hold the three layers.
void Level12::_savanne_hintergrund(Level& level) {
    const bool savanne = engine::Texture::exists(pfad(SAV, "bg_sky"));
    const std::string_view ordner = savanne ? SAV : WUESTE;
    const Color farbe = savanne ? Color{1, 1, 1, 1} : Color{1.0f, 0.92f, 0.7f, 1.0f};

    // The sky stands still on the screen and covers it, its aspect kept.
    engine::TextureRef himmel = engine::Texture::load(pfad(ordner, "bg_sky"));
    auto schicht = std::make_unique<engine::Parallax>(Vec2{0, 0});
    schicht->set_name("Himmel");
    schicht->set_z_index(Z_HINTER_HINTERGRUND);
    // The larger ratio wins, so no edge stays bare. A sky of 1600 x 800 gives 0.8 and 0.9; at 0.9
    // it is 1440 x 720, and 80 are cut off on the left and on the right.
    const double s =
        std::max(1280.0 / std::max(1, himmel->width()), 720.0 / std::max(1, himmel->height()));
    auto sprite = std::make_unique<engine::Sprite>(himmel);
    // Middle of the 1280 x 720 screen, as the sprite is centred by default.
    sprite->set_position({640, 360});
    sprite->set_scale({s, s});
    sprite->set_modulate(farbe);
    schicht->add_child(std::move(sprite));
    level.add_child(std::move(schicht));

    for (const Ebene& e : EBENEN) {
        engine::TextureRef bild = engine::Texture::load(pfad(ordner, std::string("bg_") += e.name));
        auto ebene = std::make_unique<engine::Parallax>(e.scroll, bild->width());
        ebene->set_name("Savanne_" + std::string(e.name));
        ebene->set_z_index(Z_HINTERGRUND);
        auto teil = std::make_unique<engine::Sprite>(bild);
        teil->set_centered(false);
        teil->set_modulate(farbe);
        ebene->add_child(std::move(teil));
        level.add_child(std::move(ebene));
    }
}

// Gives the finished terrain its savanna look, else the coast's, else plain grass. Band and
// filling are chosen as a pair. It needs _terrain and _segments, so it has to run after
// _build_terrain.
void Level12::_boden() {
    const std::string dir(Gelaende::DIR);
    std::string art = "gras", fuellung = "erde";
    if (engine::Texture::exists(dir + "savanne.png")) {
        art = "savanne";
        fuellung = "erde_savanne";
    } else if (engine::Texture::exists(dir + "kueste.png")) {
        art = "kueste";
        fuellung = "erde_kueste";
    }
    for (engine::Polygon* flaeche : _terrain->flaechen())
        Gelaende::fuellen(*flaeche, dir + fuellung + ".png");
    // The old edges go before the new bands are added; in the other order the new ones would be
    // removed too.
    for (engine::Line* band : _terrain->baender()) _terrain->remove_child(band);
    for (engine::Sprite* ende : _terrain->grasenden()) _terrain->remove_child(ende);
    for (auto [a, b] : _segments) {
        const Vec2 linie[] = {{a, GROUND_Y}, {b, GROUND_Y}};
        _terrain->add_band(art, linie);
    }
}

void Level12::_deko() {
    // The test uses the full path but _add_grounded gets the bare name, so this depends on
    // bild_ordner being SAV.
    auto stellen = [this](std::span<const Deko> reihe, double scale, double sink, double schatten) {
        for (const Deko& d : reihe)
            if (engine::Texture::exists(pfad(SAV, d.bild)))
                _add_grounded(d.bild, d.x, scale, sink, schatten);
    };
    stellen(TIERCHEN, 0.18, 6, 40);
    stellen(GRAESER, 0.3, 10, 60);
    // Stands at 5430, which is 50 before the goal line.
    const Deko ruf[] = {{"rufzeichen", ELO_X - 220}};
    stellen(ruf, 0.26, 8, 50);
}

// Tries the savanna picture and then the desert one. A candidate needs its file, a positive
// `breite` and an `oben`; failing one of these, the next is tried. With neither, no picture and no
// floor appear. `anteil` is the part of the width that can be stood on.
void Level12::_stehteil(std::string_view bild, std::string_view ersatz, double x, double breite) {
    struct Wahl {
        std::string_view ordner, name;
        double anteil;
    };
    for (const Wahl& w : {Wahl{SAV, bild, 0.6}, Wahl{WUESTE, ersatz, 0.7}}) {
        const engine::Json eintrag = meta(w.ordner)[w.name];
        const std::optional<double> bild_breite = positiv(eintrag, "breite");
        const std::optional<double> oben = eintrag["oben"].number();
        const std::string datei = pfad(w.ordner, w.name);
        if (!bild_breite || !oben || !engine::Texture::exists(datei)) continue;
        // `breite` in the meta entry is the width in pixels that should come out as the wanted
        // width. Wanted 150 with an entry of 300 gives 0.5.
        const double scale = breite / *bild_breite;
        engine::Sprite* teil = _add_grounded(datei, x, scale, 8, breite * 0.9);
        // Upper edge of the drawn picture, sunk 8 into the ground like the sprite. At scale 0.5, a
        // height of 400 puts it 192 above GROUND_Y; with `oben` 20 the floor lies 10 lower, at 182
        // above.
        const double oberkante = GROUND_Y + 8 - teil->texture()->height() * scale;
        add_child(_one_way(x, oberkante + *oben * scale, breite * w.anteil));
        return;
    }
}

// Fits the tree's picture to the fixed crown height. The floor in the crown is added even without
// a picture, since a feather and a page lie up there.
void Level12::_akazie() {
    constexpr double BREITE = 360;
    std::string datei = pfad(SAV, "akazie");
    if (!engine::Texture::exists(datei)) datei = pfad(WUESTE, "akazie");
    if (engine::Texture::exists(datei)) {
        const double oben = meta(SAV)["akazie"]["oben"].number().value_or(10);
        // With GROUND_Y at 600, foot and crown are 600 + 10 - 270 = 340 apart. A picture 510 high
        // with `oben` 10 is then scaled by 340 / 500 = 0.68. The test below keeps the divisor
        // above zero.
        const double hoehe = engine::Texture::load(datei)->height();
        // Its row `oben` lies on the crown's floor.
        if (hoehe - oben > 0)
            _add_grounded(datei, AKAZIE.x, (GROUND_Y + 10 - AKAZIE.y) / (hoehe - oben), 10, 80);
    }
    add_child(_one_way(AKAZIE.x, AKAZIE.y, BREITE * 0.7));
}

// Plants the bushes and the wall that actually blocks the way. _gestruepp and _gestruepp_weg run
// in parallel, so an entry in one needs its partner in the other.
void Level12::_dornen() {
    const std::string datei = pfad(SAV, "gestruepp");
    const bool bild = engine::Texture::exists(datei);
    // Bushes at 3700, 3810, 3920, 4030, 4140 and 4250, six in all; the next would be at 4360, past
    // the end at 4260.
    for (double x = GESTRUEPP.first + 50; x < GESTRUEPP.second; x += BUSCH_ABSTAND) {
        std::unique_ptr<engine::Node> busch;
        Vec2 ort;
        if (bild) {
            engine::Sprite* sprite = _add_grounded(datei, x, 0.36, 10, 60);
            ort = sprite->position();
            // _add_grounded has already put the sprite under a parent. It is taken out again,
            // which hands back its ownership, so that it can hang in the holder; its place is
            // noted beforehand.
            busch = sprite->parent()->remove_child(sprite);
        } else {
            std::vector<Vec2> kuppel;
            for (int k = 0; k < 14; ++k) {
                // Fourteen points over the upper half circle, from left to right. Radii
                // alternating between 84 and 64 make it jagged, and the factor 1.4 makes it about
                // 117 high.
                const double w = std::numbers::pi + std::numbers::pi * k / 13;
                const double r = k % 2 == 0 ? 84 : 64;
                kuppel.push_back({std::cos(w) * r, std::sin(w) * r * 1.4});
            }
            busch = std::make_unique<engine::Polygon>(std::move(kuppel), Color::rgb(0x7a6040));
            ort = {x, 604};
        }
        // In front of her: she rides through the scrub, not past it.
        auto halter = std::make_unique<engine::Node2D>("Busch");
        halter->set_position({x, 607});
        halter->set_z_index(Z_FIGUREN + 1);
        auto* teil = static_cast<engine::Node2D*>(halter->add_child(std::move(busch)));
        teil->set_position(ort - halter->position());
        _gestruepp.push_back(add_child(std::move(halter)));
        _gestruepp_weg.push_back(false);
    }
    // One wall across the whole scrub, apart from the bushes: pushing a bush aside does not open
    // the way by itself. The handle is kept so that the wall can be removed later.
    _wand = _box(GESTRUEPP.first, 280, GESTRUEPP.second, GROUND_Y);
}

// Makes one entry in _federn per place in FEDERN; the list's size is the total shown in the notice
// and on the end card.
void Level12::_federn_anlegen() {
    std::string datei = pfad(SAV, "feder");
    if (!engine::Texture::exists(datei)) datei = "assets/pass/feder.png";
    engine::TextureRef bild = engine::Texture::load(datei);
    for (Vec2 ort : FEDERN) {
        auto halter = std::make_unique<engine::Node2D>("Feder");
        halter->set_position(ort);
        halter->set_z_index(Z_FIGUREN - 1);
        // Added before the feather, so that the glow lies behind it.
        auto glanz = std::make_unique<engine::Sprite>(_soft_texture());
        glanz->set_scale({1.6, 1.6});
        glanz->set_modulate({0.7f, 0.85f, 1.0f, 0.5f});
        halter->add_child(std::move(glanz));
        auto feder = std::make_unique<engine::Sprite>(bild);
        // Makes the feather 46 units high whatever the picture's size: 92 px gives 0.5. The max
        // avoids a division by zero.
        const double s = 46.0 / std::max(1, bild->height());
        feder->set_scale({s, s});
        halter->add_child(std::move(feder));
        _federn.push_back({ort, add_child(std::move(halter)), false});
    }
}

// Sets up the two animals she rides and Elo through one shared helper, which also records their
// seats.
void Level12::_tiere() {
    auto tier = [this](std::string_view art, double x) {
        auto t = std::make_unique<Reittier>();
        t->setup(art);
        t->set_z_index(Z_FIGUREN - 1);
        Reittier* r = add_child(std::move(t));
        r->set_position({x, GROUND_Y});
        // Recorded after the set-up, so the first physics step compares with the real seat.
        // Starting from zero would look like a jump in height and could lift her.
        _letzte_hoehe[r] = {r->hoehe, r->versatz};
        return r;
    };
    _giraffe = tier("giraffe", GIRAFFE_START);
    _nashorn = tier("nashorn", NASHORN_START);
    // His picture is wider than the drawn elephant: a little further on, the goal line lies in
    // front of his trunk, not inside him.
    const double elo_x = engine::Texture::exists(pfad(SAV, "elo_steht")) ? ELO_X + 150 : ELO_X;
    _add_shadow(elo_x, 165, GROUND_Y + 1);
    _elo = tier("elo", elo_x);
    // Elo is not ridden; without a collision layer he does not block the way to the goal.
    _elo->set_collision_layer(0);
    // He greets the travellers, who come from the left.
    _elo->set_scale({-1, 1});
}

// Places the airship and the two friends who get out of it. The names given to the ship are the
// ones _intro uses to let passengers out; "schwalbe" is not among those it calls.
void Level12::_schiff() {
    auto schiff = std::make_unique<Pusteblume>();
    schiff->setup({"kobold", "murmi", "wimsel", "schwalbe"});
    schiff->set_position(SCHIFF);
    _pusteblume = add_child(std::move(schiff));

    auto figur = [this](std::string name, std::string_view prefix,
                        const std::vector<std::string>& bilder, double scale, Vec2 leinwand,
                        Vec2 anker) {
        auto f = std::make_unique<Figur>();
        f->set_name(std::move(name));
        f->setup(prefix, bilder, scale, leinwand, anker);
        f->set_z_index(Z_FIGUREN - 1);
        // Hidden while they are aboard.
        f->hide();
        // The order counts: _intro takes the Nebelkobold as _crew[0] and Murmi as _crew[1].
        _crew.push_back(add_child(std::move(f)));
    };
    figur("Nebelkobold", std::string(L02) + "kobold_", {"ruhe", "jubel"}, 0.24, {512, 512},
          {256, 480});
    figur("Murmi", "murmi_", {"ruhe", "blinzeln", "wink"}, 0.33, {480, 400}, {220, 380});
}

// Creates the two patrols, called by _aufbau when _schwer() holds. Without a picture a tinted soft
// spot takes the baboon's place, with the same patrol.
void Level12::_paviane_anlegen() {
    const engine::Json eintrag = meta(SAV)["pavian"];
    const bool bild = engine::Texture::exists(pfad(SAV, "pavian_0"));
    for (auto [von, bis] : {std::pair{850.0, 1200.0}, std::pair{4600.0, 5000.0}}) {
        std::unique_ptr<engine::Sprite> sprite;
        if (bild) {
            sprite = std::make_unique<engine::Sprite>(engine::Texture::load(pfad(SAV, "pavian_0")));
            sprite->set_centered(false);
            // Puts the middle of the foot row on the sprite's position; with the defaults the
            // offset is (-150, -300).
            sprite->set_offset({-positiv(eintrag, "breite").value_or(300) / 2,
                                -positiv(eintrag, "fuss").value_or(300)});
            // The figure comes out 80 units high: `figur` is its height in pixels, and 200 gives a
            // scale of 0.4.
            const double s = 80.0 / positiv(eintrag, "figur").value_or(200);
            sprite->set_scale({s, s});
            sprite->set_position({von, 602});
        } else {
            sprite = std::make_unique<engine::Sprite>(_soft_texture());
            sprite->set_modulate({0.55f, 0.45f, 0.35f, 1.0f});
            // Higher than the picture's 602, because this sprite is centred on its position and
            // does not stand on it.
            sprite->set_position({von, 570});
        }
        sprite->set_name("Pavian");
        sprite->set_z_index(Z_FIGUREN);
        // Starts at the left end of its stretch, with no time away left to run.
        _paviane.push_back({add_child(std::move(sprite)), von, bis, 110.0, 0.0});
    }
}
