// The pickups of Level (lanterns, pages, seeds) and its updrafts.

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/particles.h"
#include "scripts/ablauf.h"
#include "scripts/level.h"

using engine::Vec2;

// Both pictures stand on the same foot point and the lit one starts hidden; _laternen_pruefen
// later just swaps which of them is visible.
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
    // The rest position is kept apart from the sprite, which bobs around it. The index in _pages
    // is the number handed to Ablauf::seite_dazu, so pages must be added in table order.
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
    // Scaled to a width of 34 whatever the size of the file: a picture 68 pixels wide gets 0.5.
    const double s = 34.0 / std::max(1, bild->width());
    sprite->set_scale({s, s});
    halter->add_child(std::move(sprite));
    // A seed collected earlier stays as a faint picture: found is set from the start, so it cannot
    // be picked up again, while schwebt is true and keeps it bobbing.
    bool schon = Ablauf::get().samen_hat(_szene(), nummer);
    if (schon) halter->set_modulate({1, 1, 1, 0.25f});
    _samen.push_back({nummer, ort, add_child(std::move(halter)), schon, true});
}

Level::Aufwind* Level::_aufwind_anlegen(double x, double breite, double unten, double oben, bool an,
                                        double steig) {
    // y grows downwards, so unten must be the larger value. The negated form also refuses a NaN,
    // for which these comparisons are false. The caller has to expect null.
    if (!(breite > 0 && unten > oben && std::isfinite(x) && std::isfinite(unten) &&
          std::isfinite(oben))) {
        engine::log_error("level", "updraft without width or height at x " + std::to_string(x));
        return nullptr;
    }
    // Stored before its particles are made, because _aufwind_teilchen derives the seed from the
    // list's size: 4 for the first updraft, 7 for the second. An updraft that starts switched off
    // gets no emitter here.
    Aufwind& a = _aufwinde.emplace_back(Aufwind{x, breite, unten, oben, an, steig, {}});
    if (an) a.teilchen = _aufwind_teilchen(a);
    return &a;
}

engine::Handle<engine::Particles> Level::_aufwind_teilchen(const Aufwind& a) {
    const double hoehe = a.unten - a.oben;
    // One particle per 12 units of height, kept between 20 and 80: a height of 480 gives 40, while
    // 120 would give 10 and is raised to 20.
    const int menge = static_cast<int>(std::clamp(hoehe / 12, 20.0, 80.0));
    // Different updrafts should not puff in step.
    const uint64_t saat = 1 + 3 * _aufwinde.size();
    // Lifetime times the middle speed of 250 is the height, so the air fades out near the upper
    // edge: at a height of 480 a particle lives 1.92 seconds.
    engine::ParticleSettings luft{
        .amount = menge,
        .lifetime = hoehe / 250,
        .shape = engine::EmissionShape::Rect,
        .rect_extents = {std::max(0.0, a.breite / 2 - 20), 10},
        .direction = {0, -1},
        .spread = 8,
        .gravity = {0, 0},
        .speed_min = 220,
        .speed_max = 280,
        .scale_min = 0.15,
        .scale_max = 0.35,
        .color_ramp = {{{0, {1, 1, 1, 0}}, {0.2, {1, 1, 1, 0.75f}}, {1, {1, 1, 1, 0}}}},
        .texture = _soft_texture(),
        .seed = saat,
    };
    auto emitter = [&](engine::ParticleSettings s) {
        auto p = std::make_unique<engine::Particles>(std::move(s));
        p->set_name("Aufwind");
        p->set_position({a.x, a.unten});
        p->set_z_index(Z_FIGUREN - 1);
        return add_child(std::move(p));
    };
    engine::Particles* haupt = emitter(luft);
    // Dandelion fluff and leaves join the air where the level has their pictures.
    const std::pair<const char*, std::pair<double, int>> bilder[] = {
        {"assets/alm/schirmchen.png", {0.12, 3}}, {"assets/alm/blatt.png", {0.07, 6}}};
    for (auto [pfad, art] : bilder) {
        if (!engine::Texture::exists(pfad)) continue;
        auto [groesse, teiler] = art;
        engine::ParticleSettings s = luft;
        // Far fewer pieces than air particles: 40 of those give 13 fluffs and 6 leaves, and a low
        // updraft still gets 4.
        s.amount = std::max(4, menge / teiler);
        s.lifetime = hoehe / 170;
        s.speed_min = 150;
        s.speed_max = 210;
        s.scale_min = 0.8 * groesse;
        s.scale_max = 1.2 * groesse;
        s.spin_min = -40;
        s.spin_max = 40;
        s.color_ramp = {
            {{0, {1, 1, 1, 0}}, {0.15, {1, 1, 1, 1}}, {0.8, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}}};
        s.texture = engine::Texture::load(pfad);
        s.seed = saat + teiler;
        emitter(std::move(s));
    }
    // The handle stands for the air stream alone; the fluff and leaf emitters are children of the
    // level like it.
    return haupt;
}

std::optional<Vec2> Level::_laternen_pruefen(double x) {
    std::optional<Vec2> checkpoint;
    for (Laterne& l : _lanterns) {
        // Only the x distance counts, whatever the height. If one call lights several lanterns,
        // the last in the list becomes the checkpoint.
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
        // A hidden page can be neither seen nor collected. This is asked anew on each call, so a
        // page may appear later.
        bool versteckt = _seite_versteckt(seite.pos.x);
        sprite->set_visible(!versteckt);
        if (versteckt) continue;
        // Swings 5 units around the stored place, with a phase taken from x so that pages at
        // different places move out of step. The reach of 75 is measured to this moving point.
        Vec2 p{seite.pos.x, seite.pos.y + std::sin(_time * 2.5 + seite.pos.x) * 5};
        sprite->set_position(p);
        if (!(mitte.distance_to(p) < 75)) continue;
        seite.found = true;
        sprite->hide();
        ++pages_found;
        _update_hud();
        if (_dialog) _dialog->toast("Reisetagebuch", seite.text);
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
        // From here the tween moves the holder; with schwebt still true, the next call would put
        // it back on its bobbing path.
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
        _update_hud();
        // The dialog is tested first, so the first-time flag is not used up when there is none to
        // show the message.
        if (_dialog && _once("erster_samen"))
            _dialog->toast("Blumensamen", "Ein Blumensamen! Sammle sie für die Pusteblume.");
    }
}

// Upwards is negative. Feet inside the column, or less than 220 below it, are accelerated by 3400
// until the rise reaches steig: with steig 400 and delta 1/60, -380 becomes -400, not -437. A jump
// already faster than steig is left alone instead of being slowed down.
Vec2 Level::_aufwind_heben(Vec2 fuesse, Vec2 velocity, double delta) const {
    for (const Aufwind& a : _aufwinde) {
        if (!a.an || !(std::abs(fuesse.x - a.x) <= a.breite / 2)) continue;
        if (fuesse.y > a.oben && fuesse.y < a.unten + 220 && velocity.y > -a.steig)
            velocity.y = std::max(velocity.y - 3400 * delta, -a.steig);
    }
    return velocity;
}
