// The turtle hatchlings of level 08: hatching, crawling toward the brightest light over the sand,
// and gliding into the sea.

#include <cmath>
#include <numeric>
#include <string>

#include "engine/core/tween.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/level08.h"

using engine::Vec2;

namespace {

constexpr std::string_view KRABBELN[] = {"krabbel_0", "krabbel_1", "krabbel_2", "krabbel_3"};
// The four names of KRABBELN must be in this list too, since only pictures loaded from here can
// satisfy the check for a full crawl cycle.
constexpr std::string_view BABY_BILDER[] = {"krabbel_0", "krabbel_1", "krabbel_2", "krabbel_3",
                                            "verwirrt",  "froh",      "schwimm",   "schluepf"};
// The flat sand at 600 less the 2 px that _baby_schritt also subtracts, so a hatchling does not
// jump on its first step.
constexpr double BABY_Y = 598;
// It enters the sea where the sand lies this far below the sea line.
constexpr double MEER_TIEFE = 4;
// The hatchling's own offset of 0 to 50 is added, so a group halts spread out, 40 to 90 px from
// the lamp.
constexpr double NAEHE = 40;

}  // namespace

// The returned reference points into _babys and may dangle after the next call, when push_back
// reallocates. The node starts hidden; the caller or the waiting phase shows it.
Level08::Baby& Level08::_baby_anlegen(double x) {
    Baby baby;
    for (std::string_view name : BABY_BILDER) {
        const std::string p = std::string(NACHT) + "baby_" + std::string(name) + ".png";
        if (engine::Texture::exists(p))
            baby.bilder.emplace(std::string(name), engine::Texture::load(p));
    }
    // Pictures need all four crawl frames; anything less crawls drawn.
    bool bilder = true;
    for (std::string_view k : KRABBELN) bilder = bilder && baby.bilder.contains(k);
    auto knoten = std::make_unique<engine::Node2D>("Baby");
    knoten->set_position({x, BABY_Y});
    knoten->set_z_index(Z_FIGUREN - 1);
    knoten->hide();
    if (bilder) {
        const engine::TextureRef& erstes = baby.bilder.contains("schluepf")
                                               ? baby.bilder.at("schluepf")
                                               : baby.bilder.at("krabbel_0");
        // Without a foot row in the meta data the picture's bottom edge counts as the feet.
        const double fuss = _meta(NACHT)["baby"]["fuss"].number().value_or(erstes->height());
        auto sprite = std::make_unique<engine::Sprite>(erstes);
        sprite->set_centered(false);
        sprite->set_offset({-erstes->width() / 2.0, -fuss});
        sprite->set_scale({0.5, 0.5});
        baby.bild = knoten->add_child(std::move(sprite));
    } else {
        // A partial set is dropped, so the map has entries only when bild is set.
        baby.bilder.clear();
        knoten->add_child(std::make_unique<engine::Polygon>(
            std::vector<Vec2>{{-12, 0}, {-10, -9}, {0, -13}, {10, -9}, {16, -8}, {20, -4}, {14, 0}},
            engine::Color::rgb(0x6b5a44)));
    }
    baby.knoten = add_child(std::move(knoten));
    _babys.push_back(std::move(baby));
    return _babys.back();
}

// Hatchlings leave 0.6 s apart: a nest of four waits 0, 0.6, 1.2 and 1.8 s. Each becomes visible
// in the last 0.3 s of its wait, before it crawls.
void Level08::_schluepfen(int i) {
    Nest& nest = _nester[i];
    if (nest.offen_bild && nest.bild) nest.bild->set_texture(nest.offen_bild);
    for (int k = 0; k < nest.anzahl; ++k) {
        Baby& baby = _baby_anlegen(nest.x + _zufall.randf_range(-20, 20));
        baby.warte = 0.6 * k;
        baby.versatz = _zufall.randf_range(0, 50);
        baby.schritt = _zufall.randf();
        baby.nest = i;
        baby.blick = nest.richtung;
        // The first one has no wait, so the waiting branch of _baby_schritt would never show it.
        if (baby.warte < 0.3) baby.knoten->show();
    }
}

// List order decides, not distance: nest 2 heads for lamp 3 at 6130 and turns to lamp 4 at 6550
// once lamp 3 is off.
std::optional<double> Level08::_ziel_x(int nest) const {
    for (int l : _nester[nest].lampen)
        if (_lampen[l].an) return _lampen[l].x;
    return std::nullopt;
}

void Level08::_baby_schritt(Baby& baby, double delta) {
    if (baby.warte > 0) {
        baby.warte -= delta;
        if (baby.warte < 0.3) baby.knoten->show();
        return;
    }
    if (baby.im_meer) return;
    const Nest& nest = _nester[baby.nest];
    double x = baby.knoten->position().x;
    bool nah = false;
    if (std::optional<double> ziel = _ziel_x(baby.nest)) {
        baby.verwirrt = true;
        if (std::abs(*ziel - x) > NAEHE + baby.versatz) {
            baby.blick = *ziel > x ? 1 : -1;
            x += baby.blick * BABY_TEMPO * delta;
        } else {
            nah = true;
            // Near the lamp it stays put and looks left and right, turning about every 2.1 s; the
            // offset keeps neighbours out of step.
            baby.blick = std::sin(_time * 1.5 + baby.versatz) > 0 ? 1 : -1;
        }
    } else {
        baby.verwirrt = false;
        baby.blick = nest.richtung;
        x += nest.richtung * MEER_TEMPO * delta;
    }

    const double sand = _sand_y(x);
    // The limit is 644, which is 44 px below the flat sand or about 169 px along the slope. Open
    // sea, where _sand_y gives 2000, passes as well.
    if (sand > MEER_Y + MEER_TIEFE) {
        _ins_meer(baby, x);
        return;
    }
    baby.knoten->set_position({x, sand - 2});
    // The tilt follows the sand 8 px to either side: 0 on the flat, about 0.25 rad on a slope of
    // 0.26.
    baby.knoten->set_rotation(std::atan2(_sand_y(x + 8) - _sand_y(x - 8), 16));
    baby.knoten->set_scale({baby.blick, 1});
    baby.schritt += delta;
    if (!baby.bild) return;
    if (baby.verwirrt && nah && baby.bilder.contains("verwirrt")) {
        baby.bild->set_texture(baby.bilder.at("verwirrt"));
    } else {
        // Eight frames per second: a schritt of 0.7 gives 5, and so frame 1.
        const int k = static_cast<int>(std::floor(baby.schritt * 8)) % 4;
        baby.bild->set_texture(baby.bilder.at(std::string(KRABBELN[k])));
    }
}

void Level08::_ins_meer(Baby& baby, double x) {
    // From here on _baby_schritt leaves the node alone, so it does not fight the tween over the
    // position.
    baby.im_meer = true;
    const double richtung = _nester[baby.nest].richtung;
    if (baby.bild && baby.bilder.contains("schwimm"))
        baby.bild->set_texture(baby.bilder.at("schwimm"));
    baby.knoten->set_rotation(0);
    // The cap keeps it at the surface, at most y 648, should _sand_y already report open sea.
    baby.knoten->set_position({x, std::min(_sand_y(x), MEER_Y + 10.0) - 2});
    auto tween = baby.knoten->create_tween();
    tween->set_parallel(true);
    tween->tween_property(baby.knoten, &engine::Node2D::position, &engine::Node2D::set_position,
                          Vec2{x + 140 * richtung, 670}, 1.6);
    // The lambda copies the node pointer instead of referring to baby, whose place in _babys can
    // change when another nest hatches during the fade.
    tween->tween_method<double>(
        [knoten = baby.knoten](double a) {
            engine::Color c = knoten->modulate();
            c.a = static_cast<float>(a);
            knoten->set_modulate(c);
        },
        1.0, 0.0, 1.6);
    if (_once("erste_im_meer")) _plaudern({{"Karla", std::string(BABY_WILLKOMMEN)}});
}

int Level08::_babys_im_meer() const {
    return static_cast<int>(
        std::count_if(_babys.begin(), _babys.end(), [](const Baby& b) { return b.im_meer; }));
}

// Summed from the table, 4 + 5 + 6 = 15, because _babys holds only hatched ones; its size would
// make the first nest alone look complete.
int Level08::_babys_gesamt() const {
    return std::accumulate(NESTER.begin(), NESTER.end(), 0,
                           [](int n, const NestZeile& z) { return n + z.anzahl; });
}

bool Level08::_alle_im_meer() const {
    return _babys_im_meer() == _babys_gesamt();
}

// An empty list counts as dark, which agrees with _ziel_x returning no target.
bool Level08::_lampen_an(const std::vector<int>& indices) const {
    return std::any_of(indices.begin(), indices.end(), [&](int i) { return _lampen[i].an; });
}
