// Level 16 "Der Sturm": its tables, its story and the weather of every frame.

#include "scripts/level16.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"
#include "scripts/einstellungen.h"
#include "scripts/figur.h"
#include "scripts/schwalbe.h"
#include "scripts/wimsel.h"

using engine::Color;
using engine::Vec2;

namespace {

// Registers the level's page table under its scene name, then runs the story and the storm. Each
// frame _level_process pushes her with the gusts, flashes the lightning and steers ship, flock and
// guide, while _check_story starts each story step once, by her position. The stories are
// coroutines that wait on dialogue and tweens, and they share state with the frame work: _busy and
// finished still the wind, and finished also halts ship and lightning. The small static functions
// compute wind, guide place and coast opacity from their arguments and the level's tables alone.
const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level16",
                                          .name = "Level16",
                                          .basis = "Level",
                                          .seiten = {{"SEITEN", Level16::SEITEN}}});

std::string zahl(size_t n) {
    return std::to_string(n);
}

// Fades an item's opacity to `alpha` over `sekunden`.
void ausblenden(engine::CanvasItem* item, float alpha, double sekunden) {
    // The target takes over the item's red, green and blue as they are now, so only the opacity
    // moves. It serves for fading in as well, as _wolkenauge does with the eye.
    auto tween = item->create_tween();
    tween->tween_property(
        item, [](const engine::CanvasItem& n) { return n.modulate(); },
        [](engine::CanvasItem& n, const Color& c) { n.set_modulate(c); },
        Color{item->modulate().r, item->modulate().g, item->modulate().b, alpha}, sekunden);
}

}  // namespace

const std::array<SeitenZeile, 5> Level16::SEITEN = {{
    {1720, 360, "Im Herbst und im Frühling gibt es über dem Mittelmeer oft Stürme."},
    {3520, 260,
     "Vor einem Sturm ruhen sich Zugvögel aus. Manchmal landen sie sogar auf einem Schiff."},
    {4620, 40, "Im Auge eines großen Sturms ist es ganz still. Rundherum tobt der Wind."},
    {6160, 260, "Leuchttürme zeigen Schiffen und Vögeln in der Nacht den Weg zur Küste."},
    {7920, 360, "Schwalben fliegen dicht beisammen. So verliert keine die anderen."},
}};

std::string_view Level16::_wolken_art(double x, double breite) {
    if (breite > 300) return "wolke_gross";
    // Narrow clouds vary by place, not by chance, so each looks the same on every run: x 900 gives
    // 900 / 440 = 2 and "wolke_mittel", x 1340 gives 3 and "wolke_klein". x must not be negative,
    // as it would make the index so too.
    constexpr std::array<std::string_view, 4> ARTEN = {"wolke_mittel", "wolke_regen",
                                                       "wolke_mittel", "wolke_klein"};
    return ARTEN[static_cast<size_t>(static_cast<long>(x / 440) % 4)];
}

double Level16::_boeen_kraft(size_t k, double t) {
    // The negative half of the sine is cut to 0, which gives about 2.4 s of calm in each 4.8 s
    // round. The factor 1.6 flattens the peak, so full force holds for about 1.4 s. Adding k
    // shifts each gust zone, so they do not blow in step.
    return std::clamp(std::sin(t * 1.3 + static_cast<double>(k)) * 1.6, 0.0, 1.0);
}

double Level16::_wind(double x, double t, bool schwer) {
    // The first zone that holds x decides, and its borders themselves are calm. The minus sign
    // pushes her left, against the way home: strength 100 at half force gives -50, or -70 when
    // schwer.
    for (size_t k = 0; k < BOEEN.size(); ++k)
        if (x > BOEEN[k].von && x < BOEEN[k].bis)
            return -BOEEN[k].staerke * _boeen_kraft(k, t) * (schwer ? 1.4 : 1.0);
    return 0.0;
}

Vec2 Level16::_fuehrer_ziel(double x, double t) {
    Vec2 ziel{FELS.x, FELS.top};
    // Takes the first cloud more than 160 px ahead, which is the nearest one only while WOLKEN is
    // sorted by x. Past the last cloud the rock stays the target. The guide hovers 120 to 140 px
    // above it.
    for (const Wolke& w : WOLKEN)
        if (w.x > x + 160) {
            ziel = {w.x, w.top};
            break;
        }
    return ziel + Vec2{0, -130 + std::sin(t * 3) * 10};
}

double Level16::_kueste_alpha(double x) {
    // The coast is invisible up to x 7000, half there at 7350 and full from 7700.
    return std::clamp((x - 7000) / 700, 0.0, 1.0);
}

engine::Task<> Level16::_intro() {
    // _busy also keeps the gusts at zero in _wind_und_boeen, so she is not pushed while she cannot
    // move. Both flags are released only after the talk.
    _busy = true;
    _wimsel->frozen = true;
    co_await engine::seconds(0.5);
    auto gespraech = _talk({
        {"Silli", "Der Sturm ist da! Alle Schwalben schnell auf die Pusteblume!"},
        {"Nebelkobold", "Halt dich gut an deinem Schirmchen fest, Wimsel!"},
        {"Wimsel", "Der Wind schubst mich ganz schön. Aber ich schaffe das!"},
    });
    co_await gespraech;
    _wimsel->frozen = false;
    _busy = false;
    _tipp("Der Sturm schubst dich nur. Warte, bis die Böe nachlässt, dann spring weiter.");
}

void Level16::_check_story() {
    _rast_pruefen();
    const Vec2 p = _wimsel->position();
    // The place is tested before _once, so a key is not used up while she is elsewhere. A branch
    // whose key is spent fails and lets the later ones be tried, and at most one step starts per
    // call.
    if (p.x > 4520 && p.y < 230 && _once("auge")) {
        _run_story([this] { return _wolkenauge(); });
    } else if (p.x > DUNKEL_AB && _once("dunkel")) {
        _run_story([this] { return _pips_fuehrt(); });
    } else if (p.x > 7600 && _once("kueste")) {
        _plaudern({{"Pips", "Da vorne ist ein Licht! Das ist ein Leuchtturm!"},
                   {"Silli", "Die Küste! Pips hat uns hergebracht!"}});
    } else if (p.x >= FELS.x - 115 && p.y >= FELS.top - 205 &&
               (_wimsel->is_on_floor() || _wimsel->velocity.y >= 0) && _once("ziel")) {
        // The landing starts from 115 px before the rock's x and at most 205 px above its top,
        // standing or no longer rising, so a jump still on its way up does not trigger it.
        _run_story([this] { return _finish(); });
    }
}

void Level16::_rast_pruefen() {
    if (!_wimsel->is_on_floor()) return;
    const Vec2 fuesse = _wimsel->position();
    for (size_t k = 0; k < RAST.size(); ++k) {
        // k counts through RAST and _rast_bilder alike, so the lanterns must be stored in the
        // order of RAST. The cloud touched last becomes the checkpoint, even if it lies further
        // back.
        const Wolke& w = WOLKEN[RAST[k]];
        if (!(std::abs(fuesse.x - w.x) < w.breite / 2 && std::abs(fuesse.y - w.top) < 8)) continue;
        _wimsel->checkpoint = {w.x, w.top};
        if (k < _rast_bilder.size() && engine::Texture::exists("assets/alpen/leuchte_an.png"))
            _rast_bilder[k]->set_texture(engine::Texture::load("assets/alpen/leuchte_an.png"));
    }
}

void Level16::_hinfallen() {
    Level::_hinfallen();
    // Set after the base class has done its part, so she has her parachute again whatever that did
    // to it.
    _wimsel->schirm = true;
}

void Level16::_level_process(double delta) {
    if (!_wimsel) return;
    _wind_und_boeen(delta);
    _blitz_pruefen(delta);
    _schiff_steuern(delta);
    _fuehren(delta);
    if (_kueste) {
        Color c = _kueste->modulate();
        c.a = static_cast<float>(_kueste_alpha(_wimsel->position().x));
        _kueste->set_modulate(c);
    }
    if (_regen && _camera) _regen->set_position(_camera->screen_center() + Vec2{200, -420});
}

void Level16::_wind_und_boeen(double delta) {
    const double x = _wimsel->position().x;
    const bool ruhig = _busy || finished;
    // Written anew every frame, so the push ends by itself once she leaves a zone or a story
    // begins.
    _wimsel->wind = {ruhig ? 0.0 : _wind(x, _time, _schwer()), 0.0};
    if (!_camera) return;
    // Eased by a tenth of the difference per 1/60 s, whatever the frame rate.
    const double schritt = 1.0 - std::pow(0.9, delta * 60.0);
    for (size_t k = 0; k < _boeen.size(); ++k) {
        const bool drin = x > BOEEN[k].von && x < BOEEN[k].bis;
        // The streaks follow the same force as the push, up to an opacity of 0.8, so she can see a
        // gust ease off. Outside the zone they fade out instead of vanishing.
        const double ziel = (drin && !ruhig ? _boeen_kraft(k, _time) : 0.0) * 0.8;
        Color c = _boeen[k]->modulate();
        c.a = static_cast<float>(c.a + (ziel - c.a) * schritt);
        _boeen[k]->set_modulate(c);
        // The offset runs from 260 down to -640 px and starts again, 900 px in about 2.4 s. Each
        // layer lies 30 px below the one before.
        _boeen[k]->set_position(_camera->screen_center() +
                                Vec2{260 - std::fmod(_time * 380, 900), -120.0 + 30.0 * k});
    }
}

void Level16::_blitz_pruefen(double delta) {
    _blitz_zeit -= delta;
    if (_blitz_zeit > 0 || finished || !_camera) return;
    // The next flash is at least 3.5 s away, longer than both fades below, so a new flash never
    // meets an old fade.
    _blitz_zeit = _rng.randf_range(3.5, 7.0);
    engine::Sprite* blitz = _blitze[static_cast<size_t>(_rng.randi_range(0, 1))];
    blitz->set_position(_camera->screen_center() + Vec2{_rng.randf_range(-500, 500), -200});
    // Made opaque before the fade, because the fade begins at the present opacity.
    blitz->set_modulate({1, 1, 1, 1});
    ausblenden(blitz, 0, 0.5);
    _blitz_flaeche->set_modulate({1, 1, 1, 0.28f});
    ausblenden(_blitz_flaeche, 0, 0.35);
}

void Level16::_schiff_steuern(double delta) {
    if (!_schiff || finished) return;
    const Vec2 sie = _wimsel->position();
    // The ship aims 520 px ahead of her and 120 px above, but not lower than y 260 before the
    // sway: with her at y 300 it aims at 180, at y 500 at 260.
    Vec2 ziel{sie.x + 520, std::min(sie.y - 120, 260.0) + std::sin(_time * 1.4) * 26};
    if (_camera) {
        const Vec2 halb = Vec2{1280, 720} / _camera->zoom() / 2;
        const Vec2 rand = _schiff->texture()->size() * _schiff->scale().x / 2 + Vec2{20, 20};
        const Vec2 mitte = _camera->screen_center();
        // A ship larger than the view would give a negative room and turn the limits of clamp
        // around, which is undefined. With 0 it simply stays in the middle.
        const Vec2 frei{std::max(0.0, halb.x - rand.x), std::max(0.0, halb.y - rand.y)};
        ziel = {std::clamp(ziel.x, mitte.x - frei.x, mitte.x + frei.x),
                std::clamp(ziel.y, mitte.y - frei.y, mitte.y + frei.y)};
    }
    // The cap at 1 keeps a long frame from carrying the ship past its target.
    _schiff->set_position(_schiff->position().lerp(ziel, std::min(1.0, delta * 2)));
    _schiff->set_rotation(std::sin(_time * 1.9) * 0.09);
    // The swallows fly in rows of four, 130 px apart and 50 px higher per row: i = 5 sits at (-70,
    // -190) from the ship. The handle is asked each time, so a swallow that is gone is skipped.
    for (size_t i = 0; i < _schwarm.size(); ++i)
        if (Schwalbe* s = _schwarm[i].get())
            s->ziel = _schiff->position() + Vec2{-200.0 + static_cast<double>(i % 4) * 130,
                                                 -140.0 - static_cast<double>(i / 4) * 50};
}

void Level16::_fuehren(double delta) {
    // The guide stays hidden until _pips_fuehrt shows it, and nothing moves it before then.
    if (!_fuehrer || !_fuehrer->is_visible()) return;
    const Vec2 ziel = _fuehrer_ziel(_wimsel->position().x, _time);
    _fuehrer->set_position(_fuehrer->position().lerp(ziel, std::min(1.0, delta * 2.5)));
    if (_fuehrer_bilder[0] && _fuehrer_bilder[1])
        _fuehrer->set_texture(_fuehrer_bilder[static_cast<size_t>(std::fmod(_time * 8, 2.0))]);
    _fuehrer_licht->set_energy(1.1 + std::sin(_time * 4) * 0.15);
}

engine::Task<> Level16::_box_frei() {
    while (_dialog->sichtbar() || _dialog->is_open()) co_await engine::seconds(0.1);
}

engine::Task<> Level16::_wolkenauge() {
    // She is lifted into the eye in the air; her pose waits until she stands on its cloud.
    engine::run(*this, [this]() -> engine::Task<> {
        // t grows by 1/60 per frame whatever its length, so the wait ends after about 180 frames
        // even if she never lands. That is why the floor is tested again before the pose.
        for (double t = 0; t < 3.0 && !_wimsel->is_on_floor(); t += 1.0 / 60)
            co_await engine::next_frame();
        if (_wimsel->is_on_floor() && _wimsel->hat_bild("sturm_staunt"))
            _wimsel->show_pose("sturm_staunt");
    });
    ausblenden(_auge, 1.0f, 1.2);
    auto gespraech = _dialog->say(
        {
            {"Wimsel", "Hier oben ist es so still. Und alles leuchtet golden!"},
            {"Pips", "Das ist das Auge vom Sturm. Atme tief durch, dann fliegen wir weiter."},
        },
        false);
    // The secret's notice waits for the chat, so neither cuts the other short.
    _dialog->toast("Geheimnis", "Das Wolkenauge! Mitten im Sturm ist es ganz still.");
    co_await gespraech;
    ausblenden(_auge, 0.55f, 2.0);
}

engine::Task<> Level16::_pips_fuehrt() {
    // The darkness begins at once and deepens while _box_frei waits for an earlier box to close.
    _dunkel_zu({0.42f, 0.45f, 0.62f, 1.0f}, 2.5);
    co_await _box_frei();
    auto gespraech = _dialog->say(
        {
            {"Silli", "Ich sehe gar nichts mehr!"},
            {"Nebelkobold", "Die Pusteblume dreht sich im Kreis!"},
            {"Pips", "Ich kenne den Weg. Ich spüre die Küste. Folgt mir!"},
            {"Wimsel", "Pips, du leuchtest ja!"},
        },
        false);
    co_await gespraech;
    _pips_folgt = false;
    _pips->hide();
    // The guide appears exactly where Pips was, so the exchange shows no jump. From the next frame
    // on _fuehren sees it visible and leads it ahead.
    _fuehrer->set_position(_pips->position());
    _fuehrer->show();
    _fuehrer_licht->set_enabled(true);
    _licht->set_enabled(true);
}

engine::Task<> Level16::_finish() {
    Wimsel& w = *_wimsel;
    w.frozen = true;
    w.wind = {};
    w.velocity = {};
    // With physics off, nothing but the tween below moves her, so gravity cannot pull her off the
    // arc.
    w.set_physics_process(false);
    const Vec2 von = w.position();
    // Within 8 px the hop is left out, and the assignment after it covers the rest.
    if (von.distance_to(LANDEPUNKT) > 8) {
        w.face(LANDEPUNKT.x - von.x);
        // Coming from above she floats down under the parachute, or keeps her present picture if
        // that one is missing. From the same height or below she shows "fall".
        if (von.y < LANDEPUNKT.y && w.hat_bild("schirm_1"))
            w.bild_zeigen("schirm_1");
        else if (von.y >= LANDEPUNKT.y)
            w.bild_zeigen("fall");
        auto bogen = w.create_tween();
        bogen
            ->tween_method<double>(
                [&w, von](const double& t) {
                    // The sine is 0 at both ends and 1 in the middle, so she starts and lands
                    // exactly on the line and passes 24 px above its midpoint.
                    w.set_position(von.lerp(LANDEPUNKT, t) +
                                   Vec2{0, -std::sin(t * std::numbers::pi) * 24});
                },
                0.0, 1.0, 0.78)
            .set_trans(engine::Trans::Sine)
            .set_ease(engine::Ease::InOut);
        co_await *bogen;
    }
    w.set_position(LANDEPUNKT);
    w.bild_zeigen("lande");
    co_await engine::seconds(0.22);
    w.face(1);
    if (w.hat_bild("sturm_winkt")) w.bild_zeigen("sturm_winkt");
    _dunkel_zu({0.9f, 0.85f, 0.95f, 1.0f}, 2.5);
    if (_regen) ausblenden(_regen, 0, 2.5);
    auto gespraech = _dialog->say({
        {"Wimsel", "Wir haben es geschafft! Alle sind da!"},
        {"Silli", "Pips war so mutig. Ohne ihn hätten wir die Küste nie gefunden."},
        {"Pips", "Ich hatte ganz schön Angst. Aber ihr wart ja alle bei mir."},
    });
    co_await gespraech;
    // Set only after the talk, so ship, flock and lightning go on behind the dialogue and stop for
    // the end card.
    finished = true;
    const std::string geheimnis = _flags.contains("auge") ? "\nGeheimnis: das Wolkenauge" : "";
    const size_t samen =
        static_cast<size_t>(std::ranges::count_if(_samen, [](const Samen& s) { return s.found; }));
    co_await _show_end_card("Geschafft!\n\nDer Sturm\nTagebuchseiten: " + zahl(pages_found) +
                                " von " + zahl(_pages.size()) + "\nBlumensamen: " + zahl(samen) +
                                " von " + zahl(_samen.size()) + geheimnis +
                                "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter"),
                            true);
}

std::vector<Sprung> Level16::autotest_spruenge() {
    // A jump 40 px before each cloud's right edge. The bot also hops under the pages that hang
    // high over a cloud, and in the eye's updraft it stops a moment to rise to the page there.
    std::vector<Sprung> spruenge;
    for (const Wolke& w : WOLKEN) {
        // A page counts for a cloud when it hangs within half its width and more than 100 px above
        // its top; lower ones need no hop. The hop is entered before the cloud's edge jump, in the
        // order she meets them.
        for (const SeitenZeile& seite : SEITEN)
            if (std::abs(seite.x - w.x) < w.breite / 2 && seite.y < w.top - 100)
                spruenge.emplace_back(seite.x - 60, 0.05);
        spruenge.emplace_back(w.x + w.breite / 2 - 40, 0.3);
        // This picks a cloud less than 440 px before the eye's cloud, so the extra stop comes
        // right after the jump that leaves it.
        if (w.x < AUGE_WOLKE.x && w.x + 440 > AUGE_WOLKE.x)
            spruenge.emplace_back(AUGE_WOLKE.x - 60, 0.6, "links");
    }
    return spruenge;
}
