// The pickups of Level (lanterns, pages, seeds) and its updrafts.

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "scripts/ablauf.h"
#include "scripts/level.h"

using engine::Vec2;

void Level::_add_lantern(double x) {
    _add_shadow(x, 80);
    Vec2 fuss{x, GROUND_Y + 6};
    auto* aus = _requisiten().add_child(
        _stehend(engine::Texture::load("assets/alpen/leuchte_aus.png"), fuss, 0.16));
    auto* an = _requisiten().add_child(
        _stehend(engine::Texture::load("assets/alpen/leuchte_an.png"), fuss, 0.16));
    an->hide();
    _lanterns.push_back({x, aus, an, false});
}

void Level::_add_page(const SeitenZeile& row) {
    auto sprite =
        std::make_unique<engine::Sprite>(engine::Texture::load("assets/alpen/seite_glanz.png"));
    sprite->set_position({row.x, row.y});
    sprite->set_scale({0.22, 0.22});
    _pages.push_back({{row.x, row.y}, add_child(std::move(sprite)), std::string(row.text), false});
}

void Level::_add_samen(int nummer, Vec2 ort) {
    const char* pfad = engine::Texture::exists("assets/ui/samen.png") ? "assets/ui/samen.png"
                                                                      : "assets/alpen/setzling.png";
    engine::TextureRef bild = engine::Texture::load(pfad);
    auto halter = std::make_unique<engine::Node2D>("Samen");
    halter->set_position(ort);
    halter->set_z_index(Z_FIGUREN - 1);
    auto glanz = std::make_unique<engine::Sprite>(_soft_texture());
    glanz->set_scale({1.4, 1.4});
    glanz->set_modulate({1.0f, 0.95f, 0.6f, 0.5f});
    halter->add_child(std::move(glanz));
    auto sprite = std::make_unique<engine::Sprite>(bild);
    const double s = 34.0 / std::max(1, bild->width());
    sprite->set_scale({s, s});
    halter->add_child(std::move(sprite));
    bool schon = Ablauf::get().samen_hat(_szene(), nummer);
    if (schon) halter->set_modulate({1, 1, 1, 0.25f});
    _samen.push_back({nummer, ort, add_child(std::move(halter)), schon, true});
}

Level::Aufwind* Level::_aufwind_anlegen(double x, double breite, double unten, double oben, bool an,
                                        double steig) {
    if (!(breite > 0 && unten > oben && std::isfinite(x) && std::isfinite(unten) &&
          std::isfinite(oben))) {
        engine::log_error("level", "updraft without width or height at x " + std::to_string(x));
        return nullptr;
    }
    return &_aufwinde.emplace_back(Aufwind{x, breite, unten, oben, an, steig});
}

std::optional<Vec2> Level::_laternen_pruefen(double x) {
    std::optional<Vec2> checkpoint;
    for (Laterne& l : _lanterns) {
        if (l.lit || !(std::abs(x - l.x) < 40)) continue;
        l.lit = true;
        if (l.aus) l.aus->hide();
        if (l.an) l.an->show();
        checkpoint = Vec2{l.x, GROUND_Y};
    }
    return checkpoint;
}

void Level::_seiten_pruefen(Vec2 mitte) {
    for (size_t i = 0; i < _pages.size(); ++i) {
        Seite& seite = _pages[i];
        engine::Sprite* sprite = seite.sprite.get();
        if (seite.found || !sprite) continue;
        bool versteckt = _seite_versteckt(seite.pos.x);
        sprite->set_visible(!versteckt);
        if (versteckt) continue;
        Vec2 p{seite.pos.x, seite.pos.y + std::sin(_time * 2.5 + seite.pos.x) * 5};
        sprite->set_position(p);
        if (!(mitte.distance_to(p) < 75)) continue;
        seite.found = true;
        sprite->hide();
        ++pages_found;
        Ablauf::get().seite_dazu(_szene(), static_cast<int>(i), seite.text);
    }
}

void Level::_samen_pruefen(Vec2 mitte) {
    for (Samen& samen : _samen) {
        engine::Node2D* halter = samen.sprite.get();
        if (!halter || !samen.schwebt) continue;
        Vec2 p{samen.ort.x, samen.ort.y + std::sin(_time * 3 + samen.ort.x) * 4};
        halter->set_position(p);
        if (samen.found || !(mitte.distance_to(p) < 55)) continue;
        samen.found = true;
        samen.schwebt = false;
        ++samen_hier;
        Ablauf::get().samen_dazu(_szene(), samen.nummer);
        auto tween = halter->create_tween();
        tween->set_parallel();
        tween->tween_property(halter, &engine::Node2D::position, &engine::Node2D::set_position,
                              p - Vec2{0, 40}, 0.4);
        tween->tween_property(
            halter, [](const engine::Node2D& n) { return n.modulate(); },
            [](engine::Node2D& n, const engine::Color& c) { n.set_modulate(c); },
            engine::Color{1, 1, 1, 0}, 0.4);
    }
}

Vec2 Level::_aufwind_heben(Vec2 fuesse, Vec2 velocity, double delta) const {
    for (const Aufwind& a : _aufwinde) {
        if (!a.an || !(std::abs(fuesse.x - a.x) <= a.breite / 2)) continue;
        if (fuesse.y > a.oben && fuesse.y < a.unten + 220 && velocity.y > -a.steig)
            velocity.y = std::max(velocity.y - 3400 * delta, -a.steig);
    }
    return velocity;
}
