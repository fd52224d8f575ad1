/*
 * Rolls a round body along a path of points, speeding up while it is above the last stretch and
 * braking once it is down there, then fades it out and frees it. `setup` has to give the path
 * before `process` can move it. `trifft` tests it against the heroine and changes nothing, so
 * acting on a hit is left to the caller.
 */
#include "scripts/zapfen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "scripts/ui.h"
#include "scripts/wimsel.h"

namespace {

using engine::Vec2;

constexpr double kMaxTempo = 320.0;
constexpr double kMinTempo = 40.0;
constexpr double kHangSchub = 420.0;
constexpr double kBremse = 55.0;
constexpr double kStartTempo = 60.0;
constexpr double kHangHoehe = 2.0;
constexpr double kZiel = 2.0;
constexpr double kAuslauf = 200.0;
constexpr double kAusblenden = 0.6;
constexpr double kHarmlos = 0.9;
constexpr double kBildHoehe = Zapfen::RADIUS * 2.4;

constexpr engine::Color kKoerper = engine::Color::rgb(0x8a5a2b);
constexpr engine::Color kSchuppe = engine::Color::rgb(0xc08a4e);

}  // namespace

Zapfen::Zapfen() : engine::Node2D("Zapfen") {}

void Zapfen::setup(std::vector<Vec2> punkte, int art) {
    if (punkte.size() < 2) engine::log_error("zapfen", "a path needs at least two points");
    // Keeps `front` and `back` valid; a path of one point simply counts as reached in the first
    // rolling step.
    if (punkte.empty()) punkte.push_back(position());
    punkte_ = std::move(punkte);
    gerollt_ = 0.0;
    tempo_ = kStartTempo;
    set_position(punkte_.front());

    char pfad[64];
    std::snprintf(pfad, sizeof pfad, BILDER.data(), art);
    if (bild_) {
        remove_child(bild_);
        bild_ = nullptr;
    }
    if (!engine::Texture::exists(pfad)) return;
    auto bild = std::make_unique<engine::Sprite>(engine::Texture::load(pfad));
    double hoehe = std::max(1, bild->texture()->height());
    bild->set_scale({kBildHoehe / hoehe, kBildHoehe / hoehe});
    bild_ = add_child(std::move(bild));
}

bool Zapfen::trifft(const Wimsel& wimsel) const {
    if (modulate().a < kHarmlos) return false;
    Vec2 c = wimsel.global_position() + Vec2{0, -44};
    Vec2 mitte = global_position();
    // The point of her body nearest to the middle, in a box 36 px wide reaching from her feet to
    // 84 px up. A middle 30 px beside her centre line is 12 px away from it at body height.
    Vec2 nah{std::clamp(mitte.x, c.x - 18, c.x + 18), std::clamp(mitte.y, c.y - 40, c.y + 44)};
    return nah.distance_to(mitte) < RADIUS;
}

bool Zapfen::am_hang() const {
    // With the next-to-last point at y 500, a height of 497 is still slope and 499 is not, since y
    // grows downward.
    const Vec2& beinahe = punkte_[punkte_.size() >= 2 ? punkte_.size() - 2 : 0];
    return position().y < beinahe.y - kHangHoehe;
}

// With stretches of 100 and 50, a distance of 120 lies 20 / 50 = 0.4 along the second. Doubled
// points are skipped, which avoids dividing by 0, and distances past the end give the last point.
Vec2 Zapfen::punkt_bei(double weg) const {
    for (size_t i = 1; i < punkte_.size(); ++i) {
        double laenge = punkte_[i - 1].distance_to(punkte_[i]);
        if (weg <= laenge && laenge > 0.0) return punkte_[i - 1].lerp(punkte_[i], weg / laenge);
        weg -= laenge;
    }
    return punkte_.back();
}

void Zapfen::process(double delta) {
    if (!rollt_ || punkte_.empty()) return;
    bool hang = am_hang();
    tempo_ = std::min(tempo_ + (hang ? kHangSchub : -kBremse) * delta, kMaxTempo);
    // The floor of 40 applies to the distance, not to `tempo_`, which may sink below it and so end
    // the roll.
    double weg = std::max(tempo_, kMinTempo) * delta;
    gerollt_ += weg;
    set_position(punkt_bei(gerollt_));
    set_rotation(rotation() - weg / RADIUS);
    bool am_ende = position().distance_to(punkte_.back()) <= kZiel;
    bool ausgerollt = tempo_ <= kMinTempo && !am_hang() && gerollt_ > kAuslauf;
    if (am_ende || ausgerollt) ausblenden();
    queue_redraw();
}

void Zapfen::ausblenden() {
    // Stops `process`, which would otherwise start another fade in the next step.
    rollt_ = false;
    auto tween = create_tween();
    tween->tween_property(
        this, [](Zapfen& z) { return static_cast<double>(z.modulate().a); },
        [](Zapfen& z, double a) { z.set_modulate(z.modulate().with_alpha(static_cast<float>(a))); },
        0.0, kAusblenden);
    tween->tween_callback([this] { queue_free(); });
}

// Without a picture: a brown disc with six scale arcs and an ink rim.
void Zapfen::draw(engine::Canvas& canvas) {
    if (bild_) return;
    canvas.draw_circle({}, RADIUS, kKoerper);
    for (int i = 0; i < 6; ++i) {
        double w = i * std::numbers::pi / 3.0;
        Vec2 mitte = Vec2{std::cos(w), std::sin(w)} * 7.0;
        canvas.draw_arc(mitte, 7.0, w, w + std::numbers::pi, kSchuppe, 2.5);
    }
    canvas.draw_arc({}, RADIUS, 0.0, 2.0 * std::numbers::pi, Ui::TINTE, 2.0);
}
