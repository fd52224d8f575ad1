/*
 * Flies a bird along a bobbing patrol, tests whether it is touched and plays its escape and
 * return. `weg_` decides who moves it: from 0 upward it is a countdown during which `process`
 * leaves the position to the escape tween, and below 0 the patrol sets the position each frame.
 * `verscheuchen` starts the countdown and `zurueckkommen` ends it. Nothing here calls `pruefe`;
 * the owner has to ask. Bounds and picture pattern must be set before `ready` loads the pictures.
 */
#include "scripts/dohle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/canvas.h"
#include "scripts/wimsel.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr double kBreite = 74.0;
/// Frame deltas of 1/60 s do not add up exactly: a clock this close to the next frame is there.
constexpr double kFast = 1e-9;
constexpr double kBob = 26.0;
constexpr double kRueckHoehe = 600.0;
constexpr std::array<std::string_view, 5> kBilder = {"flug_0", "flug_1", "flug_2", "flug_3",
                                                     "erschrocken"};

// Her box: 40 x 88 with its centre 44 px above her feet.
constexpr double kHalbBreite = 20.0;
constexpr double kHalbHoehe = 44.0;
/// Falling faster than this counts as landing on the bird.
constexpr double kLandeTempo = 40.0;
constexpr double kUeberMitte = 4.0;

// Only the first %s is replaced; a pattern without one comes back unchanged.
std::string pfad(std::string_view muster, std::string_view name) {
    std::string out(muster);
    if (size_t at = out.find("%s"); at != std::string::npos) out.replace(at, 2, name);
    return out;
}

}  // namespace

Dohle::Dohle() : engine::Node2D("Dohle") {}

Dohle::~Dohle() = default;

void Dohle::setup(double von, double bis, double y) {
    // `zurueckkommen` clamps between the bounds, and `std::clamp` is undefined when the lower one
    // is the greater.
    if (von > bis) {
        engine::log_error("dohle", "patrol bounds the wrong way round; swapped");
        std::swap(von, bis);
    }
    links = von;
    rechts = bis;
    hoehe = y;
    set_position({(von + bis) / 2, y});
}

void Dohle::ready() {
    bilder_.clear();
    for (std::string_view name : kBilder) {
        std::string p = pfad(bilder, name);
        if (engine::Texture::exists(p)) bilder_.emplace(name, engine::Texture::load(p));
    }
    if (bild("flug_0")) {
        for (std::string_view name : {"flug_1", "flug_2", "flug_3"})
            if (!bild(name)) engine::log_once("dohle", "missing picture: " + pfad(bilder, name));
        zeige("flug_0");
    }
}

engine::TextureRef Dohle::bild(std::string_view name) const {
    auto it = bilder_.find(name);
    return it == bilder_.end() ? nullptr : it->second;
}

void Dohle::zeige(const std::string& name) {
    // A missing picture leaves the last one showing. With no pictures at all the name stays empty
    // and `draw` falls back to shapes.
    if (bild(name)) bild_name_ = name;
}

void Dohle::process(double delta) {
    zeit_ += delta;
    queue_redraw();
    if (ist_weg()) {
        weg_ -= delta;
        if (weg_ < 0.0) zurueckkommen();
        return;
    }
    double x = position().x + richtung_ * TEMPO * delta;
    // The direction is set rather than flipped, so a bird that is still outside after one step
    // keeps heading inward instead of turning every frame. It may overshoot a bound by about one
    // step, some 2 px at 60 frames a second.
    if (x < links) richtung_ = 1.0;
    if (x > rechts) richtung_ = -1.0;
    set_position({x, hoehe + abstieg_ + kBob * std::sin(2.2 * zeit_)});
    set_scale({-richtung_, 1.0});
    // Ten pictures a second: at 0.35 s it is flug_3, at 0.4 s flug_0 again.
    zeige("flug_" + std::to_string(static_cast<long long>(std::floor(10.0 * zeit_ + kFast)) % 4));
}

// It glides down from high above while its patrol already runs; the glide is an offset to the
// bobbing patrol height, so nothing jumps when it ends.
void Dohle::zurueckkommen() {
    weg_ = -1.0;
    abstieg_ = -kRueckHoehe;
    // The escape may have ended outside the patrol: with bounds 100 and 500, a bird scared at 450
    // while flying right ends at 750 and comes back at 500.
    set_position(
        {std::clamp(position().x, links, rechts), hoehe + abstieg_ + kBob * std::sin(2.2 * zeit_)});
    zeige("flug_0");
    if (flucht_) flucht_->kill();
    flucht_ = create_tween();
    flucht_->tween_method<double>([this](const double& d) { abstieg_ = d; }, -kRueckHoehe, 0.0, 1.4)
        .set_trans(engine::Trans::Sine)
        .set_ease(engine::Ease::Out);
}

void Dohle::verscheuchen() {
    weg_ = WEG_ZEIT;
    abstieg_ = 0.0;
    zeige("erschrocken");
    // A glide from an earlier return may still be running and would go on overwriting `abstieg_`,
    // which was just set to 0.
    if (flucht_) flucht_->kill();
    if (!is_inside_tree()) return;
    const Vec2 start = position();
    auto ort = [](Dohle& d) { return d.position(); };
    auto setze = [](Dohle& d, Vec2 p) { d.set_position(p); };
    flucht_ = create_tween();
    flucht_->set_trans(engine::Trans::Quad);
    // Both targets count from `start`, not from each other. A bird flying left first recoils 60 px
    // to the right and 40 up, then leaves to the left and upward, long before `WEG_ZEIT` is over.
    flucht_->tween_property(this, ort, setze, start + Vec2{-60 * richtung_, -40}, 0.25)
        .set_ease(engine::Ease::Out);
    flucht_->tween_property(this, ort, setze, start + Vec2{300 * richtung_, -700}, 1.2)
        .set_ease(engine::Ease::In);
}

std::string_view Dohle::pruefe(const Wimsel& wimsel) {
    if (ist_weg()) return "";
    const Vec2 mitte = global_position();
    const Vec2 fuesse = wimsel.global_position();
    const Vec2 box = fuesse + Vec2{0, -kHalbHoehe};
    // The point of her box nearest to the bird's centre decides. With her feet at (0, 0) and the
    // bird at (40, 10) it is (20, 0), about 22.4 px away and so a touch.
    const Vec2 naechster{std::clamp(mitte.x, box.x - kHalbBreite, box.x + kHalbBreite),
                         std::clamp(mitte.y, box.y - kHalbHoehe, box.y + kHalbHoehe)};
    if (naechster.distance_to(mitte) > RADIUS) return "";
    // y grows downward, so her feet may be at most just under 4 px below the bird's centre.
    // Falling slowly or rising into it counts as a hit.
    if (wimsel.velocity.y > kLandeTempo && fuesse.y < mitte.y + kUeberMitte) {
        verscheuchen();
        return "verscheucht";
    }
    return "treffer";
}

void Dohle::draw(engine::Canvas& canvas) {
    if (engine::TextureRef tex = bild(bild_name_)) {
        // The height follows the width: a picture 148 px wide is drawn at half size. The lower
        // limit of 1 keeps a width of 0 from dividing by zero.
        double s = kBreite / std::max(1, tex->width());
        Vec2 groesse = tex->size() * s;
        canvas.draw_texture_rect(tex, {groesse * -0.5, groesse});
        return;
    }
    const Color gefieder = Color::rgb(0x2b2b38);
    const double b = std::sin(18.0 * zeit_);
    canvas.draw_circle({4, 2}, 18, gefieder);
    canvas.draw_circle({-12, -10}, 12, gefieder);
    const std::array<Vec2, 3> schnabel = {Vec2{-22, -12}, Vec2{-36, -7}, Vec2{-22, -4}};
    canvas.draw_polygon(schnabel, Color::rgb(0xf2c230));
    canvas.draw_circle({-15, -13}, 4.5, engine::colors::white);
    canvas.draw_circle({-16, -13}, 2.4, engine::colors::black);
    const std::array<Vec2, 3> fluegel = {Vec2{0, -2}, Vec2{26, -6 - 22 * b}, Vec2{18, 6}};
    canvas.draw_polygon(fluegel, Color::rgb(0x3a3a4c));
    const Color beine = Color::rgb(0xd8402e);
    canvas.draw_line({0, 18}, {-2, 26}, beine, 3);
    canvas.draw_line({8, 18}, {8, 26}, beine, 3);
}
