// Level 17 "Nach dem Sturm": its tables, its set-up, its pictures, its story and its ending.

#include "scripts/level17.h"

#include <cmath>
#include <string>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "scripts/karla.h"
#include "scripts/wimsel.h"

using engine::Vec2;

namespace {

// Nothing refers to this object by name. It does its work by being constructed at program start,
// when it hands over the scene path, the level's name, its base and its page table.
const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level17",
                                          .name = "Level17",
                                          .basis = "Level08",
                                          .seiten = {{"SEITEN17", Level17::SEITEN17}}});

const std::vector<Zeile> INTRO = {
    {"Silli", "Wir sind gelandet! Alle Schwalben sind heil und gesund."},
    {"Nebelkobold", "Aber der Sturm hat fast alle Schirmchen von unserem Luftschiff geweht."},
    {"Wimsel", "Keine Sorge, ich sammle sie am Strand wieder ein."},
    {"Pips", "Schau mal, das ist doch Karlas Strand!"},
};
const std::vector<Zeile> KARLA = {
    {"Karla", "Wimsel, bist du das? Letzte Nacht war ein schlimmer Sturm."},
    {"Wimsel", "Hallo, Karla! Wir sammeln die Schirmchen für unser Luftschiff."},
    {"Karla", "Schau bei den Steinen im Wasser nach. Das Meer hat ein paar dorthin gespült."},
};
const std::vector<Zeile> KLEINE = {
    {"Karla", "Sieh mal, meine Kleinen! Sie sind schon ein gutes Stück gewachsen."},
    {"Wimsel", "Hallo, ihr Kleinen! Wie groß ihr schon seid!"},
};
// Kept apart from VOGEL because the bird's picture changes between the two talks.
const std::vector<Zeile> PIEPSEN = {
    {"Pips", "Hörst du das? Da piepst etwas zwischen den Felsen!"},
};
const std::vector<Zeile> VOGEL = {
    {"Wimsel", "Oh, eine junge Schwalbe! Sie ist ganz nass und zittert."},
    {"Pips", "Sie hat im Sturm ihren Schwarm verloren. Wir bringen sie zu ihrer Mama!"},
};
const std::vector<Zeile> ALLE = {
    {"Wimsel", "Jetzt habe ich einen ganzen Strauß Schirmchen!"},
};

}  // namespace

// Each row holds x, y and the text. Texts split over two lines are joined by the compiler, so the
// space before the closing quote is needed to keep the words apart.
const std::array<SeitenZeile, 5> Level17::SEITEN17 = {{
    {700, 330, "Nach einem Sturm spült das Meer Seetang, Holz und Muscheln an den Strand."},
    {2340, 420,
     "In kleinen Pfützen zwischen den Steinen bleiben bei Ebbe Seesterne und kleine Krebse "
     "zurück."},
    {3120, 300, "Junge Meeresschildkröten wachsen langsam. Erst nach vielen Jahren sind sie groß."},
    {4940, 420,
     "Junge Schwalben fliegen im ersten Herbst ohne Erfahrung. Aber sie fliegen mit dem "
     "Schwarm."},
    {6550, 210, "Die Schirmchen der Pusteblume fliegen mit dem Wind sehr weit."},
}};

// The figures have to be placed before the poses are replaced, as that works on _wimsel.
void Level17::_aufbau() {
    level_end = ENDE;
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0x9cd3f2));
    _build_background();
    _strand_boden();
    _straende();
    _props = add_child(std::make_unique<engine::Node2D>("Props"));
    _deko();
    _steine();
    _meere();
    // The count shown to the player and the check for the full bunch both use the size of this
    // table, so every row must end up as one parasol that can be collected.
    for (const SchirmZeile& s : SCHIRME) _schirm_anlegen(s.ort, s.art);
    for (double x : LATERNEN) _add_lantern(x);
    for (const SeitenZeile& s : SEITEN17) _add_page(s);
    for (int i = 0; i < static_cast<int>(SAMEN.size()); ++i) _add_samen(i, SAMEN[i]);
    _box(7240, -2000, 7290, 600);
    _karla_anlegen();
    _familie_anlegen();
    _vogel_anlegen();
    _schiff_zerzaust();
    if (_schwer()) _krabben_anlegen();
    _figuren_anlegen(START);
    for (std::string_view pose : {"schirm_ziehen", "haelt_vogel"}) {
        const std::string p = _pfad("assets/wimsel/", pose);
        // A missing picture is passed over here, and the places that show these poses ask hat_bild
        // first.
        if (engine::Texture::exists(p)) _wimsel->bild_ersetzen(pose, p);
    }
    _bedienung_anlegen();
}

// Both flags stay set across the pause and the talk and are cleared before the tip appears, so the
// player can move while reading it.
engine::Task<> Level17::_intro() {
    _busy = true;
    _wimsel->frozen = true;
    co_await engine::seconds(0.5);
    co_await _talk(INTRO);
    _wimsel->frozen = false;
    _busy = false;
    _tipp("Sammle die Schirmchen ein: im Tang, zwischen den Felsen und auf den Steinen im Wasser.");
}

// At most one story step starts per call, as the branches exclude each other. _once stands last in
// every condition, so it is not asked until the place fits and, for the bird and the ending, she
// stands on the ground.
void Level17::_check_story() {
    const Vec2 fuesse = _wimsel->position();
    // The position is at her feet; 44 px higher is about the middle of her body, which is what the
    // collecting distance is measured from.
    _schirme_pruefen(fuesse + Vec2{0, -44});
    const bool boden = _wimsel->is_on_floor();
    if (fuesse.x > 1500 && _once("karla")) {
        _plaudern(KARLA);
    } else if (fuesse.x > 3050 && _once("kleine")) {
        _plaudern(KLEINE);
    } else if (!_vogel_folgt && std::abs(fuesse.x - VOGEL_X) < 120 && boden && _once("vogel")) {
        _run_story([this] { return _vogel_finden(); });
    } else if (fuesse.x > ZIEL_X && boden && _once("ziel")) {
        _run_story([this] { return _finish(); });
    }
}

void Level17::_schirme_pruefen(Vec2 mitte) {
    for (Schirm& s : _schirme) {
        if (s.genommen) continue;
        // Free parasols bob 5 px up and down, each shifted in time by its own x so they do not
        // move in step. The reach below uses the resting place, so bobbing never changes what can
        // be collected.
        if (s.frei) s.bild->set_position({s.ort.x, s.ort.y + std::sin(_time * 2 + s.ort.x) * 5});
        // With her feet level with the parasol's place, the two points differ by 24 px in height,
        // which leaves about 71 px of reach to each side.
        if (!((s.ort + Vec2{0, -20}).distance_to(mitte) < 75)) continue;
        // Set before anything else, this keeps a parasol from being counted twice. It also ends
        // the bobbing, which would otherwise overwrite the position the tween is moving.
        s.genommen = true;
        ++_schirm_zahl;
        if (_wimsel->hat_bild("schirm_ziehen")) _wimsel->bild_zeigen("schirm_ziehen");
        auto weg = s.bild->create_tween();
        weg->set_parallel(true);
        weg->tween_property(s.bild, &engine::Node2D::position, &engine::Node2D::set_position,
                            s.bild->position() + Vec2{0, -120}, 0.9)
            .set_trans(engine::Trans::Sine);
        // The lambda keeps its own copy of the sprite pointer, since it goes on running for 0.9 s
        // after this method and its loop reference are gone.
        weg->tween_method<double>(
            [bild = s.bild](double a) {
                engine::Color c = bild->modulate();
                c.a = static_cast<float>(a);
                bild->set_modulate(c);
            },
            1.0, 0.0, 0.9);
        _dialog->toast("Schirmchen", std::to_string(_schirm_zahl) + " von " +
                                         std::to_string(SCHIRME.size()) + " gefunden.");
        if (_schirm_zahl == static_cast<int>(SCHIRME.size()) && _once("alle_schirme"))
            _plaudern(ALLE);
    }
}

// She stays frozen through both talks. _vogel_folgt is set only after them; from then on
// _level_process moves the bird and _check_story no longer considers this step.
engine::Task<> Level17::_vogel_finden() {
    _wimsel->frozen = true;
    _wimsel->face(VOGEL_X - _wimsel->position().x);
    auto piepsen = _talk(PIEPSEN);
    co_await piepsen;
    _vogel_bild("vogel_hoch");
    co_await _talk(VOGEL);
    if (_wimsel->hat_bild("haelt_vogel")) _wimsel->bild_zeigen("haelt_vogel");
    _vogel_folgt = true;
    _vogel_bild("vogel_fliegt");
    _wimsel->frozen = false;
    _tipp("Die kleine Schwalbe fliegt jetzt mit dir.");
}

void Level17::_vogel_bild(std::string_view name) {
    auto it = _vogel_bilder.find(name);
    // An unknown name or an absent bird changes nothing, and the present picture stays.
    if (it != _vogel_bilder.end() && _vogel) _vogel->set_texture(it->second);
}

// The place follows from number and time alone, with nothing stored. Each swings 60 px around its
// own spot, 140 px apart, and the cosine, being the slope of the sine, tells the direction. For i
// = 1 at time 0, x is about 3694.6 and the cosine of 2 is negative, so it moves left.
std::pair<double, bool> Level17::_kleine_ort(int i, double zeit) {
    return {3500 + 140 * i + std::sin(zeit * 0.5 + 2 * i) * 60, std::cos(zeit * 0.5 + 2 * i) > 0};
}

void Level17::_level_process(double delta) {
    if (_karla) _karla->set_position({_karla->position().x, 606 + std::sin(_time * 2) * 2.5});
    for (int i = 0; i < static_cast<int>(_kleine.size()); ++i) {
        auto [x, rechts] = _kleine_ort(i, _time);
        engine::Sprite* kleines = _kleine[i];
        kleines->set_position({x, kleines->position().y});
        // The scale may still be negative from the last frame. Taking its absolute value first
        // stops the picture from flipping back and forth while it moves left.
        const double s = std::abs(kleines->scale().x);
        kleines->set_scale({rechts ? s : -s, kleines->scale().y});
    }
    // Once _finish sets finished, the bird no longer follows.
    if (_vogel_folgt && !finished) _vogel_fliegen(delta);
}

void Level17::_vogel_fliegen(double delta) {
    const double blick = _wimsel->facing();
    // The target lies 70 px behind her back and about 120 px above her feet, so the bird changes
    // sides when she turns.
    const Vec2 ziel = _wimsel->position() + Vec2{-70 * blick, -120 + std::sin(_time * 4) * 10};
    const Vec2 ort = _vogel->position();
    // Covers a share of the remaining way per frame: 5 percent at 60 frames a second. The cap at 1
    // keeps a frame longer than a third of a second from overshooting the target.
    _vogel->set_position(ort + (ziel - ort) * std::min(1.0, delta * 3));
    const double s = std::abs(_vogel->scale().x);
    _vogel->set_scale({blick < 0 ? -s : s, _vogel->scale().y});
    // The picture changes six times a second, by whether the count of sixths is even: at 0.5 s the
    // count is 3, so "vogel_huepft" shows.
    _vogel_bild(static_cast<long>(std::floor(_time * 6)) % 2 == 0 ? "vogel_fliegt"
                                                                  : "vogel_huepft");
}

engine::Task<> Level17::_finish() {
    finished = true;
    _wimsel->frozen = true;
    co_await _wimsel_neben_schiff();
    const std::string voll = "assets/heimflug/pusteblume_voll.png";
    engine::TextureRef bild = engine::Texture::load(
        engine::Texture::exists(voll) ? std::string_view(voll) : "assets/level02/bau_3.png");
    const double s = 250.0 / std::max(1, bild->width());
    auto schiff = std::make_unique<engine::Sprite>(bild);
    schiff->set_name("Luftschiff");
    schiff->set_centered(false);
    // Moves the sprite's origin to the middle of its lower edge. The offset is in unscaled picture
    // pixels.
    schiff->set_offset({-bild->width() / 2.0, -static_cast<double>(bild->height())});
    schiff->set_scale({s, s});
    schiff->set_z_index(Z_FIGUREN - 1);
    // Adding the drawn height puts the upper edge at y 106 whatever the picture's shape. A 500 x
    // 400 picture is drawn 200 px high, so its origin starts at 306; the flight then sets its
    // lower edge down at 616.
    schiff->set_position({6050, 106 + bild->height() * s});
    engine::Sprite* geflogen = add_child(std::move(schiff));
    auto flug = geflogen->create_tween();
    flug->tween_property(geflogen, &engine::Node2D::position, &engine::Node2D::set_position,
                         Vec2{6950, 616}, 3.0)
        .set_trans(engine::Trans::Sine)
        .set_ease(engine::Ease::Out);
    co_await *flug;

    // Built here rather than in a table above, because the number of parasols is known only now.
    // It can be below the total, as reaching ZIEL_X is enough to end the level.
    auto ende = _talk({
        {"Nebelkobold", "Mit " + std::to_string(_schirm_zahl) +
                            " Schirmchen ist unser Luftschiff so gut wie neu!"},
        {"Silli", "Schaut mal, da fliegt ja eine Kleine aus unserem Schwarm mit!"},
        {"Pips", "Wir haben sie zwischen den Felsen gefunden. Sie fliegt mit uns nach Hause."},
        {"Karla", "Gute Reise, ihr Lieben! Kommt im Herbst wieder zu mir."},
    });
    co_await ende;
    _wimsel->frozen = true;
    const std::string text =
        _zaehler("Nach dem Sturm", "Schirmchen: " + std::to_string(_schirm_zahl) + " von " +
                                       std::to_string(SCHIRME.size()));
    co_await _show_end_card(text, true);
}
