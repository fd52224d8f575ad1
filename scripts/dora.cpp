/*
 * Keeps a one-way seat and a picture in line with the pose, facing and hump height that are set
 * from outside. `ready` loads the pictures and takes scale and seat points from the meta file;
 * `process` then moves the seat and picks the picture each frame. `traegt` measures against the
 * same hump point as the seat. Whether `bild_` exists decides between sprite and drawn shapes.
 */
#include "scripts/dora.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "engine/physics/collision_shape.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "scripts/traeger_bilder.h"
#include "scripts/wimsel.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr double kGehFps = 6.0;
constexpr double kUhrToleranz = 1e-9;
constexpr double kSitzHoehe = 16.0;

constexpr Color kFell = Color::rgb(0xc99a5e);
constexpr Color kDunkel = Color::rgb(0x6b4a2a);
constexpr Color kHalfter = Color::rgb(0xd0453a);

}  // namespace

Dora::Dora() : engine::MovingBody("Dora") {}

Dora::~Dora() = default;

void Dora::ready() {
    sitz_ = add_rect({-HALB, -kSitzHoehe / 2.0, HALB * 2.0, kSitzHoehe}, {.one_way = true});
    bilder_ = posenbilder_laden(std::string(BILDER) + "dora_", POSEN);
    eintrag_ =
        engine::Json::load(engine::Paths::resource(std::string(BILDER) + "meta.json"))["dora"];
    // Everything below relies on "steht": it gives the measurements and is the picture
    // `bild_waehlen` falls back to. Without it `bild_` stays null and the built-in scale and
    // offset remain.
    if (!bilder_.contains("steht")) return;
    meta_lesen(eintrag_);
    auto bild = std::make_unique<engine::Sprite>();
    bild->set_centered(false);
    bild_ = add_child(std::move(bild));
}

// The standing seat point of the meta file sets her scale so that it lies exactly
// HOECKER_STEHT above her feet; the kneeling point and the hump's offset follow at that scale.
void Dora::meta_lesen(const engine::Json& eintrag) {
    auto steht = meta_punkt(eintrag["hoecker_steht"]);
    if (!steht) return;
    Vec2 groesse = bilder_.find("steht")->second->size();
    double fuss = eintrag["fuss"].number().value_or(groesse.y);
    // A distance of zero would divide by zero below, and a negative one would turn the picture
    // upside down.
    if (fuss - steht->y <= 0.0) {
        engine::log_once("dora", "meta.json: the standing seat lies below her feet; ignored");
        return;
    }
    // With the feet at 300 and the standing seat at 50 the scale is 160 / 250 = 0.64; a kneeling
    // seat at 130 then lies 170 * 0.64 = 108.8 above her feet.
    massstab_ = HOECKER_STEHT / (fuss - steht->y);
    if (auto kniet = meta_punkt(eintrag["hoecker_kniet"]); kniet && fuss > kniet->y)
        hoecker_kniet = (fuss - kniet->y) * massstab_;
    double breite = eintrag["breite"].size().value_or(groesse.x);
    versatz_ = (steht->x - breite / 2.0) * massstab_;
    // A hump height set before she was added is replaced here.
    hoecker = hoecker_steht;
}

bool Dora::traegt(const Wimsel& wimsel) const {
    Vec2 d = wimsel.global_position() - to_global({hoecker_x(), -hoecker});
    // The floor test leaves out someone who is just passing up through the one-way seat.
    return wimsel.is_on_floor() && std::abs(d.x) < HALB + 8.0 && std::abs(d.y) < 14.0;
}

std::string Dora::bild_waehlen() const {
    std::string name = pose;
    if (pose == "geht") {
        // Six frames a second: at 0.5 s this gives geh_3, at 0.7 s geh_0 again. The tolerance
        // catches a clock that rounding left just short of the next frame.
        auto n = static_cast<long long>(std::floor(uhr_ * kGehFps + kUhrToleranz));
        name = "geh_" + std::to_string(n % 4);
    }
    return bilder_.contains(name) ? name : "steht";
}

// The seat follows the hump; the picture stands with the middle of its foot row on her origin.
void Dora::process(double delta) {
    uhr_ += delta;
    // The offset is the middle of the seat, so half its thickness is added to put the top at the
    // hump: for 160 it spans 160 down to 144 above her feet. It runs before the picture check
    // because the drawn camel carries too.
    if (sitz_) sitz_->set_offset({hoecker_x(), -hoecker + kSitzHoehe / 2.0});
    if (!bild_) {
        queue_redraw();
        return;
    }
    bild_name_ = bild_waehlen();
    const engine::TextureRef& textur = bilder_.find(bild_name_)->second;
    double fuss = eintrag_["fuss"].number().value_or(textur->height());
    bild_->set_texture(textur);
    bild_->set_offset({-textur->width() / 2.0, -fuss});
    bild_->set_scale({blick < 0 ? -massstab_ : massstab_, massstab_});
}

void Dora::draw(engine::Canvas& canvas) {
    if (!bild_) zeichne_kamel(canvas);
}

// Head to the right and never mirrored; only the hump follows the seat.
void Dora::zeichne_kamel(engine::Canvas& canvas) const {
    bool kniet = pose == "kniet";
    double b = kniet ? 70.0 : 120.0;
    double s = pose == "geht" ? std::sin(uhr_ * 8.0) * 10.0 : 0.0;
    if (kniet) {
        canvas.draw_rect({-70, -18, 140, 18}, kDunkel);
    } else {
        for (auto [x, d] : {std::pair{-50.0, s}, {-30.0, -s}, {30.0, -s}, {50.0, s}})
            canvas.draw_line({x, -b + 10}, {x + d, 0}, kDunkel, 9, true);
    }
    canvas.draw_circle({0, -b - 18}, 62, kFell);
    // The circle reaches 10 px above the seat's top, so feet on the seat sink slightly into the
    // hump.
    canvas.draw_circle({hoecker_x(), -hoecker + 30}, 40, kFell);
    canvas.draw_line({48, -b - 30}, {92, -b - 95}, kFell, 22, true);
    canvas.draw_circle({104, -b - 100}, 20, kFell);
    canvas.draw_circle({110, -b - 106}, 5, Color::rgb(0xffffff));
    canvas.draw_circle({111, -b - 106}, 2.5, Color::rgb(0x000000));
    canvas.draw_line({62, -b - 58}, {80, -b - 64}, kHalfter, 6, true);
}
