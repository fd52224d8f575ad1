/*
 * Moves the heroine in physics steps: a step tries swimming, then a held or newly grabbed ladder,
 * then walking with its jump, and afterwards hands the result to the picture node, whose answer
 * becomes her facing. `velocity` and the small timers carry state from step to step, while the
 * modes are read afresh from the public fields. Walking and swimming end in the same slide, which
 * also notices landings; the ladder sets her position directly. `walk_to` moves nothing itself: it
 * sets `auto_x` and waits while the steps carry her.
 */
#include "scripts/wimsel.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/waits.h"
#include "engine/input/input.h"
#include "scripts/wimsel_bild.h"

namespace {

using engine::Vec2;

constexpr double kSteckTempo = 0.38;
constexpr double kAutoTempo = 0.6;
// Shared by `richtung` and `walk_to`: with a smaller tolerance in `walk_to` alone, she could stop
// steering while the wait still ran.
constexpr double kAngekommen = 6.0;
constexpr double kLenkung = 120.0;
constexpr double kLeiterSprung = 0.75;
constexpr double kLeiterMitte = 200.0;
constexpr double kBlickTempo = 10.0;
/// What a blocked walk_to waits beyond the time the walk needs.
constexpr double kGehFrist = 3.0;

// Lands exactly on `to` instead of passing it: 240 toward 250 by a step of 30 gives 250. `step`
// must not be negative.
double move_toward(double from, double to, double step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

double sign(double x) {
    return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
}

}  // namespace

Wimsel::Wimsel() : engine::CharacterBody("Wimsel") {
    set_box({40, 88}, {0, -44});
    set_floor_snap_length(8);
    bild_ = add_child(std::make_unique<WimselBild>());
}

Wimsel::~Wimsel() = default;

void Wimsel::set_stufe(std::string_view stufe) {
    stufe_ = std::string(stufe);
    bool schwer = stufe == "schwer";
    coyote_time = schwer ? 0.1 : 0.17;
    jump_buffer = schwer ? 0.1 : 0.16;
}

void Wimsel::ready() {
    checkpoint = position();
}

void Wimsel::respawn() {
    set_position(checkpoint);
    velocity = {};
    mitfahrt = AUS;
    steigt_ = false;
    leiter_.reset();
}

void Wimsel::stoss(double richtung) {
    velocity = {richtung * 300.0, -320.0};
    // Were the flag still set, the next jump step without the button held would scale the throw by
    // `JUMP_CUT`, to less than half.
    steigt_ = false;
}

void Wimsel::face(double direction) {
    // `blick_` is a factor in the picture's horizontal scale, so 0 would flatten her to nothing;
    // `sign` gives 0 for NaN too.
    if (direction != 0.0 && !std::isnan(direction)) blick_ = sign(direction);
}

engine::Task<> Wimsel::walk_to(double x) {
    // Infinity means off in `auto_x`, and NaN is unequal even to itself, so neither can serve as a
    // target.
    if (!std::isfinite(x)) {
        engine::log_error("wimsel", "walk_to needs a finite x");
        co_return;
    }
    auto_x = x;
    double frist = std::abs(x - position().x) / (RUN_SPEED * kAutoTempo) + kGehFrist;
    for (double zeit = 0.0; auto_x == x && std::abs(x - position().x) > kAngekommen;
         zeit += engine::SceneTree::kPhysicsDelta) {
        if (zeit >= frist) {
            char text[80];
            std::snprintf(text, sizeof text, "walk_to %.0f not reached in %.1f s; stopped", x,
                          zeit);
            engine::log_error("wimsel", text);
            break;
        }
        co_await engine::next_physics_frame();
    }
    // A different target written meanwhile belongs to a newer order; clearing it would stop that
    // walk.
    if (auto_x == x) auto_x = AUS;
}

bool Wimsel::hat_bild(std::string_view frame) const {
    return bild_->hat_bild(frame);
}

void Wimsel::bild_ersetzen(std::string_view frame, std::string_view pfad) {
    bild_->bild_ersetzen(frame, pfad);
}

void Wimsel::bild_zeigen(std::string_view frame) {
    bild_->bild_zeigen(frame, blick_);
}

void Wimsel::show_pose(std::string_view pose) {
    if (is_on_floor()) bild_->show_pose(pose);
}

const std::string& Wimsel::current_frame() const {
    return bild_->current_frame();
}

void Wimsel::physics_process(double delta) {
    uhr_ += delta;
    bewegen(delta);
    if (std::abs(velocity.x) > kBlickTempo) blick_ = sign(velocity.x);
    blick_ = bild_->schritt({.velocity = velocity,
                             .blick = blick_,
                             .uhr = uhr_,
                             .am_boden = is_on_floor(),
                             .an_leiter = klettert(),
                             .klettert_gerade = kletter_richtung_ != 0.0,
                             .kletterweg = kletterweg_,
                             .schirm = schirm,
                             .steckt = steckt,
                             .reitet = reitet,
                             .unterwasser = unterwasser,
                             .gleitet = gleitet_,
                             .steigt = steigt_,
                             .rutschen = rutschen,
                             .sitzpunkt = sitzpunkt},
                            delta);
}

// Swimming first, then the ladder (not while she walks on her own), then walking. A ladder
// is held only while its step runs.
void Wimsel::bewegen(double delta) {
    const engine::Input& input = engine::Input::of(*this);
    kletter_richtung_ = 0.0;
    if (unterwasser) {
        leiter_.reset();
        schwimm_schritt(input, delta);
        return;
    }
    if (std::isfinite(auto_x))
        leiter_.reset();
    else if (leiter_schritt(input, delta))
        return;
    geh_schritt(input, delta);
}

// Gives a factor for the top speed, not a speed. On a floor, braking from 0.6 x 250 = 150 px/s
// takes about 150² / (2 x 2400) = 4.7 px, so letting go at 6 px brings her to rest just before the
// target.
double Wimsel::richtung(const engine::Input& input) const {
    if (std::isfinite(auto_x)) {
        double weg = auto_x - position().x;
        return std::abs(weg) > kAngekommen ? sign(weg) * kAutoTempo : 0.0;
    }
    return frozen ? 0.0 : input.get_axis("links", "rechts");
}

void Wimsel::geh_schritt(const engine::Input& input, double delta) {
    double richt = richtung(input);
    bool am_boden = is_on_floor();
    double kontrolle = am_boden ? 1.0 : AIR_CONTROL;
    bool getragen = std::isfinite(mitfahrt);
    // On the carrier's floor the input is dropped and her own speed brakes to 0. In the air her x
    // speed is set outright: a carrier at 200 with full right gives 320 px/s.
    if (getragen) {
        if (am_boden)
            richt = 0.0;
        else
            velocity.x = mitfahrt + richt * kLenkung;
    }
    double rate = (richt != 0.0 ? ACCELERATION : DECELERATION) * kontrolle;
    if (!getragen || am_boden) {
        double tempo = steckt && am_boden ? RUN_SPEED * kSteckTempo : RUN_SPEED;
        velocity.x = move_toward(velocity.x, richt * tempo, rate * delta);
    }
    // A lower bound toward the right: at 300 she slides at 300 px/s or more even while steering
    // left.
    if (rutschen > 0.0 && am_boden) velocity.x = std::max(velocity.x, rutschen);
    sprung_schritt(input, am_boden, delta);
    velocity.y = std::min(velocity.y, MAX_FALL);
    // The brake of 2200 beats gravity's 1500, so slowing from 620 to 220 px/s takes about 400 /
    // 700 = 0.57 s.
    if (schirm && !am_boden && velocity.y > SCHIRM_FALL)
        velocity.y = move_toward(velocity.y, SCHIRM_FALL, GLIDE_BRAKE * delta);
    Vec2 schub = am_boden ? Vec2{wind.x / 2.0, 0.0} : wind;
    // Added for the slide and taken out again after it, so a steady wind doesn't pile up in
    // `velocity` over the steps.
    velocity += schub;
    move_and_land(delta);
    velocity -= schub;
}

// Coyote time, the jump buffer, gravity, the jump, its cut and the glide.
void Wimsel::sprung_schritt(const engine::Input& input, bool am_boden, double delta) {
    coyote_ = am_boden ? coyote_time : std::max(0.0, coyote_ - delta);
    bool gedrueckt = !frozen && input.is_action_just_pressed("springen");
    puffer_ = gedrueckt ? jump_buffer : std::max(0.0, puffer_ - delta);
    if (!am_boden) velocity.y += GRAVITY * delta;
    // Freezing counts as letting go of the button, so a rising jump is cut.
    bool gehalten = !frozen && input.is_action_pressed("springen");
    // Both windows must be open at once: with a buffer of 0.16 s, a press 0.1 s before landing
    // still jumps on the first floor step.
    if (coyote_ > 0.0 && puffer_ > 0.0) {
        velocity.y = -JUMP_VELOCITY;
        steigt_ = true;
        // Both are emptied, or the next steps in the air would start the jump again.
        coyote_ = puffer_ = 0.0;
        bild_->sprung();
    } else if (steigt_) {
        if (velocity.y >= 0.0) {
            steigt_ = false;
        } else if (!gehalten) {
            velocity.y *= JUMP_CUT;
            steigt_ = false;
        }
    }
    gleitet_ = gehalten && !am_boden && velocity.y > 0.0;
    if (gleitet_ && velocity.y > GLIDE_FALL)
        velocity.y = std::max(GLIDE_FALL, velocity.y - GLIDE_BRAKE * delta);
}

// The slide; landing squashes her.
void Wimsel::move_and_land(double delta) {
    velocity = move_and_slide(velocity, delta);
    if (is_on_floor() && !war_am_boden_) bild_->landung(unterwasser);
    war_am_boden_ = is_on_floor();
}

std::optional<Leiter> Wimsel::leiter_greifen(bool hoch, bool runter) const {
    Vec2 p = position();
    for (const Leiter& l : leitern) {
        if (std::abs(p.x - l.x) > LEITER_GRIFF) continue;
        // With the top at 100 and the bottom at 300, up grabs with her feet below 102 and down to
        // 302. The 2 px at the top keep her from grabbing again right after climbing off, when her
        // feet are exactly at 100.
        bool von_unten = hoch && l.oben + 2.0 < p.y && p.y <= l.unten + 2.0;
        bool von_oben = runter && is_on_floor() && std::abs(p.y - l.oben) < 6.0;
        if (von_unten || von_oben) return l;
    }
    return std::nullopt;
}

bool Wimsel::leiter_schritt(const engine::Input& input, double delta) {
    bool hoch = !frozen && input.is_action_pressed("hoch");
    bool runter = !frozen && input.is_action_pressed("runter");
    if (!leiter_) {
        leiter_ = leiter_greifen(hoch, runter);
        if (!leiter_) return false;
        velocity = {};
        steigt_ = gleitet_ = false;
    }
    // With up held, a jump press doesn't let go. Otherwise she leaves at 0.75 x 680 = 510 px/s
    // upward, and returning false lets the walking step move her at once.
    if (!frozen && input.is_action_just_pressed("springen") && !hoch) {
        leiter_.reset();
        velocity = {input.get_axis("links", "rechts") * RUN_SPEED, -JUMP_VELOCITY * kLeiterSprung};
        steigt_ = true;
        return false;
    }
    kletter_richtung_ = (runter ? 1.0 : 0.0) - (hoch ? 1.0 : 0.0);
    Vec2 p = position();
    p.x = move_toward(p.x, leiter_->x, kLeiterMitte * delta);
    p.y += kletter_richtung_ * KLETTER_SPEED * delta;
    kletterweg_ += std::abs(kletter_richtung_) * KLETTER_SPEED * delta;
    if (p.y <= leiter_->oben) {
        p.y = leiter_->oben;
        leiter_.reset();
    } else if (p.y >= leiter_->unten) {
        p.y = leiter_->unten;
        leiter_.reset();
    }
    set_position(p);
    velocity = {};
    return leiter_.has_value();
}

void Wimsel::schwimm_schritt(const engine::Input& input, double delta) {
    double richt = richtung(input);
    velocity.x = move_toward(velocity.x, richt * 200.0, 900.0 * delta);
    bool paddeln =
        !frozen && (input.is_action_pressed("springen") || input.is_action_pressed("hoch"));
    if (paddeln)
        velocity.y = move_toward(velocity.y, -WASSER_STEIG, 1100.0 * delta);
    else if (!is_on_floor())
        velocity.y = move_toward(velocity.y, WASSER_SINK, 420.0 * delta);
    gleitet_ = false;
    // In water the flag means paddling and picks the paddle frame. It stays set when she leaves
    // the water, where the jump step takes it over.
    steigt_ = paddeln;
    move_and_land(delta);
}
