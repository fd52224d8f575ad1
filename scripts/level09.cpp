// Level 09 "Die Dünen": its pages, the opening landing, the shade, the story with Dora, the
// whirlwinds and the second airship at the goal.

#include "scripts/level09.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/waits.h"
#include "engine/render/sprite.h"
#include "scripts/dora.h"
#include "scripts/einstellungen.h"
#include "scripts/figur.h"
#include "scripts/pusteblume.h"
#include "scripts/wimsel.h"

using engine::Vec2;

namespace {

// Built when the program starts, it hands in the scene, class and base names together with the
// page table.
const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level09",
                                          .name = "Level09",
                                          .basis = "Level",
                                          .seiten = {{"SEITEN", Level09::SEITEN}}});

const std::vector<Zeile> INTRO = {
    {"Pips", "Puh, ist das heiß! Hier gibt es ja nur Sand."},
    {"Silli", "Das ist die Sahara. Wir Schwalben fliegen jedes Jahr darüber, ganz ohne Pause."},
    {"Wimsel", "Dann suchen wir den Weg nach Süden. Und ein bisschen Schatten!"},
};
const std::vector<Zeile> RUTSCHEN = {
    {"Wimsel", "Juhu, ich rutsche!"},
    {"Pips", "Warte auf mich, Wimsel!"},
};
const std::vector<Zeile> SCHATTEN_DA = {{"Pips", "Ah, Schatten! Hier ist es viel schöner."}};
const std::vector<Zeile> DORA_TREFFEN = {
    {"Pips", "Schau mal, Wimsel! Da steht ein Dromedar im Schatten."},
    {"Dora", "Hallo, ich bin Dora! Was macht ihr denn hier in der Wüste?"},
    {"Wimsel", "Wir suchen die Schwalben. Aber da vorne ist der Sand viel zu heiß."},
    {"Pips", "Du bist aber klein für ein Dromedar."},
    {"Dora", "Ich bin das kleinste Dromedar der Wüste. Aber für euch bin ich groß genug!"},
    {"Dora", "Meinen breiten Füßen macht die Hitze nichts aus. Klettert auf meinen Höcker!"},
};
const std::vector<Zeile> ABGESTIEGEN = {
    {"Dora", "Hier bei den Felsen ist der Sand wieder kühl."},
    {"Wimsel", "Danke, Dora! Das war toll."},
};
const std::vector<Zeile> ZIEL = {
    {"Dora", "Ich kenne den Weg zu einer Oase. Dort rasten die Zugvögel."},
    {"Silli", "Da war ich schon! Auf meiner Reise habe ich dort Wasser getrunken."},
    {"Wimsel", "Komm doch mit uns, Dora! Im Luftschiff ist noch Platz."},
    {"Dora", "Sehr gern! Aber heute Nacht zeige ich euch zuerst die Wüste im Dunkeln."},
};

}  // namespace

// Each row is x, y and the text. The first two pages hang over the dune crests: at x 1310 the
// crest is at y 420 and the page at 300.
const std::array<SeitenZeile, 5> Level09::SEITEN = {{
    {1310, 300,
     "In der Sahara regnet es nur ganz selten. Manchmal fällt ein ganzes Jahr lang kein "
     "Tropfen."},
    {2440, 270, "Der Wind formt den Sand zu Dünen. Darauf malt er feine Wellen."},
    {4200, 360,
     "Im Höcker des Dromedars ist kein Wasser, sondern Fett. Davon lebt es, wenn es "
     "wenig zu fressen gibt."},
    {4700, 360, "Dromedare haben breite, weiche Füße. Damit sinken sie im Sand kaum ein."},
    {5300, 270, "Viele Tiere der Wüste kommen erst nachts heraus, wenn es kühler ist."},
}};

// Pages come from the level's running counter, while seeds are counted from their flags each time.
// Taking the level as a parameter lets other levels use the same card.
std::string Level09::_endkarte(const Level& level, std::string_view name) {
    const auto samen = std::count_if(level._samen.begin(), level._samen.end(),
                                     [](const Samen& s) { return s.found; });
    return "Geschafft!\n\n" + std::string(name) +
           "\nTagebuchseiten: " + std::to_string(level.pages_found) + " von " +
           std::to_string(level._pages.size()) + "\nBlumensamen: " + std::to_string(samen) +
           " von " + std::to_string(level._samen.size()) +
           "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter");
}

// The limit is strict: x 1700 is 60 px from the palm at 1760 and gives index 0, while x 1850 is
// exactly 90 away and gives none. The places lie far enough apart that at most one can match.
std::optional<size_t> Level09::_im_schatten(bool am_boden, double x) {
    if (!am_boden) return std::nullopt;
    for (size_t i = 0; i < SCHATTEN.size(); ++i)
        if (std::abs(x - SCHATTEN[i].x) < 90) return i;
    return std::nullopt;
}

// She stays hidden, frozen and without physics until she has stepped out, so she cannot fall or
// walk during the landing. Control comes back only after the talk.
engine::Task<> Level09::_intro() {
    _busy = true;
    _wimsel->frozen = true;
    _wimsel->set_physics_process(false);
    _wimsel->hide();
    // Pips must not follow her while he arrives with the ship; he starts again just before she
    // steps out.
    _pips_folgt = false;
    co_await _pusteblume->einfliegen(_pips);
    co_await engine::seconds(0.4);
    // Not awaited, so only the pauses space the two friends' exits. Her own exit below is awaited,
    // because her physics may start only after it.
    _pusteblume->aussteigen("kobold", _kobold);
    co_await engine::seconds(0.45);
    _pusteblume->aussteigen("murmi", _murmi);
    co_await engine::seconds(0.55);
    _pips_folgt = true;
    co_await _pusteblume->aussteigen("wimsel", _wimsel);
    _wimsel->set_physics_process(true);
    // Clears any speed left over, so she starts from rest.
    _wimsel->velocity = {};
    co_await engine::seconds(0.4);
    co_await _talk(INTRO);
    _wimsel->frozen = false;
    _busy = false;
}

void Level09::_level_process(double /*delta*/) {
    if (!_wimsel) return;
    Wimsel& w = *_wimsel;
    const std::optional<size_t> schatten = _im_schatten(w.is_on_floor(), w.position().x);
    // Reacts only on stepping into the shade. A jump also ends the shade for a moment, but the key
    // below keeps the words from coming again on landing.
    if (schatten && !_war_im_schatten) {
        // The thousands of x tell the places apart: 1760, 3120 and 5420 give 1, 3 and 5, and no
        // place's 90 px reach crosses a thousand. A new shade place has to keep to that.
        const int tausend = static_cast<int>(w.position().x / 1000);
        if (_once("schatten_" + std::to_string(tausend))) _plaudern(SCHATTEN_DA);
    }
    _war_im_schatten = schatten.has_value();
    // She fans herself only while almost still and when the picture exists, so walking keeps its
    // own pose.
    if (schatten && std::abs(w.velocity.x) < 5 && w.hat_bild("faechel")) w.show_pose("faechel");
}

// At most one event starts per call. `_once` stands last in each condition, so an event is used up
// only when its place and state fit; a used one lets the check pass on to the next.
void Level09::_check_story() {
    const double x = _wimsel->position().x;
    const bool am_boden = _wimsel->is_on_floor();
    if (x > 1300 && _once("rutschen")) {
        _plaudern(RUTSCHEN);
    } else if (x > 2950 && _once("dora")) {
        _run_story([this] { return _dora_treffen(); });
    } else if (_dora_zustand == "angekommen" && am_boden && x > DORA_ZIEL + 70 &&
               _once("abgestiegen")) {
        _plaudern(ABGESTIEGEN);
    } else if (x > ZIEL_X && am_boden && _once("ziel")) {
        _run_story([this] { return _finish(); });
    }
}

engine::Task<> Level09::_dora_treffen() {
    _dora->pose = "spricht";
    co_await _talk(DORA_TREFFEN);
    // She kneels only after the talk. The hump sinks over 0.6 to its kneeling height, and the
    // state changes along with it, before the hint to jump on appears.
    _dora->pose = "kniet";
    _hoecker_auf(_dora->hoecker_kniet, 0.6);
    _dora_zustand = "kniet";
    _tipp("Spring auf Doras Höcker.");
}

// The first ship and its crew go out of sight first, since the second ship carries the same two
// friends. She stays frozen from here through the end card.
engine::Task<> Level09::_finish() {
    _wimsel->frozen = true;
    _wimsel->face(1);
    _pusteblume->hide();
    _kobold->hide();
    _murmi->hide();
    auto schiff = std::make_unique<Pusteblume>();
    schiff->setup({"kobold", "murmi", "schwalbe"});
    schiff->set_position(SCHIFF_ZIEL);
    Pusteblume* zweites = add_child(std::move(schiff));
    // No figure is passed here, unlike in `_intro`, where Pips comes in with the ship.
    co_await zweites->einfliegen(nullptr, 2.8);
    _wimsel->show_pose("jubel");
    _dora->pose = "spricht";
    co_await _dialog->say(ZIEL, true);
    _dora->pose = "lacht";
    // Set before the card is awaited, so the level already counts as finished while the card is
    // showing.
    finished = true;
    co_await _show_end_card(_endkarte(*this, "Die Dünen"), true);
}

void Level09::_update_gegner(double delta) {
    _wirbel_schritt(*this, _wirbel, delta, true);
}

std::vector<Sprung> Level09::autotest_spruenge() {
    // The first crest page hangs a pixel above her reach while she walks over it: a hop there.
    if (!_schwer()) return {{1270, 0.25}, {3080, 0.4}, {5150, 0.3}, 5260};
    // "schwer" adds hops at 760, 1760 and 5420, each inside one of the three ranges in WIRBEL.
    // When those ranges move, these places must move too.
    return {760, {1270, 0.25}, 1760, {3080, 0.4}, {5150, 0.3}, 5260, 5420};
}
