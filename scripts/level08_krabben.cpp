// The ghost crabs of "schwer" on the beach of levels 08 and 17: they dig themselves in and out,
// walk their stretch with pauses, hurt her, and hide for a while when she lands on them.

#include <cmath>
#include <string>

#include "engine/render/sprite.h"
#include "scripts/level08.h"
#include "scripts/wimsel.h"

using engine::Vec2;

namespace {

constexpr double KRABBE_SKALA = 0.25;
constexpr double KRABBE_FUSS_Y = 602;
constexpr double ERSATZ_Y = 588;
// Counted down by delta in `_update_gegner`; a crab she has landed on stays hidden until it runs
// out.
constexpr double VERSTECKT = 6.0;

}  // namespace

// Sets up one crab per stretch in KRABBEN_WEGE. The scene owns each sprite, and `_krabben` keeps
// only the pointer that add_child returns.
void Level08::_krabben_anlegen() {
    const std::string erstes = std::string(NACHT) + "krabbe_0.png";
    const bool mit_bildern = engine::Texture::exists(erstes);
    std::vector<engine::TextureRef> bilder;
    if (mit_bildern) {
        engine::TextureRef k0 = engine::Texture::load(erstes);
        // Slots 0 and 1 are the walking frames, slot 2 the dug-in crab. All start as the first
        // picture, so a missing file still leaves every index that `_update_gegner` uses filled.
        bilder = {k0, k0, k0};
        const std::string k1 = std::string(NACHT) + "krabbe_1.png";
        const std::string ein = std::string(NACHT) + "krabbe_eingegraben.png";
        if (engine::Texture::exists(k1)) bilder[1] = engine::Texture::load(k1);
        if (engine::Texture::exists(ein)) bilder[2] = engine::Texture::load(ein);
    }
    const double fuss = _meta(NACHT)["krabbe"]["fuss"].number().value_or(335);
    for (const Land& weg : KRABBEN_WEGE) {
        std::unique_ptr<engine::Sprite> sprite;
        if (mit_bildern) {
            sprite = std::make_unique<engine::Sprite>(bilder[0]);
            sprite->set_centered(false);
            sprite->set_offset({-162, -fuss});
            sprite->set_scale({KRABBE_SKALA, KRABBE_SKALA});
            sprite->set_position({weg.von, KRABBE_FUSS_Y});
        } else {
            const std::string muschel = std::string(KUESTE) + "muscheln.png";
            engine::TextureRef bild =
                engine::Texture::exists(muschel) ? engine::Texture::load(muschel) : _soft_texture();
            sprite = std::make_unique<engine::Sprite>(bild);
            const double s = 40.0 / std::max(1, bild->width());
            sprite->set_scale({s, s});
            sprite->set_self_modulate({1.0f, 0.9f, 0.75f, 1.0f});
            sprite->set_position({weg.von, ERSATZ_Y});
        }
        sprite->set_name("Krabbe");
        sprite->set_z_index(Z_FIGUREN);
        Krabbe k;
        k.von = weg.von;
        k.bis = weg.bis;
        // An empty list tells `_update_gegner` to fade the sprite instead of changing its texture.
        k.bilder = mit_bildern ? bilder : std::vector<engine::TextureRef>{};
        k.bild = add_child(std::move(sprite));
        _krabben.push_back(std::move(k));
    }
}

// The sine is above zero for half of each cycle of about 9 seconds (2 pi / 0.7). The start x
// shifts the phase, so crabs on different stretches usually come out at different times.
bool Level08::_krabbe_draussen(double zeit, double von_x) {
    return std::sin(zeit * 0.7 + von_x * 0.01) > 0;
}

void Level08::_update_gegner(double delta) {
    const bool gnade = _unverwundbar_zaehlen(delta);
    const bool frei = !_wimsel->frozen && !_busy && !gnade;
    const Vec2 fuesse = _wimsel->position();
    for (Krabbe& k : _krabben) {
        // A hidden crab only counts down. In the step where the time runs out it is shown again,
        // but it moves and hurts from the next step on.
        if (k.versteckt > 0) {
            k.versteckt -= delta;
            if (k.versteckt <= 0) k.bild->show();
            continue;
        }
        const bool draussen = _krabbe_draussen(_time, k.von);
        if (!k.bilder.empty()) {
            // Eight frame changes a second: at time 1.3 the product is 10.4, floored to 10, which
            // gives frame 0.
            const size_t bild = draussen ? static_cast<size_t>(std::floor(_time * 8)) % 2 : 2;
            k.bild->set_texture(k.bilder[bild]);
        } else {
            engine::Color farbe = k.bild->modulate();
            farbe.a = draussen ? 1.0f : 0.25f;
            k.bild->set_modulate(farbe);
        }
        if (!draussen) continue;

        Vec2 ort = k.bild->position();
        // The crab walks for about 60 % of a 4.8 second cycle and pauses for the rest. A pausing
        // crab can still hurt her.
        if (std::sin(_time * 1.3 + k.von) > -0.3) {
            ort.x += k.tempo * delta;
            // The end it passed sets the direction, so a long frame cannot turn it twice.
            if (ort.x > k.bis) k.tempo = -std::abs(k.tempo);
            if (ort.x < k.von) k.tempo = std::abs(k.tempo);
            ort.x = std::clamp(ort.x, k.von, k.bis);
            k.bild->set_position(ort);
        }
        Vec2 skala = k.bild->scale();
        // Taking the absolute value first keeps the size and makes the mirroring depend on the
        // direction alone, not on the previous step.
        skala.x = std::abs(skala.x) * (k.tempo < 0 ? -1 : 1);
        k.bild->set_scale(skala);

        // Compares points above both feet. With her at y 600 and the crab at 602 they lie 12 px
        // apart in height, so she touches it within about 40 px sideways.
        if (!frei || !((fuesse + Vec2{0, -30}).distance_to(ort + Vec2{0, -20}) < 42)) continue;
        // Since y grows downwards, she must be falling and have her feet above the crab's to land
        // on it; touching it in another way is a hit.
        if (_wimsel->velocity.y > 40 && fuesse.y < ort.y) {
            k.versteckt = VERSTECKT;
            k.bild->hide();
            _wimsel->velocity.y = -420;
        } else {
            _getroffen(ort.x);
        }
    }
}
