// Level 12 "Das weite Gras": its tables, its set-up and its story.

#include "scripts/level12.h"

#include <algorithm>
#include <string>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/render/scene_canvas.h"
#include "scripts/einstellungen.h"
#include "scripts/figur.h"
#include "scripts/pusteblume.h"
#include "scripts/reittier.h"
#include "scripts/wimsel.h"

namespace {

// Registers the level through its constructor during static initialization; nothing else refers to
// the object. The page and seed tables go in under the names of their members.
const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level12",
                                          .name = "Level12",
                                          .basis = "Level",
                                          .seiten = {{"SEITEN", Level12::SEITEN}},
                                          .samen = {{"SAMEN", Level12::SAMEN}}});

// Her usual start. _intro compares her position with it to notice a different start, so _aufbau
// must place her with this same constant.
constexpr Level::Vec2 START{560, 600};

const std::vector<Zeile> INTRO = {
    {"Schwalbe", "Irgendwo hier in der Savanne ist mein Schwarm."},
    {"Pips", "Das Gras ist so hoch! Man sieht ja gar nichts."},
    {"Wimsel", "Dann suchen wir nach Spuren. Vielleicht finden wir ein paar Federn."},
};
const std::vector<Zeile> GIRAFFE = {
    {"Pips", "Oh, eine Giraffe! Aber die ist ja ganz klein!"},
    {"Giraffe", "Hihi. Ich habe mich beim Wachsen wohl verzählt."},
    {"Giraffe", "Willst du weit schauen? Dann komm auf meinen Kopf!"},
};
const std::vector<Zeile> NASHORN = {
    {"Wimsel", "Oje, da vorne sind überall Dornen."},
    {"Pips", "Und schon wieder so ein Kleiner!"},
    {"Nashorn", "Ich bin ein Taschennashorn. Davon gibt es nur ganz wenige."},
    {"Nashorn", "Dornen kitzeln mich nur. Spring auf meinen Rücken, dann schiebe ich sie weg!"},
};

}  // namespace

// Place and text of the diary pages. The ones at 290 and 380 lie over the giraffe's walk and the
// thorn scrub, and the one at 200 above the acacia's crown. Moving an animal's route or the tree
// means checking these heights as well.
const std::array<SeitenZeile, 5> Level12::SEITEN = {{
    {900, 470, "In der Savanne wächst sehr viel Gras. Bäume gibt es dort nur wenige."},
    {2400, 290, "Giraffen fressen die Blätter ganz oben in den Akazien."},
    {2850, 200,
     "Akazien haben spitze Dornen. Giraffen fressen die Blätter ganz vorsichtig zwischen den "
     "Dornen heraus."},
    {4000, 380,
     "Madenhacker sind kleine Vögel. Sie reiten auf Nashörnern und picken kleine Tierchen von "
     "ihrer Haut."},
    {5100, 470, "Elefanten leben in Familien. Die älteste Elefantenkuh führt die Familie an."},
}};

// Builds the level from back to front. Several steps lean on earlier ones: _boden replaces bands
// that _build_terrain made, and _intro later needs the airship and the crew from _schiff.
void Level12::_aufbau() {
    level_end = ENDE;
    // Needed before _deko, which hands bare picture names to _add_grounded.
    bild_ordner = std::string(SAV);
    engine::SceneCanvas::of(*tree()).set_clear_color(engine::Color::rgb(0xa8d4f0));
    _build_background();
    _add_ground(-200, 6400);
    _build_terrain();
    _boden();

    _props = add_child(std::make_unique<engine::Node2D>("Props"));
    _deko();
    _stehteil("termitenhuegel", "saeule", 1300, 150);
    _akazie();
    _stehteil("kopje", "block", 4900, 170);
    _dornen();
    _federn_anlegen();
    for (double x : LATERNEN) _add_lantern(x);
    for (const SeitenZeile& seite : SEITEN) _add_page(seite);
    for (size_t i = 0; i < SAMEN.size(); ++i) _add_samen(static_cast<int>(i), SAMEN[i]);

    // End walls reaching up to -2000. The right one runs from 10 before ENDE to 40 behind it.
    _box(6190, -2000, 6240, GROUND_Y);
    _box(-60, -2000, -10, GROUND_Y);
    _tiere();
    _schiff();
    if (_schwer()) _paviane_anlegen();

    _figuren_anlegen(START);
    _bedienung_anlegen();
}

int Level12::_samen_zahl() const {
    return static_cast<int>(
        std::count_if(_samen.begin(), _samen.end(), [](const Samen& s) { return s.found; }));
}

// Lands the airship, lets the crew out one after another and then hands over control. _busy and
// frozen hold for the whole scene and are both released at its end.
engine::Task<> Level12::_intro() {
    _busy = true;
    _wimsel->frozen = true;
    // A start given on the command line is kept: she gets out there instead.
    const std::optional<Vec2> gegeben =
        _wimsel->position() != START ? std::optional<Vec2>(_wimsel->position()) : std::nullopt;
    // Physics goes off before she is moved, otherwise the step could drag the hidden figure away
    // from the ship during the landing.
    _wimsel->set_physics_process(false);
    _wimsel->hide();
    _wimsel->set_position(SCHIFF);
    // Pips flies in with the ship, so following Wimsel is off until the crew is out.
    _pips_folgt = false;
    co_await _pusteblume->einfliegen(_pips);
    co_await engine::seconds(0.4);
    // Not awaited: the two friends are still getting out while the next wait runs. The indices
    // follow the order in which _schiff fills _crew.
    _pusteblume->aussteigen("kobold", _crew[0]);
    co_await engine::seconds(0.45);
    _pusteblume->aussteigen("murmi", _crew[1]);
    co_await engine::seconds(0.55);
    _pips_folgt = true;
    // This one is awaited, because her position may be set, and her physics switched on, only once
    // she is out.
    co_await _pusteblume->aussteigen("wimsel", _wimsel);
    if (gegeben) _wimsel->set_position(*gegeben);
    _wimsel->set_physics_process(true);
    // Clears any speed left from before, so the first physics step starts from rest.
    _wimsel->velocity = {};
    co_await engine::seconds(0.4);
    auto gespraech = _talk(INTRO);
    co_await gespraech;
    _wimsel->frozen = false;
    _busy = false;
}

// Starts at most one scene per call. The position is tested before _once, so a scene is not used
// up until she gets there. The marks are 1750, 3150 and 5480. Put down at 4000, she meets the
// giraffe first; a later call falls through to the rhinoceros.
void Level12::_check_story() {
    const double x = _wimsel->position().x;
    if (x > GIRAFFE_START - 300 && _once("giraffe")) {
        _run_story([this] { return _giraffe_treffen(); });
    } else if (x > NASHORN_START - 300 && _once("nashorn")) {
        _run_story([this] { return _nashorn_treffen(); });
    } else if (x > ZIEL_X && _wimsel->is_on_floor() && _once("ziel")) {
        // Requires her to stand on the floor. As that test also precedes _once, jumping across the
        // line does not use up the ending; it starts after she lands.
        _run_story([this] { return _finish(); });
    }
}

// Talks, then lowers the head. The state becomes "unten" after the movement has ended, so until
// then the giraffe still counts as waiting.
engine::Task<> Level12::_giraffe_treffen() {
    _giraffe->pose = "spricht";
    auto gespraech = _talk(GIRAFFE);
    co_await gespraech;
    _giraffe->pose = "unten";
    auto kopf = _giraffe->create_tween();
    // The height is a plain member without a setter, hence the small function that writes it for
    // the tween.
    kopf->tween_property(
            _giraffe, &Reittier::hoehe, [](Reittier& g, double h) { g.hoehe = h; },
            _giraffe->hoehe_unten, 0.7)
        .set_trans(engine::Trans::Sine);
    co_await *kopf;
    _giraffe_zustand = "unten";
    _tipp("Spring auf den Kopf der Giraffe.");
}

// Changes pose and shows the hint, but leaves _nashorn_zustand alone, unlike the giraffe's scene.
engine::Task<> Level12::_nashorn_treffen() {
    _nashorn->pose = "spricht";
    auto gespraech = _talk(NASHORN);
    co_await gespraech;
    _nashorn->pose = "steht";
    _tipp("Spring auf den Rücken des Nashorns.");
}

// Reads _federn_zahl and does not raise it, so the new feather must be counted before the call.
engine::Task<> Level12::_feder_gefunden(bool erste) {
    // The notice first, and the swallow's word after it, so the count can be read.
    co_await _dialog->toast("Schwalbenfeder", "Eine Feder vom Schwarm! " +
                                                  std::to_string(_federn_zahl) + " von " +
                                                  std::to_string(_federn.size()) + " gefunden.");
    // The swallow comments on the first feather; later ones end with the notice.
    if (!erste) co_return;
    auto plaudern = _plaudern({{"Schwalbe",
                                "Das ist eine Feder von meinem Schwarm! Wir sind auf dem "
                                "richtigen Weg."}});
    co_await plaudern;
}

// Elo's greeting, then the end card. Wimsel is not released again here.
engine::Task<> Level12::_finish() {
    _wimsel->frozen = true;
    _wimsel->face(1);
    _elo->pose = "trompetet";
    co_await engine::seconds(0.8);
    _elo->pose = "spricht";
    // The spoken count starts at one while the card shows the real number: 0 and 1 both give
    // "schon eine Feder", 3 gives "schon 3 Federn".
    const int federn = std::max(_federn_zahl, 1);
    const std::string gefunden =
        federn == 1 ? "schon eine Feder" : "schon " + std::to_string(federn) + " Federn";
    auto gespraech = _talk({
        {"Elo", "Törööö! Hallo, ihr! Ich bin Elo."},
        {"Pips", "Ein Elefant! Und auch so ein kleiner!"},
        {"Elo", "Wir sind eben die Familie Klein."},
        {"Wimsel", "Wir suchen die Schwalben. Wir haben " + gefunden + " gefunden."},
        {"Elo", "Die Schwalben? Die sitzen im vertrockneten Schilf."},
        {"Elo", "Kommt mit zu meiner Familie! Wir Elefanten wissen, wo man nach Wasser gräbt."},
    });
    co_await gespraech;
    // Set once more after the talk, so that she is held whatever the talk did with the flag.
    _wimsel->frozen = true;
    _wimsel->show_pose("jubel");
    // Set before the card is awaited, so the level already counts as finished while the card is
    // showing.
    finished = true;
    co_await _show_end_card(
        "Geschafft!\n\nDas weite Gras\nSchwalbenfedern: " + std::to_string(_federn_zahl) + " von " +
            std::to_string(_federn.size()) + "\nTagebuchseiten: " + std::to_string(pages_found) +
            " von " + std::to_string(_pages.size()) + "\nBlumensamen: " +
            std::to_string(_samen_zahl()) + " von " + std::to_string(_samen.size()) +
            "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter"),
        true);
}

// The jumps at 840 and 5040 begin 60 before the pages at 900 and 5100, and the one at 1990 begins
// 60 before the giraffe. They have to move along with those tables.
std::vector<Sprung> Level12::autotest_spruenge() {
    // Besides the giraffe's head and the rhinoceros's back, a jump at each page that lies
    // above the ground's reach.
    return {{840, 0.2}, {1990, 0.2}, {3265, 0.22}, {5040, 0.2}};
}
