// Level 14's scenes: Elo wakes the tired swallows, Fenni listens for Silli, and on the reed
// bundle Pips finds Silli, the rain comes and the whole flock rises.

#include <cmath>
#include <string>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/math/rng.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "scripts/einstellungen.h"
#include "scripts/fenni.h"
#include "scripts/figur.h"
#include "scripts/level13.h"
#include "scripts/level14.h"
#include "scripts/reittier.h"
#include "scripts/schwalbe.h"
#include "scripts/wimsel.h"

using engine::Color;
using engine::Vec2;

namespace {

// Indexed by the group's number in _aufwecken, so there may be no more groups than lines here.
const std::array<std::string_view, 3> DANK = {
    "Danke, Elo! Jetzt fliegen wir mit euch.",
    "Tschiwitt! Wie schön, wieder zu fliegen!",
    "Wir helfen euch, Silli zu finden!",
};

}  // namespace

// Wakes group n: Elo walks up and sprays, the group's picture changes and then gives way to three
// flying swallows, which join the escort. n must be valid for _gruppen and for DANK, and _gruppen
// must not be rebuilt while the scene waits, because g refers into it.
engine::Task<> Level14::_aufwecken(int n) {
    Gruppe& g = _gruppen[n];
    _wimsel->frozen = true;
    if (n == 0) {
        auto rede = _talk({
            {"Wimsel", "Oh, die armen Schwalben! Sie sind ganz schlapp vor Durst."},
            {"Elo", "Ich habe noch Wasser im Rüssel!"},
        });
        co_await rede;
        // Set again after the talk, so that she stays still for the rest of the scene whatever
        // state the talk left behind.
        _wimsel->frozen = true;
    }
    // Elo comes from the right for the last group and from the left for the others, and faces the
    // group. For a group at x 1000 that is not the last, he starts at 750 and stops at 850.
    const double s = n == static_cast<int>(_gruppen.size()) - 1 ? 1.0 : -1.0;
    _elo->set_scale({-s, 1});
    _elo->set_position({g.x + 250 * s, GROUND_Y});
    _elo->pose = "geht";
    _elo->set_modulate({1, 1, 1, 0});
    auto hin = _elo->create_tween();
    // Fading in and walking start together; the wait below lasts until the longer one, the walk of
    // 0.7 s, is over.
    hin->set_parallel(true);
    hin->tween_property(_elo, &engine::CanvasItem::modulate, &engine::CanvasItem::set_modulate,
                        Color{1, 1, 1, 1}, 0.26);
    hin->tween_property(_elo, &engine::Node2D::position, &engine::Node2D::set_position,
                        Vec2{g.x + 150 * s, GROUND_Y}, 0.7)
        .set_trans(engine::Trans::Sine);
    co_await *hin;

    _elo->pose = "spritzt";
    Level13::_wasserstrahl(*this, {g.x + 40 * s, 430}, {g.x, 570}, 100);
    co_await engine::seconds(0.6);
    const std::string wach = std::string(SCH) + "wacht_auf.png";
    if (g.bild && engine::Texture::exists(wach)) g.bild->set_texture(engine::Texture::load(wach));
    co_await engine::seconds(0.5);
    _elo->pose = "steht";

    if (g.bild) g.bild->hide();
    for (int k = 0; k < 3; ++k) {
        // Three birds at 30 px left of the group's x, on it and 30 px right take the place of the
        // picture hidden just before.
        Schwalbe* vogel = _neue_schwalbe({g.x - 30 + 30 * k, 570});
        vogel->ziel = vogel->position() + Vec2{80.0 + 40 * k, -260};
    }
    auto dank = _talk({{"Schwalbe", std::string(DANK[n])}});
    co_await dank;
    _wimsel->frozen = false;
}

// Fenni's poses frame the talk: listening before it, pointing after it, then sitting. The hint
// comes last, once she can move again.
engine::Task<> Level14::_fenni_hoert() {
    _wimsel->frozen = true;
    _fenni->pose = "lauscht";
    auto rede = _talk({
        {"Pips", "Fenni, kannst du Silli hören? Sie ruft so: Tschiwitt, tschiwitt!"},
        {"Fenni", "Ja, ich höre sie! Ganz weit hinten, auf dem allerhöchsten Schilf."},
    });
    co_await rede;
    _wimsel->frozen = true;
    _fenni->pose = "zeigt";
    co_await engine::seconds(0.6);
    _fenni->pose = "sitzt";
    _wimsel->frozen = false;
    _tipp("Durch das Schilfdickicht federst du immer höher.");
}

// The closing scene in one piece: reunion, talk, rain, rising flock, end card. Each step waits for
// the one before, except where a tween is started without co_await and runs on under the next
// talk. She stays frozen to the end.
engine::Task<> Level14::_wiedersehen() {
    _wimsel->frozen = true;
    // A step back to the bundle's left, so she does not hide Silli, who sits on its right.
    co_await _wimsel->walk_to(BUENDEL.x - 45);
    co_await engine::seconds(0.2);
    _wimsel->face(1);
    // Pips has to stop following her before the tweens below move him to Silli.
    _pips_folgt = false;
    _pips->face(1);

    // Silli turns round to Pips, who comes from the left.
    const double breit = _silli->scale().x;
    auto drehen = _silli->create_tween();
    drehen->set_trans(engine::Trans::Sine);
    // Turning is done in two halves: the width shrinks to 0.015, the picture is swapped while it
    // is only a thin line, then it widens to -breit. With the scale from _buendel that goes from
    // 0.168 to -0.168, so she ends up mirrored.
    drehen->tween_property(_silli, &engine::Node2D::scale, &engine::Node2D::set_scale,
                           Vec2{0.015, _silli->scale().y}, 0.13);
    co_await *drehen;
    _silli->set_texture(engine::Texture::load("assets/figuren/silli_sitz.png"));
    // Only the vertical offset changes, from the -242 of the tired picture to -248 for the sitting
    // one.
    _silli->set_offset({_silli->offset().x, -248});
    auto zurueck = _silli->create_tween();
    zurueck->tween_property(_silli, &engine::Node2D::scale, &engine::Node2D::set_scale,
                            Vec2{-breit, _silli->scale().y}, 0.14);
    co_await *zurueck;

    // Pips's place is left of Silli and a little higher. From her position set in _buendel it
    // comes to BUENDEL + {28, -23}.
    const Vec2 sitz = _silli->position() + Vec2{-24, -25};
    auto flug = _pips->create_tween();
    flug->tween_property(_pips, &engine::Node2D::position, &engine::Node2D::set_position, sitz,
                         0.92)
        .set_trans(engine::Trans::Sine);
    co_await *flug;
    _pips->play({"sitz"});

    auto rede = _talk({
        {"Pips", "Silli! Silli! Ich habe dich gefunden!"},
        {"Silli", "Pips? Ich kann es gar nicht glauben. Bist du den ganzen Weg zu mir geflogen?"},
        {"Pips", "Ja! Zusammen mit allen meinen Freunden."},
    });
    co_await rede;
    _wimsel->frozen = true;

    auto kuscheln = _pips->create_tween();
    kuscheln->set_parallel(true).set_trans(engine::Trans::Sine);
    kuscheln->tween_property(_pips, &engine::Node2D::position, &engine::Node2D::set_position,
                             sitz + Vec2{12, 0}, 0.36);
    kuscheln->tween_property(_pips, &engine::Node2D::rotation, &engine::Node2D::set_rotation, 0.12,
                             0.36);
    kuscheln->tween_property(_silli, &engine::Node2D::rotation, &engine::Node2D::set_rotation, -0.1,
                             0.36);
    co_await *kuscheln;
    _silli->set_texture(engine::Texture::load("assets/figuren/silli_sitz_zu.png"));
    co_await engine::seconds(1.2);
    _silli->set_texture(engine::Texture::load("assets/figuren/silli_sitz.png"));
    // Not awaited: both move back to their places while the next talk already begins.
    auto los = _pips->create_tween();
    los->set_parallel(true).set_trans(engine::Trans::Sine);
    los->tween_property(_pips, &engine::Node2D::position, &engine::Node2D::set_position, sitz,
                        0.36);
    los->tween_property(_pips, &engine::Node2D::rotation, &engine::Node2D::set_rotation, 0.0, 0.36);
    los->tween_property(_silli, &engine::Node2D::rotation, &engine::Node2D::set_rotation, 0.0,
                        0.36);

    auto muede = _talk({
        {"Silli",
         "Wir sind so müde. Seit Wochen hat es nicht geregnet. Das Schilf ist ganz "
         "vertrocknet."},
        {"Elo", "Schaut mal, da kommt eine Wolke!"},
    });
    co_await muede;
    _wimsel->frozen = true;

    co_await _regen();
    if (_wimsel->hat_bild("regen_arme")) _wimsel->show_pose("regen_arme");
    auto froh = _talk({
        {"Wimsel", "Juhu, es regnet!"},
        {"Silli", "Das Schilf wird wieder grün! Bald gibt es genug Mücken für alle."},
    });
    co_await froh;
    _wimsel->frozen = true;

    // The flock gets three seconds to rise before the card covers the scene. finished is set
    // before the card is awaited, not after it.
    _schwarm_fliegt_auf();
    co_await engine::seconds(3.0);
    finished = true;
    co_await _show_end_card("Geschafft!\n\nDas Schilf\nPips hat Silli gefunden!\nTagebuchseiten: " +
                                std::to_string(pages_found) + " von " +
                                std::to_string(_pages.size()) +
                                "\nBlumensamen: " + std::to_string(_samen_zahl()) + " von " +
                                std::to_string(_samen.size()) +
                                "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter"),
                            true);
}

// Rain in fixed steps: the cloud drifts in, drops fall, the green pictures fade in, the drops stop
// and the cloud leaves. The caller gets control back while the cloud is still on its way out.
// Without the cloud picture the rest runs with the same pauses.
engine::Task<> Level14::_regen() {
    // Read once and used for all positions below, so the view should stand still during the rain.
    const Vec2 m = _camera->screen_center();
    engine::Sprite* wolke = nullptr;
    const std::string datei = std::string(SCH) + "wolke.png";
    if (engine::Texture::exists(datei)) {
        auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(datei));
        const double s = 380.0 / std::max(1, bild->texture()->width());
        bild->set_scale({s, s});
        // The cloud is 380 px wide, so at 900 px left of the centre its right edge is at -710,
        // outside a 1280 px view that ends at -640. Its upper edge lies 60 px below the view's
        // top.
        bild->set_position({m.x - 900, m.y - 360 + 60 + bild->texture()->height() * s / 2});
        bild->set_z_index(Z_FIGUREN - 1);
        wolke = add_child(std::move(bild));
        auto kommt = wolke->create_tween();
        kommt
            ->tween_property(wolke, &engine::Node2D::position, &engine::Node2D::set_position,
                             Vec2{m.x - 380, wolke->position().y}, 2.2)
            .set_trans(engine::Trans::Sine)
            .set_ease(engine::Ease::Out);
    }
    // The rain starts 0.2 s before the cloud comes to rest.
    co_await engine::seconds(2.0);

    engine::ParticleSettings s;
    s.amount = 420;
    s.lifetime = 1.0;
    s.shape = engine::EmissionShape::Rect;
    s.rect_extents = {760, 10};
    s.direction = {-0.2, 1};
    s.spread = 2;
    s.gravity = {0, 0};
    // Without gravity the speed alone carries the drops: even the slowest fall about 735 px in
    // their one second, more than the 690 px from their start to the lower edge of a 720 px view.
    s.speed_min = 750;
    s.speed_max = 850;
    s.scale_min = 0.1;
    s.scale_max = 0.15;
    s.color = {0.82f, 0.9f, 1.0f, 0.9f};
    s.texture = _soft_texture();
    auto regen = std::make_unique<engine::Particles>(std::move(s));
    regen->set_position(m + Vec2{0, -330});
    regen->set_z_index(Z_FIGUREN + 3);
    engine::Particles* tropfen = add_child(std::move(regen));

    for (const auto& teil : _gruen) {
        engine::CanvasItem* g = teil.get();
        // An entry can be empty, for example when its picture no longer exists.
        if (!g) continue;
        auto ein = g->create_tween();
        ein->tween_property(g, &engine::CanvasItem::modulate, &engine::CanvasItem::set_modulate,
                            Color{1, 1, 1, 1}, 3.0);
    }
    for (Halm& halm : _halme) {
        // The colour must be set first, since _halm_bild builds the file name from it. A stalk
        // that is just springing takes its next picture in green too.
        halm.farbe = "gruen";
        _halm_bild(halm, "steht");
    }
    // Slightly longer than the 3.0 s fade, so the reeds are fully green before the drops stop.
    co_await engine::seconds(3.2);
    tropfen->set_emitting(false);
    if (wolke) {
        auto geht = wolke->create_tween();
        geht->tween_property(wolke, &engine::Node2D::position, &engine::Node2D::set_position,
                             Vec2{m.x + 900, wolke->position().y}, 3.0)
            .set_trans(engine::Trans::Sine)
            .set_ease(engine::Ease::In);
    }
}

void Level14::_schwarm_fliegt_auf() {
    const Vec2 m = _camera->screen_center();
    // The fixed seed gives the same flock on every run.
    engine::Rng zufall(14);
    for (int k = 0; k < 14; ++k) {
        // The birds start 90 px apart from 600 px left to 570 px right of the centre, each shifted
        // by up to 30 px.
        Schwalbe* vogel = _neue_schwalbe({m.x - 600 + 90 * k + zufall.randf_range(-30, 30), 580});
        vogel->tempo = zufall.randf_range(380, 520);
        vogel->kreis = zufall.randf_range(40, 110);
        vogel->ziel = {vogel->position().x + zufall.randf_range(-150, 250),
                       m.y - 220 - zufall.randf_range(0, 120)};
    }
    // From now on _level_process moves all targets upwards, those of the escort included. Without
    // this flag it would pull the new birds to her side and overwrite the targets set above.
    _schwarm_steigt = true;
}
