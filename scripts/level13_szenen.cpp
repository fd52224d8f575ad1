// Level 13's scenes: the family digs the water hole, Elo sprays the plants into platforms.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/level13.h"
#include "scripts/reittier.h"
#include "scripts/wimsel.h"

using engine::Color;
using engine::Vec2;

namespace {

// Lies 135 px to the right of the pool's middle at 1275, so the family beside it is in view too.
constexpr Vec2 GRABEN_BLICK{1410, 396};

// Clamped at both ends, so a progress value outside a to b is harmless. In the animals' walk,
// (0.8, 1, 0.9) gives 0.5.
double smoothstep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

std::string pfad(std::string_view ordner, std::string_view name) {
    return std::string(ordner) + std::string(name) + ".png";
}

// Position and zoom run side by side over the same dauer. The caller keeps the tween and awaits
// it; this just fills it.
engine::Tween& gleiten(engine::Tween& t, engine::Camera* kamera, Vec2 ziel, double zoom,
                       double dauer) {
    t.set_parallel(true).set_trans(engine::Trans::Sine);
    t.tween_property(kamera, &engine::Node2D::position, &engine::Node2D::set_position, ziel, dauer);
    t.tween_property(kamera, &engine::Camera::zoom, &engine::Camera::set_zoom, zoom, dauer);
    return t;
}

// A standing picture swapped for another: its position is its foot, which stays.
void tauschen(engine::Sprite& bild, std::string_view datei) {
    // Without the file the old picture stays, so a scene runs on with whatever pictures exist.
    if (!engine::Texture::exists(datei)) return;
    engine::TextureRef neu = engine::Texture::load(datei);
    // Half the new height upward puts the foot of a centred picture on its position: 200 px gives
    // -100. It is read before the texture is moved away in the next line. The scale is kept, so a
    // taller picture also stands taller.
    bild.set_offset({0, -neu->height() / 2.0});
    bild.set_texture(std::move(neu));
}

}  // namespace

// Needs _familie filled, because the scene uses entries 0 and 2. It runs on a camera of its own,
// so the level's camera is never moved and can simply take over again at the end.
engine::Task<> Level13::_graben() {
    _wimsel->frozen = true;
    auto* blick = add_child(std::make_unique<engine::Camera>());
    // Starting from the level camera's present view and zoom makes the change of camera invisible;
    // the glide begins from there.
    blick->set_position(_camera->screen_center());
    blick->set_zoom(_camera->zoom());
    engine::Camera::Limits grenzen;
    grenzen.bottom = 720.0;
    blick->set_limits(grenzen);
    blick->make_current();
    auto hin = blick->create_tween();
    gleiten(*hin, blick, GRABEN_BLICK, 0.98, 1.1);
    co_await *hin;

    auto rede = _talk({
        {"Großmutter", "Unter dem Sand fließt noch Wasser. Kommt, Kinder, wir graben!"},
        {"Pips", "Sie ist die Größte von allen. Aber riesig ist sie auch nicht."},
        {"Großmutter", "Ich bin vom vielen Regen eingelaufen, mein Kleiner."},
    });
    co_await rede;
    // Set again after the talk, so she stays still through the digging whatever the talk left
    // behind.
    _wimsel->frozen = true;

    co_await _oma_graebt();
    // A family member built without a picture may not be a sprite; the cast then gives null and
    // the swap is skipped.
    if (auto* baby = dynamic_cast<engine::Sprite*>(_familie[2]))
        tauschen(*baby, pfad(WL, "elefant_baby_spritzt"));
    co_await _loch_fuellen();
    _spritzer({1275, 608});
    co_await _tiere_kommen();

    auto wasser = _talk({
        {"Pips", "Wasser! Schau, da kommen schon ein Kranich und ein Warzenschwein!"},
        {"Elo", "Ich nehme einen großen Schluck in den Rüssel. Damit kann ich spritzen!"},
    });
    co_await wasser;
    _wimsel->frozen = true;

    _elo->pose = "geht";
    auto gang = _elo->create_tween();
    // He stops 40 px inside the pool's right edge. The walking pose is held until this tween has
    // ended.
    gang->tween_property(_elo, &engine::Node2D::position, &engine::Node2D::set_position,
                         Vec2{LOCH.second - 40, GROUND_Y}, 1.2);
    co_await *gang;
    _elo->pose = "steht";

    auto zurueck = blick->create_tween();
    // The target is read now rather than remembered from the start, so the glide ends on what the
    // level's camera shows and the switch after it does not jump.
    gleiten(*zurueck, blick, _camera->screen_center(), _camera->zoom(), 0.9);
    co_await *zurueck;
    _camera->make_current();
    // Freed after the level's camera has become current, so there is no moment without one.
    blick->queue_free();

    // Set at the very end, so anything that waits for the full pool cannot start while this scene
    // still runs.
    _loch_voll = true;
    _wimsel->frozen = false;
    _tipp("Stell dich zum Elefanten-Zeichen, dann spritzt Elo.");
}

engine::Task<> Level13::_oma_graebt() {
    engine::Node2D* oma = _familie[0];
    auto* bild = dynamic_cast<engine::Sprite*>(oma);
    if (bild) tauschen(*bild, pfad(WL, "elefant_oma_graebt"));
    // Each round swings right and then left, 0.3 s together, so the digging takes about 1.8 s. The
    // clods fly at the start of each swing because they are launched before the wait.
    for (int i = 0; i < 6; ++i) {
        auto wiegen = oma->create_tween();
        wiegen->tween_property(oma, &engine::Node2D::rotation, &engine::Node2D::set_rotation, 0.06,
                               0.15);
        wiegen->tween_property(oma, &engine::Node2D::rotation, &engine::Node2D::set_rotation, -0.04,
                               0.15);
        _erdbrocken({LOCH.first + 120, 590});
        co_await *wiegen;
    }
    // The last swing stops at -0.04, so she would stay tilted without this.
    oma->set_rotation(0);
    if (bild) tauschen(*bild, pfad(WL, "elefant_oma"));
}

// Recolours the painted pool, or fades through the stage pictures. With fewer than two pictures
// there is nothing to fade and it ends at once.
engine::Task<> Level13::_loch_fuellen() {
    if (_loch_gemalt) {
        auto farbe = _loch_gemalt->create_tween();
        farbe->tween_method<Color>(
            [p = engine::Handle<engine::Polygon>(_loch_gemalt)](const Color& c) {
                // The handle turns empty if the polygon is freed during the fade, and the step
                // then does nothing.
                if (p) p->set_color(c);
            },
            Color::rgb(0x8a5a38), Color::rgb(0x4f8fa0), 1.0);
        co_await *farbe;
        co_return;
    }
    // Starts at 1 because picture 0 is already visible.
    for (size_t i = 1; i < _loch_bilder.size(); ++i) {
        engine::Sprite* neu = _loch_bilder[i];
        auto ein = neu->create_tween();
        ein->tween_property(neu, &engine::CanvasItem::modulate, &engine::CanvasItem::set_modulate,
                            Color{1, 1, 1, 1}, 0.65);
        co_await *ein;
        // The older stage is hidden once the newer one is opaque, so bare ground never shows
        // between them. Three stages take 0.65 + 0.48 + 0.65 = 1.78 s, with no pause after the
        // last.
        _loch_bilder[i - 1]->hide();
        if (i + 1 < _loch_bilder.size()) co_await engine::seconds(0.48);
    }
}

engine::Task<> Level13::_tiere_kommen() {
    struct Gast {
        std::string_view name;
        double ziel_x, hoehe, beinansatz;
    };
    // The place in the table matters: entry 0 is the one that drinks and stands lower, and the
    // index also sets the delay, starting distance and number of steps.
    static constexpr Gast GAESTE[] = {{"warzenschwein", LOCH.first + 170, 98, 0.62},
                                      {"kranich", LOCH.first - 48, 58, 0.6},
                                      {"impala", LOCH.first + 10, 112, 0.52}};
    auto gang = engine::Shader::load("scripts/wasserloch_gang.glsl");
    std::vector<std::shared_ptr<engine::Tween>> wege;
    for (int i = 0; i < 3; ++i) {
        const Gast& g = GAESTE[i];
        const std::string datei = pfad(WL, g.name);
        // A missing picture drops that animal but leaves the timing of the others unchanged, since
        // i still counts it.
        if (!engine::Texture::exists(datei)) continue;
        auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(datei));
        const double s = g.hoehe / std::max(1, bild->texture()->height());
        bild->set_scale({s, s});
        bild->set_offset({0, -bild->texture()->height() / 2.0});
        bild->set_z_index(Z_FIGUREN - 2);
        bild->set_modulate({1, 1, 1, 0});
        // Each animal gets its own material on the shared shader, because gang and schritt differ
        // from one to the next in the same frame.
        auto material = std::make_shared<engine::Material>(gang);
        material->set("beinansatz", g.beinansatz);
        material->set("trinkt", engine::Material::Value(i == 0));
        bild->set_material(material);
        const Vec2 ziel{g.ziel_x, i == 0 ? 619.0 : 602.0};
        // The animals start 365, 410 and 455 px left of their goals. With the delays and durations
        // below they arrive after 2.2, 2.5 and 2.8 s.
        const Vec2 start{ziel.x - 365 - 45 * i, 601};
        bild->set_position(start);
        engine::Sprite* tier = add_child(std::move(bild));
        auto weg = tier->create_tween();
        weg->tween_interval(0.18 * i);
        weg->tween_method<double>(
            [h = engine::Handle<engine::Sprite>(tier), material, start, ziel, i](const double& t) {
                if (!h) return;
                // Full strength for the first 80 percent of the way, then down to 0, so hop and
                // sway die out as the animal stops.
                const double kraft = 1 - smoothstep(0.8, 1, t);
                // A whole number of turns, 6 for the first animal. The absolute sine below makes
                // two hops of each turn, so it hops twelve times, up to 4 px high.
                const double phase = t * 2 * std::numbers::pi * (6 + i);
                h->set_position(start + (ziel - start) * t -
                                Vec2{0, std::abs(std::sin(phase)) * 4 * kraft});
                h->set_rotation(std::sin(phase) * 0.045 * kraft);
                h->set_modulate({1, 1, 1, static_cast<float>(smoothstep(0, 0.12, t))});
                material->set("gang", kraft);
                material->set("schritt", phase);
            },
            0.0, 1.0, 2.2 + 0.12 * i);
        wege.push_back(weg);
    }
    // All the walks are already running, so waiting for them in turn lasts as long as the slowest
    // one.
    for (const auto& weg : wege) co_await *weg;
}

// ruf is the index into both RUFE and ZEILEN, so it has to be 0, 1 or 2. The same number selects
// the plants to be sprayed.
engine::Task<> Level13::_spritzen(int ruf) {
    _wimsel->frozen = true;
    const double zeichen = RUFE[ruf];
    // He stands on firm ground beside the sign, never over a ditch.
    double x = zeichen - 160;
    for (auto [a, b] : {GRABEN_1, GRABEN_2})
        if (x > a - 170 && x < b + 170) x = b + 170;
    _elo->set_position({x, GROUND_Y});
    // He is put in place unseen and then faded in, so the jump from his old spot does not show.
    _elo->set_modulate({1, 1, 1, 0});
    auto ein = _elo->create_tween();
    ein->tween_property(_elo, &engine::CanvasItem::modulate, &engine::CanvasItem::set_modulate,
                        Color{1, 1, 1, 1}, 0.4);
    co_await engine::seconds(0.5);
    _elo->pose = "spritzt";
    for (Pflanze& p : _pflanzen) {
        if (p.zeile.ruf != ruf) continue;
        _wasserstrahl(*this, {x + 110, 430}, {p.zeile.x, p.zeile.oben});
        // As long as one drop's flight, so the plant begins to grow when the first drop reaches
        // it.
        co_await engine::seconds(0.45);
        _wachsen(p);
        co_await engine::seconds(0.3);
    }
    _elo->pose = "steht";
    if (ruf == 0 && _wimsel->hat_bild("nass")) _wimsel->show_pose("nass");
    static const std::array<std::string_view, 3> ZEILEN = {
        "Schau, die Seerosen sind wieder da! Jetzt kannst du über den Graben hüpfen.",
        "Jetzt kannst du über das Schilf nach oben klettern.",
        "Die Ranke ist zu einer Brücke geworden. Lauf hinüber!",
    };
    std::vector<Zeile> zeilen = {{"Elo", std::string(ZEILEN[ruf])}};
    if (ruf == 0) zeilen.push_back({"Wimsel", "Hihi, jetzt bin ich ja ganz nass!"});
    auto rede = _talk(std::move(zeilen));
    co_await rede;
    _wimsel->frozen = false;
}

// The platform carries her at once, while the picture is still growing. p.bild changes from the
// dry picture to the green one, and the old node is queued for deletion first.
void Level13::_wachsen(Pflanze& p) {
    _set_solid(p.platte.get(), true);
    p.gewachsen = true;
    if (p.bild) p.bild->queue_free();
    const PflanzenZeile& z = p.zeile;
    std::unique_ptr<engine::Node2D> gruen;
    const std::string datei = pfad(WL, std::string(z.art) + "_gruen");
    if (z.art == "ranke" && engine::Texture::exists(datei)) {
        gruen = std::make_unique<engine::Node2D>("Ranke");
        gruen->set_position({z.x, z.oben});
        // One picture serves both halves of the bridge, the right one mirrored. The shared parent
        // lets them grow as a single piece from the platform's middle.
        for (int k = 0; k < 2; ++k) {
            auto haelfte = std::make_unique<engine::Sprite>(engine::Texture::load(datei));
            haelfte->set_position({k == 0 ? -118.0 : 118.0, k == 0 ? 56.0 : 54.0});
            haelfte->set_scale({k == 0 ? 0.69 : -0.69, 0.69});
            gruen->add_child(std::move(haelfte));
        }
    } else if (engine::Texture::exists(datei)) {
        auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(datei));
        bild->set_centered(false);
        const Vec2 groesse = bild->texture()->size();
        const double s = z.breite / std::max(1.0, groesse.x);
        // The top 8 percent of the picture rises above the platform, so her feet sink slightly
        // into the leaves.
        const double m = groesse.y * 0.08;
        double sy = s;
        // The reed is stretched in height alone to reach about y 608. With oben 400, a 400 px high
        // texture and s 0.5, sy is (208 + 16) / 400 = 0.56.
        if (z.art == "schilf") sy = (608 - z.oben + m * s) / std::max(1.0, groesse.y);
        bild->set_scale({s, sy});
        bild->set_position({z.x - z.breite / 2, z.oben - m * sy});
        gruen = std::move(bild);
    } else {
        const double w = z.breite;
        const double d = z.art == "schilf" ? 610 - z.oben : 30;
        auto form = std::make_unique<engine::Polygon>(
            std::vector<Vec2>{{-w / 2, 0}, {w / 2, 0}, {0.35 * w, d}, {-0.35 * w, d}},
            Color::rgb(z.art == "ranke" ? 0x3f8a40 : 0x4f9a3c));
        form->set_position({z.x, z.oben});
        gruen = std::move(form);
    }
    gruen->set_scale(gruen->scale() * 0.3);
    // Must follow the shrinking line, as it divides the factor out again; taken before it, the
    // target would be more than three times too large.
    const Vec2 voll = gruen->scale() / 0.3;
    engine::Node2D* pflanze = add_child(std::move(gruen));
    p.bild = pflanze;
    auto wachsen = pflanze->create_tween();
    // Back with Out overshoots the full size a little and then settles. The sprite grows from its
    // top left corner, the other two forms from the middle of their top.
    wachsen->tween_property(pflanze, &engine::Node2D::scale, &engine::Node2D::set_scale, voll, 0.5)
        .set_trans(engine::Trans::Back)
        .set_ease(engine::Ease::Out);
    _spritzer({z.x, z.oben});
}

void Level13::_wasserstrahl(Level& level, Vec2 a, Vec2 b, double bogen) {
    for (int k = 0; k < 14; ++k) {
        auto tropfen = std::make_unique<engine::Sprite>(level._soft_texture());
        tropfen->set_scale({0.35, 0.35});
        tropfen->set_modulate({0.6f, 0.85f, 1.0f, 0.9f});
        tropfen->set_z_index(Z_FIGUREN + 1);
        tropfen->set_position(a);
        engine::Sprite* t = level.add_child(std::move(tropfen));
        auto flug = t->create_tween();
        flug->tween_interval(k * 0.025);
        flug->tween_method<double>(
            [h = engine::Handle<engine::Sprite>(t), a, b, bogen](const double& s) {
                // A straight line from a to b lifted by a half sine: the drop is bogen px above
                // the line at halfway and exactly on a and b at the ends.
                if (h)
                    h->set_position(a + (b - a) * s -
                                    Vec2{0, std::sin(s * std::numbers::pi) * bogen});
            },
            0.0, 1.0, 0.45);
        flug->tween_callback([h = engine::Handle<engine::Sprite>(t)] {
            // Each drop removes itself after landing, so no list of them is kept.
            if (h) h->queue_free();
        });
    }
}

// A single burst. At 240 px/s against a gravity of 600 a drop rises at most 48 px before it falls.
// The emitter frees itself when done.
void Level13::_spritzer(Vec2 p) {
    engine::ParticleSettings s;
    s.amount = 20;
    s.one_shot = true;
    s.explosiveness = 0.8;
    s.lifetime = 0.9;
    s.direction = {0, -1};
    s.spread = 50;
    s.gravity = {0, 600};
    s.speed_min = 120;
    s.speed_max = 240;
    s.scale_min = 0.08;
    s.scale_max = 0.16;
    s.color = {0.55f, 0.85f, 1.0f, 1.0f};
    s.texture = _soft_texture();
    auto teilchen = std::make_unique<engine::Particles>(std::move(s));
    teilchen->set_position(p);
    teilchen->set_z_index(Z_FIGUREN + 1);
    teilchen->set_free_when_finished(true);
    add_child(std::move(teilchen));
}

void Level13::_erdbrocken(Vec2 p) {
    engine::ParticleSettings s;
    s.amount = 10;
    s.one_shot = true;
    s.explosiveness = 0.9;
    s.lifetime = 0.8;
    // Thrown up and to the left, away from the family on the pool's right side.
    s.direction = {-0.5, -1};
    s.spread = 30;
    s.gravity = {0, 700};
    s.speed_min = 150;
    s.speed_max = 250;
    s.scale_min = 0.1;
    s.scale_max = 0.2;
    s.color = Color::rgb(0x8a5a38);
    s.texture = _soft_texture();
    auto teilchen = std::make_unique<engine::Particles>(std::move(s));
    teilchen->set_position(p);
    teilchen->set_z_index(Z_FIGUREN + 1);
    teilchen->set_free_when_finished(true);
    add_child(std::move(teilchen));
}
