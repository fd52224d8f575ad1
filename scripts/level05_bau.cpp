// Level 05's course: rock bands, the rubble plates over the first gorge, the rope bridge over
// the second and the snow on the way up to the pass.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/tween.h"
#include "engine/io/paths.h"
#include "engine/physics/physics_body.h"
#include "engine/render/line.h"
#include "engine/render/particles.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/gelaende.h"
#include "scripts/level05.h"
#include "scripts/wimsel.h"

namespace {

// The folder must end in a slash, as PASS and ALM_ORDNER do, because none is added.
std::string bildpfad(std::string_view ordner, std::string_view name) {
    return std::string(ordner) + std::string(name) + ".png";
}

}  // namespace

// An empty object instead of an error lets _stein_bild look up names as usual, find no number and
// move on to its next choice.
engine::Json Level05::_meta(std::string_view ordner) {
    const std::string pfad = std::string(ordner) + "meta.json";
    if (!engine::Paths::resource_exists(pfad)) return engine::Json::parse("{}");
    return engine::Json::load(engine::Paths::resource(pfad));
}

std::optional<Level05::SteinBild> Level05::_stein_bild(const engine::Json& pass,
                                                       const engine::Json& alm, double width,
                                                       bool schnee, std::string_view art) {
    // A given art name beats snow, and snow beats width. Without either, 150 gives "band_kurz",
    // while 180 and more give "band_lang".
    std::string name = !art.empty()  ? std::string(art)
                       : schnee      ? "band_schnee"
                       : width < 180 ? "band_kurz"
                                     : "band_lang";
    // A picture counts as present when its metadata has a number under "oben", which _stein needs
    // to place it; the image file itself is not looked for. The pasture fallback goes by width
    // alone, so "geroell" at 150 becomes "fels_klein" and a snow band at 230 becomes "fels_breit".
    if (pass[name]["oben"].number()) return SteinBild{PASS, name};
    name = width < 180 ? "fels_klein" : "fels_breit";
    if (alm[name]["oben"].number()) return SteinBild{ALM_ORDNER, name};
    return std::nullopt;
}

engine::Sprite* Level05::_stein(double center_x, double top_y, double width, bool schnee,
                                std::string_view art) {
    const engine::Json pass = _meta(PASS);
    const engine::Json alm = _meta(ALM_ORDNER);
    const std::optional<SteinBild> wahl = _stein_bild(pass, alm, width, schnee, art);
    if (!wahl) {
        _add_platform("assets/erde/sims.png", center_x, top_y, width);
        return nullptr;
    }
    engine::TextureRef bild = engine::Texture::load(bildpfad(wahl->ordner, wahl->name));
    // One scale for both axes keeps the picture's shape. "oben" is the picture row of the walking
    // surface, so the picture is raised by its scaled value: 300 px of picture on a width of 150
    // give s = 0.5, and an "oben" of 20 puts the top edge 10 px above top_y.
    const double s = width / std::max(1, bild->width());
    const double oben =
        (wahl->ordner == PASS ? pass : alm)[wahl->name]["oben"].number().value_or(0);
    auto sprite = std::make_unique<engine::Sprite>(bild);
    sprite->set_centered(false);
    sprite->set_scale({s, s});
    sprite->set_position({center_x - width / 2, top_y - oben * s});
    engine::Sprite* stein = add_child(std::move(sprite));
    // The floor is narrower than the picture, 123 px for a width of 150, so she does not stand on
    // air beside the rock's edge. It must stay the last child added, because _platte_anlegen picks
    // it up from there.
    add_child(_one_way(center_x, top_y, 0.82 * width));
    return stein;
}

// The rubble plates.

void Level05::_platte_anlegen(double x, bool locker) {
    Platte p;
    p.x = x;
    p.locker = locker;
    // Without a picture the handle stays empty and _platten_pruefen skips the plate, so even a
    // loose one then remains a firm ledge. heim is the picture's top-left corner, not the plate's
    // centre.
    if (engine::Sprite* bild = _stein(x, PLATTE_Y, 150, false, "geroell")) {
        p.sprite = engine::Handle<engine::Sprite>(bild);
        p.heim = bild->position();
    }
    // The floor just added, with the picture or as the plain ledge.
    p.koerper = engine::Handle<engine::StaticBody>(
        dynamic_cast<engine::StaticBody*>(child(static_cast<int>(child_count()) - 1)));
    _platten.push_back(p);
}

// Takes a loose plate through its round: standing, counting down under her, fallen, rising,
// standing again. After her first step it holds for 1 s, or 0.6 s when _schwer() is true, stays
// away for 3 s and needs 0.8 s to rise. While it falls or rises the tweens move the picture, so
// those branches leave before the position is written at the end.
void Level05::_platten_pruefen(double delta) {
    const Vec2 sie = _wimsel->position();
    const std::string geroell = bildpfad(PASS, "geroell");
    for (size_t i = 0; i < _platten.size(); ++i) {
        Platte& p = _platten[i];
        engine::Sprite* bild = p.sprite.get();
        if (!bild || p.kommt) continue;
        if (p.weg >= 0) {
            p.weg -= delta;
            if (p.weg >= 0) continue;
            // Back from below, solid again once it is home and fully shown.
            p.kommt = true;
            if (engine::Texture::exists(geroell)) bild->set_texture(engine::Texture::load(geroell));
            // The callback finds the plate by index, which stays right even if the vector moves
            // its elements. The floor turns solid only here, so she cannot land on a plate that is
            // still on its way up.
            _auftauchen(*bild, p.heim, 60, 0.8, [this, i] {
                _platten[i].kommt = false;
                _set_solid(_platten[i].koerper.get(), true);
            });
            continue;
        }
        double wackeln = 0;
        if (p.zeigen > 0) {
            p.zeigen -= delta;
            wackeln = 3;
        }
        // 70 px is a little more than the floor's half width of 61.5, so standing on the very edge
        // counts too. The height test leaves out someone passing at another level.
        const bool steht =
            _wimsel->is_on_floor() && std::abs(sie.x - p.x) < 70 && std::abs(sie.y - PLATTE_Y) < 8;
        // Once started, the countdown goes on even if she jumps off. It ends below 0, which is
        // also the value for "not counting", so it needs no reset.
        if (p.locker && p.uhr < 0 && steht) p.uhr = _schwer() ? 0.6 : 1.0;
        if (p.uhr >= 0) {
            wackeln = 3;
            p.uhr -= delta;
            if (p.uhr < 0) {
                // The floor goes first, so she drops at once and does not stand on a picture that
                // is already falling.
                _set_solid(p.koerper.get(), false);
                p.weg = 3.0;
                p.zeigen = 0;
                _staub(p.x, 580);
                const std::string kaputt = bildpfad(PASS, "geroell_kaputt");
                if (engine::Texture::exists(kaputt))
                    bild->set_texture(engine::Texture::load(kaputt));
                auto tween = _abstuerzen(*bild, p.heim, 240);
                tween->tween_property(bild, &engine::Node2D::rotation,
                                      &engine::Node2D::set_rotation, 0.3, 0.7);
                // The tilt is undone after the fall, while the plate is away, so that it comes
                // back level.
                tween->chain().tween_callback([bild] { bild->set_rotation(0); });
                continue;
            }
        }
        // Written for firm plates as well: with wackeln at 0 this puts the picture back exactly at
        // heim, which ends a wobble without a leftover offset.
        bild->set_position(p.heim + Vec2{std::sin(_time * 40) * wackeln, 0});
    }
}

void Level05::_staub(double x, double y) {
    // The dust emitter serves as the pattern; while there is none, the puff is left out.
    if (!_dust) return;
    engine::ParticleSettings s = _dust->settings();
    s.amount = 14;
    s.explosiveness = 0.8;
    s.one_shot = true;
    s.rect_extents = {50, 4};
    // The whistle raises dust at 1880 and 2240 in the same moment, and the added x gives the two
    // puffs different seeds. x must not be negative, as the conversion is to an unsigned type.
    s.seed += static_cast<uint64_t>(x);
    auto p = std::make_unique<engine::Particles>(std::move(s));
    p->set_name("Staub");
    p->set_position({x, y});
    p->set_z_index(Z_OUTSIDE);
    p->set_free_when_finished(true);
    add_child(std::move(p));
}

// The rope bridge.

void Level05::_bruecke() {
    // 31 points make 30 pieces of 22 px between 2870 and 3530. The ends lie 30 px on the banks,
    // where _bruecke_y is flat, so she steps on without an edge. Murmi's height in _level_process
    // comes from the same function and has to stay in step with this floor.
    constexpr int N = 31;
    const double von = KLUFT_2.first - 30, bis = KLUFT_2.second + 30;
    std::vector<Vec2> weg;
    for (int i = 0; i < N; ++i) {
        const double x = von + (bis - von) * i / (N - 1);
        weg.push_back({x, _bruecke_y(x)});
    }
    std::vector<Vec2> umriss = weg;
    // The underside is added from right to left, 14 px lower, so that the outline runs round once
    // and does not cross itself.
    for (auto it = weg.rbegin(); it != weg.rend(); ++it) umriss.push_back(*it + Vec2{0, 14});
    auto body = std::make_unique<engine::StaticBody>("Bruecke");
    body->add_polygon(umriss, {.one_way = true});
    add_child(std::move(body));

    // The ropes first: the planks lie over the lower one.
    const std::string seil = bildpfad(PASS, "seil");
    // The value is a height above the walk line: -8 puts one rope 8 px below it, 62 makes the
    // other a handrail. The handrail sags 10 px more, so mid-way it hangs only 52 px above the
    // planks.
    for (double hoch : {-8.0, 62.0}) {
        std::vector<Vec2> punkte;
        for (const Vec2& p : weg) {
            const double extra =
                hoch > 0 ? std::sin((p.x - KLUFT_2.first) / 600 * std::numbers::pi) * 10 : 0;
            punkte.push_back({p.x, p.y - hoch + extra});
        }
        auto linie = std::make_unique<engine::Line>(std::move(punkte), 5.0);
        linie->set_name("Seil");
        if (engine::Texture::exists(seil)) {
            linie->set_width(9);
            linie->set_texture(engine::Texture::load(seil));
        } else {
            linie->set_default_color(engine::Color::rgb(0x8a6a3f));
        }
        add_child(std::move(linie));
    }

    const std::string planke = bildpfad(PASS, "planke");
    const bool mit_bild = engine::Texture::exists(planke);
    for (double x = von + 10; x < bis - 10; x += 44) {
        const double y = _bruecke_y(x);
        // The slope is measured from 10 px before to 10 px behind the plank's middle, so it lies
        // along the sag. The picture is placed 7 px lower because a sprite is centred and 15 px
        // high here; the plain board has its top edge at 0 already.
        const double winkel = std::atan2(_bruecke_y(x + 10) - _bruecke_y(x - 10), 20);
        if (mit_bild) {
            engine::TextureRef bild = engine::Texture::load(planke);
            auto sprite = std::make_unique<engine::Sprite>(bild);
            sprite->set_scale(
                {46.0 / std::max(1, bild->width()), 15.0 / std::max(1, bild->height())});
            sprite->set_position({x, y + 7});
            sprite->set_rotation(winkel);
            add_child(std::move(sprite));
        } else {
            auto brett = std::make_unique<engine::Polygon>(
                std::vector<Vec2>{{-20, 0}, {20, 0}, {19, 12}, {-19, 12}},
                engine::Color::rgb(0xb07a45));
            brett->set_position({x, y});
            brett->set_rotation(winkel);
            add_child(std::move(brett));
        }
    }

    if (engine::Texture::exists(bildpfad(PASS, "pfosten_links"))) {
        for (auto [name, x] :
             {std::pair{"pfosten_links", von - 10}, std::pair{"pfosten_rechts", bis + 10}}) {
            engine::Sprite* pfosten = _add_sprite(bildpfad(PASS, name), {x, 608}, 0.2);
            pfosten->set_z_index(3);
        }
    } else {
        for (double x : {von, bis}) {
            auto pfosten =
                std::make_unique<engine::Polygon>(std::vector<Vec2>{{x - 8, GROUND_Y - 80},
                                                                    {x + 8, GROUND_Y - 80},
                                                                    {x + 9, GROUND_Y + 6},
                                                                    {x - 9, GROUND_Y + 6}},
                                                  engine::Color::rgb(0x7a5230));
            add_child(std::move(pfosten));
        }
    }
}

// Snow from SCHNEE_X on.

void Level05::_schnee_anlegen() {
    // Without the snow picture or the terrain the grass stays whole, so the ground is not left
    // bare.
    if (!engine::Texture::exists("assets/gelaende/schnee.png") || !_terrain) return;
    for (engine::Line* band : _terrain->baender("/gras.png")) {
        const std::vector<Vec2>& p = band->points();
        if (p.size() < 2 || p.back().x <= SCHNEE_X) continue;
        // A band reaching past SCHNEE_X is cut to a straight piece ending at 4760, which fits
        // because the ground is level there. Its last 8 percent fade out over the snow, which
        // begins at 4680, so no hard edge shows.
        band->set_points({p.front(), {SCHNEE_X + 60, p.back().y}});
        engine::Gradient verlauf;
        verlauf.stops = {{0, {1, 1, 1, 1}}, {0.92, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
        band->set_gradient(std::move(verlauf));
    }
    for (size_t i = 0; i < _grass_runs.size(); ++i) {
        std::vector<Vec2>& lauf = _grass_runs[i];
        if (lauf.empty() || lauf.back().x <= SCHNEE_X) continue;
        lauf = {lauf.front(), {SCHNEE_X, lauf.back().y}};
        // The tapers run parallel to the grass runs by index, but the list may be shorter, hence
        // the check.
        if (i < _grass_tapers.size()) _grass_tapers[i] = "ende";
    }
    // 6600 is where _aufbau ends the last ground block, so the two must change together.
    const std::vector<Vec2> schnee = {{SCHNEE_X - 20, GROUND_Y}, {6600, GROUND_Y}};
    _terrain->add_band("schnee", schnee, "anfang");
}
