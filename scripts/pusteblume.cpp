/*
 * Builds an airship out of sprites, flies it in along a curve and lets its passengers out one by
 * one. setup has to come first, since it creates the body node that steht and einfliegen check
 * for. A flight is driven by one progress value from 0 to 1, from which the body's place and tilt,
 * the shadow and an accompanying Pips are worked out, while process swaps the passengers' moods.
 * The landing adds dust, seeds and a squash. aussteigen then replaces a seat picture with the
 * passenger's real figure and moves that to the ground.
 */
#include "scripts/pusteblume.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "scripts/figur.h"
#include "scripts/level.h"
#include "scripts/wimsel.h"
#include "scripts/wimsel_bild.h"

namespace {

using engine::Vec2;

// The front shell lies one layer above Pips; the swallow and the dust lie one above the shell.
constexpr int Z_SCHALE = Level::Z_PIPS + 1;
constexpr int Z_VORN = Level::Z_PIPS + 2;
/// Nothing of a passenger shows lower than this above the base.
constexpr double kSitzBoden = 6.0;
/// A default seat picture's top stands this far above the rim.
constexpr double kUeberRand = 46.0;
/// A rim pose picture's lowest share sits behind the front shell.
constexpr double kUnterRand = 0.3;
constexpr double kSchwalbeTiefe = 4.0;
constexpr double kStimmungErst = 0.6;
// Repeated subtraction of delta can leave a tiny rest above zero, which would put the mood change
// off by a frame.
constexpr double kFast = 1e-9;
constexpr engine::Color kSchattenFarbe{0.15f, 0.1f, 0.05f, 0.0f};
constexpr engine::Color kStaubFarbe{0.93f, 0.86f, 0.72f, 0.8f};
constexpr double kStaubBreite = 90.0;
constexpr double kStaubDauer = 0.7;

const Pusteblume::Platz* platz_von(std::string_view name) {
    for (const Pusteblume::Platz& p : Pusteblume::PLAETZE)
        if (p.name == name) return &p;
    return nullptr;
}

// Ship and front shell share one placement: centred on the base point, row 1202 on it.
std::unique_ptr<engine::Sprite> schiffsbild(std::string_view name) {
    auto bild = std::make_unique<engine::Sprite>(
        engine::Texture::load(std::string(Pusteblume::L02) + std::string(name) + ".png"));
    bild->set_name(std::string(name));
    bild->set_centered(false);
    bild->set_offset({-bild->texture()->width() / 2.0, -Pusteblume::BASIS_ZEILE});
    bild->set_scale({Pusteblume::GROESSE, Pusteblume::GROESSE});
    return bild;
}

// The box of the opaque pixels; the whole picture when it has none.
engine::Rect2 benutzt(const engine::TextureRef& bild) {
    engine::Rect2 r = bild->used_rect();
    return r.size.y > 0 ? r : engine::Rect2{{0, 0}, bild->size()};
}

}  // namespace

Pusteblume::Pusteblume() : engine::Node2D("Pusteblume") {}

Pusteblume::~Pusteblume() = default;

void Pusteblume::setup(const std::vector<std::string>& mitfliegende, bool mit_wichteln) {
    auto fleck = std::make_unique<engine::Sprite>(Level::_soft_texture());
    fleck->set_name("Schatten");
    fleck->set_position({0, 4});
    // This colour has alpha 0, so the shadow stays invisible until steht or einfliegen places the
    // body.
    fleck->set_modulate(kSchattenFarbe);
    schatten = add_child(std::move(fleck));

    koerper = add_child(std::make_unique<engine::Node2D>("Koerper"));
    schiff = koerper->add_child(schiffsbild("bau_3"));

    for (const std::string& name : mitfliegende) {
        // Only names with a seat get into insassen; sitz_bild and aussteigen rely on that when
        // they dereference platz_von.
        if (!platz_von(name)) {
            engine::log_error("pusteblume", "no seat for the passenger " + name);
            continue;
        }
        if (insasse(name)) {
            engine::log_error("pusteblume", "the passenger " + name + " is aboard already");
            continue;
        }
        auto bild = std::make_unique<engine::Sprite>();
        bild->set_name(name);
        bild->set_centered(false);
        if (name == "schwalbe") {
            bild->set_z_index(Z_VORN);
            bild->set_z_as_relative(false);
        }
        insassen.push_back({name, koerper->add_child(std::move(bild)), 0});
        sitz_bild(insassen.back(), 0);
    }

    if (mit_wichteln) {
        struct Ort {
            Vec2 ort;
            double blick;
        };
        // The two sit left and right of the dandelion head's middle, at about its height (SCHIRM
        // is -331.36), and face inwards.
        for (Ort o : {Ort{{-140, -330}, 1}, Ort{{160, -310}, -1}}) {
            auto figur = std::make_unique<Figur>();
            figur->set_name("Windwichtel");
            figur->setup(std::string(L02) + "windwichtel_", {"ruhe", "wink"}, 0.2, {512, 512},
                         {256, 480});
            figur->set_position(o.ort);
            figur->face(o.blick);
            wichtel.push_back(koerper->add_child(std::move(figur)));
        }
    }

    schale_vorn = koerper->add_child(schiffsbild("schale_vorn"));
    schale_vorn->set_z_index(Z_SCHALE);
    schale_vorn->set_z_as_relative(false);

    // Without the picture samen_ stays null and landen skips the burst.
    if (engine::Texture::exists(WimselBild::SCHIRMCHEN)) {
        engine::ParticleSettings s;
        s.amount = 9;
        s.lifetime = 3.5;
        s.explosiveness = 0.8;
        s.one_shot = true;
        s.shape = engine::EmissionShape::Circle;
        s.radius = 70;
        s.direction = {0.6, -1};
        s.spread = 50;
        s.gravity = {20, 8};
        s.speed_min = 40;
        s.speed_max = 90;
        s.spin_min = -40;
        s.spin_max = 40;
        s.scale_min = 0.08;
        s.scale_max = 0.12;
        // The seeds stay opaque for 70 % of their life, 2.45 s, and fade over the last 1.05 s.
        s.color_ramp.stops = {{0.0, engine::colors::white},
                              {0.7, engine::colors::white},
                              {1.0, engine::colors::transparent}};
        s.texture = engine::Texture::load(WimselBild::SCHIRMCHEN);
        auto samen = std::make_unique<engine::Particles>(std::move(s));
        samen->set_name("Samen");
        samen->set_position({0, SCHIRM});
        // Held back until landen restarts the burst at touch-down.
        samen->set_emitting(false);
        samen_ = koerper->add_child(std::move(samen));
    }

    // Missing pictures are skipped, so the list may hold none to four; staub handles each case.
    staub_bilder_.clear();
    for (int i = 0; i < 4; ++i) {
        std::string pfad = std::string(BILDER) + "staub_" + std::to_string(i) + ".png";
        if (engine::Texture::exists(pfad)) staub_bilder_.push_back(engine::Texture::load(pfad));
    }
}

Pusteblume::Insasse* Pusteblume::insasse(std::string_view name) {
    for (Insasse& i : insassen)
        if (i.name == name) return &i;
    return nullptr;
}

// The swallow perches on the rim in front of the shell. Everyone else sits in the shell: a rim
// pose picture as tall as the default picture with its lowest 30 % below the rim, else the
// default picture with its top 46 px above it; never lower than 6 px above the base.
void Pusteblume::sitz_bild(Insasse& insasse, int pose) {
    const Platz& platz = *platz_von(insasse.name);
    engine::Sprite& bild = *insasse.bild;
    insasse.pose = pose;
    engine::TextureRef standard = engine::Texture::load(platz.bild);
    if (insasse.name == "schwalbe") {
        engine::Rect2 r = benutzt(standard);
        bild.set_texture(standard);
        bild.clear_region();
        bild.set_scale({platz.scale, platz.scale});
        // The lowest opaque row is put on the node's position, which lies 4 px below the rim at y
        // -84.16. The swallow looks the same in every pose.
        bild.set_offset({-standard->width() / 2.0, -r.end().y});
        bild.set_position({platz.x, -(RAND - kSchwalbeTiefe)});
        return;
    }
    std::string rand_pfad =
        std::string(BILDER) + insasse.name + "_rand_" + std::to_string(pose) + ".png";
    bool am_rand = engine::Texture::exists(rand_pfad);
    engine::TextureRef tex = am_rand ? engine::Texture::load(rand_pfad) : standard;
    engine::Rect2 r = benutzt(tex);
    // A rim pose is scaled until its visible height equals the default picture's: 300 rows at 0.4
    // make 120 px, so a rim picture with 400 visible rows gets 0.3.
    double scale = am_rand ? benutzt(standard).size.y * platz.scale / r.size.y : platz.scale;
    double h = r.size.y * scale;
    // fuss is the height of the picture's lowest shown row above the base. With RAND at 88.16 and
    // h at 120, a rim pose gets 52.16 and a default picture 14.16.
    double fuss = am_rand ? RAND - kUnterRand * h : RAND + kUeberRand - h;
    double unten = r.end().y;
    if (fuss < kSitzBoden) {
        // The surplus is cut off at the bottom and the top stays where it was. A default picture
        // with h 200 at scale 0.5 would reach down to -65.84; it loses 71.84 px, or 143.68 rows,
        // and ends at 6.
        unten -= (kSitzBoden - fuss) / scale;
        fuss = kSitzBoden;
    }
    bild.set_texture(tex);
    bild.set_scale({scale, scale});
    bild.set_offset({-tex->width() / 2.0, -unten});
    // The region starts at the top left corner, so the offset holds with or without it. The other
    // branch has to clear it, or the cut of an earlier pose would remain.
    if (unten < tex->height())
        bild.set_region({0, 0, static_cast<double>(tex->width()), unten});
    else
        bild.clear_region();
    bild.set_position({platz.x, -fuss});
}

// Places the body for progress t along a quadratic curve from ANFLUG to the origin, bent towards
// mitte at (-190, -558). The ship thus comes in flat and drops steeply at the end. w makes it fast
// at first and slow at touch-down: at t 0.5 it is already 0.875 and the body is at about (-53,
// -132).
void Pusteblume::koerper_setzen(double t) {
    double w = 1.0 - std::pow(1.0 - t, 3);
    const Vec2 mitte{0.25 * ANFLUG.x, 0.9 * ANFLUG.y};
    Vec2 a = ANFLUG + (mitte - ANFLUG) * w;
    Vec2 b = mitte + (Vec2{} - mitte) * w;
    koerper->set_position(a + (b - a) * w);
    // Tilt and sway shrink with the way left and are exactly zero on landing.
    koerper->set_rotation((0.07 * std::sin(2.3 * zeit_) - 0.08) * (1.0 - w));
    // k is the nearness to the ground: 0 from 600 px up, 1 when landed. The shadow grows from 2 x
    // 0.35 at alpha 0.05 to 5 x 0.7 at 0.30, and follows the body sideways only.
    double k = std::clamp(1.0 + koerper->position().y / 600.0, 0.0, 1.0);
    schatten->set_position({koerper->position().x, 4});
    schatten->set_scale({2 + 3 * k, 0.35 + 0.35 * k});
    schatten->set_modulate(kSchattenFarbe.with_alpha(static_cast<float>(0.05 + 0.25 * k)));
}

void Pusteblume::steht() {
    if (!koerper) {
        engine::log_error("pusteblume", "steht needs a set-up ship");
        return;
    }
    fortschritt_ = 1.0;
    koerper_setzen(1.0);
}

void Pusteblume::process(double delta) {
    // The clock also runs outside a flight; it only feeds the sway and the bobbing of Pips.
    zeit_ += delta;
    if (!fliegt_) return;
    stimmung_ -= delta;
    // An empty ship must not get to the random pick, whose upper bound would be -1.
    if (stimmung_ <= kFast && !insassen.empty()) {
        stimmung_ = rng_.randf_range(0.5, 0.9);
        auto n = static_cast<int64_t>(insassen.size());
        Insasse& wer = insassen[static_cast<size_t>(rng_.randi_range(0, n - 1))];
        sitz_bild(wer, static_cast<int>(rng_.randi_range(0, 2)));
    }
}

// The body and Pips follow the flight's progress in every frame it advances.
void Pusteblume::fliegen(double t) {
    fortschritt_ = t;
    // The body moves first, because pips_halten reads its new global position.
    koerper_setzen(t);
    pips_halten();
}

void Pusteblume::pips_halten() {
    // pips_ is a handle, so a flight without Pips, or one he drops out of, goes on without him.
    if (Figur* pips = pips_.get()) {
        Vec2 neben{230, -190 + 12 * std::sin(3 * zeit_)};
        pips->set_global_position(koerper->global_position() + neben);
        pips->face(1);
    }
}

engine::Task<> Pusteblume::einfliegen(Figur* pips, double dauer) {
    if (!koerper || !is_inside_tree() || fliegt_) {
        engine::log_error("pusteblume", "einfliegen needs a set-up ship in the level, not flying");
        co_return;
    }
    pips_ = pips;
    // aussteigen may have hidden the front shell.
    schale_vorn->show();
    // Set before the first wait, so a second call during the flight is turned away.
    fliegt_ = true;
    stimmung_ = kStimmungErst;
    // Puts the body at the start of the curve at once, instead of leaving it where it was until
    // the tween first advances.
    fliegen(0.0);
    if (std::isfinite(dauer) && dauer > 0) {
        auto flug = create_tween();
        flug->tween_method<double>([this](const double& t) { fliegen(t); }, 0.0, 1.0, dauer);
        co_await *flug;
    } else {
        engine::log_error("pusteblume", "a flight needs a duration above 0; it lands at once");
    }
    fliegt_ = false;
    pips_.reset();
    // Needed when the flight had no usable duration, and it fixes the end position exactly. Pips
    // has been let go already, so this call no longer moves him.
    fliegen(1.0);
    for (Insasse& i : insassen) sitz_bild(i, 0);
    co_await landen();
}

// The three squash steps run one after another, 0.48 s in all, and end at scale 1. The body's
// origin is the base point, so the shell keeps touching the ground while it is squeezed.
engine::Task<> Pusteblume::landen() {
    staub({-120, 0}, -1);
    staub({120, 0}, 1);
    if (samen_) samen_->restart();
    auto squash = create_tween();
    squash->set_trans(engine::Trans::Sine);
    auto scale = [](engine::Node2D& n) { return n.scale(); };
    auto set_scale = [](engine::Node2D& n, Vec2 s) { n.set_scale(s); };
    squash->tween_property(koerper, scale, set_scale, Vec2{1.04, 0.95}, 0.12)
        .set_ease(engine::Ease::Out);
    squash->tween_property(koerper, scale, set_scale, Vec2{0.98, 1.02}, 0.16);
    squash->tween_property(koerper, scale, set_scale, Vec2{1, 1}, 0.2);
    co_await *squash;
}

// Leaves a puff that drifts towards the side given by richtung, grows to 1.8 times its size, fades
// and removes itself. It hangs on the ship node, not on the body, so the squash does not distort
// it.
void Pusteblume::staub(Vec2 ort, double richtung, double groesse) {
    auto wolke = std::make_unique<engine::Sprite>();
    wolke->set_name("Staub");
    wolke->set_position(ort + Vec2{0, -10});
    wolke->set_z_index(Z_VORN);
    wolke->set_z_as_relative(false);
    Vec2 scale;
    if (staub_bilder_.empty()) {
        wolke->set_texture(Level::_soft_texture());
        wolke->set_modulate(kStaubFarbe);
        scale = Vec2{1.2, 0.6} * groesse;
    } else {
        wolke->set_texture(staub_bilder_.front());
        // The puff is 90 px wide times groesse, whatever the picture's width; the 1 guards against
        // dividing by zero.
        double s = kStaubBreite * groesse / std::max(1, staub_bilder_.front()->width());
        scale = {s, s};
    }
    wolke->set_scale(scale);
    engine::Sprite* w = add_child(std::move(wolke));

    auto tween = w->create_tween();
    tween->set_parallel().set_trans(engine::Trans::Quad);
    tween
        ->tween_property(
            w, [](engine::Sprite& s) { return s.position(); },
            [](engine::Sprite& s, Vec2 p) { s.set_position(p); },
            w->position() + Vec2{50 * richtung, -18}, kStaubDauer)
        .set_ease(engine::Ease::Out);
    tween
        ->tween_property(
            w, [](engine::Sprite& s) { return s.scale(); },
            [](engine::Sprite& s, Vec2 v) { s.set_scale(v); }, scale * 1.8, kStaubDauer)
        .set_ease(engine::Ease::Out);
    tween
        ->tween_property(
            w, [](engine::Sprite& s) { return s.modulate(); },
            [](engine::Sprite& s, engine::Color c) { s.set_modulate(c); },
            w->modulate().with_alpha(0), kStaubDauer)
        .set_ease(engine::Ease::In);
    if (staub_bilder_.size() > 1) {
        // The callback gets its own copy of the list. With four pictures each shows for about a
        // quarter of the time: u 0.495 picks index 1, and the final 0.99 picks 3.
        std::vector<engine::TextureRef> bilder = staub_bilder_;
        tween->tween_method<double>(
            [w, bilder](const double& u) {
                auto n = static_cast<int>(bilder.size());
                w->set_texture(bilder[static_cast<size_t>(
                    std::min(static_cast<int>(std::floor(u * n)), n - 1))]);
            },
            0.0, 0.99, kStaubDauer);
    }
    // chain makes the removal wait for the parallel steps; without it the puff would be freed
    // while they still run.
    tween->chain().tween_callback([w] { w->queue_free(); });
}

// The name is taken by value because it is read again after waits, when a caller's temporary
// string could be gone.
engine::Task<> Pusteblume::aussteigen(std::string name, engine::Node2D* figur) {
    Insasse* i = insasse(name);
    // A hidden seat picture marks a passenger who has already left, so nobody gets out twice.
    if (!i || !i->bild->is_visible() || !is_inside_tree()) {
        engine::log_error("pusteblume", "no passenger " + name + " left aboard to get out");
        co_return;
    }
    // The figure may be freed during the waits, so it is looked up again through the handle after
    // each.
    engine::Handle<engine::Node2D> wer(figur);
    engine::Sprite* bild = i->bild;
    const Platz& platz = *platz_von(name);
    sitz_bild(*i, 3);
    auto heben = create_tween();
    heben
        ->tween_property(
            bild, [](engine::Sprite& s) { return s.position(); },
            [](engine::Sprite& s, Vec2 p) { s.set_position(p); }, bild->position() + Vec2{0, -14},
            0.28)
        .set_trans(engine::Trans::Sine);
    co_await *heben;

    // The figure starts 44.08 px above the raised seat picture's position. Both ends are turned
    // into global coordinates, as the figure is no child of the body.
    Vec2 start = koerper->to_global(bild->position() + Vec2{0, -RAND / 2});
    Vec2 ziel = to_global({platz.landung, 0});
    bild->hide();
    // With no figure the seat picture still disappears, but there is no jump and no dust.
    if (engine::Node2D* f = wer.get()) {
        f->set_global_position(start);
        f->show();
        if (auto* heldin = dynamic_cast<Wimsel*>(f))
            heldin->bild_zeigen("sprung");
        else if (auto* andere = dynamic_cast<Figur*>(f))
            andere->face(ziel.x - start.x);
        bool schwebt = name == "kobold";
        co_await bogen(wer, schwebt, start, ziel);
        if (!schwebt) staub({platz.landung, 0}, ziel.x < start.x ? -1 : 1, 0.6);
    }
    if (std::none_of(insassen.begin(), insassen.end(),
                     [](const Insasse& x) { return x.bild->is_visible(); }))
        schale_vorn->hide();
}

// The kobold floats down gently; everyone else jumps in a high, quick arc.
engine::Task<> Pusteblume::bogen(engine::Handle<engine::Node2D> figur, bool schwebt, Vec2 start,
                                 Vec2 ziel) {
    const double dauer = schwebt ? 1.4 : 0.6;
    const double hoehe = schwebt ? 50.0 : 120.0;
    auto tween = create_tween();
    tween->tween_method<double>(
        [=](const double& t) {
            engine::Node2D* f = figur.get();
            if (!f) return;
            // The floating kobold starts and stops softly: at t 0.25 he has covered about 15 % of
            // the way and is about 35 px above the straight line. A jump covers the way evenly.
            double weg = schwebt ? 0.5 - 0.5 * std::cos(std::numbers::pi * t) : t;
            f->set_global_position(start + (ziel - start) * weg +
                                   Vec2{0, -std::sin(std::numbers::pi * t) * hoehe});
            // Past the top of the arc the heroine changes from her jump picture to the falling
            // one.
            if (auto* heldin = dynamic_cast<Wimsel*>(f); heldin && t > 0.5)
                heldin->bild_zeigen("fall");
        },
        0.0, 1.0, dauer);
    co_await *tween;
    if (engine::Node2D* f = figur.get()) f->set_global_position(ziel);
}
