// Level 11 "Die Oase": its pages, the opening, the chain of tasks, the glowing stones, the
// greening, and the swallows that land to drink at the goal.

#include "scripts/level11.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/easing.h"
#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/render/sprite.h"
#include "scripts/schwalbe.h"
#include "scripts/wimsel.h"

using engine::Vec2;

namespace {

// Registers the level and its pages when the program starts, then runs its story. _check_story
// looks at Wimsel's place and at the state of the tasks and starts at most one friend's coroutine
// or the watering of a palm. _begruenen counts a finished task in _erledigt and makes the green
// pictures more opaque. Once the count reaches AUFGABEN, the goal starts _finish, which sends the
// swallows along _flugbahn and closes with the end card. _physik works beside this and throws her
// back from stones that still glow.
const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level11",
                                          .name = "Level11",
                                          .basis = "Level",
                                          .seiten = {{"SEITEN", Level11::SEITEN}}});

const std::vector<Zeile> INTRO = {
    {"Silli", "Das ist die Oase. Aber sie ist fast ausgetrocknet!"},
    {"Pips", "Die Palmen lassen die Blätter hängen, und das Becken ist leer."},
    {"Wimsel", "Allein schaffe ich das nicht. Aber zusammen! Wer hilft mit?"},
    {"Dora", "Wir alle! Sag einfach, wo wir anfangen sollen."},
};
const std::vector<Zeile> ZIEL = {
    {"Silli", "Schau, die ersten Zugvögel kommen zum Trinken!"},
    {"Wimsel", "Das haben wir alle zusammen geschafft."},
    {"Silli", "Jetzt fliegen wir weiter nach Süden. Dort wartet mein Schwarm."},
};

// The point of each wing picture that is laid on the sprite's position. Picture and offset must
// change together: going from picture 0 to 1 with the old offset would shift the bird by 118
// picture pixels, about 17 px on screen.
constexpr std::array<Vec2, 4> FLUG_ANKER = {{{250, 302}, {250, 184}, {250, 173}, {250, 184}}};
constexpr Vec2 SITZ_ANKER{250, 248};

}  // namespace

const std::array<SeitenZeile, 5> Level11::SEITEN = {{
    {1000, 360, "Oasen sind grüne Inseln in der Wüste. Dort kommt Wasser aus der Erde."},
    {2250, 470, "Viele Zugvögel rasten in Oasen. Sie trinken und ruhen sich aus."},
    {2950, 330, "Dattelpalmen wachsen dort, wo ihre Wurzeln Wasser finden."},
    {3860, 470, "Nebel und Tau bringen manchen Wüsten ein bisschen Wasser."},
    {5000, 360, "Bienenfresser und Wiedehopfe fliegen im Herbst nach Afrika."},
}};

bool Level11::_auf_heissen_steinen(bool gekuehlt, bool frozen, bool am_boden, Vec2 fuesse) {
    return !gekuehlt && !frozen && am_boden && fuesse.y > 596 && fuesse.x > HEISS.von &&
           fuesse.x < HEISS.bis;
}

// The control points shape the flight: it leaves to the left and comes down on the goal from the
// upper right.
Vec2 Level11::_flugbahn(Vec2 start, Vec2 ziel, double t) {
    const Vec2 c1 = start + Vec2{-310, 15};
    const Vec2 c2 = ziel + Vec2{100, -205};
    const double u = 1 - t;
    const Vec2 p =
        start * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + ziel * (t * t * t);
    // The second sine is zero at t 0 and 1, so the wing beat fades out at both ends and the bird
    // lands exactly on ziel. At t 0.5 the value is about -20.5, which puts the bird lower than the
    // curve.
    const double hub =
        std::sin(t * 2 * std::numbers::pi * 1.65) * std::sin(t * std::numbers::pi) * 23;
    return p - Vec2{0, hub};
}

// The palms stand 300 px apart, so at most one is in reach. The pointer goes into _palmen and is
// used by a running coroutine, so the list must keep its size.
Level11::Palme* Level11::_durstige_palme(double x) {
    for (Palme& p : _palmen)
        if (!p.gruen && std::abs(p.x - x) < 60) return &p;
    return nullptr;
}

bool Level11::_palmen_durstig() const {
    for (const Palme& p : _palmen)
        if (!p.gruen) return true;
    return false;
}

// The stations lie at least 230 px apart, so their reaches of 70 px to each side do not overlap.
bool Level11::_nah(double p) const {
    return _wimsel->is_on_floor() && std::abs(_wimsel->position().x - p) < 70;
}

void Level11::_tauschen(engine::Sprite& bild, engine::TextureRef neu) {
    // Ground pictures stand on the middle of their bottom edge: the offset follows the height.
    bild.set_offset({0, -neu->height() / 2.0});
    // Last, because the move empties neu and the offset still needs its height.
    bild.set_texture(std::move(neu));
}

void Level11::_begruenen() {
    ++_erledigt;
    for (engine::Sprite* g : _gruen) {
        auto t = g->create_tween();
        engine::Color ziel = g->modulate();
        // The cast comes before the division, which in whole numbers would give 0 until the last
        // task. After the third of six tasks the opacity is 0.5.
        ziel.a = static_cast<float>(_erledigt) / AUFGABEN;
        t->tween_property(g, &engine::CanvasItem::modulate, &engine::CanvasItem::set_modulate, ziel,
                          1.2);
    }
}

engine::Task<> Level11::_intro() {
    _busy = true;
    _wimsel->frozen = true;
    co_await engine::seconds(0.6);
    co_await _dialog->say(INTRO, true);
    _wimsel->frozen = false;
    _busy = false;
    _tipp("Lauf zu deinen Freunden. Jeder kann etwas anderes.");
}

void Level11::_physik(double delta) {
    Level::_physik(delta);
    if (!_wimsel) return;
    Wimsel& w = *_wimsel;
    if (!_auf_heissen_steinen(_gekuehlt, w.frozen, w.is_on_floor(), w.position())) return;
    // To x 3440, always on the left side, even if she came from the right. That is outside the
    // strict bounds, so the next step does not throw her again.
    w.set_position({HEISS.von - 30, w.position().y});
    w.velocity = {-120, -380};
    if (_once("heiss"))
        _plaudern({{"Wimsel", "Autsch! Die Steine glühen ja!"},
                   {"Pips", "Vielleicht kann der Nebelkobold sie abkühlen."}});
}

// One branch at most runs per call, and the earlier one wins. The _once keys for Murmi and Dora
// carry the state of the spring, so a visit made too early does not use up the later one that
// counts. _once stands last in each condition, so a key is spent only when she is really there.
void Level11::_check_story() {
    const double x = _wimsel->position().x;
    const bool am_boden = _wimsel->is_on_floor();
    bool giesst = false;
    if (!_quelle_markiert && _nah(FENNI_X)) {
        _run_story([this] { return _fenni_lauscht(); });
    } else if (!_quelle_offen && _nah(MURMI_X) &&
               _once(std::string("murmi_") + (_quelle_markiert ? "true" : "false"))) {
        _run_story([this] { return _murmi_graebt(); });
    } else if (_quelle_offen && _krug == 0 && _nah(QUELLE_X) && _palmen_durstig()) {
        // Three portions, one per palm. An empty jug can be filled again as long as a palm is
        // thirsty.
        _krug = 3;
        if (_wimsel->hat_bild("krug")) _wimsel->show_pose("krug");
        _dialog->toast("Krug", "Wimsel füllt einen kleinen Krug mit Wasser.");
    } else if (!_flags.contains("dora_fertig") && _nah(DORA_X) &&
               _once(std::string("dora_") + (_quelle_offen ? "true" : "false"))) {
        _run_story([this] { return _dora_traegt(); });
    } else if (!_gekuehlt && _nah(KOBOLD_X)) {
        _run_story([this] { return _kobold_kuehlt(); });
    } else if (_krug > 0) {
        if (Palme* p = am_boden ? _durstige_palme(x) : nullptr) {
            _run_story([this, p] { return _giessen(*p); });
            // Keeps the goal check below from starting a second story in the same call.
            giesst = true;
        }
    } else if (_palmen_durstig() && !_quelle_offen && x > 4470 && _once("palmen_durst")) {
        _plaudern({{"Pips", "Die kleinen Palmen haben Durst. Aber wo gibt es hier Wasser?"}});
    }
    if (giesst || !(x > ZIEL_X && am_boden)) return;
    if (_erledigt >= AUFGABEN) {
        if (_once("ziel")) _run_story([this] { return _finish(); });
    } else if (_once("noch_nicht_" + std::to_string(_erledigt))) {
        _plaudern({{"Pips", "Die Oase ist noch nicht ganz grün. Wer kann noch helfen?"}});
    }
}

engine::Task<> Level11::_finish() {
    _wimsel->frozen = true;
    _wimsel->face(1);
    for (engine::Sprite* g : _gruen) {
        auto t = g->create_tween();
        engine::Color ziel = g->modulate();
        ziel.a = 1;
        t->tween_property(g, &engine::CanvasItem::modulate, &engine::CanvasItem::set_modulate, ziel,
                          1.0);
    }
    // Not awaited, so the five flights overlap. The last bird waits 0.72 and flies 2.55 seconds,
    // so all have landed within the 3.5 seconds below; longer flights need a longer wait.
    for (int i = 0; i < static_cast<int>(LANDUNG.size()); ++i) _schwalbe_landet(i);
    co_await engine::seconds(3.5);
    if (_wimsel->hat_bild("spritzt")) _wimsel->show_pose("spritzt");
    co_await _dialog->say(ZIEL, true);
    finished = true;
    co_await _show_end_card(Level09::_endkarte(*this, "Die Oase"), true);
}

engine::Task<> Level11::_schwalbe_landet(int i) {
    std::array<engine::TextureRef, 4> fluegel;
    for (int k = 0; k < 4; ++k) fluegel[k] = engine::Texture::load(Schwalbe::bild_pfad(k));
    const double s = 0.145 + (i % 3) * 0.012;
    auto bild = std::make_unique<engine::Sprite>(fluegel[0]);
    bild->set_centered(false);
    bild->set_offset(-FLUG_ANKER[0]);
    bild->set_scale({-s, s});  // flying to the left
    // Beyond the level's end at 5700, staggered in x and height.
    const Vec2 start{5790.0 + 55 * i, 185.0 + (i % 3) * 38};
    bild->set_position(start);
    bild->set_z_index(Z_FIGUREN + 1);
    engine::Handle<engine::Sprite> vogel(add_child(std::move(bild)));
    co_await engine::seconds(i * 0.18);
    const double dauer = 2.15 + 0.1 * i;
    const Vec2 ziel = LANDUNG[i];
    // The tween belongs to the level and not to the bird, so its function must check the handle on
    // each call.
    auto flug = create_tween();
    flug->tween_method<double>(
        [vogel, fluegel, start, ziel, dauer, i](const double& u) {
            if (!vogel) return;
            // Only the path is eased and slows towards the landing. The wing pictures follow the
            // raw u and keep a steady 13 per second, shifted by i so that the birds do not beat in
            // step.
            const double t = engine::ease(engine::Trans::Sine, engine::Ease::Out, u);
            vogel->set_position(_flugbahn(start, ziel, t));
            vogel->set_rotation(-0.2 * std::sin(t * std::numbers::pi));
            const size_t k = static_cast<size_t>(std::floor(u * dauer * 13) + i) % 4;
            vogel->set_texture(fluegel[k]);
            vogel->set_offset(-FLUG_ANKER[k]);
        },
        0.0, 1.0, dauer);
    co_await *flug;
    // The bird may have gone during a wait, so the handle is tested again after each one.
    if (!vogel) co_return;
    vogel->set_rotation(0);
    vogel->set_offset(-SITZ_ANKER);
    vogel->set_texture(engine::Texture::load("assets/figuren/silli_sitz.png"));
    co_await engine::seconds(0.32 + 0.08 * i);
    if (!vogel) co_return;
    // A blink of 0.14 seconds, at a slightly different moment for each bird.
    vogel->set_texture(engine::Texture::load("assets/figuren/silli_sitz_zu.png"));
    co_await engine::seconds(0.14);
    if (vogel) vogel->set_texture(engine::Texture::load("assets/figuren/silli_sitz.png"));
}

void Level11::_update_gegner(double delta) {
    Level09::_wirbel_schritt(*this, _wirbel, delta, false);
}

// The high pages, at y 330 to 360, are jumped for from 100 px before them with a hold of 0.3; the
// low ones, at 470, from 20 px before with 0.15. Moving a page means moving its row here.
std::vector<Sprung> Level11::autotest_spruenge() {
    // Every task is met on the ground; the pages hang higher, on the rocks and above the well.
    return {{900, 0.3}, {2230, 0.15}, {2850, 0.3}, {3840, 0.15}, {4900, 0.3}};
}
