// Level 10 "Die kalte Nacht": its pages, the opening at the camp, meeting Fenni, her listening
// at the call signs, the goal.

#include "scripts/level10.h"

#include <cmath>
#include <string>

#include "engine/core/waits.h"
#include "scripts/dora.h"
#include "scripts/fenni.h"
#include "scripts/wimsel.h"

namespace {

// A static object, so its constructor runs at program start without any call to it.
const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level10",
                                          .name = "Level10",
                                          .basis = "Level",
                                          .seiten = {{"SEITEN", Level10::SEITEN}}});

const std::vector<Zeile> INTRO = {
    {"Pips", "Am Tag war es so heiß, und jetzt ist es eiskalt!"},
    {"Dora", "So ist die Wüste. Nachts wird es kalt, und viele Tiere wachen auf."},
    {"Wimsel", "Schau mal, die vielen Sterne! Komm, wir sehen uns um."},
};
const std::vector<Zeile> FENNI = {
    {"Pips", "Wer sitzt denn da? Was für riesige Ohren!"},
    {"Fenni", "Hallo, ich bin Fenni! Mit meinen Ohren höre ich sogar, was unter dem Sand liegt."},
    {"Fenni", "Vorne ist der Sand ganz weich. Aber darunter liegen Steine. Ich zeige sie euch!"},
};
const std::vector<Zeile> LEISE = {{"Fenni", "Psst, ganz leise …"}};
// One talk per field, picked by the field's index in _lauschen, so _felder must not hold more than
// these three entries.
const std::array<std::vector<Zeile>, 3> GEFUNDEN = {{
    {{"Fenni", "Da und da! Spring von Stein zu Stein."}},
    {{"Fenni", "Hier sind sie. Hüpf hinüber!"}},
    {{"Fenni", "Das sind die letzten. Die höre ich ganz deutlich."}},
}};
const std::vector<Zeile> ZIEL = {
    {"Wimsel", "Danke, Fenni! Ohne deine Ohren würden wir jetzt im Sand stecken."},
    {"Fenni",
     "In der Oase ist die Quelle fast ausgetrocknet. Aber ich höre Wasser unter dem Sand."},
    {"Pips", "Komm doch mit uns, Fenni!"},
    {"Fenni", "Gern! Mit Dora, Murmi und euch allen schaffen wir das."},
};

}  // namespace

const std::array<SeitenZeile, 5> Level10::SEITEN = {{
    {620, 430, "Nachts ist es in der Wüste oft sehr kalt."},
    {1800, 470, "Fenneks hören mit ihren großen Ohren sogar Tiere, die unter dem Sand krabbeln."},
    {3300, 470,
     "Über ihre großen Ohren geben Fenneks Wärme ab. So bleiben sie am heißen Tag kühl."},
    {4900, 470, "Wüstenspringmäuse hüpfen auf ihren langen Hinterbeinen wie kleine Kängurus."},
    {5300, 330, "Manche Mistkäfer finden nachts ihren Weg mit Hilfe der Milchstraße."},
}};

// _busy and frozen are set before the first wait and released after the talk, so she cannot walk
// off during the opening.
engine::Task<> Level10::_intro() {
    _busy = true;
    _wimsel->frozen = true;
    co_await engine::seconds(0.6);
    co_await _talk(INTRO);
    _wimsel->frozen = false;
    _busy = false;
}

// Starts at most one story per call and leaves right after it. Where _once is joined to other
// conditions it stands last, so its single use is not spent while those are still false.
void Level10::_check_story() {
    const double x = _wimsel->position().x;
    const bool am_boden = _wimsel->is_on_floor();
    if (x > 600 && _once("fenni")) {
        _run_story([this] { return _fenni_treffen(); });
        return;
    }
    // After the last field the index equals the size, and this test keeps it from reading past the
    // end.
    if (_naechstes_feld < _felder.size()) {
        const Feld& f = _felder[_naechstes_feld];
        // _naechstes_feld moves on just at the end of _lauschen, so offen is what stops the same
        // field from starting again meanwhile. The sign answers within 60 to either side, and she
        // has to stand on the floor.
        if (!f.offen && _flags.contains("fenni_da") && std::abs(x - f.ruf) < 60 && am_boden) {
            // Copied for the lambda, so the story keeps its field whatever happens to
            // _naechstes_feld.
            const size_t i = _naechstes_feld;
            _run_story([this, i] { return _lauschen(i); });
            return;
        }
    }
    if (x > ZIEL_X && am_boden && _once("ziel")) _run_story([this] { return _finish(); });
}

engine::Task<> Level10::_fenni_treffen() {
    _wimsel->frozen = true;
    _fenni->pose = "lacht";
    co_await _dialog->say(FENNI, true);
    _fenni->pose = "sitzt";
    // Set after the talk, so no call sign can answer before Fenni has introduced herself.
    _flags.insert("fenni_da");
    _wimsel->frozen = false;
    _tipp("Stell dich zu Fennis Rufzeichen.");
}

// Fenni walks to the sign, listens, shows the stones one by one and runs ahead to the next place.
// The reference f is held across the waits, so _felder must not be resized while this runs.
engine::Task<> Level10::_lauschen(size_t i) {
    Feld& f = _felder[i];
    // Has to come before the first wait, or the next _check_story would start the field a second
    // time.
    f.offen = true;
    _wimsel->frozen = true;
    // Her place is 50 to the right of the sign. Within 10 of it she stays where she is, as she
    // does when she has run ahead in time.
    if (std::abs(_fenni->position().x - (f.ruf + 50)) > 10) co_await _fenni->laufe_zu(f.ruf + 50);
    _fenni->pose = "lauscht";
    if (i == 0) co_await _dialog->say(LEISE, true);
    co_await engine::seconds(1.0);
    _fenni->pose = "zeigt";
    for (size_t k = 0; k < f.steine.size(); ++k) {
        // The first stone appears at once, each further one 0.35 seconds later; four stones take
        // 1.05 seconds.
        if (k > 0) co_await engine::seconds(0.35);
        _stein_zeigen(f.steine[k]);
    }
    co_await _dialog->say(GEFUNDEN[i], true);
    _fenni->pose = "sitzt";
    _wimsel->frozen = false;
    _naechstes_feld = i + 1;
    // The next sign's place, with the same 50 as above, or a spot 120 behind the goal line after
    // the last field.
    const double weiter = i + 1 < _felder.size() ? _felder[i + 1].ruf + 50 : ZIEL_X + 120;
    // Not awaited, so Wimsel can already move while Fenni runs ahead.
    _fenni->laufe_zu(weiter, 260);
}

// frozen is not released here: the level ends with the card. finished is set after the talk and
// before the card is shown.
engine::Task<> Level10::_finish() {
    _wimsel->frozen = true;
    _wimsel->face(1);
    _wimsel->show_pose("jubel");
    _fenni->pose = "lacht";
    co_await _dialog->say(ZIEL, true);
    finished = true;
    co_await _show_end_card(Level09::_endkarte(*this, "Die kalte Nacht"), true);
}

// Lists each jump as its place and how long it is held, in the order of the way. A field needs one
// jump from its near edge and one from each stone, so four stones make five.
std::vector<Sprung> Level10::autotest_spruenge() {
    std::vector<Sprung> spruenge;
    for (const FeldZeile& f : FELDER) {
        // Jumps 12 before the edge, while there is still ground underfoot: a field from 1000 is
        // left at 988.
        spruenge.push_back({f.von - 12, f.halten});
        for (int k = 0; k < f.steine; ++k) spruenge.push_back({_stein_x(f, k) - 12, f.halten});
        // A hop for the page on the flat behind the field.
        if (f.bis < 4000) spruenge.push_back({f.bis + 220, 0.12});
    }
    // Past the last page of the flat onto the block, and from it onto the pillar.
    spruenge.push_back({4870, 0.8});
    spruenge.push_back({5150, 0.45});
    return spruenge;
}
