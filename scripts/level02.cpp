// Level 02 "Alle packen an": its tables, its set-up and its story.

#include "scripts/level02.h"

#include <cmath>
#include <string>

#include "engine/core/waits.h"
#include "engine/physics/physics_body.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/sprite.h"
#include "scripts/einstellungen.h"
#include "scripts/figur.h"
#include "scripts/saetze.h"

namespace {

// These tables hold the spoken lines as speaker and text. The story code passes them through
// zeilen() either to _plaudern, for talk beside the play, or to _sagen, which freezes her first.
constexpr Satz LOSGEHEN[] = {
    {"Wimsel", "Ein Schiff bauen dauert mir zu lange. Ich laufe einfach allein los!"},
};
constexpr Satz ZURUECK[] = {
    {"Pips", "Oje, Wimsel! Schon der erste Berg ist viel zu steil."},
    {"Liora",
     "Allein ist der Weg viel zu weit. Hol dir Hilfe: bei den Wuschelchen, beim Nebelkobold "
     "und bei den Windwichteln."},
    {"Wimsel", "Du hast recht, Liora. Komm, Pips, wir holen Hilfe!"},
};
constexpr Satz WUSCHELCHEN[] = {
    {"Wuschelchen", "Hallo, Wimsel! Willst du etwa ein Schiff bauen?"},
    {"Wimsel", "Ja! Könnt ihr mir dabei helfen?"},
    {"Wuschelchen", "Unsere Walnussschale hängt oben im Baum. Kannst du sie herunterstoßen?"},
};
constexpr Satz SPERRE[] = {
    {"Pips", "Halt, Wimsel! Die Walnussschale hängt noch oben im Baum."},
};
constexpr Satz SCHALE_DA[] = {
    {"Wuschelchen", "Juhu, danke! Wir tragen die Schale gleich zum Bauplatz."},
};
constexpr Satz KOBOLD_GRUSS[] = {
    {"Nebelkobold", "Hallo, Wimsel! Für dein Schiff schenke ich dir meine Seile."},
    {"Wimsel", "Danke! Hilfst du mir auch über den Bach?"},
    {"Nebelkobold", "Na klar! Hüpf einfach über meine kleinen Nebelwolken."},
};
constexpr Satz KOBOLD_WEG[] = {
    {"Nebelkobold", "Die Seile bringe ich dir zum Bauplatz."},
};
constexpr Satz WICHTEL_RUF[] = {
    {"Windwichtel", "Der Pusteblumenschirm hängt ganz oben am Stängel."},
    {"Wimsel", "Könnt ihr mich hinaufpusten?"},
    {"Windwichtel", "Na klar! Spring einfach in unseren Wind!"},
};
constexpr Satz FESTHALTEN[] = {
    {"Windwichtel", "Halt dich gut fest! Wir pusten alle zurück zum Bauplatz."},
};
constexpr Satz STUFE_1[] = {{"Wuschelchen", "Die Schale steht bereit!"}};
constexpr Satz STUFE_2[] = {{"Nebelkobold", "Ich knote die Seile ganz fest."}};
constexpr Satz STUFE_3[] = {
    {"Windwichtel", "Jetzt kommt der Schirm obendrauf. Die Pusteblume ist fertig!"},
};
constexpr Satz GESCHAFFT[] = {
    {"Liora", "Seht nur, was ihr alle zusammen gebaut habt!"},
    {"Wimsel", "Allein hätte ich das nie geschafft. Danke, ihr alle!"},
};
constexpr Satz PIPS_ANGST[] = {
    {"Pips", "So hoch und so weit fliegen? Ich weiß nicht …"},
};
constexpr Satz PIPS_WEG[] = {
    {"Wimsel", "Pips? Wo fliegst du denn hin?"},
};

const std::vector<std::string> PIPS_FLUG = {"flug_0", "flug_1", "flug_2", "flug_3"};

// Nothing else in this file refers to this object. It exists for its constructor, which hands the
// scene path, the name, the base level and the page table to LevelTabellen during static
// initialisation.
const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level02",
                                          .name = "Level02",
                                          .basis = "WaldLevel",
                                          .seiten = {{"PAGES", Level02::PAGES}}});

// The item's alpha goes to `ziel` (its children fade with it).
engine::PropertyTweener<engine::Color>& alpha_zu(engine::Tween& tween, engine::CanvasItem* item,
                                                 double ziel, double dauer) {
    // The tween writes the whole modulate colour, so the goal starts as a copy of the present one.
    // Only the alpha differs, and a tinted item keeps its tint while it fades.
    engine::Color c = item->modulate();
    c.a = static_cast<float>(ziel);
    return tween.tween_property(item, &engine::CanvasItem::modulate,
                                &engine::CanvasItem::set_modulate, c, dauer);
}

}  // namespace

const std::array<SeitenZeile, 4> Level02::PAGES = {{
    {1400, 340, "Ein Pusteblumenkopf hat mehr als hundert kleine Schirmchen."},
    {2140, 240, "Der Wind trägt die Samen der Pusteblume weit fort."},
    {3470, 430, "Walnüsse wachsen am Baum in einer grünen Hülle."},
    {4330, 330, "Bevor die Schwalben in den Süden fliegen, sammeln sie sich in großen Schwärmen."},
}};

// The wind works strictly inside x 4210 to 4450 and below y 150; elsewhere vy comes back
// unchanged. Up is negative. With vy -400 and delta 0.02 the step gives -452, which the max holds
// at -420. A rise of 420 or faster returns early, so the wind does not brake a quicker jump.
double Level02::_wind_schritt(double x, double y, double vy, double delta) {
    if (std::abs(x - WIND_X) >= WIND_BREITE / 2 || y <= WIND_OBEN || vy <= -WIND_STEIG) return vy;
    return std::max(vy - 2600 * delta, -WIND_STEIG);
}

// Both pickup tests in _level_process measure from this point, while the wind and the story rows
// use the feet position itself.
engine::Vec2 Level02::_wimsel_mitte() const {
    return _wimsel->position() + Vec2{0, -44};
}

void Level02::_aufbau() {
    level_end = LEVEL_END;
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0xbfe3f7));
    _build_background();

    // The water reaches 30 units under each bank, so no gap shows where the two ground pieces end
    // at STREAM_LEFT and STREAM_RIGHT.
    _add_stream(STREAM_LEFT - 30, STREAM_RIGHT + 30, WATER_TOP);
    _add_ground(-200, STREAM_LEFT);
    _add_ground(STREAM_RIGHT, LEVEL_END + 200);
    _build_terrain();

    _huegel();

    _props = add_child(std::make_unique<engine::Node2D>("Props"));
    for (double x : DECOR) _add_cluster(x, BLUMEN);
    _plattform("fels", 1250, 520, 150);
    _plattform("ast_kurz", 1400, 410, 170);
    _walnussbaum();

    for (double x : LANTERNS) _add_lantern(x);
    for (const SeitenZeile& seite : PAGES) _add_page(seite);

    _add_grass_front();
    _schiff_anlegen();
    _liora_anlegen(LIORA);
    _freunde_anlegen();
    _staengel_anlegen();

    // This wall stands before x 2600, where the Nebelkobold's row begins, and reaches up to y
    // -2000 so that no jump clears it. The pointer is kept because _schale_faellt makes the wall
    // passable later.
    _sperre = _box(SPERRE_X, -2000, SPERRE_X + 20, GROUND_Y);
    // The closing wall begins 10 units before LEVEL_END and stays for the whole level, so its
    // pointer is not kept.
    _box(4630, -2000, 4680, GROUND_Y);

    _figuren_anlegen(START);
    _wimsel->face(-1);
    _bedienung_anlegen();
}

// She is still frozen when this returns; the caller has to release her, as _intro does at its end.
// The lines are taken by value because the coroutine must own them while it is suspended.
engine::Task<> Level02::_sagen(std::vector<Zeile> z) {
    _wimsel->frozen = true;
    co_await _dialog->say(std::move(z), true);
}

// _busy is held from the first line to the last, across each wait. The scene walks her to the
// hill, lets her leap against it and fail, and then gives the controls back.
engine::Task<> Level02::_intro() {
    _busy = true;
    _wimsel->frozen = true;
    co_await engine::seconds(0.6);
    co_await _sagen(zeilen(LOSGEHEN));

    // She stops at x 390, 60 units before the hill's foot. The loop below polls auto_x once per
    // physics step and goes on as soon as it is no longer finite.
    _wimsel->walk_to(HUEGEL_FUSS + 60);
    while (std::isfinite(_wimsel->auto_x)) co_await engine::next_physics_frame();

    // Frozen she would brake at once; walking on toward the hill carries the leap to it.
    _wimsel->velocity = {-240, -640};
    // The target x 130 lies behind the hill wall, so she cannot arrive there. She keeps pressing
    // against the slope until the target is cleared 0.55 seconds later.
    _wimsel->auto_x = HUEGEL_FUSS - 200;
    co_await engine::seconds(0.55);
    // The walk is switched off before stoss, otherwise she would still be heading for x 130 while
    // she is thrown back.
    _wimsel->auto_x = Wimsel::AUS;
    _wimsel->stoss(1);
    co_await engine::seconds(0.8);
    _wimsel->face(-1);
    _pips->play({"angst"});

    co_await _sagen(zeilen(ZURUECK));
    _pips->play(PIPS_FLUG, 9);
    _wimsel->face(1);
    // _sagen left her frozen, so control returns here, after the last line has been spoken.
    _wimsel->frozen = false;
    _busy = false;
}

// At most one row fires per call, and _flags doubles as the set of spent keys. At x 2700 with the
// shell down, an unspent "wuschelchen" comes first, "sperre_hinweis" is passed over because it
// asks for the untouched shell, and "kobold" follows on a later call.
void Level02::_check_story() {
    std::optional<std::string_view> zeile =
        _story_zeile(_wimsel->position().x, _flags.contains("schale"), _flags);
    if (!zeile || !_once(*zeile)) return;
    // The scenes are started without co_await, so this check returns at once and she can go on
    // playing while they run.
    if (*zeile == "wuschelchen")
        _bei_wuschelchen();
    else if (*zeile == "sperre_hinweis")
        _plaudern(zeilen(SPERRE));
    else if (*zeile == "kobold")
        _beim_kobold();
    else if (*zeile == "wichtel")
        _bei_wichteln();
}

// Each bobbing height is worked out from a fixed base and the time, not added to the last height,
// so nothing drifts. The flags end a bob before a scene moves the same figure; otherwise the two
// would write its y against each other.
void Level02::_level_process(double /*delta*/) {
    const double t = _time;
    if (_liora && !finished)
        _liora->set_position({_liora->position().x, LIORA.y + std::sin(t * 1.8) * 9});
    // The finale puts the Windwichtel at new places. Without this test the next frame would pull
    // them back to their heights in WICHTEL. The index in the sine keeps the two out of step.
    if (!_flags.contains("finale"))
        for (size_t i = 0; i < _wichtel.size(); ++i)
            if (Figur* w = _wichtel[i].get())
                w->set_position({w->position().x, WICHTEL[i].y + std::sin(t * 2.2 + i) * 7});
    if (Figur* k = _kobold.get(); k && !_flags.contains("kobold_weg"))
        k->set_position({k->position().x, KOBOLD.y + std::sin(t * 1.6) * 5});
    // The inner picture sways by 3 units while its holder stays put. The holder's x shifts the
    // phase: clouds 200 apart are 2 radians apart.
    for (auto [halter, bild] : _nebel)
        bild->set_position({0, std::sin(t * 1.4 + halter->position().x * 0.01) * 3});

    if (!_wimsel) return;
    const Vec2 mitte = _wimsel_mitte();
    if (_schale && !_flags.contains("schale") &&
        (mitte - _schale->global_position()).length() < 85) {
        // The flag is set before the scene starts, since this test runs again next frame and would
        // start a second fall. It also switches the story rows that ask for the shell.
        _flags.insert("schale");
        _schale_faellt();
    }
    if (_wind_an && _schirm && (mitte - SCHIRM).length() < 110) {
        // Clearing this first keeps the scene from starting twice and ends the lift in _physik, so
        // she can sink to the floor that _schirm_gefangen waits for. Straight below the umbrella
        // the catch happens once her feet are above y 344: the centre is then above 300, less than
        // 110 from 190.
        _wind_an = false;
        _run_story([this] { return _schirm_gefangen(); });
    }
}

void Level02::_physik(double delta) {
    if (!_wind_an || !_wimsel) return;
    const Vec2 p = _wimsel->position();
    _wimsel->velocity.y = _wind_schritt(p.x, p.y, _wimsel->velocity.y, delta);
}

// She may knock the shell down while they are still talking. The flag is therefore tested after
// the wait, so that pointing at the tree does not replace their cheering or carrying poses.
engine::Task<> Level02::_bei_wuschelchen() {
    for (auto& w : _wuschelchen)
        if (w) w->play({"wink"});
    co_await _plaudern(zeilen(WUSCHELCHEN));
    if (_flags.contains("schale")) co_return;
    for (auto& w : _wuschelchen)
        if (w) w->play({"zeig"});
}

engine::Task<> Level02::_schale_faellt() {
    engine::Sprite* schale = _schale.get();
    const double h = schale->texture()->height() * schale->scale().y;
    // The sprite's position is its middle, so half its height is taken off the ground line. A
    // shell 100 high rests with its middle 46 above the ground and its lower edge 4 below it.
    const Vec2 u{SCHALE_AST.x + 90, GROUND_Y - h / 2 + 4};
    // The steps run one after another except where parallel() joins two: a tilt of 0.25 seconds, a
    // fall of 0.6 that turns the shell upright again, then a bounce of 0.15 up and 0.15 down.
    auto fall = schale->create_tween();
    fall->tween_property(schale, &engine::Node2D::rotation, &engine::Node2D::set_rotation, 0.6,
                         0.25);
    fall->tween_property(schale, &engine::Node2D::position, &engine::Node2D::set_position, u, 0.6)
        .set_trans(engine::Trans::Quad)
        .set_ease(engine::Ease::In);
    fall->parallel().tween_property(schale, &engine::Node2D::rotation,
                                    &engine::Node2D::set_rotation, 0.0, 0.6);
    fall->tween_property(schale, &engine::Node2D::position, &engine::Node2D::set_position,
                         u + Vec2{0, -26}, 0.15)
        .set_ease(engine::Ease::Out);
    fall->tween_property(schale, &engine::Node2D::position, &engine::Node2D::set_position, u, 0.15)
        .set_ease(engine::Ease::In);
    co_await *fall;

    // The way opens when the shell has landed, not when it is touched.
    _set_solid(_sperre, false);
    _plaudern(zeilen(SCHALE_DA));
    // They run to x 2200, 2250 and 2300 on tweens of their own. Nobody awaits those, so the 2.3
    // second pause below has to outlast their 2.2 seconds.
    for (size_t i = 0; i < _wuschelchen.size(); ++i) {
        Figur* w = _wuschelchen[i].get();
        if (!w) continue;
        w->play({"jubel", "ruhe"}, 4);
        w->face(1);
        w->create_tween()->tween_property(w, &engine::Node2D::position,
                                          &engine::Node2D::set_position,
                                          Vec2{2200.0 + i * 50, w->position().y}, 2.2);
    }
    co_await engine::seconds(2.3);

    // One holder carries the friends and the shell, so a single tween moves and fades them
    // together. It starts under the shell at x 2260.
    auto traeger = std::make_unique<engine::Node2D>("Traeger");
    traeger->set_position({u.x, GROUND_Y});
    traeger->set_z_index(Z_FIGUREN);
    engine::Node2D* t = add_child(std::move(traeger));
    for (size_t i = 0; i < _wuschelchen.size(); ++i) {
        Figur* w = _wuschelchen[i].get();
        if (!w) continue;
        // remove_child hands over the ownership and add_child takes it, so the figure survives the
        // move. Its position now counts from the holder and must be set anew.
        t->add_child(remove_child(w));
        w->set_position({-50.0 + i * 50, 0});
        w->set_z_index(0);
        w->face(-1);
        w->play({"tragen", "ruhe"}, 5);
    }
    // The handle is asked again because the pointer from the start of the scene may be stale after
    // the waits.
    if ((schale = _schale.get())) {
        t->add_child(remove_child(schale));
        schale->set_position({0, -62});
        schale->set_rotation(0);
        schale->set_z_index(-1);
    }
    auto weg = t->create_tween();
    weg->tween_property(t, &engine::Node2D::position, &engine::Node2D::set_position,
                        Vec2{1360, GROUND_Y}, 6.0);
    // The fade waits 4.5 seconds and lasts 1.5, so it ends together with the 6 second walk.
    alpha_zu(weg->parallel(), t, 0.0, 1.5).set_delay(4.5);
    co_await *weg;
    // The holder owns the three friends and the shell by now, so they go with it. The finale makes
    // new Wuschelchen.
    t->queue_free();
}

engine::Task<> Level02::_beim_kobold() {
    Figur* kobold = _kobold.get();
    if (!kobold) co_return;
    kobold->play({"wink"});
    // The greeting is not awaited: the clouds grow while he talks. They come 0.8, 1.15 and 1.5
    // seconds after the start, and he leaves at about 4 seconds, whatever the dialog box shows.
    _kobold_gruss();
    co_await engine::seconds(0.8);
    if ((kobold = _kobold.get())) {
        kobold->face(1);
        kobold->play({"nebel"});
    }
    for (size_t i = 0; i < NEBEL.size(); ++i) {
        if (i > 0) co_await engine::seconds(0.35);
        _nebel_wolke(NEBEL[i]);
    }
    co_await engine::seconds(2.5);
    co_await _kobold_geht();
}

engine::Task<> Level02::_kobold_gruss() {
    co_await _plaudern(zeilen(KOBOLD_GRUSS));
    // The Windwichtel's chatter took the box: their words matter more than his goodbye.
    if (_flags.contains("wichtel")) co_return;
    co_await _plaudern(zeilen(KOBOLD_WEG));
}

engine::Task<> Level02::_kobold_geht() {
    Figur* kobold = _kobold.get();
    if (!kobold) co_return;
    kobold->face(-1);
    kobold->play({"halten"});
    // This has to be set before the tween below, or his bobbing would overwrite the height at
    // which he flies off.
    _flags.insert("kobold_weg");
    if (engine::Sprite* seile = _seile.get()) {
        // The ropes become his child so that they travel and fade with him. Their scale is read
        // before the move and put back after it, while the position is now relative to him.
        const Vec2 groesse = seile->scale();
        kobold->add_child(remove_child(seile));
        seile->set_position({0, -30});
        seile->set_scale(groesse);
        seile->set_z_index(-1);
    }
    auto weg = kobold->create_tween();
    weg->tween_property(kobold, &engine::Node2D::position, &engine::Node2D::set_position,
                        kobold->position() + Vec2{-700, -120}, 4.0);
    // The fade ends with the flight, at 4 seconds. He stays in the scene unseen until
    // _helfer_am_bauplatz removes him.
    alpha_zu(weg->parallel(), kobold, 0.0, 1.2).set_delay(2.8);
    co_await *weg;
}

engine::Task<> Level02::_bei_wichteln() {
    for (auto& w : _wichtel)
        if (w) w->play({"wink"});
    // The talk runs beside the play, so the wind starts 0.6 seconds later even if the box is still
    // open.
    _plaudern(zeilen(WICHTEL_RUF));
    co_await engine::seconds(0.6);
    for (auto& w : _wichtel)
        if (w) {
            w->face(1);
            w->play({"pusten"});
        }
    _wind_an = true;
    if (_wind_teilchen) _wind_teilchen->set_emitting(true);
}

engine::Task<> Level02::_schirm_gefangen() {
    if (_wind_teilchen) _wind_teilchen->set_emitting(false);
    _wimsel->frozen = true;
    // With her speed cleared and the wind already off, she drops straight down instead of drifting
    // on. The umbrella meanwhile glides to x 4100, midway between the two Windwichtel.
    _wimsel->velocity = {};
    if (engine::Sprite* schirm = _schirm.get()) {
        auto flug = schirm->create_tween();
        flug->tween_property(schirm, &engine::Node2D::position, &engine::Node2D::set_position,
                             Vec2{4100, 335}, 1.2)
            .set_trans(engine::Trans::Sine);
        for (auto& w : _wichtel)
            if (w) {
                w->face(1);
                w->play({"halten"});
            }
        co_await *flug;
    }
    while (!_wimsel->is_on_floor()) co_await engine::next_physics_frame();
    co_await _sagen(zeilen(FESTHALTEN));
    co_await _finale();
}

// The entries follow the level's layout: 2960 lies just before the bank at 3000, 3170 to 3575
// match the clouds, and 4300 is inside the wind column. Moving those parts means adjusting this
// list too.
std::vector<Sprung> Level02::autotest_spruenge() {
    // The bot always runs right; holding "links" as well stops her, so that she climbs the
    // walnut tree from the stump and jumps up to the shell from a standstill, and rises in the
    // wind instead of running through it. Short hops from cloud to cloud keep her on them.
    return {1060, 1250, 1760,         {1940, 0.3, "links"}, 1940, {2090, 0.25, "links"},
            2090, 2960, {3170, 0.25}, {3375, 0.25},         3575, {4300, 1.5, "links"}};
}

engine::Task<> Level02::_finale() {
    // The flag comes first because it stops the Windwichtel's bobbing before they are placed anew.
    // Everything up to the second _blende call happens behind the white screen.
    _flags.insert("finale");
    _wimsel->frozen = true;
    co_await _blende(1);

    _wimsel->set_position({BAUPLATZ + 330, GROUND_Y});
    _wimsel->velocity = {};
    _wimsel->face(-1);
    // She has just jumped from the wind column to x 890. Without the reset the smoothed camera
    // would still be travelling when the white clears.
    _camera->reset_smoothing();
    _pips->set_position(_wimsel->position() + Vec2{70, -130});
    if (_liora) _liora->set_position({1030, LIORA.y});
    Helfer helfer = _helfer_am_bauplatz();
    if (_schirm) _schirm->hide();
    co_await _blende(0);

    // Each building stage swaps the picture, plays the puff and then speaks. The sprite's offset
    // was computed once from bau_1, so the later pictures need the same width and ground row.
    _schiff->set_texture(engine::Texture::load(std::string(L02) + "bau_1.png"));
    _schiff->show();
    co_await _aufbauen(_schiff);
    co_await _sagen(zeilen(STUFE_1));

    helfer.kobold->play({"ziehen"});
    _schiff->set_texture(engine::Texture::load(std::string(L02) + "bau_2.png"));
    co_await _aufbauen(_schiff);
    co_await _sagen(zeilen(STUFE_2));

    for (Figur* w : helfer.wichtel) w->play({"halten"});
    _schiff->set_texture(engine::Texture::load(std::string(L02) + "bau_3.png"));
    co_await _aufbauen(_schiff);
    co_await _sagen(zeilen(STUFE_3));

    for (Figur* w : helfer.wuschelchen) w->play({"jubel", "ruhe"}, 4);
    helfer.kobold->play({"jubel"});
    for (Figur* w : helfer.wichtel) w->play({"jubel"});
    _wimsel->show_pose("jubel");
    co_await _sagen(zeilen(GESCHAFFT));

    _pips->play({"angst"});
    co_await _sagen(zeilen(PIPS_ANGST));
    // Following is switched off before the flight, so that it does not work against the tween that
    // takes him past the left edge to x -120.
    _pips_folgt = false;
    _pips->play(PIPS_FLUG, 9);
    _pips->face(-1);
    auto flug = _pips->create_tween();
    flug->tween_property(_pips, &engine::Node2D::position, &engine::Node2D::set_position,
                         Vec2{-120, 120}, 2.4)
        .set_trans(engine::Trans::Sine);
    co_await *flug;
    co_await _sagen(zeilen(PIPS_WEG));

    // From here _level_process leaves Liora still. The card counts against _pages, the pages
    // really placed, and asks the settings for the key's label.
    finished = true;
    _wimsel->frozen = true;
    co_await _show_end_card(
        "Geschafft!\n\nDie Pusteblume ist fertig.\nTagebuchseiten: " + std::to_string(pages_found) +
            " von " + std::to_string(_pages.size()) +
            "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter"),
        true);
}

engine::Task<> Level02::_aufbauen(engine::Sprite* schiff) {
    engine::ParticleSettings s;
    s.amount = 30;
    s.lifetime = 0.9;
    s.explosiveness = 0.9;
    s.one_shot = true;
    s.shape = engine::EmissionShape::Rect;
    s.rect_extents = {140, 40};
    s.direction = {0, -1};
    s.spread = 80;
    s.gravity = {0, 0};
    s.speed_min = 40;
    s.speed_max = 110;
    s.color = {1.0f, 0.97f, 0.88f, 0.7f};
    s.texture = _soft_texture();
    auto wolke = std::make_unique<engine::Particles>(std::move(s));
    wolke->set_position({BAUPLATZ, 540});
    wolke->set_z_index(Z_FIGUREN + 1);
    // Each stage adds a new one-shot cloud, so each must remove itself when it has finished.
    wolke->set_free_when_finished(true);
    add_child(std::move(wolke));

    // The ship is squashed to 0.3952 by 0.3648 and springs back to 0.38 in 0.47 seconds
    // altogether. The 0.6 second wait covers this, so the next stage starts from the resting size;
    // the last dust may still hang while the friends speak.
    auto ruck = schiff->create_tween();
    ruck->tween_property(schiff, &engine::Node2D::scale, &engine::Node2D::set_scale,
                         Vec2{SCHIFF_GROESSE * 1.04, SCHIFF_GROESSE * 0.96}, 0.12);
    ruck->tween_property(schiff, &engine::Node2D::scale, &engine::Node2D::set_scale,
                         Vec2{SCHIFF_GROESSE, SCHIFF_GROESSE}, 0.35)
        .set_trans(engine::Trans::Back)
        .set_ease(engine::Ease::Out);
    co_await engine::seconds(0.6);
}
