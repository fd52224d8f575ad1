/*
 * Plays picture cycles on a figure and moves it by running, hopping and sinking into the ground.
 * setup fills the picture map, play starts a list of frames, and process advances clock_ and hands
 * each new index to zeige, which picks the picture that draw paints. The movements are coroutines
 * that wait for a tween, then set the exact end position, since the last tween step need not hit
 * it. tiefe_ is set by sink_to and stays in force for draw until the next sink_to.
 */
#include "scripts/figur.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/canvas.h"

namespace {

using engine::Vec2;

constexpr double kHopDauer = 0.42;
constexpr double kLaufFps = 11.0;
constexpr double kUhrToleranz = 1e-9;
const std::vector<std::string> kLauf = {"lauf_0", "lauf_1", "lauf_2", "lauf_3"};
const std::vector<std::string> kRuhe = {"ruhe"};

}  // namespace

Figur::Figur() : engine::Node2D("Figur") {}

Figur::~Figur() = default;

void Figur::setup(std::string_view prefix, const std::vector<std::string>& names, double art_scale,
                  Vec2 canvas, Vec2 anchor) {
    prefix_ = std::string(prefix);
    if (!std::isfinite(art_scale) || art_scale <= 0.0) {
        engine::log_once("figur", "art scale of " + prefix_ + " must be above 0; 1 is used");
        art_scale = 1.0;
    }
    art_scale_ = art_scale;
    canvas_ = canvas;
    anchor_ = anchor;
    std::string ordner = prefix_.find('/') != std::string::npos ? "" : std::string(ORDNER);
    bilder_.clear();
    std::vector<std::string> fehlen;
    for (const std::string& name : names) {
        std::string pfad = ordner + prefix_ + name + ".png";
        if (engine::Texture::exists(pfad))
            bilder_[name] = engine::Texture::load(pfad);
        else
            fehlen.push_back(pfad);
    }
    // When nothing was found, one message stands for the whole set instead of one for each
    // picture.
    if (bilder_.empty() && !names.empty())
        engine::log_once("figur", "no picture of " + ordner + prefix_ + " found; it draws nothing");
    else
        for (const std::string& pfad : fehlen)
            engine::log_once("figur", "missing picture: " + pfad);
    play(names.empty() ? std::vector<std::string>{} : std::vector<std::string>{names.front()});
}

void Figur::play(const std::vector<std::string>& frames, double fps) {
    frames_ = frames;
    // A rate that is not finite becomes 0, so the clock stands still and the first frame stays.
    fps_ = std::isfinite(fps) ? fps : 0.0;
    clock_ = 0.0;
    zeige(0);
}

// The index must be below the number of frames unless the list is empty: play passes 0, process a
// wrapped index.
void Figur::zeige(size_t index) {
    if (frames_.empty()) {
        current_.clear();
        bild_.reset();
        queue_redraw();
        return;
    }
    current_ = frames_[index];
    if (auto it = bilder_.find(current_); it != bilder_.end())
        bild_ = it->second;
    else if (!bilder_.empty())
        engine::log_once("figur", "no picture for frame " + current_ + " of " + prefix_);
    queue_redraw();
}

// Frame deltas of 1/60 s do not add up exactly: a clock this close to the next frame is there.
void Figur::process(double delta) {
    if (frames_.size() < 2) return;
    double vorher = std::floor(clock_ + kUhrToleranz);
    clock_ += delta * fps_;
    double jetzt = std::floor(clock_ + kUhrToleranz);
    // Within the same frame nothing is redrawn. A long delta may skip frames: from clock 0.5 to
    // 2.5 the index goes from 0 straight to 2.
    if (jetzt == vorher) return;
    auto count = static_cast<long long>(frames_.size());
    long long index = static_cast<long long>(jetzt) % count;
    // A negative fps plays backwards: with 4 frames, -1 % 4 is -1 in C++, and adding 4 gives frame
    // 3.
    zeige(static_cast<size_t>(index < 0 ? index + count : index));
}

void Figur::face(double direction) {
    if (direction > 0)
        set_scale({1.0, scale().y});
    else if (direction < 0)
        set_scale({-1.0, scale().y});
}

engine::Task<> Figur::run_to(double target_x, double speed) {
    double weg = target_x - position().x;
    face(weg);
    // From x 0 to 480 at 240 px/s takes 2 s. A speed of 0 or less skips the tween and goes
    // straight to the target.
    if (weg != 0.0 && std::isfinite(weg) && speed > 0.0) {
        play(kLauf, kLaufFps);
        auto tween = create_tween();
        tween->tween_property(
            this, [](Figur& f) { return f.position().x; },
            [](Figur& f, double x) {
                f.set_position({x, f.position().y});
            },
            target_x, std::abs(weg) / speed);
        co_await *tween;
    }
    set_position({target_x, position().y});
    play(kRuhe);
}

// The points are taken by value because the coroutine still reads them after each wait, when the
// caller's list may be gone.
engine::Task<> Figur::hop_over(std::vector<Vec2> points, double height) {
    play({"lauf_1"});
    for (Vec2 ziel : points) {
        face(ziel.x - position().x);
        co_await hop(ziel, height);
    }
    play(kRuhe);
}

// The path is the straight line from the start, lifted by half a sine wave: at t 0.5 with height
// 70 the figure is 70 px above the midpoint.
engine::Task<> Figur::hop(Vec2 ziel, double height) {
    Vec2 start = position();
    auto tween = create_tween();
    tween->tween_method<double>(
        [this, start, ziel, height](const double& t) {
            set_position(start.lerp(ziel, t) - Vec2{0.0, std::sin(t * M_PI) * height});
        },
        0.0, 1.0, kHopDauer);
    co_await *tween;
    set_position(ziel);
}

void Figur::sink_to(double depth, double ground_y) {
    set_position({position().x, ground_y + depth});
    tiefe_ = depth;
    queue_redraw();
}

engine::Task<> Figur::sink_over(double depth, double ground_y, double duration) {
    // The present depth comes from the position, not from tiefe_: feet at y 520 over ground 500
    // start at 20.
    double von = position().y - ground_y;
    if (duration > 0.0) {
        auto tween = create_tween();
        tween->tween_method<double>([this, ground_y](const double& d) { sink_to(d, ground_y); },
                                    von, depth, duration);
        co_await *tween;
    }
    sink_to(depth, ground_y);
}

// In a hole only the rows above the ground line show: those above anchor y - depth / scale,
// across the canvas.
void Figur::draw(engine::Canvas& canvas) {
    if (!bild_) return;
    Vec2 groesse = bild_->size();
    double breite = groesse.x;
    double zeilen = groesse.y;
    if (tiefe_ > 0.0) {
        if (canvas_.x > 0.0) breite = std::min(breite, canvas_.x);
        // With anchor y 300, scale 0.5 and depth 40, 300 - 80 = 220 rows remain. They reach from
        // 150 px to 40 px above the feet, which is just the ground line.
        zeilen = std::min(zeilen, anchor_.y - tiefe_ / art_scale_);
    }
    if (zeilen <= 1.0) return;
    engine::Rect2 quelle{0.0, 0.0, breite, zeilen};
    engine::Rect2 ziel{-anchor_ * art_scale_, quelle.size * art_scale_};
    canvas.draw_texture_rect_region(bild_, ziel, quelle);
}
