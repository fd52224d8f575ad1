// The building operations of Level: ground, terrain, water, plants, props, platforms, blocks.

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/polygon.h"
#include "scripts/gelaende.h"
#include "scripts/level.h"

using engine::Vec2;

namespace {

std::string zahlen(double a, double b) {
    return std::to_string(a) + " " + std::to_string(b);
}

}  // namespace

// Makes the solid body only and notes the stretch in _segments, from which _build_terrain draws
// the picture. Ground added after _build_terrain would carry figures but stay invisible.
engine::StaticBody* Level::_add_ground(double from_x, double to_x) {
    auto body = std::make_unique<engine::StaticBody>("Boden");
    body->add_rect({from_x, GROUND_Y, to_x - from_x, 400});
    _segments.emplace_back(from_x, to_x);
    return add_child(std::move(body));
}

// Draws the ground for all noted segments: first earth and bank edges, then the grass bands, then
// the grass ends. It also fills _grass_runs, which _add_grass_front reads later.
void Level::_build_terrain() {
    _terrain = add_child(std::make_unique<Gelaende>());
    for (auto [a, b] : _segments) {
        level_form::SegmentForm f = level_form::segment_form(a, b, level_end);
        _grass_runs.push_back(f.gras);
        // An empty taper for each run keeps both lists the same length; the loop below reads them
        // with one index and without a bounds check.
        _grass_tapers.emplace_back();
        _terrain->add_area(f.erde);
        if (f.bank_links) _terrain->add_band("kante", f.kante_links);
        if (f.bank_rechts) _terrain->add_band("kante", f.kante_rechts);
    }
    for (size_t i = 0; i < _grass_runs.size(); ++i)
        _terrain->add_band("gras", _grass_runs[i], _grass_tapers[i]);
    for (auto [a, b] : _segments) {
        // Grass ends belong to inner edges alone, the same test by which segment_form gives a
        // segment its banks. At the level's borders the grass runs on.
        if (a > 0) _terrain->add_grass_end("links", a, GROUND_Y);
        if (b < level_end) _terrain->add_grass_end("rechts", b, GROUND_Y);
    }
}

// Repeats the grass runs in a second terrain node, so it has to come after _build_terrain; before
// that there are no runs from the segments. A run without a taper gets an empty one.
void Level::_add_grass_front() {
    auto* vorn = add_child(std::make_unique<Gelaende>());
    vorn->set_name("GrasVorn");
    for (size_t i = 0; i < _grass_runs.size(); ++i) {
        std::string_view taper = i < _grass_tapers.size() ? _grass_tapers[i] : "";
        vorn->add_band("gras_vorn", _grass_runs[i], taper);
    }
}

// Only a picture: the strip has no body, so it carries nobody.
void Level::_add_stream(double from_x, double to_x, double water_top) {
    engine::TextureRef wasser = engine::Texture::load("assets/gelaende/wasser.png");
    const double hoehe = wasser->height() * Gelaende::TILE_SCALE;
    // The strip's own origin sits on the water's top edge at world x 0: the picture repeats
    // from there, so its top row lies on the edge and neighbouring strips join.
    auto strip = std::make_unique<engine::Polygon>(
        std::vector<Vec2>{{from_x, 0}, {to_x, 0}, {to_x, hoehe}, {from_x, hoehe}});
    strip->set_name("Bach");
    strip->set_position({0, water_top});
    strip->set_texture(wasser);
    strip->set_texture_scale({Gelaende::TILE_SCALE, Gelaende::TILE_SCALE});
    add_child(std::move(strip));
}

// A name with a slash is taken as a full path, any other is looked up in bild_ordner: "gras_1"
// becomes bild_ordner + "gras_1.png".
engine::TextureRef Level::_bild(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) return engine::Texture::load(name);
    return engine::Texture::load(bild_ordner + std::string(name) + ".png");
}

void Level::_add_cluster(double x, std::span<const std::string_view> flowers) {
    // level_form::cluster would quietly return no plants here, so the mistake is logged with its
    // place.
    if (flowers.empty()) {
        engine::log_error("level", "plant group without flowers at x " + std::to_string(x));
        return;
    }
    for (const level_form::Pflanze& p : level_form::cluster(x, flowers))
        _add_plant(p.name, p.x, p.art_scale);
}

void Level::_add_plant(std::string_view name, double x, double art_scale) {
    auto halter = std::make_unique<engine::Node2D>("Pflanze");
    // The holder's origin is the plant's foot, so turning the holder bends the plant from the
    // ground, not around its middle.
    halter->set_position({x, GROUND_Y + 5});
    halter->add_child(_stehend(_bild(name), {0, 0}, art_scale));
    _sway.emplace_back(_requisiten().add_child(std::move(halter)));
}

engine::Sprite* Level::_add_grounded(std::string_view name, double x, double art_scale, double sink,
                                     double shadow_width) {
    // The shadow goes into the props before the sprite. The sprite, not the shadow, is what the
    // caller gets back.
    _add_shadow(x, shadow_width);
    return _add_sprite(name, {x, GROUND_Y + sink}, art_scale);
}

engine::Sprite* Level::_add_shadow(double x, double width, double y) {
    engine::TextureRef bild = engine::Texture::load("assets/alpen/schatten.png");
    // Scaled by the picture's own width, so a wider or narrower shadow picture still fits.
    const double s = width / std::max(1, bild->width());
    auto schatten = std::make_unique<engine::Sprite>(bild);
    schatten->set_position({x, y});
    schatten->set_scale({s, s * 0.35});
    return _requisiten().add_child(std::move(schatten));
}

engine::Sprite* Level::_add_sprite(std::string_view name, Vec2 foot, double art_scale) {
    return _requisiten().add_child(_stehend(_bild(name), foot, art_scale));
}

void Level::_add_platform(std::string_view art, double center_x, double top_y, double width) {
    // The body is 16 narrower than the picture and must keep some width. Written as a negation,
    // the test turns away NaN as well.
    if (!(width > 16)) {
        engine::log_error("level", "platform too narrow: " + zahlen(center_x, width));
        return;
    }
    engine::TextureRef bild = _bild(art);
    const double s = width / std::max(1, bild->width());
    auto sprite = std::make_unique<engine::Sprite>(bild);
    sprite->set_centered(false);
    // A platform 200 wide at x 1000 is drawn from 900 to 1100 and carries from 908 to 1092. The
    // picture starts 5 above the standing height.
    sprite->set_position({center_x - width / 2, top_y - 5});
    sprite->set_scale({s, s});
    add_child(std::move(sprite));
    add_child(_one_way(center_x, top_y, width - 16));
}

// The body is not in the scene yet; the caller has to add it. Its node lies 9 below top_y and the
// shape reaches 9 up, so figures stand exactly on top_y: for 612 the shape spans 612 to 630.
std::unique_ptr<engine::StaticBody> Level::_one_way(double center_x, double top_y, double width) {
    auto body = std::make_unique<engine::StaticBody>("Steg");
    body->set_position({center_x, top_y + 9});
    // A body without width gets no shape (the body reports it) and carries nothing.
    body->add_rect({-width / 2, -9, width, 18}, {.one_way = true});
    return body;
}

engine::StaticBody* Level::_box(double x1, double y1, double x2, double y2) {
    // Corners in the wrong order, equal ones or NaN all end here, and the caller gets null.
    if (!(x2 > x1 && y2 > y1)) {
        engine::log_error("level", "box without area: " + zahlen(x1, y1) + " " + zahlen(x2, y2));
        return nullptr;
    }
    auto body = std::make_unique<engine::StaticBody>("Block");
    body->add_rect({x1, y1, x2 - x1, y2 - y1});
    return add_child(std::move(body));
}

void Level::_set_solid(engine::PhysicsBody* body, bool solid) {
    if (!body) return;
    // Deferred, so the shape does not change within this call. Only the first shape is switched,
    // which is the only one a body from _box has.
    if (engine::CollisionShape* shape = body->shape(0)) shape->set_enabled_deferred(solid);
}

std::unique_ptr<engine::Sprite> Level::_stehend(engine::TextureRef bild, Vec2 fuss, double scale) {
    auto sprite = std::make_unique<engine::Sprite>(bild);
    // Moves the picture up by half its height, so that its lower middle is the node's origin and
    // scaling keeps the foot in place. With 300 pixels, scale 0.5 and a foot at 600 it is drawn
    // from 450 to 600.
    sprite->set_offset({0, -bild->height() / 2.0});
    sprite->set_position(fuss);
    sprite->set_scale({scale, scale});
    return sprite;
}

engine::Node2D& Level::_requisiten() {
    if (!_props) {
        engine::log_error("level", "props placed before _props was made; made it now");
        _props = add_child(std::make_unique<engine::Node2D>("Props"));
    }
    return *_props;
}

engine::TextureRef Level::_soft_texture() {
    // It is never changed, only drawn, so every caller shares it.
    static std::weak_ptr<engine::Texture> geteilt;
    if (engine::TextureRef weich = geteilt.lock()) return weich;
    constexpr int N = 64;
    engine::Image bild(N, N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Distance of the pixel's middle from the picture's centre, 1 at the inscribed circle.
            // Opacity falls evenly from the centre; the corners lie beyond 1 and are clamped to 0.
            double d = std::hypot(x + 0.5 - N / 2.0, y + 0.5 - N / 2.0) / (N / 2.0);
            bild.set_pixel(x, y, {1, 1, 1, static_cast<float>(std::clamp(1.0 - d, 0.0, 1.0))});
        }
    engine::TextureRef weich = engine::Texture::from_image(std::move(bild));
    geteilt = weich;
    return weich;
}
