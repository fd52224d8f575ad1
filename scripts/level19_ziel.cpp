// Level 19's goal: the clay puddle kneaded, rained full and taken by the swallows for their
// nest, and the jump into it.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/waits.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/einstellungen.h"
#include "scripts/figur.h"
#include "scripts/level19.h"
#include "scripts/saetze.h"
#include "scripts/schwalbe.h"

using engine::Vec2;

namespace {

constexpr Satz AN_DER_MULDE[] = {
    {"Liora", "Willkommen zu Hause, Wimsel! Und du hast Lehm mitgebracht."},
    {"Wimsel", "Ich drücke ihn ganz fest in die Mulde. Dann bleibt das Wasser drin."},
};
constexpr Satz WASSER_FEHLT[] = {
    {"Pips", "Jetzt fehlt nur noch Wasser. Es hat so lange nicht geregnet."},
    {"Nebelkobold", "Das kann ich! Ich mache euch eine kleine Regenwolke."},
};
constexpr Satz NACH_DEM_REGEN[] = {
    {"Silli", "Eine Pfütze aus gutem, nassem Lehm! Hurra!"},
    {"Liora", "Und seht nur, wie grün der Wald nach dem Regen ist."},
};
constexpr Satz KUEGELCHEN[] = {
    {"Silli", "Wir tragen den nassen Lehm zum Baumhaus. Ein Kügelchen nach dem anderen!"},
};
constexpr Satz NEST_FERTIG[] = {
    {"Silli", "Das Nest ist fertig. Jetzt ist Platz für unsere Eier!"},
};
constexpr Satz WOCHEN_SPAETER[] = {
    {"Pips", "Ein paar Wochen später … Hörst du das Piepsen, Wimsel?"},
};
constexpr Satz ZUM_SCHLUSS[] = {
    {"Pips", "Hihi, Wimsel, du bist ja voller Lehm!"},
    {"Wimsel", "Das ist der schönste Tag! Wir sind zu Hause, und die Schwalben haben ein Nest."},
};

// Returns the tweener so that the caller can still chain a transition or a delay.
engine::PropertyTweener<Vec2>& hin(engine::Tween& t, engine::Node2D* n, Vec2 ziel, double dauer) {
    return t.tween_property(n, &engine::Node2D::position, &engine::Node2D::set_position, ziel,
                            dauer);
}

// Only the opacity changes: red, green and blue are read from the node now and become part of the
// target colour. A colour set on the node after this call would be overwritten by the tween.
engine::PropertyTweener<engine::Color>& alpha(engine::Tween& t, engine::CanvasItem* n, double a,
                                              double dauer) {
    engine::Color c = n->modulate();
    c.a = static_cast<float>(a);
    return t.tween_property(n, &engine::CanvasItem::modulate, &engine::CanvasItem::set_modulate, c,
                            dauer);
}

// A point on the straight line from a to b at t, raised by sin(t pi) x hoehe.
Vec2 bogen(Vec2 a, Vec2 b, double t, double hoehe) {
    // y grows downwards, so the lift is subtracted. It is zero at both ends and full at t = 0.5:
    // from y 600 to 606 with a height of 86 the peak lies at 603 - 86 = 517.
    return a.lerp(b, t) + Vec2{0, -std::sin(t * std::numbers::pi) * hoehe};
}

}  // namespace

// Runs the whole finale as one chain: kneading, rain, nest and jump, with the hollow moving on to
// stage 1, 2 and 3 in between. Each of these parts is awaited, because the next one builds on the
// picture it leaves. Wimsel is frozen at the start and is not released here.
engine::Task<> Level19::_pfuetze_bauen() {
    _wimsel->frozen = true;
    _wimsel->velocity = {};
    if (std::abs(_wimsel->position().x - MULDE_UFER.x) > 5) {
        _wimsel->auto_x = MULDE_UFER.x;
        // Ends within 6 units of the spot or after 180 frames, counted as 3 seconds at 60 frames
        // each, so a blocked way cannot hold up the story. If she stops short, the later
        // set_position to MULDE_UFER puts her in place.
        for (double t = 0; std::abs(_wimsel->position().x - MULDE_UFER.x) > 6 && t < 3;
             t += 1.0 / 60)
            co_await engine::next_frame();
        _wimsel->auto_x = Wimsel::AUS;
    }
    _wimsel->velocity = {};
    _wimsel->face(1);
    if (_liora_figur) _liora_figur->play({"erzaehl"});
    co_await _dialog->say(zeilen(AN_DER_MULDE), true);

    // From here on tweens and set_position alone place her. Her physics step stays off through the
    // jump, since it would otherwise work against them.
    _wimsel->set_physics_process(false);
    _wimsel->bild_zeigen("lehm_knetet");
    auto kneten = _wimsel->create_tween();
    kneten->set_trans(engine::Trans::Sine);
    // Taken once, so the kneading moves her up and down only. The steps run one after another:
    // 0.24 + 3 x 0.44 = 1.56 seconds.
    const double x = _wimsel->position().x;
    kneten->tween_property(_wimsel, &engine::Node2D::position, &engine::Node2D::set_position,
                           Vec2{x, 616}, 0.24);
    for (int i = 0; i < 3; ++i) {
        kneten->tween_property(_wimsel, &engine::Node2D::position, &engine::Node2D::set_position,
                               Vec2{x, 614}, 0.22);
        kneten->tween_property(_wimsel, &engine::Node2D::position, &engine::Node2D::set_position,
                               Vec2{x, 617}, 0.22);
    }
    co_await *kneten;
    co_await _mulde_zeigen(1);

    // The kneading leaves her at y 617; the jump further down starts from wherever she stands, so
    // she is set back on the rim first.
    _wimsel->set_position(MULDE_UFER);
    _wimsel->bild_zeigen("ruhe");
    co_await _dialog->say(zeilen(WASSER_FEHLT), true);
    co_await _regen();
    co_await _mulde_zeigen(2);
    _wimsel->bild_zeigen("jubel");
    co_await _dialog->say(zeilen(NACH_DEM_REGEN), true);
    co_await _schwalben_bauen();
    co_await _mulde_zeigen(3);

    // The jump into the puddle.
    _wimsel->face(1);
    _wimsel->bild_zeigen("sprung");
    const Vec2 von = _wimsel->position();
    auto sprung = _wimsel->create_tween();
    engine::Handle<Wimsel> w(_wimsel);
    sprung->tween_method<double>(
        [w, von](const double& t) {
            if (!w) return;
            w->set_position(bogen(von, MULDE_WASSER, t, 86));
            // Changes the picture shortly after the peak at t = 0.5. The check of the current
            // frame keeps it from being set again on each later step.
            if (t > 0.53 && w->current_frame() != "fall") w->bild_zeigen("fall");
        },
        0.0, 1.0, 0.7);
    co_await *sprung;
    _wimsel->bild_zeigen("lande");
    _spritzer(MULDE_WASSER);
    co_await engine::seconds(1.0);
    _wimsel->bild_zeigen("lehm_stolz");
    _pips->play({"froh"});
    co_await _dialog->say(zeilen(ZUM_SCHLUSS), true);

    // Set before the card is awaited, so the level already counts as finished while the card is
    // showing.
    finished = true;
    co_await _show_end_card(
        "Geschafft!\n\nDie Lehmpfütze\nTagebuchseiten: " + std::to_string(pages_found) + " von " +
            std::to_string(_pages.size()) + "\nBlumensamen: " + std::to_string(_samen_zahl()) +
            " von " + std::to_string(_samen.size()) +
            "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter"),
        true);
}

// The kobold flies above the hollow, trades places with a cloud, and returns once the rain has
// ended. The task finishes while it is still flying aside, so the story goes on during that last
// flight.
engine::Task<> Level19::_regen() {
    const Vec2 oben{MULDE_X, 300};
    _kobold->show();
    _kobold->face(1);
    auto flug = _kobold->create_tween();
    hin(*flug, _kobold, oben, 1.6).set_trans(engine::Trans::Sine);
    co_await *flug;

    auto wolke = _heim_sprite(
        "regenwolke", engine::Texture::exists(std::string(HEIM) + "regenwolke.png") ? 0.6 : 1.0);
    // The soft spot is only 64 pixels wide and round; stretched by 4 and 2 it makes a flat cloud
    // of 256 x 128.
    if (!engine::Texture::exists(std::string(HEIM) + "regenwolke.png")) wolke->set_scale({4, 2});
    wolke->set_position({MULDE_X, 260});
    wolke->set_z_index(Z_FIGUREN + 2);
    wolke->set_modulate({1, 1, 1, 0});
    engine::Sprite* w = add_child(std::move(wolke));
    // Not awaited: the rain starts while cloud and kobold are still fading into each other.
    auto tausch = w->create_tween();
    tausch->set_parallel();
    alpha(*tausch, w, 1, 0.6);
    alpha(*tausch, _kobold, 0, 0.6);

    engine::ParticleSettings s;
    s.amount = 220;
    // Lifetime and speed together set how far the drops fall. Without gravity they cover 520 x 0.5
    // = 260 to 600 x 0.5 = 300 units, from about y 350 to between 610 and 650, which is just at or
    // below the water point at 606. Change one and the rain ends in the air or runs on into the
    // ground.
    s.lifetime = 0.5;
    s.shape = engine::EmissionShape::Rect;
    s.rect_extents = {55, 6};
    s.direction = {0, 1};
    s.spread = 2;
    s.gravity = {0, 0};
    s.speed_min = 520;
    s.speed_max = 600;
    s.scale_min = 0.1;
    s.scale_max = 0.14;
    s.color = {0.7f, 0.85f, 1.0f, 0.95f};
    s.texture = _soft_texture();
    auto regen = std::make_unique<engine::Particles>(std::move(s));
    regen->set_position({MULDE_X, 350});
    regen->set_z_index(Z_FIGUREN + 3);
    engine::Particles* tropfen = add_child(std::move(regen));
    // The fade takes as long as the wait after it, so the forest is green when the rain stops.
    // Handles whose sprite is gone are skipped.
    for (auto& g : _gruen)
        if (g) {
            auto gruen = g->create_tween();
            alpha(*gruen, g.get(), 1, 3.0);
        }
    co_await engine::seconds(3.0);

    tropfen->set_emitting(false);
    // Drops already in the air finish falling, then the node frees itself; tropfen must not be
    // used after this.
    tropfen->set_free_when_finished(true);
    auto zurueck = w->create_tween();
    zurueck->set_parallel();
    alpha(*zurueck, w, 0, 0.8);
    alpha(*zurueck, _kobold, 1, 0.8);
    // Awaited because the cloud is freed right after, and the fade must not be cut short.
    co_await *zurueck;
    w->queue_free();
    hin(*_kobold->create_tween(), _kobold, {4140, 450}, 1.4).set_trans(engine::Trans::Sine);
}

// Runs the shader's progress from 0 to 1 towards the new picture, then makes that picture the
// sprite's own. Calls must follow one another, since all share one material. If the hollow or the
// stage's picture is missing, nothing changes. The stage has to lie between 0 and 3.
engine::Task<> Level19::_mulde_zeigen(int stufe) {
    if (!_mulde || !_mulde_stufen[stufe]) co_return;
    _mulde_stoff->set("naechste_stufe", _mulde_stufen[stufe]);
    engine::Handle<engine::Sprite> mulde(_mulde);
    // The callback holds its own share of the material, so it does not depend on the level's
    // member.
    auto stoff = _mulde_stoff;
    auto wandel = _mulde->create_tween();
    wandel->tween_method<double>([stoff](const double& f) { stoff->set("fortschritt", f); }, 0.0,
                                 1.0, 0.8);
    co_await *wandel;
    _mulde->set_texture(_mulde_stufen[stufe]);
    // Goes back to 0 together with the texture change. Left at 1, the next call would start with
    // its new picture already at full progress.
    _mulde_stoff->set("fortschritt", 0.0);
}

engine::Task<> Level19::_nest_zeigen(int stufe) {
    engine::Polygon* nest = _nester[stufe];
    if (!nest) co_return;
    auto zeigen = nest->create_tween();
    alpha(*zeigen, nest, 1, 0.34);
    co_await *zeigen;
    // The earlier stage is hidden only once the new one is opaque, so the nest never flickers.
    // Just the direct predecessor is hidden, so the stages have to be shown in order.
    if (stufe >= 1 && _nester[stufe - 1]) _nester[stufe - 1]->hide();
}

engine::Task<> Level19::_spritzer(Vec2 punkt) {
    const std::string pfad = std::string(HEIM) + "spritzer.png";
    if (!engine::Texture::exists(pfad)) co_return;
    auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(pfad));
    bild->set_scale({0.35, 0.35});
    bild->set_position(punkt + Vec2{0, -30});
    bild->set_z_index(Z_FIGUREN + 1);
    engine::Sprite* s = add_child(std::move(bild));
    auto platsch = s->create_tween();
    platsch->set_parallel();
    platsch->tween_property(s, &engine::Node2D::scale, &engine::Node2D::set_scale,
                            Vec2{0.35 * 1.3, 0.35 * 1.3}, 0.6);
    // Growth runs from 0 to 0.6 seconds and the fade from 0.3 to 0.9, so the splash is gone after
    // 0.9 seconds.
    alpha(*platsch, s, 0, 0.6).set_delay(0.3);
    co_await *platsch;
    s->queue_free();
}

// Three swallows fly in, perch, carry clay to the nest and leave one by one, while a second camera
// follows them up and back. The parallel flights are not awaited; fixed waits and the camera move
// are timed to outlast them, so changing a duration means checking those sums.
engine::Task<> Level19::_schwalben_bauen() {
    std::array<engine::TextureRef, 4> flug;
    for (int i = 0; i < 4; ++i) flug[i] = engine::Texture::load(Schwalbe::bild_pfad(i));
    engine::TextureRef sitzt = engine::Texture::load("assets/figuren/silli_muede.png");
    std::vector<engine::Handle<engine::Sprite>> schwalben;
    std::vector<Vec2> plaetze;
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_unique<engine::Sprite>(flug[i]);
        // Mirrored, because they come in from the right. The sign turns positive again when they
        // leave to the right.
        s->set_scale({-0.17, 0.17});
        s->set_z_index(Z_FIGUREN + 1);
        // The first starts at (4850, 346), the third at (5030, 286). Their perches run from (4348,
        // 612) to (4452, 602), in steps of 52 and -5.
        s->set_position(MULDE_WASSER + Vec2{450.0 + i * 90, -260.0 - i * 30});
        schwalben.emplace_back(add_child(std::move(s)));
        plaetze.push_back(MULDE_WASSER + Vec2{-52.0 + i * 52, 6.0 - i * 5});
    }
    // Each flies in on an arc, flapping, and perches on the puddle's rim.
    for (int i = 0; i < 3; ++i) {
        engine::run(*this, [=, this]() -> engine::Task<> {
            co_await engine::seconds(i * 0.28);
            engine::Handle<engine::Sprite> h = schwalben[i];
            if (!h) co_return;
            const Vec2 von = h->position(), ziel = plaetze[i] + Vec2{0, -20};
            auto t = h->create_tween();
            t->tween_method<double>(
                 [h, von, ziel, flug](const double& f) {
                     if (!h) return;
                     h->set_position(bogen(von, ziel, f, 75));
                     // Eighteen picture changes per flight: f = 0.5 gives 9 % 4 = picture 1. As f
                     // is eased out, the wings beat more slowly towards the landing.
                     h->set_texture(flug[static_cast<int>(f * 18) % 4]);
                 },
                 0.0, 1.0, 1.36)
                .set_trans(engine::Trans::Sine)
                .set_ease(engine::Ease::Out);
            co_await *t;
            if (!h) co_return;
            h->set_texture(sitzt);
            h->set_centered(false);
            // Puts picture pixel (254, 243) on the node's origin, so the bird sits on its perch
            // with that point and also rocks around it.
            h->set_offset({-254, -243});
            h->set_position(plaetze[i]);
            auto wippen = h->create_tween();
            wippen->tween_property(h.get(), &engine::Node2D::rotation,
                                   &engine::Node2D::set_rotation, -0.36, 0.24);
            wippen->tween_property(h.get(), &engine::Node2D::rotation,
                                   &engine::Node2D::set_rotation, 0.0, 0.24);
        });
    }
    // The last bird starts after 0.56 seconds, flies 1.36 and rocks 0.48, which makes 2.40; this
    // wait leaves a little spare before the dialogue.
    co_await engine::seconds(2.65);
    co_await _dialog->say(zeilen(KUEGELCHEN), true);

    // A camera of the scene flies up to the tree house while the swallows carry the clay.
    const Vec2 nestpunkt = _nest + Vec2{1, -14};
    auto kamera = std::make_unique<engine::Camera>();
    // Starts with the centre and zoom of the level's camera, so making it current causes no
    // visible jump.
    kamera->set_position(_camera->screen_center());
    kamera->set_zoom(_camera->zoom());
    kamera->set_limits({.left = 0.0, .right = level_end, .bottom = 720.0});
    engine::Camera* k = add_child(std::move(kamera));
    k->make_current();
    auto fahrt = k->create_tween();
    fahrt->set_parallel().set_trans(engine::Trans::Sine);
    fahrt->tween_property(k, &engine::Node2D::position, &engine::Node2D::set_position,
                          _nest + Vec2{-88, 33}, 3.0);
    fahrt->tween_property(k, &engine::Camera::zoom, &engine::Camera::set_zoom, 2.15, 3.0);
    for (int i = 0; i < 3; ++i) {
        engine::run(*this, [=, this]() -> engine::Task<> {
            // The third bird arrives after 0.32 + 2.65 = 2.97 seconds, just before the camera's
            // 3.0. Awaiting the camera alone is therefore enough.
            co_await engine::seconds(i * 0.16);
            engine::Handle<engine::Sprite> h = schwalben[i];
            if (!h) co_return;
            _heim_bild(*h, "schwalbe_fliegt");
            // Undoes the perching pose, whose offset and rotation would otherwise carry over into
            // the flight.
            h->set_centered(true);
            h->set_offset({});
            h->set_rotation(0);
            const Vec2 von = h->position() + Vec2{0, -26};
            // Waiting places to the right of the nest, at offsets (96, 30), (168, 44) and (240,
            // 58), so the birds do not overlap before their turn.
            const Vec2 ziel = nestpunkt + Vec2{96.0 + i * 72, 30.0 + i * 14};
            auto t = h->create_tween();
            t->tween_method<double>(
                 [h, von, ziel](const double& f) {
                     if (h) h->set_position(bogen(von, ziel, f, 142));
                 },
                 0.0, 1.0, 2.65)
                .set_trans(engine::Trans::Sine);
        });
    }
    co_await *fahrt;

    // One after another they press their clay into the nest and fly off.
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* s = schwalben[i].get();
        if (!s) continue;
        auto hin_zum_nest = s->create_tween();
        hin(*hin_zum_nest, s, nestpunkt + Vec2{25, 9.0 - i * 4}, 0.48);
        hin_zum_nest->tween_property(s, &engine::Node2D::rotation, &engine::Node2D::set_rotation,
                                     -0.18, 0.14);
        co_await *hin_zum_nest;
        // Birds 0, 1 and 2 bring stages 0, 1 and 2; stage 3 is kept for the scene some weeks
        // later.
        co_await _nest_zeigen(std::min(i, 2));
        // Fetched from the handle again, since the sprite may have gone during the waits and the
        // old pointer would dangle.
        if (!(s = schwalben[i].get())) continue;
        s->set_texture(flug[1]);
        s->set_scale({0.17, 0.17});
        s->set_rotation(-0.2);
        auto weg = s->create_tween();
        hin(*weg, s, s->position() + Vec2{220, -110}, 0.7);
        co_await *weg;
        if ((s = schwalben[i].get())) s->queue_free();
    }
    co_await _dialog->say(zeilen(NEST_FERTIG), true);
    co_await _plaudern(zeilen(WOCHEN_SPAETER));
    co_await _nest_zeigen(3);
    co_await engine::seconds(2.4);
    // Returns to the centre and zoom the level's camera has now, so the switch back is not visible
    // either.
    auto zurueck = k->create_tween();
    zurueck->set_parallel().set_trans(engine::Trans::Sine);
    zurueck->tween_property(k, &engine::Node2D::position, &engine::Node2D::set_position,
                            _camera->screen_center(), 2.0);
    zurueck->tween_property(k, &engine::Camera::zoom, &engine::Camera::set_zoom, _camera->zoom(),
                            2.0);
    co_await *zurueck;
    // The level's camera takes over before the other is freed, so there is no moment without a
    // current one.
    _camera->make_current();
    k->queue_free();
}
