// The beach of level 08, built again by day in level 17: three lands with sand shores and
// walkable slopes, the seas between them, rocks on the beach and in the sea, floats, Karla in
// the water, the landing ship and the walk to the goal ship.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/io/paths.h"
#include "engine/render/line.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/einstellungen.h"
#include "scripts/figur.h"
#include "scripts/gelaende.h"
#include "scripts/karla.h"
#include "scripts/level08.h"
#include "scripts/pusteblume.h"
#include "scripts/treibholz.h"
#include "scripts/wimsel.h"

using engine::Vec2;

// Gives the height of the sand at x. Every land offers its flat top or its slope, and the smallest
// y, the highest surface, wins. Over open sea beyond all slopes the result stays 2000, far below
// the ground. Ten pixels past a flat end it is GROUND_Y + 10 * SCHRAEGE.
double Level08::_sand_y(double x) {
    const double unten = GROUND_Y + SCHRAEGE * STRAND_LAENGE;
    double beste = 2000;
    for (size_t i = 0; i < LAENDER.size(); ++i) {
        const bool erstes = i == 0, letztes = i + 1 == LAENDER.size();
        // The first land has no shore on its left and the last none on its right, so their flat
        // ground runs on without end there.
        const double flach_von = erstes ? -INFINITY : LAENDER[i].von + SCHRAEG_AB;
        const double flach_bis = letztes ? INFINITY : LAENDER[i].bis - SCHRAEG_AB;
        // The distance outside the flat stretch; it is zero anywhere on it, so the height there is
        // exactly GROUND_Y.
        const double weit = std::max({0.0, flach_von - x, x - flach_bis});
        const double h = GROUND_Y + SCHRAEGE * weit;
        // The small tolerance keeps the very foot of the slope part of the shore despite rounding.
        if (h <= unten + 1e-9) beste = std::min(beste, h);
    }
    return beste;
}

// The solid ground stops SCHRAEG_AB before each sea, exactly where the slopes from `_straende`
// begin. The terrain must be built before `_sandboden`, which works on its pieces.
void Level08::_strand_boden() {
    for (size_t i = 0; i < LAENDER.size(); ++i) {
        const double von = i == 0 ? LAENDER[i].von : LAENDER[i].von + SCHRAEG_AB;
        const double bis = i + 1 == LAENDER.size() ? LAENDER[i].bis : LAENDER[i].bis - SCHRAEG_AB;
        _add_ground(von, bis);
    }
    _build_terrain();
    _sandboden();
}

// Without the sand picture the terrain stays as it was drawn. Otherwise the sand bands replace the
// lines and sprites drawn before, while the polygons stay.
void Level08::_sandboden() {
    if (!engine::Texture::exists("assets/gelaende/sand.png")) return;
    // The pieces drawn so far; `sandufer` appends its sand bands, which stay.
    std::vector<engine::Node*> vorher;
    // Taken before `sandufer` adds its bands, otherwise the loop below would remove new pieces
    // too. It also lets that loop remove children without walking the list it changes.
    for (const auto& kind : _terrain->children()) vorher.push_back(kind.get());
    std::vector<engine::Polygon*> flaechen = _terrain->flaechen();
    // Polygon n belongs to segment n; the shorter list ends the pairing.
    for (size_t n = 0; n < flaechen.size() && n < _segments.size(); ++n)
        _terrain->sandufer(*flaechen[n], _segments[n], GROUND_Y, SAND_WEIT, SCHRAEGE, level_end);
    for (engine::Node* stueck : vorher)
        if (dynamic_cast<engine::Line*>(stueck) || dynamic_cast<engine::Sprite*>(stueck))
            _terrain->remove_child(stueck);
}

// Builds one walkable slope from its top end at oben_x. A richtung of 1 falls to the right, -1 to
// the left.
void Level08::_strand(double oben_x, double richtung) {
    // The top end lies a pixel above the ground and runs on flat for a few pixels over it:
    // walking up, her box passes above the solid ground's corner instead of catching on it.
    constexpr double HUB = 1.0, LIPPE = 30.0;
    const Vec2 unten{oben_x + richtung * STRAND_LAENGE, GROUND_Y + SCHRAEGE * STRAND_LAENGE};
    const Vec2 oben{oben_x, GROUND_Y - HUB};
    const Vec2 lippe{oben_x - richtung * LIPPE, GROUND_Y - HUB};
    std::vector<Vec2> kante = {unten, oben, lippe};
    // For 1 the points already run from right to left; for -1 they run the other way and are
    // turned round. Both shores thus get an outline with the same winding.
    if (richtung < 0) std::reverse(kante.begin(), kante.end());
    std::vector<Vec2> umriss = kante;
    // Adds the same edge backwards and 20 px lower, which closes a band of six corners.
    for (auto it = kante.rbegin(); it != kante.rend(); ++it) umriss.push_back(*it + Vec2{0, 20});
    auto body = std::make_unique<engine::StaticBody>("Strand");
    body->add_polygon(umriss, {.one_way = true});
    add_child(std::move(body));
}

// Only ends facing a sea get a slope, so three lands give four. The x values must match the ground
// ends in `_strand_boden`, or a gap or overlap appears at the top.
void Level08::_straende() {
    for (size_t i = 0; i < LAENDER.size(); ++i) {
        if (i > 0) _strand(LAENDER[i].von + SCHRAEG_AB, -1);
        if (i + 1 < LAENDER.size()) _strand(LAENDER[i].bis - SCHRAEG_AB, 1);
    }
}

void Level08::_meer(double von, double bis) {
    const std::string meer = _pfad(KUESTE, "meer");
    engine::TextureRef bild = engine::Texture::load(
        engine::Texture::exists(meer) ? std::string_view(meer) : "assets/gelaende/wasser.png");
    std::unique_ptr<engine::Node2D> wasser =
        _terrain->kuestenwasser(von, bis, 628, bild, engine::Color::rgb(0x0677b1));
    wasser->set_z_index(Z_FIGUREN + 1);
    add_child(std::move(wasser));
}

void Level08::_meere() {
    // The water reaches 40 px under the land on both sides, so a gap of 600 px gets 680 px of sea
    // and no bare strip shows at the shore.
    for (size_t i = 0; i + 1 < LAENDER.size(); ++i)
        _meer(LAENDER[i].bis - 40, LAENDER[i + 1].von + 40);
}

// Anything but an object becomes an empty value, so callers can look up a key and fall back to
// their own default.
engine::Json Level08::_meta(std::string_view ordner) {
    engine::Json meta =
        engine::Json::load(engine::Paths::resource(std::string(ordner) + "meta.json"));
    return meta.is_object() ? meta : engine::Json();
}

// Fits a rock picture between its walking surface and its foot: g scales it to the width, s
// stretches the height further, and bild_oben is the y of its top edge. A 400 x 300 picture with
// surface row 50, width 200, top 500 and foot 700 gives g 0.5, s 200 / 125 = 1.6 and bild_oben
// 460; its foot lands at 460 + 240 = 700.
Level08::Felsform Level08::_felsform(Vec2 bildgroesse, double oben, double top_y, double breite,
                                     double fuss_y) {
    Felsform f;
    f.g = breite / std::max(1.0, bildgroesse.x);
    // A surface row at or below the picture's foot cannot be stretched: the rock stays as drawn.
    const double unter_oben = (bildgroesse.y - oben) * f.g;
    // The picture is stretched but never squashed. With the foot at 600 in that example the ratio
    // would be 0.8, so s stays 1 and the rock reaches down to 625.
    f.s = unter_oben > 0 ? std::max(1.0, (fuss_y - top_y) / unter_oben) : 1.0;
    f.bild_oben = top_y - oben * f.g * f.s;
    return f;
}

// The foot goes 100 px below the sea level and the rock is drawn behind the terrain, unlike a
// beach rock, which ends just below the ground line.
void Level08::_meerfels(double x, double top_y, double breite, std::string_view art) {
    _felsbild(x, top_y, breite, art, MEER_Y + 100, true);
}

void Level08::_fels(double x, double top_y, double breite, std::string_view art) {
    _felsbild(x, top_y, breite, art, GROUND_Y + 10, false);
}

void Level08::_felsbild(double x, double top_y, double breite, std::string_view art, double fuss_y,
                        bool hinter_terrain) {
    std::optional<double> oben = _meta(KUESTE)[art]["oben"].number();
    const std::string name = _pfad(KUESTE, art);
    // Both the surface row and the picture are needed to place the rock. Without either, a plain
    // ledge takes its place, so there is still something to stand on at top_y.
    if (!oben || !engine::Texture::exists(name)) {
        _add_platform("assets/erde/sims.png", x, top_y, breite);
        return;
    }
    engine::TextureRef bild = engine::Texture::load(name);
    const Felsform f = _felsform(bild->size(), *oben, top_y, breite, fuss_y);
    auto sprite = std::make_unique<engine::Sprite>(bild);
    sprite->set_name(std::string(art));
    sprite->set_centered(false);
    sprite->set_position({x - breite / 2, f.bild_oben});
    sprite->set_scale({f.g, f.g * f.s});
    if (hinter_terrain && _terrain) {
        // Inserted at the terrain's own index, the rock comes before it among the children and is
        // drawn behind it. Without a terrain it takes the beach rocks' way.
        add_child(std::move(sprite), _terrain->index_in_parent());
    } else {
        sprite->set_z_index(-1);
        add_child(std::move(sprite));
    }
    // The floor is narrower than the picture: a rock 200 px wide carries her on 160 px.
    add_child(_one_way(x, top_y, breite * 0.8));
}

Treibholz* Level08::_treibholz(Vec2 mitte, double breite, double weit, std::string_view art) {
    auto holz = std::make_unique<Treibholz>();
    holz->art = std::string(art);
    holz->setup(mitte, breite, weit);
    holz->set_z_index(Z_FIGUREN - 1);
    return add_child(std::move(holz));
}

// The row's y means the walking surface for rocks on the beach and in the sea, but the centre for
// floating ones.
void Level08::_steine() {
    for (const Stein& s : STEINE) {
        switch (s.ort) {
            case Steinort::Strand:
                _fels(s.x, s.y, s.breite, s.art);
                break;
            case Steinort::Meer:
                _meerfels(s.x, s.y, s.breite, s.art);
                break;
            case Steinort::Treibt:
                _treibholz({s.x, s.y}, s.breite, 0, s.art);
                break;
        }
    }
}

void Level08::_karla_anlegen() {
    auto karla = std::make_unique<Karla>();
    karla->set_collision_layer(0);
    karla->pose = "schwimm";
    karla->set_z_index(Z_FIGUREN - 1);
    karla->set_position({2030, 606});
    _karla = add_child(std::move(karla));
}

void Level08::_schiff_anlegen() {
    auto schiff = std::make_unique<Pusteblume>();
    schiff->setup({"kobold", "murmi", "wimsel"});
    schiff->set_position(SCHIFF);
    _pusteblume = add_child(std::move(schiff));

    auto kobold = std::make_unique<Figur>();
    kobold->setup(std::string(L02) + "kobold_", {"ruhe", "jubel"}, 0.24, {512, 512}, {256, 480});
    auto murmi = std::make_unique<Figur>();
    murmi->setup("murmi_", {"ruhe", "blinzeln", "wink"}, 0.33, {480, 400}, {220, 380});
    for (auto* figur : {kobold.get(), murmi.get()}) {
        figur->set_z_index(Z_FIGUREN - 1);
        // The two stay hidden beside the ship until they are shown; `_crew` holds them in the
        // order kobold, murmi.
        figur->hide();
    }
    _crew = {add_child(std::move(kobold)), add_child(std::move(murmi))};
}

// Brings her to a spot 280 px left of the goal ship and turns her to the right. With the spot at
// 5000 she only turns at x 4950, but from 4970 or from the right she walks there first.
engine::Task<> Level08::_wimsel_neben_schiff() {
    const double ziel = SCHIFF_ZIEL.x - 280;
    // Standing left of the ship's side already, she only turns.
    if (_wimsel->position().x > ziel - 40) {
        _wimsel->auto_x = ziel;
        const double start = tree()->time();
        // Arriving means within 8 px. The limit of 3 seconds lets the story go on even when
        // something blocks her way.
        while (std::abs(_wimsel->position().x - ziel) > 8 && tree()->time() - start < 3.0)
            co_await engine::next_frame();
        // Ends the automatic walk before she is stopped and turned.
        _wimsel->auto_x = Wimsel::AUS;
    }
    // Still walking, she would turn back the way she walks.
    _wimsel->velocity.x = 0;
    _wimsel->face(1);
}

std::string Level08::_pfad(std::string_view ordner, std::string_view name) {
    return std::string(ordner) + std::string(name) + ".png";
}

void Level08::_dekorieren(std::span<const Deko> reihen, std::string_view ordner, double sink,
                          std::string_view ersatz) {
    // An empty path marks that no substitute was given; rows without their own picture are then
    // left out.
    const std::string anders = ersatz.empty() ? std::string() : _pfad(KUESTE, ersatz);
    for (const Deko& d : reihen) {
        const std::string bild = _pfad(ordner, d.bild);
        if (engine::Texture::exists(bild))
            _add_grounded(bild, d.x, d.skala, sink, 60);
        else if (!anders.empty() && engine::Texture::exists(anders))
            _add_grounded(anders, d.x, 0.2, sink, 60);
    }
}

// The layout matches `Level09::_endkarte` apart from the extra line `erste`, so a change to the
// card's wording belongs in both.
std::string Level08::_zaehler(std::string_view titel, std::string_view erste) const {
    return "Geschafft!\n\n" + std::string(titel) + "\n" + std::string(erste) +
           "\nTagebuchseiten: " + std::to_string(pages_found) + " von " +
           std::to_string(_pages.size()) + "\nBlumensamen: " + std::to_string(_samen_zahl()) +
           " von " + std::to_string(_samen.size()) +
           "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter");
}

int Level08::_samen_zahl() const {
    return static_cast<int>(
        std::count_if(_samen.begin(), _samen.end(), [](const Samen& s) { return s.found; }));
}
