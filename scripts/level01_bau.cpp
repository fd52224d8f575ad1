// Level 01's builders: the tree house with its nest, and the bouncing mushrooms.

#include <cmath>
#include <numbers>

#include "engine/render/line.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/level01.h"
#include "scripts/ui.h"

using engine::Color;
using engine::Vec2;

namespace {

constexpr std::string_view BAUMHAUS = "assets/kulissen/baumhaus.png";
// The tree house picture is drawn at half size with its row 1148 on the ground line.
constexpr double BAUM_SKALA = 0.5;
constexpr double BAUM_BODEN = 1148;

// Maps a picture pixel to level coordinates; the picture's left edge is at x = 0. START_PX (965,
// 589) becomes x = 482.5 and y = GROUND_Y - (1148 - 589) * 0.5 = GROUND_Y - 279.5, which is on the
// hut floor.
constexpr Vec2 baum_welt(Vec2 px) {
    return {px.x * BAUM_SKALA, Level::GROUND_Y - (BAUM_BODEN - px.y) * BAUM_SKALA};
}

// The floors traced over the picture, in picture pixels: the big platform, the hut's floor
// and the low branch.
const std::vector<std::vector<Vec2>> BAUM_BOEDEN = {
    {{100, 566}, {160, 576}, {300, 577}, {775, 577}},
    {{905, 589}, {1125, 589}},
    {{120, 826}, {150, 845}, {220, 851}, {380, 857}, {470, 860}},
};
constexpr double LEITER_SPALTE = 1037;
constexpr Vec2 NEST_PX{1015, 400};
constexpr Vec2 START_PX{965, 589};

// The mushroom's holder stands this far below the ground line.
constexpr double PILZ_FUSS = Level::GROUND_Y + 4;

}  // namespace

void Level01::_baumhaus() {
    if (engine::Texture::exists(BAUMHAUS))
        _baumhaus_bild();
    else
        _baumhaus_gemalt();
    // Runs after either builder: the picture version has emptied `_aeste`, so this adds floors
    // just for the drawn house. They end 5 px inside the branch: 215 to 440 gives centre 327.5 and
    // width 215, from 220 to 435.
    for (const Ast& a : _aeste) add_child(_one_way((a.von + a.bis) / 2, a.y, a.bis - a.von - 10));
}

void Level01::_baumhaus_bild() {
    auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(BAUMHAUS));
    bild->set_name("Baumhaus");
    bild->set_centered(false);
    bild->set_position(baum_welt({0, 0}));
    bild->set_scale({BAUM_SKALA, BAUM_SKALA});
    add_child(std::move(bild));
    for (const std::vector<Vec2>& boden : BAUM_BOEDEN) {
        std::vector<Vec2> welt;
        for (Vec2 p : boden) welt.push_back(baum_welt(p));
        _planke(welt);
    }
    _aeste.clear();
    _leitern = {
        {.x = LEITER_SPALTE * BAUM_SKALA, .oben = baum_welt({0, 589}).y, .unten = GROUND_Y}};
    _nest = baum_welt(NEST_PX);
    _startpunkt = baum_welt(START_PX);
}

void Level01::_baumhaus_gemalt() {
    auto* haus = add_child(std::make_unique<engine::Node2D>("Baumhaus"));
    _form(*haus,
          {{118, 604},
           {146, 560},
           {152, 330},
           {142, 240},
           {242, 240},
           {232, 330},
           {238, 560},
           {268, 604}},
          Color::rgb(0x8a5a36));
    const std::pair<Vec2, double> krone[] = {
        {{190, 150}, 160}, {{70, 200}, 95}, {{320, 180}, 105}, {{200, 40}, 115}, {{50, 100}, 80}};
    for (auto [mitte, rx] : krone)
        _form(*haus, _ellipse(mitte, rx, rx * 0.85), Color::rgb(0x7fb85a), false);
    // Scatters 26 dots without randomness, so the crown looks the same on each build: i = 8 gives
    // x = 10 + 424 % 380 = 54 and y = 296 % 280 = 16.
    for (int i = 0; i < 26; ++i)
        _form(*haus, _ellipse({10.0 + (i * 53) % 380, static_cast<double>((i * 37) % 280)}, 6, 6),
              Color::rgb(0xfff3f6), false);

    // The rope ladder is scenery: she comes down by dropping from branch to branch.
    auto seil = [&](Vec2 a, Vec2 b, double breite, Color farbe) {
        auto linie = std::make_unique<engine::Line>(std::vector<Vec2>{a, b}, breite);
        linie->set_default_color(farbe);
        haus->add_child(std::move(linie));
    };
    for (double x : {92.0, 122.0}) seil({x, 330}, {x, 598}, 4, Color::rgb(0xb98a55));
    for (int k = 0; k < 9; ++k)
        seil({90, 360.0 + k * 28}, {124, 360.0 + k * 28}, 6, Color::rgb(0x9a6239));

    _form(*haus, {{80, 214}, {300, 214}, {300, 332}, {80, 332}}, Color::rgb(0xe8c48f));
    _form(*haus, {{56, 218}, {190, 118}, {338, 218}}, Color::rgb(0xc25a35));
    _form(*haus, _ellipse({220, 300}, 24, 34), Color::rgb(0x8a5a36));
    _form(*haus, {{108, 244}, {150, 244}, {150, 282}, {108, 282}}, Color::rgb(0xffe9a8));
    for (const Ast& a : _aeste) {
        _form(*haus,
              {{a.von, a.y},
               {a.bis - 12, a.y},
               {a.bis, a.y + 12},
               {a.bis - 12, a.y + 24},
               {a.von, a.y + 26}},
              Color::rgb(0x94643c));
        _form(*haus, _ellipse({a.bis - 6, a.y - 8}, 22, 13), Color::rgb(0x8fc761));
    }
    _nest_zeichnen();
}

void Level01::_nest_zeichnen() {
    std::vector<Vec2> schale;
    // y grows downwards, so angles 0 to pi trace the lower half of an ellipse, from (24, 0)
    // through (0, 18) to (-24, 0); the closing edge is the flat rim.
    for (int i = 0; i <= 12; ++i) {
        const double a = std::numbers::pi * i / 12;
        schale.push_back(_nest + Vec2{std::cos(a) * 24, std::sin(a) * 18});
    }
    engine::Polygon* nest = _form(*this, std::move(schale), Color::rgb(0xa07850));
    for (Vec2 d : {Vec2{-12, 6}, Vec2{4, 10}, Vec2{14, 3}})
        _form(*nest, _ellipse(_nest + d, 5, 4), Color::rgb(0x8a6440), false);
}

void Level01::_pilz(double center_x, double top_y) {
    auto halter = std::make_unique<engine::Node2D>("Pilz");
    // The origin lies at the foot, so the scaling in `_pilz_federn` squashes the mushroom towards
    // the ground and not about its middle.
    halter->set_position({center_x, PILZ_FUSS});
    Pilz pilz;
    pilz.x = center_x;
    pilz.top = top_y;
    const double breite = PILZ_BREITE - 20;
    if (engine::Texture::exists(std::string(WALD) + "pilz.png")) {
        std::unique_ptr<engine::Sprite> bild = _wald_bild("pilz", breite);
        const double s = bild->scale().x;
        // Its bottom edge stands on the holder.
        const double oben = -bild->texture()->height() * s;
        bild->set_position({0, oben});
        // The metadata row of the walk surface overrides top_y; without it top_y stays. With a
        // scaled height of 100, s = 0.5 and row 20, the surface is at PILZ_FUSS - 100 + 10 + 4 =
        // PILZ_FUSS - 86.
        if (std::optional<double> reihe = _wald_oben(_wald_meta(), "pilz"))
            pilz.top = PILZ_FUSS + oben + *reihe * s + 4;
        if (engine::Texture::exists(std::string(WALD) + "pilz_flach.png")) {
            std::unique_ptr<engine::Sprite> flach = _wald_bild("pilz_flach", breite);
            flach->set_position({0, -flach->texture()->height() * flach->scale().x});
            flach->hide();
            pilz.flach = halter->add_child(std::move(flach));
        }
        pilz.bild = halter->add_child(std::move(bild));
    } else {
        const double h = PILZ_FUSS - top_y;
        _form(*halter, {{-24, 0}, {-18, -h + 10}, {18, -h + 10}, {24, 0}}, Color::rgb(0xf3e6c8));
        std::vector<Vec2> hut;
        // Angles pi to 2 pi give the upper half; its crest is at -h + 26 - 46, 20 px above the
        // walk surface, and its half width of 75 matches PILZ_BREITE / 2.
        for (int i = 0; i <= 16; ++i) {
            const double a = std::numbers::pi + std::numbers::pi * i / 16;
            hut.push_back(Vec2{0, -h + 26} + Vec2{std::cos(a) * 75, std::sin(a) * 46});
        }
        engine::Polygon* kappe = _form(*halter, std::move(hut), Color::rgb(0xd9483b));
        for (Vec2 p : {Vec2{-38, -h + 6}, Vec2{4, -h - 10}, Vec2{42, -h + 8}, Vec2{-12, -h + 16}})
            _form(*kappe, _ellipse(p, 9, 7), Color::rgb(0xfff6e3), false);
    }
    pilz.node = add_child(std::move(halter));
    // Uses pilz.top, not top_y, since the picture may have moved it and `_pilz_prueft` compares
    // her feet with it. The floor belongs to the level and not to the holder, so the squash does
    // not move it.
    add_child(_one_way(center_x, pilz.top, 130));
    // `_pilz_federn` keeps a reference to an element while it waits, so mushrooms are added during
    // set-up, before a bounce can happen; growing the vector later could leave that reference
    // dangling.
    _pilze.push_back(std::move(pilz));
}

bool Level01::_pilz_prueft(Pilz& pilz, double delta, bool am_boden, Vec2 fuesse, bool frozen) {
    pilz.warte = std::max(pilz.warte - delta, 0.0);
    // Her centre may be almost 75 px away though the floor reaches 65, so standing on its very
    // edge still counts.
    const bool steht = am_boden && std::abs(fuesse.x - pilz.x) < PILZ_BREITE / 2 &&
                       std::abs(fuesse.y - pilz.top) < 6;
    if (!steht || frozen || pilz.warte > 0) return false;
    // She may still count as standing in the frames right after a bounce; 0.3 s, about 18 frames
    // at 60 a second, keeps that from launching her again.
    pilz.warte = 0.3;
    return true;
}

void Level01::_update_pilze(double delta) {
    if (!_wimsel) return;
    for (Pilz& pilz : _pilze) {
        if (!_pilz_prueft(pilz, delta, _wimsel->is_on_floor(), _wimsel->position(),
                          _wimsel->frozen))
            continue;
        // Set directly, not as a jump: letting go of the key does not cut this rise.
        _wimsel->velocity.y = -PILZ_SCHWUNG;
        _pilz_federn(pilz);
    }
}

// Squash and spring take 0.06 + 0.35 = 0.41 s, longer than the 0.3 s cool-down, so a new bounce
// can arrive while the last spring still runs.
engine::Task<> Level01::_pilz_federn(Pilz& pilz) {
    // A spring still running ends at once, so its own step puts the pictures back first.
    if (pilz.feder && pilz.feder->is_running()) pilz.feder->step(1e6);
    if (pilz.flach) {
        pilz.bild->hide();
        pilz.flach->show();
    }
    engine::Node2D* halter = pilz.node;
    auto feder = halter->create_tween();
    // The mushroom's copy lets the next bounce find this tween; the local one keeps it alive for
    // the wait below even after that bounce replaces the field.
    pilz.feder = feder;
    feder->tween_property(halter, &engine::Node2D::scale, &engine::Node2D::set_scale,
                          Vec2{1.15, 0.72}, 0.06);
    feder
        ->tween_property(halter, &engine::Node2D::scale, &engine::Node2D::set_scale, Vec2{1, 1},
                         0.35)
        .set_trans(engine::Trans::Elastic)
        .set_ease(engine::Ease::Out);
    co_await *feder;
    if (pilz.flach) {
        pilz.flach->hide();
        pilz.bild->show();
    }
}

// Computed from the level time and not added up, so it cannot drift: between 491 and 509, one full
// swing in about 3.5 s.
double Level01::_liora_hoehe(double t) {
    return LIORA.y + std::sin(t * 1.8) * 9;
}

// Runs while `_busy` is set too, so Liora bobs through her own talk; the mushrooms do not bounce
// her during a `_talk` because she is frozen.
void Level01::_level_process(double delta) {
    _update_pilze(delta);
    if (_liora) _liora->set_position({_liora->position().x, _liora_hoehe(_time)});
}
