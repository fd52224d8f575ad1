/*
 * Shows a figure as one picture of a set, or as a fox made of lines and circles, and runs it along
 * x. Each frame process advances zeit_, and waehle turns pose and time into bild_name_, which draw
 * and bild_ecke look up. laufe_zu is a coroutine that sets pose, scale and position around a
 * tween; the counter laeufe_ and the signal lauf_ende_ let a newer run end an older one.
 */
#include "scripts/fenni.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/io/json.h"
#include "engine/io/paths.h"
#include "engine/render/canvas.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr double kStandardTempo = 300.0;
constexpr double kLaufFps = 12.0;
/// Frame deltas of 1/60 s do not add up exactly: a clock this close to the next frame is there.
constexpr double kFast = 1e-9;

const Color kFell = Color::rgb(0xe8c890);
const Color kOhrInnen = Color::rgb(0xf4b8a8);
const Color kDunkel = Color::rgb(0x6b4a2a);

std::string pfad(std::string_view name) {
    return std::string(Fenni::BILDER) + "fenni_" + std::string(name) + ".png";
}

}  // namespace

Fenni::Fenni() : engine::Node2D("Fenni") {}

Fenni::~Fenni() = default;

// Poses without a file stay out of the map and fall back to "sitzt" in waehle. The last call sets
// a picture before the first process.
void Fenni::ready() {
    bilder_.clear();
    for (std::string_view name : POSEN)
        if (engine::Texture::exists(pfad(name)))
            bilder_.emplace(name, engine::Texture::load(pfad(name)));
    engine::Json meta =
        engine::Json::load(engine::Paths::resource(std::string(BILDER) + "meta.json"))["fenni"];
    scale_ = HOEHE / meta["figur"].size().value_or(FIGUR);
    fuss_ = std::max(-1.0, meta["fuss"].number().value_or(-1.0));
    waehle();
}

void Fenni::process(double delta) {
    zeit_ += delta;
    waehle();
}

// Leaves bild_name_ either empty or a key of bilder_. Without "sitzt" there is no fallback, so the
// other loaded pictures are ignored too. The redraw is asked for each time because the drawn fox
// moves with zeit_ while the name stays empty.
void Fenni::waehle() {
    queue_redraw();
    if (!bilder_.contains("sitzt")) {
        bild_name_.clear();
        return;
    }
    std::string name = pose;
    // At 0.25 s the clock gives 3, so "lauf_3"; at 1/3 s it gives 4, and 4 % 4 is "lauf_0" again.
    if (pose == "lauf")
        name = "lauf_" +
               std::to_string(static_cast<long long>(std::floor(kLaufFps * zeit_ + kFast)) % 4);
    bild_name_ = bilder_.contains(name) ? name : "sitzt";
}

Vec2 Fenni::bild_ecke() const {
    auto it = bilder_.find(bild_name_);
    if (it == bilder_.end()) return {};
    const engine::TextureRef& tex = it->second;
    double fuss = fuss_ >= 0.0 ? fuss_ : tex->height();
    // A picture 200 px wide with fuss 290 at scale 0.3 gives (-30, -87).
    return Vec2{tex->width() / 2.0, fuss} * -scale_;
}

engine::Task<> Fenni::laufe_zu(double x, double tempo) {
    if (!std::isfinite(x)) {
        engine::log_error("fenni", "laufe_zu needs a finite x");
        co_return;
    }
    if (!std::isfinite(tempo) || tempo <= 0.0) {
        engine::log_error("fenni", "laufe_zu needs a speed above 0; 300 is used");
        tempo = kStandardTempo;
    }
    // The run before this one stops where it is and returns.
    const int lauf = ++laeufe_;
    if (lauf_) lauf_->kill();
    // Wakes the run that still waits below. The counter is already raised, so run 1 finds laeufe_
    // at 2 and returns before it can jump to its old target or reset the pose.
    lauf_ende_.emit();
    // From x 100 to 400 at 300 px/s takes 1 s. With no distance, or outside the tree, the figure
    // is put on x directly.
    const double weg = x - position().x;
    if (weg != 0.0 && is_inside_tree()) {
        set_scale({weg < 0.0 ? -1.0 : 1.0, 1.0});
        pose = "lauf";
        lauf_ = create_tween();
        lauf_->tween_property(
            this, [](Fenni& f) { return f.position().x; },
            [](Fenni& f, double v) {
                f.set_position({v, f.position().y});
            },
            x, std::abs(weg) / tempo);
        lauf_->finished.connect(*this, [this] { lauf_ende_.emit(); });
        co_await lauf_ende_;
        if (lauf != laeufe_) co_return;
    }
    set_position({x, position().y});
    set_scale({1.0, 1.0});
    pose = "sitzt";
}

void Fenni::draw(engine::Canvas& canvas) {
    auto it = bilder_.find(bild_name_);
    if (it == bilder_.end()) {
        zeichne_fuchs(canvas);
        return;
    }
    canvas.draw_texture_rect(it->second, {bild_ecke(), it->second->size() * scale_});
}

// The drawn fox looks right; it hops while running and turns its ears while listening.
void Fenni::zeichne_fuchs(engine::Canvas& canvas) const {
    // Hop height, 0 to 6 px; it is subtracted because y grows downwards.
    const double h = pose == "lauf" ? 6.0 * std::abs(std::sin(12.0 * zeit_)) : 0.0;
    const double e = pose == "lauscht" ? 0.35 : 0.0;
    canvas.draw_line({-22, -22 - h}, {-50, -34 - h}, kFell, 12);
    canvas.draw_circle({-52, -36 - h}, 7, kDunkel);
    canvas.draw_circle({0, -26 - h}, 22, kFell);
    const Vec2 k{22, -52 - h};
    canvas.draw_circle(k, 16, kFell);
    for (double d : {-1.0, 1.0}) {
        const Vec2 basis = k + Vec2{6 * d, -10};
        const Vec2 spitze = basis + Vec2{10 * d + 14 * e, -30}.rotated(0.15 * d);
        const std::array<Vec2, 3> aussen = {basis - Vec2{8, 0}, spitze, basis + Vec2{8, 0}};
        canvas.draw_polygon(aussen, kFell);
        const std::array<Vec2, 3> innen = {basis + Vec2{-4, -2}, spitze + Vec2{0, 8},
                                           basis + Vec2{4, -2}};
        canvas.draw_polygon(innen, kOhrInnen);
    }
    canvas.draw_circle(k + Vec2{15, 4}, 4, kDunkel);
    if (pose == "lauscht")
        canvas.draw_line(k + Vec2{4, -3}, k + Vec2{10, -3}, engine::colors::black, 2);
    else
        canvas.draw_circle(k + Vec2{7, -3}, 3.5, engine::colors::black);
    // The upper ends of the legs rise with the hop; the feet stay at y 0 and slide sideways by
    // half of it.
    for (double x : {-12.0, 12.0}) canvas.draw_line({x, -10 - h}, {x + h / 2, 0}, kFell, 6);
}
