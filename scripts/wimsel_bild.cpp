/*
 * Turns a snapshot of the heroine into one picture and a pose of its holder. A step runs the
 * timers, eases the squash back, picks the frame by the first matching mode, shows it and last
 * updates the umbrella. The movement code reports jumps and landings before that step, leaving a
 * squash and a landing time for it to use. Optional pictures that were not found are absent from
 * the map, and the choice then falls through to a later mode.
 */
#include "scripts/wimsel_bild.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace {

using engine::Vec2;

constexpr double kPoseDauer = 1.2;
constexpr double kLandeDauer = 0.11;
constexpr double kBlinzelDauer = 0.13;
constexpr double kSitzDauer = 0.28;
constexpr double kSprosse = 28.0;
/// The feet lie 280 px from the picture's left edge and 20 px above its bottom.
constexpr double kFussX = 280.0;
constexpr double kFussUnten = 20.0;
/// A placeholder fills her collision box.
constexpr Vec2 kPlatzhalterGroesse{40.0, 88.0};
constexpr double kSchirmchenBreite = 110.0;
// The distance of the umbrella above her feet, not the size of its picture.
constexpr double kSchirmchenHoehe = 150.0;

std::string pfad(std::string_view frame) {
    return std::string(WimselBild::ORDNER) + std::string(frame) + ".png";
}

// Holds below 0 too, since `floor` rounds down: 2.7 counts as even, -0.5 as odd because its floor
// is -1.
bool gerade(double x) {
    return static_cast<long long>(std::floor(x)) % 2 == 0;
}

double smoothstep(double from, double to, double x) {
    double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double herunter(double t, double delta) {
    return std::max(0.0, t - delta);
}

}  // namespace

WimselBild::WimselBild() : engine::Node2D("Bild") {
    halter_ = add_child(std::make_unique<engine::Node2D>("Halter"));
    sprite_ = halter_->add_child(std::make_unique<engine::Sprite>());
    // The offsets set in `zeige_bild` count from the picture's top left corner.
    sprite_->set_centered(false);
    for (std::string_view frame : PFLICHT)
        bilder_[std::string(frame)] = engine::Texture::load(pfad(frame));
    for (std::string_view frame : WAHL)
        if (engine::Texture::exists(pfad(frame)))
            bilder_[std::string(frame)] = engine::Texture::load(pfad(frame));
    for (std::string_view frame : KLETTER) {
        if (engine::Texture::exists(pfad(frame))) {
            bilder_[std::string(frame)] = engine::Texture::load(pfad(frame));
        } else {
            // Relies on the required frames being loaded first; before that, `[]` would copy an
            // empty texture from a new `sprung` entry.
            bilder_[std::string(frame)] = bilder_["sprung"];
            ersatz_.emplace(frame);
        }
    }
    zeige_bild(current_frame_);
}

WimselBild::~WimselBild() = default;

bool WimselBild::hat_bild(std::string_view frame) const {
    return bilder_.find(frame) != bilder_.end();
}

const engine::TextureRef* WimselBild::bild(std::string_view frame) const {
    auto it = bilder_.find(frame);
    return it == bilder_.end() ? nullptr : &it->second;
}

void WimselBild::bild_ersetzen(std::string_view frame, std::string_view pfad) {
    // The parameter hides the function `pfad`, so the path is used as given, without folder or
    // ending added. A missing file leaves the old picture in place.
    if (!engine::Texture::exists(pfad)) return;
    auto it = bilder_.find(frame);
    if (it == bilder_.end()) it = bilder_.emplace(std::string(frame), nullptr).first;
    it->second = engine::Texture::load(pfad);
    if (auto e = ersatz_.find(frame); e != ersatz_.end()) ersatz_.erase(e);
}

void WimselBild::bild_zeigen(std::string_view frame, double blick) {
    if (!hat_bild(frame)) {
        engine::log_once("wimsel", "no picture to show: " + std::string(frame));
        return;
    }
    current_frame_ = std::string(frame);
    Wahl wahl;
    wahl.frame = current_frame_;
    wahl.blick = blick;
    anzeigen(wahl, {1, 1});
}

void WimselBild::show_pose(std::string_view pose) {
    if (!hat_bild(pose)) {
        engine::log_once("wimsel", "no picture for the pose: " + std::string(pose));
        return;
    }
    pose_ = std::string(pose);
    pose_zeit_ = kPoseDauer;
}

void WimselBild::sprung() {
    squash_ = {0.9, 1.1};
}

void WimselBild::landung(bool im_wasser) {
    squash_ = im_wasser ? Vec2{1.06, 0.94} : Vec2{1.1, 0.9};
    lande_zeit_ = kLandeDauer;
}

double WimselBild::schritt(const WimselLage& lage, double delta) {
    uhren(delta);
    // At 60 steps a second a fifth of the squash goes per step, so 1.1 becomes 1.08; the cap at 1
    // keeps a long step from overshooting.
    squash_ += (Vec2{1, 1} - squash_) * std::min(1.0, delta * 12.0);
    bool sitzt =
        std::isfinite(lage.sitzpunkt.x) && std::isfinite(lage.sitzpunkt.y) && hat_bild("reitet");
    // Counted before the choice, which reads it. Leaving the seat sets it to 0, so the next time
    // she sits down the motion plays from its start.
    sitz_zeit_ = sitzt ? std::min(sitz_zeit_ + delta, kSitzDauer) : 0.0;
    Wahl wahl = waehlen(lage, delta);
    current_frame_ = wahl.frame;
    anzeigen(wahl, squash_);
    schirmchen(lage);
    return wahl.blick;
}

void WimselBild::uhren(double delta) {
    lande_zeit_ = herunter(lande_zeit_, delta);
    pose_zeit_ = herunter(pose_zeit_, delta);
    blinzel_zeit_ = herunter(blinzel_zeit_, delta);
    blinzel_countdown_ -= delta;
    if (blinzel_countdown_ <= 0.0) {
        blinzel_zeit_ = kBlinzelDauer;
        blinzel_countdown_ = rng_.randf_range(2.5, 5.0);
    }
}

// First match decides; the order is the order of importance of her modes.
WimselBild::Wahl WimselBild::waehlen(const WimselLage& lage, double delta) {
    Wahl w;
    w.blick = lage.blick;
    bool in_luft = !lage.am_boden;
    if (lage.an_leiter) return leiter(lage);
    if (lage.schirm && in_luft && hat_bild("schirm_0")) {
        w.frame = lage.velocity.y < -50.0             ? "schirm_2"
                  : std::abs(lage.velocity.x) > 150.0 ? "schirm_1"
                                                      : "schirm_0";
        return w;
    }
    if (lage.steckt && lage.am_boden && hat_bild("steckt")) {
        w.frame = "steckt";
        return w;
    }
    if (std::isfinite(lage.sitzpunkt.x) && std::isfinite(lage.sitzpunkt.y) && hat_bild("reitet")) {
        // Half a sine over 0.28 s: at 0.14 s she is squashed most, to 0.91 of her height with 3
        // degrees of tilt, and both are gone at the end. The seat offset comes in between 0.07 and
        // 0.27 s, half of it at 0.17 s.
        double s = std::sin(sitz_zeit_ / kSitzDauer * M_PI);
        double e = s * 0.09;
        w.frame = sitz_zeit_ < 0.1 ? "lande" : "reitet";
        w.blick = 1.0;
        w.atmung = {1.0 + 0.45 * e, 1.0 - e};
        w.neigung_grad = -3.0 * s;
        w.ort = lage.sitzpunkt * smoothstep(0.07, 0.27, sitz_zeit_);
        return w;
    }
    if (lage.reitet && lage.am_boden && hat_bild("reitet")) {
        w.frame = "reitet";
        w.ort = {0, 26};
        return w;
    }
    if (lage.rutschen > 0 && lage.am_boden && hat_bild("rutsch_0")) {
        w.frame = gerade(lage.uhr * 4.0) ? "rutsch_0" : "rutsch_1";
        return w;
    }
    if (lage.unterwasser && in_luft && hat_bild("paddel_0")) {
        w.frame = lage.steigt && !gerade(lage.uhr * 5.0) ? "paddel_1" : "paddel_0";
        return w;
    }
    if (in_luft) {
        // The flag decides, not the speed: after a cut jump or a knock-back she shows `fall` while
        // still moving up.
        w.frame = lage.gleitet ? "gleit" : lage.steigt ? "sprung" : "fall";
        if (lage.gleitet) w.neigung_grad = std::sin(lage.uhr * 3.0) * 2.5;
        return w;
    }
    return am_boden(lage, delta);
}

WimselBild::Wahl WimselBild::leiter(const WimselLage& lage) const {
    Wahl w;
    w.blick = lage.blick;
    bool sprosse_gerade = gerade(lage.kletterweg / kSprosse);
    if (lage.klettert_gerade)
        w.frame = sprosse_gerade ? "kletter_0" : "kletter_1";
    else
        w.frame = "kletter_ruhe";
    // The single jump picture is turned every 28 px climbed to suggest steps: right from 0 to 28,
    // left from 28 to 56.
    if (ersatz_.count(w.frame)) w.blick = sprosse_gerade ? 1.0 : -1.0;
    return w;
}

WimselBild::Wahl WimselBild::am_boden(const WimselLage& lage, double delta) {
    Wahl w;
    w.blick = lage.blick;
    double tempo = std::abs(lage.velocity.x);
    // Tested before running, so landing at full speed still shows `lande` for 0.11 s.
    if (lande_zeit_ > 0.0) {
        w.frame = "lande";
    } else if (tempo > 15.0) {
        // Gives 11 frames a second at 250 px/s and fewer in proportion, about 4.2 at 95 px/s.
        lauf_phase_ += delta * 11.0 * (tempo / 250.0);
        // Running ends a held pose for good; it doesn't come back when she stops.
        pose_zeit_ = 0.0;
        w.frame = "lauf_" + std::to_string(static_cast<long long>(std::floor(lauf_phase_)) % 4);
    } else if (pose_zeit_ > 0.0) {
        w.frame = pose_;
    } else {
        double a = std::sin(lage.uhr * 2.2) * 0.012;
        w.atmung = {1.0 - a, 1.0 + a};
        w.frame = blinzel_zeit_ > 0.0 ? "blinzeln" : "ruhe";
    }
    return w;
}

void WimselBild::anzeigen(const Wahl& wahl, Vec2 squash) {
    zeige_bild(wahl.frame);
    halter_->set_position(wahl.ort);
    // Multiplied by the facing so that a forward lean stays forward when she is mirrored.
    halter_->set_rotation(wahl.neigung_grad * wahl.blick * M_PI / 180.0);
    halter_->set_scale({wahl.blick * squash.x * wahl.atmung.x, squash.y * wahl.atmung.y});
}

void WimselBild::zeige_bild(const std::string& frame) {
    const engine::TextureRef* tex = bild(frame);
    // An unknown or empty texture leaves the last picture standing.
    if (!tex || !*tex || sprite_->texture() == *tex) return;
    sprite_->set_texture(*tex);
    Vec2 groesse = (*tex)->size();
    if ((*tex)->is_placeholder()) {
        sprite_->set_scale({kPlatzhalterGroesse.x / groesse.x, kPlatzhalterGroesse.y / groesse.y});
        sprite_->set_offset({-groesse.x / 2, -groesse.y});
    } else {
        sprite_->set_scale({ART_SCALE, ART_SCALE});
        // Puts the foot point on the origin, in picture pixels before scaling: a picture 300 px
        // high gets y = 20 - 300 = -280.
        sprite_->set_offset({-kFussX, kFussUnten - groesse.y});
    }
}

// Without umbrella frames of her own she gets the little umbrella picture over her head the
// first time she needs one; it shows while the umbrella is on.
void WimselBild::schirmchen(const WimselLage& lage) {
    if (lage.schirm && !schirmchen_ && !schirmchen_gesucht_ && !hat_bild("schirm_0")) {
        // Set before the file check, so a missing file is looked for once and not in each step.
        schirmchen_gesucht_ = true;
        if (engine::Texture::exists(SCHIRMCHEN)) {
            auto tex = engine::Texture::load(SCHIRMCHEN);
            double s = kSchirmchenBreite / tex->size().x;
            schirmchen_ = add_child(std::make_unique<engine::Sprite>(tex));
            schirmchen_->set_scale({s, s});
            schirmchen_->set_position({0, -kSchirmchenHoehe});
        }
    }
    if (!schirmchen_) return;
    schirmchen_->set_visible(lage.schirm);
    if (lage.schirm) schirmchen_->set_rotation(std::sin(lage.uhr * 2.0) * 0.08);
}
