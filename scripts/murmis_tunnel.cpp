// Level 04 "Murmis Tunnel": its tables, its set-up, its story and its enemies.

#include "scripts/murmis_tunnel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/physics/physics_body.h"
#include "engine/render/parallax.h"
#include "engine/render/polygon.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "scripts/dohle.h"
#include "scripts/einstellungen.h"
#include "scripts/figur.h"
#include "scripts/wimsel.h"
#include "scripts/zapfen.h"

namespace {

// An object at namespace scope, so its constructor runs with the program's static initialisation
// and no other function here has to call it.
const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/murmis_tunnel",
                                          .name = "MurmisTunnel",
                                          .basis = "Level",
                                          .seiten = {{"PAGES", MurmisTunnel::PAGES}}});

const std::vector<Zeile> INTRO = {
    {"Pips", "Hinter den Bergen liegt der Pass. Vielleicht sind die Schwalben dort!"},
    {"Wimsel", "Dann los, Pips! Unterwegs sammeln wir Seiten für unser Tagebuch."},
};
const std::vector<Zeile> ZU_HOCH = {
    {"Wimsel", "Oh, ist dieser Hügel riesig! Da komme ich niemals hinüber."},
};
const std::vector<Zeile> HILFE = {
    {"Pips", "Nicht drüber, aber vielleicht mitten hindurch? Frag doch Murmi!"},
    {"Wimsel", "Murmi, kannst du uns helfen?"},
};
const std::vector<Zeile> ZIEL = {
    {"Wimsel", "Danke, Murmi! Ohne dich hätte ich das nie geschafft."},
    {"Murmi", "Ich komme mit auf die Pusteblume. Ich kann euch noch viele Wege graben!"},
};

}  // namespace

const std::array<SeitenZeile, 4> MurmisTunnel::PAGES = {{
    {860, 325, "Murmeltiere warnen einander mit einem lauten, schrillen Pfiff."},
    {2080, 500, "Im Winter schlafen Murmeltiere tief unten in ihrem Bau."},
    {3360, 400, "Im Sommer fressen sich Murmeltiere eine dicke Schicht Fett an."},
    {4040, 325, "Wenn Murmeltiere Wache halten, sitzen sie ganz aufrecht."},
}};

// Builds the level from back to front: background, stream and ground, platforms and finds, hills,
// Murmi's burrow, and the figures and controls last.
void MurmisTunnel::_aufbau() {
    level_end = LEVEL_END;
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0xa9d4fb));
    _build_background();

    _add_stream(3050, 3660, WATER_TOP);
    // The ground comes in two pieces with a gap from STREAM_LEFT to STREAM_RIGHT, where the stream
    // lies. One continuous piece would close the stream over.
    _add_ground(-200, STREAM_LEFT);
    _add_ground(STREAM_RIGHT, 6060);
    _build_terrain();
    _props = add_child(std::make_unique<engine::Node2D>("Props"));

    for (double x : DECOR) _add_cluster(x, BLUMEN);
    _add_platform("fels", 560, 490, 170);
    _add_platform("brett", 780, 380, 170);
    _add_platform("fels", 3900, 490, 170);
    _add_platform("brett", 4050, 380, 170);

    for (double x : STONES) _add_stone(x);
    for (double x : LANTERNS) _add_lantern(x);
    for (const SeitenZeile& seite : PAGES) _add_page(seite);

    for (double x : {SIGN_1, SIGN_2}) _add_grounded("marterl", x, 0.12, 6, 70);
    _add_grounded("blumen", GOAL + 60, 0.42, 6, 120);
    _add_grass_front();

    _add_hill(HILL_1, 1, {HILL_1_ROCKS.begin(), HILL_1_ROCKS.end()}, STREAM_DIG);
    _add_hill(HILL_2, 2, {HILL_2_ROCKS.begin(), HILL_2_ROCKS.end()}, INF);
    // The enemies exist only on "schwer"; on the other levels of difficulty `_dohlen` is not
    // filled here.
    if (_schwer()) _gegner_aufbauen();

    // The back of the burrow is added before Murmi and the front after him, so that he stands
    // between the two in the order of the children.
    _add_burrow_back(BURROW);
    auto murmi = _murmi_figur();
    murmi->set_position({BURROW, GROUND_Y});
    murmi->face(-1);
    murmi->set_z_index(Z_OUTSIDE);
    _murmi = add_child(std::move(murmi));
    // `add_child` has taken over the figure and the local pointer is empty by now, so the call
    // goes through `_murmi`.
    _murmi->sink_to(120, GROUND_Y);
    _add_burrow_front(BURROW);

    _check_layout();
    _add_dig_effects();

    _figuren_anlegen({120, GROUND_Y});
    _bedienung_anlegen();
}

// The name serves twice: "near" gives the node "Alpen_near" and the picture
// "assets/alpen/bg_near.png". The returned pointer does not own the layer, which belongs to the
// level as its child.
engine::Parallax* MurmisTunnel::_add_layer(std::string_view name, double speed, double width,
                                           double alpha) {
    auto ebene = std::make_unique<engine::Parallax>(Vec2{speed, 0.0}, width);
    ebene->set_name("Alpen_" + std::string(name));
    ebene->set_modulate({1, 1, 1, static_cast<float>(alpha)});
    engine::TextureRef tex = engine::Texture::load("assets/alpen/bg_" + std::string(name) + ".png");
    auto bild = std::make_unique<engine::Sprite>(tex);
    bild->set_centered(false);
    // A picture narrower than the layer's repeat is scaled up to it, so no gap opens between
    // the copies.
    if (tex->width() > 0 && tex->width() < width) {
        // One factor for both axes keeps the proportions: a picture 1086 wide in a layer of 2172
        // is doubled in width and in height. The test above also keeps a width of 0 out of the
        // division.
        const double s = width / tex->width();
        bild->set_scale({s, s});
    }
    ebene->add_child(std::move(bild));
    return add_child(std::move(ebene));
}

void MurmisTunnel::_build_background() {
    _add_layer("sky", 0.04, 2172);
    _add_layer("far", 0.1, 2172);
    _add_layer("mid", 0.2, 4344);
    engine::Parallax* nah = _add_layer("near", 0.34, 4344);
    // The meadow goes on below the picture, wherever the camera looks down.
    const auto* bild = static_cast<const engine::Sprite*>(nah->child(0));
    const double w = bild->texture()->width() * bild->scale().x;
    // Width and height are taken after scaling, as `_add_layer` may have enlarged the picture. The
    // 2 subtracted lets the meadow begin slightly above the picture's lower edge, so no seam shows
    // between them.
    const double unten = bild->texture()->height() * bild->scale().y - 2;
    // The polygon goes in at index 0, ahead of the picture in child order. From then on the
    // picture is no longer `child(0)`, which is why it is fetched first.
    nah->add_child(
        std::make_unique<engine::Polygon>(
            std::vector<Vec2>{{0, unten}, {w, unten}, {w, unten + 800}, {0, unten + 800}},
            engine::Color::rgb(0x85a342)),
        0);
}

void MurmisTunnel::_add_stone(double x) {
    engine::TextureRef bild = engine::Texture::load("assets/alpen/steinchen.png");
    // Brings the picture to a width of 150 whatever the size of the file; the lower bound of 1
    // prevents a division by zero.
    const double s = 150.0 / std::max(1, bild->width());
    auto sprite = std::make_unique<engine::Sprite>(bild);
    sprite->set_scale({s, s});
    // The position is the centre of the picture, and y grows downwards. A picture of 300 by 120 is
    // halved to a height of 60, so its centre lies at STONE_TOP + 22 and its upper edge 8 above
    // STONE_TOP, where she stands.
    const Vec2 home{x, STONE_TOP + bild->height() * s / 2 - 8};
    sprite->set_position(home);
    Stone stein;
    stein.x = x;
    stein.home = home;
    stein.sprite = add_child(std::move(sprite));
    // The footing is a node of its own beside the picture. Shaking or dropping the picture does
    // not move it; it has to be switched through `_set_stone_solid`.
    stein.body = add_child(_one_way(x, STONE_TOP, 140));
    _stones.push_back(stein);
}

void MurmisTunnel::_set_stone_solid(Stone& stone, bool solid) {
    _set_solid(stone.body.get(), solid);
}

// A stone rests while `timer` and `away` are both negative. Standing on it starts `timer`, during
// which it shakes; then it loses its footing, falls and stays away for 2.6 seconds before it rises
// again. Below "schwer" that makes 1.1 + 2.6 + 0.9 = 4.6 seconds from the first touch until it
// carries her again.
void MurmisTunnel::_update_stones(double delta) {
    // While she is frozen the countdowns of all stones stand still, including those of stones that
    // are away.
    if (_wimsel->frozen) return;
    const Vec2 sie = _wimsel->position();
    for (size_t i = 0; i < _stones.size(); ++i) {
        Stone& stein = _stones[i];
        engine::Sprite* bild = stein.sprite.get();
        if (!bild) continue;
        if (stein.away >= 0) {
            stein.away -= delta;
            if (stein.away >= 0) continue;
            // The callback runs only when the rise is over, long after this pass of the loop, so
            // it captures the index and not the local reference. Until then the stone is visible
            // but does not carry her.
            _auftauchen(*bild, stein.home, 70, 0.9,
                        [this, i] { _set_stone_solid(_stones[i], true); });
            continue;
        }
        // She must really stand on the stone: on the floor, less than 85 to either side and within
        // 8 of its top. Jumping over it does not set it off.
        const bool steht = _wimsel->is_on_floor() && std::abs(sie.x - stein.x) < 85 &&
                           std::abs(sie.y - STONE_TOP) < 8;
        // A running countdown is not started again, and it goes on when she leaves the stone, so
        // hopping on the spot does not gain time.
        if (stein.timer < 0 && steht) stein.timer = _schwer() ? 0.7 : 1.1;
        if (stein.timer < 0) continue;
        stein.timer -= delta;
        // The offset is reckoned from `home` each time and not added to the last position, so the
        // shaking stays within 3 to either side and does not drift.
        bild->set_position(stein.home + Vec2{std::sin(_time * 40) * 3, 0});
        if (stein.timer >= 0) continue;
        _set_stone_solid(stein, false);
        stein.away = 2.6;
        _abstuerzen(*bild, stein.home, 260);
    }
}

// Puts the picture `tiefe` below its home, invisible, and lets it rise and fade in at the same
// time. `fertig` is chained behind both movements and so waits for the longer one: with a `dauer`
// of 0.9 and the fade of 0.5 it runs after 0.9 seconds.
void MurmisTunnel::_auftauchen(engine::Sprite& bild, Vec2 heim, double tiefe, double dauer,
                               std::function<void()> fertig) {
    bild.set_position(heim + Vec2{0, tiefe});
    bild.set_modulate({1, 1, 1, 0});
    auto tween = bild.create_tween();
    tween->set_parallel();
    tween
        ->tween_property(&bild, &engine::Node2D::position, &engine::Node2D::set_position, heim,
                         dauer)
        .set_trans(engine::Trans::Sine)
        .set_ease(engine::Ease::Out);
    tween->tween_property(&bild, &engine::CanvasItem::modulate, &engine::CanvasItem::set_modulate,
                          engine::Color{1, 1, 1, 1}, 0.5);
    tween->chain().tween_callback(std::move(fertig));
}

std::shared_ptr<engine::Tween> MurmisTunnel::_abstuerzen(engine::Sprite& bild, Vec2 heim,
                                                         double tiefe) {
    // Takes away whatever offset the shaking left, so the fall starts from the home position. At
    // its end the picture is transparent and `tiefe` lower; `_auftauchen` sets both anew.
    bild.set_position(heim);
    auto tween = bild.create_tween();
    tween->set_parallel();
    tween
        ->tween_property(&bild, &engine::Node2D::position, &engine::Node2D::set_position,
                         heim + Vec2{0, tiefe}, 0.7)
        .set_trans(engine::Trans::Quad)
        .set_ease(engine::Ease::In);
    tween->tween_property(&bild, &engine::CanvasItem::modulate, &engine::CanvasItem::set_modulate,
                          engine::Color{1, 1, 1, 0}, 0.7);
    return tween;
}

void MurmisTunnel::_level_process(double delta) {
    _update_stones(delta);
    _update_hills(delta);
    _update_murmi(delta);
}

// The jumps are listed from left to right. The additional one at 300 is therefore inserted at the
// front, before 440, and not appended.
std::vector<Sprung> MurmisTunnel::autotest_spruenge() {
    // Short jumps onto the boulder and the board behind the stream: the bot's plain jump is held
    // long enough to glide, which would carry her over both.
    std::vector<Sprung> spruenge = {440,  620,         1895,         2225, 3040, 3200,
                                    3370, {3790, 0.2}, {3940, 0.25}, 4625, 4935};
    // On "schwer" she holds back a moment, so the first jackdaw has flown by when she jumps.
    if (_schwer()) spruenge.insert(spruenge.begin(), Sprung(300, 2.5, "links"));
    return spruenge;
}

// The enemies of "schwer".

void MurmisTunnel::_gegner_aufbauen() {
    // Each row holds the two ends of a flight and its height. The first flight spans the platforms
    // at 560 and 780, the second those at 3900 and 4050.
    const std::array<std::array<double, 3>, 2> fluege = {
        {{450, 1000, GROUND_Y - 155}, {3690, 4240, GROUND_Y - 160}}};
    for (auto [von, bis, y] : fluege) {
        auto dohle = std::make_unique<Dohle>();
        dohle->setup(von, bis, y);
        dohle->set_z_index(Z_OUTSIDE);
        _dohlen.emplace_back(add_child(std::move(dohle)));
    }
}

// The path has three points: it starts on the hill, comes down to the ground just before its edge
// and runs on to the left. For a `fuss` of 2000 that is x 2150, then 1996, then 1300. On the
// ground the path lies one radius higher than GROUND_Y, so the cone rolls on the surface and not
// in it.
void MurmisTunnel::_zapfen_rollen(double fuss) {
    const double boden = GROUND_Y - Zapfen::RADIUS;
    auto zapfen = std::make_unique<Zapfen>();
    zapfen->setup({{fuss + 150, 300}, {fuss - 4, boden}, {fuss - 700, boden}},
                  static_cast<int>(_zufall.randi_range(1, 3)));
    zapfen->set_z_index(Z_OUTSIDE);
    _zapfen.emplace_back(add_child(std::move(zapfen)));
}

void MurmisTunnel::_update_gegner(double delta) {
    _unverwundbar_zaehlen(delta);
    // Asked anew before every single enemy, so a state changed by one hit already counts for the
    // next enemy in the same frame.
    auto frei = [this] { return !_wimsel->frozen && !_busy && _unverwundbar <= 0; };
    for (const engine::Handle<Dohle>& h : _dohlen) {
        Dohle* dohle = h.get();
        if (!dohle || !frei()) continue;
        const std::string_view was = dohle->pruefe(*_wimsel);
        // Chasing a jackdaw off throws her upwards, as negative y points up; a hit passes on the
        // bird's x instead.
        if (was == "verscheucht")
            _wimsel->velocity.y = -420;
        else if (was == "treffer")
            _getroffen(dohle->position().x);
    }

    // One waiting time serves all hills. It goes on falling below 0 while no cone is due, so the
    // first one rolls as soon as she comes into range, and the next follows after 3.4 seconds at
    // the earliest.
    _zapfen_warte -= delta;
    const double x = _wimsel->position().x;
    for (const Hill& h : _hills) {
        // Only a hill in the state "zu" sends cones, and only while she is in front of it: for a
        // left edge at 2000 that is x between 1480 and 1940. Nearer than 60 she is left alone.
        if (h.state != "zu" || !(x > h.left - 520 && x < h.left - 60)) continue;
        if (_zapfen_warte > 0 || _wimsel->frozen) continue;
        _zapfen_warte = 3.4;
        _zapfen_rollen(h.left);
    }
    // Drops the handles whose cone no longer exists. This must come before the loop below, which
    // uses each handle without testing it.
    std::erase_if(_zapfen, [](const engine::Handle<Zapfen>& h) { return !h; });
    for (const engine::Handle<Zapfen>& h : _zapfen)
        if (frei() && h->trifft(*_wimsel)) _getroffen(h->position().x);
}

// The layout check.

std::vector<MurmisTunnel::Spanne> MurmisTunnel::_layout_spannen() {
    // Each span is the ground an object takes up, with a margin, not the exact size of its
    // picture. A new object on the ground needs a row here, or the check does not know of it.
    std::vector<Spanne> s;
    for (double x : LANTERNS) s.push_back({"Laterne", x - 35, x + 35});
    for (double x : {SIGN_1, SIGN_2}) s.push_back({"Rufzeichen", x - 40, x + 40});
    for (double x : {BURROW, STREAM_DIG, STREAM_OUT}) s.push_back({"Murmi-Loch", x - 60, x + 60});
    for (double l : {HILL_1, HILL_2}) {
        const double haufen = l + HILL_FOOT - HEAP_OFFSET;
        s.push_back({"Erdhaufen", haufen - 50, haufen + 50});
        s.push_back({"Huegel", l + HILL_FOOT, l + HILL_WIDTH - HILL_FOOT + 10});
    }
    for (double x : DECOR) s.push_back({"Pflanzen", x - 55, x + 95});
    s.push_back({"Bach", STREAM_LEFT - 40, STREAM_RIGHT + 40});
    // Centred on GOAL + 60, where `_aufbau` plants the flowers of the goal.
    s.push_back({"Ziel", GOAL + 10, GOAL + 110});
    return s;
}

std::vector<std::string> MurmisTunnel::_layout_zeilen(std::span<const Spanne> spannen) {
    std::vector<std::string> zeilen;
    auto mitte = [](const Spanne& s) { return static_cast<int>(std::trunc((s.von + s.bis) / 2)); };
    for (size_t i = 0; i < spannen.size(); ++i)
        for (size_t j = i + 1; j < spannen.size(); ++j) {
            const Spanne& a = spannen[i];
            const Spanne& b = spannen[j];
            // Strict comparisons: spans that merely touch, such as 0 to 10 and 10 to 20, do not
            // count. With 9 to 20 as the second one the pair is reported, at 5 and, cut down from
            // 14.5, at 14. As `j` starts behind `i`, each pair is tested once.
            if (!(a.von < b.bis && b.von < a.bis)) continue;
            char zeile[160];
            // The names are printed with an explicit length, so they need no terminating zero. A
            // line too long for the buffer is cut off, not written past its end.
            std::snprintf(zeile, sizeof zeile, "LAYOUT UEBERLAPPUNG: %.*s bei %d und %.*s bei %d",
                          static_cast<int>(a.kind.size()), a.kind.data(), mitte(a),
                          static_cast<int>(b.kind.size()), b.kind.data(), mitte(b));
            zeilen.emplace_back(zeile);
        }
    return zeilen;
}

// Overlaps are only printed; the level starts all the same. The flush brings the lines out at
// once, even when the output is buffered.
void MurmisTunnel::_check_layout() const {
    const std::vector<Spanne> spannen = _layout_spannen();
    for (const std::string& zeile : _layout_zeilen(spannen)) std::printf("%s\n", zeile.c_str());
    std::fflush(stdout);
}

// The story.

engine::Task<> MurmisTunnel::_intro() {
    // Stays set across both waits. `_update_gegner` tests it, so no enemy can hit her while the
    // opening is being spoken.
    _busy = true;
    co_await engine::seconds(0.6);
    co_await _talk(INTRO);
    _busy = false;
}

// At most one branch runs per call, and only while she is on the ground. `_once` stands last in
// its conditions, so it is not asked before place and state fit; asked earlier, a scene could be
// used up without being shown.
void MurmisTunnel::_check_story() {
    if (!_wimsel->is_on_floor()) return;
    const double x = _wimsel->position().x;
    if (x > BURROW - 220 && _once("treffen")) {
        _run_story([this] { return _meet_murmi(); });
    } else if (_flags.contains("treffen") && !_flags.contains("gerufen_1") && x > HILL_1 - 130) {
        // The first hill goes in three steps: she finds it too high, gets the hint after more than
        // 2 seconds, and only then does the sign at SIGN_1 open the hill. With the first step at a
        // `_time` of 30, the hint comes once 32 has passed.
        if (_once("versuch")) {
            _at_hill_since = _time;
            _run_story([this] { return _plaudern(ZU_HOCH); });
        } else if (!_flags.contains("hilfe") && _time - _at_hill_since > 2) {
            _flags.insert("hilfe");
            _run_story([this] { return _plaudern(HILFE); });
        } else if (_flags.contains("hilfe") && _on_ground_near(SIGN_1, 60) && _once("gerufen_1")) {
            _run_story([this] { return _open_hill(0, true); });
        }
    } else if (x > 2730 && !_hills.empty() && _hills[0].state == "fertig" && _murmi_free &&
               _once("pfiff")) {
        // Only once the breakout has ended, so the whistle does not stop Murmi halfway out.
        _run_story([this] { return _whistle(); });
    } else if (_on_ground_near(SIGN_2, 60) && _once("gerufen_2")) {
        // Hills are counted from 0, the signs from 1: SIGN_2 opens the hill with index 1.
        _run_story([this] { return _open_hill(1, false); });
    } else if (x > GOAL && _once("ziel")) {
        _run_story([this] { return _finish(); });
    }
}

// The poses are set before the talk, so the three hold them while they speak. Clearing
// `_murmi_free` also closes the whistle branch of `_check_story`, and she is frozen only when the
// talk is over and the end card follows.
engine::Task<> MurmisTunnel::_finish() {
    finished = true;
    _murmi_free = false;
    _murmi->face(1);
    _murmi->play({"wink"});
    _pips->play({"froh"});
    _wimsel->show_pose("jubel");
    co_await _talk(ZIEL);
    _wimsel->frozen = true;
    // The total is taken from `_pages`, so it follows the table of pages, and the key is asked for
    // by its action, so the card names the current binding even after a change in the menu.
    co_await _show_end_card("Geschafft!\n\nMurmi reist jetzt mit euch.\nTagebuchseiten: " +
                                std::to_string(pages_found) + " von " +
                                std::to_string(_pages.size()) +
                                "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter"),
                            true);
}
