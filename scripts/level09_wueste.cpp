// The desert builders that levels 09, 10 and 11 share: the sky and its layers, the rocks and
// the whirlwinds of "schwer".

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/io/paths.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/parallax.h"
#include "engine/render/sprite.h"
#include "scripts/level09.h"
#include "scripts/pusteblume.h"
#include "scripts/wimsel.h"

using engine::Color;
using engine::Vec2;

namespace {

// The view's size, which the sky has to fill and in whose middle it sits.
constexpr double VIEW_W = 1280;
constexpr double VIEW_H = 720;

}  // namespace

// The parts are joined without a separator, so ordner has to end in its own slash.
std::string Level09::_bild_pfad(std::string_view ordner, std::string_view name) {
    return std::string(ordner) + std::string(name) + ".png";
}

bool Level09::_bild_da(std::string_view ordner, std::string_view name) {
    return engine::Texture::exists(_bild_pfad(ordner, name));
}

// Settings for particles that drift upwards. tempo and groesse are ranges packed into a Vec2, x
// the least and y the greatest; halb is half the size of the emitting area. Spread and colour are
// left to the caller.
engine::ParticleSettings Level09::_aufsteigend(Level& level, int menge, double leben, Vec2 halb,
                                               Vec2 tempo, Vec2 groesse) {
    engine::ParticleSettings s;
    s.amount = menge;
    s.lifetime = leben;
    s.shape = engine::EmissionShape::Rect;
    s.rect_extents = halb;
    // y grows downwards, so -1 is up. Without gravity nothing bends or slows the rise.
    s.direction = {0, -1};
    s.gravity = {0, 0};
    s.speed_min = tempo.x;
    s.speed_max = tempo.y;
    s.scale_min = groesse.x;
    s.scale_max = groesse.y;
    s.texture = level._soft_texture();
    return s;
}

// Fades in until 30 percent of the lifetime and out until its end; with a lifetime of 2 seconds
// the peak comes after 0.6. The alpha passed in anfang is ignored, that of mitte sets the peak.
engine::Gradient Level09::_auf_und_ab(Color anfang, Color mitte) {
    // A copy of mitte, so the colour holds during the fade-out and just the alpha falls.
    Color aus = mitte;
    aus.a = 0;
    anfang.a = 0;
    return {{{0.0, anfang}, {0.3, mitte}, {1.0, aus}}};
}

// The level owns the ship; the returned pointer is for access and must not be deleted. schale_vorn
// can be null, hence the test.
Pusteblume* Level09::_schiff_parken(Level& level, Vec2 ort) {
    auto schiff = std::make_unique<Pusteblume>();
    schiff->setup({"schwalbe"});
    schiff->set_position(ort);
    Pusteblume* p = level.add_child(std::move(schiff));
    p->steht();
    if (p->schale_vorn) p->schale_vorn->hide();
    return p;
}

// An absent file and one that does not hold an object both give an empty value, so callers can
// look up a name and test the result without handling errors.
engine::Json Level09::_meta(std::string_view ordner) {
    const std::string datei = std::string(ordner) + "meta.json";
    if (!engine::Paths::resource_exists(datei)) return {};
    engine::Json meta = engine::Json::load(engine::Paths::resource(datei));
    return meta.is_object() ? meta : engine::Json();
}

// Adds the sky and three layers to the level and returns the layers from far to near. The level
// owns them. himmel tints the sky, ebenen the layers.
std::array<engine::Parallax*, 3> Level09::_hintergrund(Level& level, std::string_view ordner,
                                                       Color himmel, Color ebenen) {
    engine::TextureRef bild = engine::Texture::load(_bild_pfad(ordner, "bg_sky"));
    auto schicht = std::make_unique<engine::CanvasLayer>(Z_HINTERGRUND);
    schicht->set_name("Himmel");
    // Covering the view with its aspect kept: the larger of the two scales, centred.
    auto sky = std::make_unique<engine::Sprite>(bild);
    // A picture of 1600 x 720 gives max(0.8, 1.0) = 1, so it fills the height and loses 160 at
    // each side. The smaller scale would leave a gap. The inner max keeps a size of 0 from
    // dividing.
    const double s =
        std::max(VIEW_W / std::max(1, bild->width()), VIEW_H / std::max(1, bild->height()));
    sky->set_position({VIEW_W / 2, VIEW_H / 2});
    sky->set_scale({s, s});
    sky->set_modulate(himmel);
    schicht->add_child(std::move(sky));
    level.add_child(std::move(schicht));

    // The factors rise from far to near.
    constexpr std::array<std::pair<std::string_view, Vec2>, 3> EBENEN = {
        {{"bg_far", {0.1, 0.12}}, {"bg_mid", {0.2, 0.3}}, {"bg_near", {0.34, 0.5}}}};
    std::array<engine::Parallax*, 3> fertig{};
    for (size_t i = 0; i < EBENEN.size(); ++i) {
        engine::TextureRef b = engine::Texture::load(_bild_pfad(ordner, EBENEN[i].first));
        auto ebene = std::make_unique<engine::Parallax>(EBENEN[i].second, b->width());
        ebene->set_name(std::string(EBENEN[i].first));
        ebene->set_modulate(ebenen);
        auto sprite = std::make_unique<engine::Sprite>(b);
        sprite->set_centered(false);
        ebene->add_child(std::move(sprite));
        fertig[i] = level.add_child(std::move(ebene));
    }
    return fertig;
}

double Level09::_streckung(double top, double oben, double h) {
    // The foot lies at top + (h - oben) * stretch: long enough to reach below the sand.
    const double unter_der_flaeche = h - oben;
    // With no rows below the surface there is nothing to stretch, and the division would fail.
    if (!(unter_der_flaeche > 0)) return 1.0;
    // If 90 have to be covered and 60 are there, the factor is 1.5. It does not go below 1, so a
    // picture that is long enough keeps its shape and just sinks deeper into the sand.
    return std::max(1.0, (GROUND_Y + 10 - top) / unter_der_flaeche);
}

// The surface to stand on is added to the level here, but the sprite is handed back unattached, so
// the caller can tint it and choose its place among the children. Null means that a plain platform
// was set instead and nothing is left to add.
std::unique_ptr<engine::Sprite> Level09::_fels_bild(Level& level, double x, double top,
                                                    double breite, std::string_view ordner,
                                                    std::string_view bild,
                                                    const engine::Json& meta) {
    // The picture row of the standing surface, counted from the top. Without it the picture could
    // not be lined up with the platform.
    const std::optional<double> oben_reihe = meta[bild]["oben"].number();
    const std::string datei = _bild_pfad(ordner, bild);
    if (!oben_reihe || !engine::Texture::exists(datei)) {
        level._add_platform("assets/erde/sims.png", x, top, breite);
        return nullptr;
    }
    engine::TextureRef t = engine::Texture::load(datei);
    const double g = breite / std::max(1, t->width());
    const double oben = *oben_reihe * g;
    const double stretch = _streckung(top, oben, t->height() * g);
    auto sprite = std::make_unique<engine::Sprite>(t);
    sprite->set_name(std::string(bild));
    sprite->set_centered(false);
    sprite->set_scale({g, g * stretch});
    // Puts the row "oben" exactly at top. A picture 380 wide for a width of 190 has g = 0.5; row
    // 40 is then 20 down, with a stretch of 1.5 it is 30, so the picture starts 30 above top.
    sprite->set_position({x - breite / 2, top - oben * stretch});
    // Narrower than the picture, 152 for a width of 190, so the outer tenth at each side does not
    // carry.
    level.add_child(level._one_way(x, top, breite * 0.8));
    return sprite;
}

std::vector<Level09::Wirbel> Level09::_wirbel_anlegen(Level& level,
                                                      std::span<const Bereich> bereiche,
                                                      double tempo, Color ersatz) {
    // The first picture decides for the whole set. A later one that is absent stays null in
    // bilder, which _wirbel_schritt tests for.
    const bool mit_bildern = engine::Texture::exists(_bild_pfad(WUESTE, "wirbel_0"));
    std::array<engine::TextureRef, 4> bilder;
    for (size_t i = 0; mit_bildern && i < bilder.size(); ++i) {
        const std::string name = _bild_pfad(WUESTE, "wirbel_" + std::to_string(i));
        if (engine::Texture::exists(name)) bilder[i] = engine::Texture::load(name);
    }
    std::vector<Wirbel> wirbel;
    for (const Bereich& b : bereiche) {
        std::unique_ptr<engine::Sprite> bild;
        if (mit_bildern) {
            bild = std::make_unique<engine::Sprite>(bilder[0]);
            bild->set_scale({0.42, 0.42});
        } else {
            bild = std::make_unique<engine::Sprite>(level._soft_texture());
            bild->set_scale({0.9, 1.6});
            bild->set_self_modulate(ersatz);
        }
        bild->set_name("Wirbel");
        // Starts at the left end of its range; a positive tempo leads it into the range.
        bild->set_position({b.von, 555});
        bild->set_z_index(Z_FIGUREN + 1);
        // The level owns the sprite, the entry just points to it.
        wirbel.push_back({level.add_child(std::move(bild)), b, tempo, bilder, mit_bildern});
    }
    return wirbel;
}

// Returns the new x and speed. The sign is set by the end that was crossed instead of being
// flipped, so a whirlwind beyond an end cannot jitter there. With bis = 500, x = 499, tempo = 90
// and delta = 0.1 it reaches 508 and comes back as 500 with -90.
std::pair<double, double> Level09::_wirbel_weg(double x, double tempo, Bereich b, double delta) {
    x += tempo * delta;
    if (x > b.bis) return {b.bis, -std::abs(tempo)};
    if (x < b.von) return {b.von, std::abs(tempo)};
    return {x, tempo};
}

void Level09::_wirbel_schritt(Level& level, std::vector<Wirbel>& wirbel, double delta,
                              bool schaukeln) {
    Wimsel* w = level._wimsel;
    if (!w) return;
    // Called once per step and outside the loop, so the grace time does not run faster with more
    // whirlwinds.
    const bool gnade = level._unverwundbar_zaehlen(delta);
    const bool frei = !w->frozen && !level._busy && !gnade;
    // Her position is at her feet; the distance is measured from 44 above them.
    const Vec2 mitte = w->position() + Vec2{0, -44};
    const double t = level._time;
    for (Wirbel& wb : wirbel) {
        if (!wb.bild) continue;
        auto [x, tempo] = _wirbel_weg(wb.bild->position().x, wb.tempo, wb.bereich, delta);
        wb.tempo = tempo;
        wb.bild->set_position({x, wb.bild->position().y});
        if (wb.mit_bildern) {
            // Ten pictures a second: t = 1.27 gives 12, and 12 % 4 is picture 0. For a null entry
            // the previous picture stays.
            const auto& bild = wb.bilder[static_cast<size_t>(std::floor(t * 10)) % 4];
            if (bild) wb.bild->set_texture(bild);
        } else if (schaukeln) {
            wb.bild->set_rotation(std::sin(t * 12) * 0.15);
        }
        // Strong and faint phases take turns, each about 3.9 seconds long. The start of the range
        // shifts the phase, so whirlwinds whose ranges start 100 apart are about 1.25 seconds out
        // of step.
        const bool gross = std::sin(t * 0.8 + wb.bereich.von * 0.01) > 0;
        Color c = wb.bild->modulate();
        c.a = gross ? 1.0f : 0.35f;
        wb.bild->set_modulate(c);
        // A faint whirlwind does no harm, so she can wait and pass through it.
        if (gross && frei && (wb.bild->position() - mitte).length() < 50) {
            level._getroffen(x);
            // One hit ends the step, so two whirlwinds close together cannot both strike in it.
            return;
        }
    }
}
