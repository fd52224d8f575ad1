// Level 15 "Der Weg zurück": its tables, its story and its work per frame.

#include "scripts/level15.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/render/camera.h"
#include "engine/render/parallax.h"
#include "engine/render/sprite.h"
#include "scripts/dohle.h"
#include "scripts/einstellungen.h"
#include "scripts/schwalbe.h"
#include "scripts/wimsel.h"

using engine::Vec2;

namespace {

const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level15",
                                          .name = "Level15",
                                          .basis = "Level",
                                          .seiten = {{"SEITEN", Level15::SEITEN}}});

constexpr double MITTE = 44;  // from her feet up to her middle

std::string zahl(int n) {
    return std::to_string(n);
}

}  // namespace

// Each row holds the gift's name, the place where it is handed over, the giver and the giver's
// words. The name is part of the _once key, so it must be unique, and NAMEN can give it a display
// name.
const std::array<Level15::GeschenkZeile, 4> Level15::GESCHENKE = {{
    {"seerose",
     {1060, 330},
     "Elo",
     "Hier, eine Seerose aus unserem Wasserloch! Damit ihr uns nicht vergesst."},
    {"schilf",
     {2700, 180},
     "Giraffe",
     "Ein Schilfhalm aus der Savanne. Diesmal habe ich richtig gezählt: genau einer!"},
    {"dattel",
     {3800, 300},
     "Dora",
     "Eine Dattel aus der Oase. Die süßeste, die ich finden konnte!"},
    {"sandrose",
     {4680, 330},
     "Fenni",
     "Eine Sandrose aus der Wüste. Ich höre euch noch lange fliegen!"},
}};

const std::array<SeitenZeile, 5> Level15::SEITEN = {{
    {1720, 360, "Rauchschwalben fliegen auf dem Heimweg viele tausend Kilometer weit."},
    {3580, 280,
     "Zugvögel finden ihren Weg mit der Sonne, mit den Sternen und mit dem Magnetfeld der Erde."},
    {5340, 330, "Schwalben fressen im Flug. Sie fangen Mücken und Fliegen mitten in der Luft."},
    {6760, 220,
     "Im Frühling kommen die Schwalben zurück. Dann gibt es wieder genug Insekten für sie."},
    // Low over the last cloud's left part: the goal takes her once she stands past 7900, so a
    // page higher up or further right could no longer be reached.
    {7900, 390, "Junge Vögel auf ihrer ersten Reise fliegen einfach mit den großen Vögeln mit."},
}};

// The width chooses the size class, and x the variant of a middle cloud, so a cloud gets the same
// picture every time. With width 250, x 1400 gives 1400 / 440 = 3 and "wolke_schwer". x must not
// be negative, or the index could leave the table.
std::string_view Level15::_wolken_art(double x, double breite) {
    if (breite > 300) return "wolke_gross";
    if (breite > 210) {
        constexpr std::array<std::string_view, 4> MITTEL = {"wolke_mittel", "wolke_regenbogen",
                                                            "wolke_mittel", "wolke_schwer"};
        return MITTEL[static_cast<size_t>(static_cast<long>(x / 440) % 4)];
    }
    return "wolke_klein";
}

// Neighbouring landscapes cross-fade over 600 px around the border. With ab = 2000 the new one has
// alpha 0 at 1700, 0.5 at 2000 and 1 at 2300, while the old one falls in mirror image. ORTE has to
// be sorted by ab.
double Level15::_ort_alpha(size_t i, double x) {
    // The first landscape shows fully from the level's start, the last to its end.
    const double ein = i == 0 ? 1.0 : std::clamp((x - ORTE[i].ab + 300) / 600, 0.0, 1.0);
    const double aus =
        i + 1 < ORTE.size() ? std::clamp((ORTE[i + 1].ab - x + 300) / 600, 0.0, 1.0) : 1.0;
    return ein * aus;
}

// Her feet may be up to 8 px off the cloud's top, as a standing position need not match it
// exactly.
bool Level15::_auf_wolke(Vec2 fuesse, const Wolke& wolke) {
    return std::abs(fuesse.x - wolke.x) < wolke.breite / 2 && std::abs(fuesse.y - wolke.top) < 8;
}

// The bird waits at its place until she is 150 px past it, then follows above and ahead of her, so
// a gift cannot be missed. For the gift at x 1060 it waits up to 1209; at 1210 its target is x
// 1320.
Vec2 Level15::_geschenk_ziel(Vec2 ort, Vec2 fuesse) {
    return fuesse.x < ort.x + 150 ? ort : fuesse + Vec2{110, -110};
}

// Rows of five, 120 px apart, each row 60 px higher than the last. Bird 7 is third in the second
// row: 20 px left of the ship and 140 px above it.
Vec2 Level15::_schwarm_platz(size_t i, Vec2 schiff) {
    return schiff +
           Vec2{-260.0 + static_cast<double>(i % 5) * 120, -80.0 - static_cast<double>(i / 5) * 60};
}

// Limits the ship's centre so that the whole picture stays in view with a 20 px margin. At zoom 1
// a ship 400 px wide may be 1280 / 2 - 200 - 20 = 420 px from the centre. The x scale serves for
// both axes, so the ship must be scaled evenly.
Vec2 Level15::_im_bild(Vec2 punkt) const {
    if (!_camera || !_schiff) return punkt;
    const Vec2 sicht = Vec2{1280, 720} / _camera->zoom();
    const Vec2 schiff = _schiff->texture()->size() * _schiff->scale().x;
    const Vec2 rand = Vec2{sicht.x - schiff.x, sicht.y - schiff.y} / 2 - Vec2{20, 20};
    const Vec2 mitte = _camera->screen_center();
    // A view smaller than the ship keeps it at the view's centre.
    const Vec2 halb{std::max(0.0, rand.x), std::max(0.0, rand.y)};
    return {std::clamp(punkt.x, mitte.x - halb.x, mitte.x + halb.x),
            std::clamp(punkt.y, mitte.y - halb.y, mitte.y + halb.y)};
}

int Level15::_samen_zahl() const {
    return static_cast<int>(std::ranges::count_if(_samen, [](const Samen& s) { return s.found; }));
}

// _busy keeps _level_process from steering the ship and _update_gegner from testing the gulls
// while the talk runs.
engine::Task<> Level15::_intro() {
    _busy = true;
    _wimsel->frozen = true;
    co_await engine::seconds(0.5);
    auto gespraech = _talk({
        {"Silli", "Jetzt fliegt der ganze Schwarm nach Hause. Wir fliegen alle zusammen!"},
        {"Murmi", "Ich fliege mit euch bis zu den Bergen. Dort wartet meine Familie."},
        {"Wimsel",
         "In meiner Tasche habe ich vier Andenken: die Feder vom Pass, das Edelweiß, Karlas "
         "Muschel und eine Eischale."},
        {"Nebelkobold",
         "Hier, Wimsel, ein Schirmchen von der Pusteblume. Damit schwebst du neben uns her."},
        {"Pips", "Schau mal nach unten! Da warten unsere Freunde. Sie wollen Tschüss sagen."},
    });
    co_await gespraech;
    _wimsel->frozen = false;
    _busy = false;
    _tipp(
        "Mit dem Schirmchen sinkst du ganz langsam. Spring von Wolke zu Wolke. Die Schwalben "
        "bringen dir Geschenke.");
}

// Gifts and resting clouds are checked on every call, but at most one of the three story points
// starts. The place is tested before _once, so a key is not asked for until she is there. The goal
// also needs her standing, not flying over it.
void Level15::_check_story() {
    _geschenke_pruefen();
    _rast_pruefen();
    const double x = _wimsel->position().x;
    if (x > ORTE[1].ab && _once("oase")) {
        _plaudern_danach(
            {{"Pips", "Sieh mal, da unten ist die grüne Oase! Da sind ja lauter Vögel."}});
    } else if (x > ORTE[2].ab && _once("meer")) {
        _plaudern_danach({{"Murmi", "Da ist das Meer! Dahinter kommen bald meine Berge."}});
    } else if (x > ZIEL_X && _wimsel->is_on_floor() && _once("ziel")) {
        _run_story([this] { return _finish(); });
    }
}

void Level15::_geschenke_pruefen() {
    const double x = _wimsel->position().x;
    // The bird sets out 750 px before the gift's place, so it is on its way before she gets there.
    for (const GeschenkZeile& zeile : GESCHENKE)
        if (x > zeile.ort.x - 750 && _once("geschenk_" + std::string(zeile.name)))
            _geschenk_bringen(zeile);
    const Vec2 fuesse = _wimsel->position();
    for (Geschenk& g : _geschenke) {
        Schwalbe* vogel = g.vogel.get();
        if (g.da || !vogel) continue;
        vogel->ziel = _geschenk_ziel(g.ort, fuesse);
        // Measured to her middle, not her feet. _geschenk_da sets da, so the check above passes
        // over this gift from then on and it counts only once.
        if (vogel->position().distance_to(fuesse + Vec2{0, -MITTE}) < 80) _geschenk_da(g);
    }
}

void Level15::_geschenk_da(Geschenk& g) {
    g.da = true;
    ++_schatz_zahl;
    Schwalbe* vogel = g.vogel.get();
    if (engine::Sprite* bild = g.bild.get()) {
        // Out of the bird's claws into the level, so it flies to her on its own.
        const Vec2 wo = bild->global_position();
        // The world position had to be read before this, because the picture loses its parent's
        // place when it is taken off. Ownership goes from the bird through eigen to the level.
        auto eigen = bild->parent()->remove_child(bild);
        auto* frei = static_cast<engine::Sprite*>(add_child_node(std::move(eigen)));
        frei->set_position(wo);
        frei->set_z_index(Z_FIGUREN + 1);
        auto flug = frei->create_tween();
        // Flight and fading run side by side towards the place where she is now; later movement is
        // not followed. After the longer part, 0.6 s, the picture removes itself.
        flug->set_parallel();
        flug->tween_property(frei, &engine::Node2D::position, &engine::Node2D::set_position,
                             _wimsel->position() + Vec2{0, -60}, 0.4);
        flug->tween_property(
            frei, [](const engine::Node2D& n) { return n.modulate(); },
            [](engine::Node2D& n, const engine::Color& c) { n.set_modulate(c); },
            engine::Color{1, 1, 1, 0}, 0.6);
        flug->finished.connect(*frei, [frei] { frei->queue_free(); });
    }
    if (vogel) {
        vogel->kreis = 60;
        // Appended at the end, so the birds already in the flock keep their index and with it
        // their place beside the ship.
        _schwarm.emplace_back(vogel);
    }
    _dialog->toast("Abschiedsgeschenk", std::string(_name_von(g.name)) + "! Jetzt " +
                                            zahl(_schatz_zahl) + " Reiseschätze.");
}

std::string_view Level15::_name_von(std::string_view geschenk) {
    for (auto [name, anzeige] : NAMEN)
        if (name == geschenk) return anzeige;
    return geschenk;
}

// RAST holds indices into WOLKEN. The checkpoint is the resting cloud she stands on now, so going
// back to an earlier one moves it back as well.
void Level15::_rast_pruefen() {
    if (!_wimsel->is_on_floor()) return;
    for (size_t k = 0; k < RAST.size(); ++k) {
        const Wolke& w = WOLKEN[RAST[k]];
        if (!_auf_wolke(_wimsel->position(), w)) continue;
        _wimsel->checkpoint = {w.x, w.top};
        if (k < _rast_bilder.size() && engine::Texture::exists("assets/alpen/leuchte_an.png"))
            _rast_bilder[k]->set_texture(engine::Texture::load("assets/alpen/leuchte_an.png"));
    }
}

// Only one _plauderschlange runs at a time, so two chats never compete for the box. If it is
// running, it picks up the new lines itself.
void Level15::_plaudern_danach(std::vector<Zeile> zeilen) {
    _warteschlange.push_back(std::move(zeilen));
    if (!_schlange_laeuft) _plauderschlange();
}

engine::Task<> Level15::_plauderschlange() {
    _schlange_laeuft = true;
    while (true) {
        // A notice on show or a conversation keeps the box until it is done.
        while (_dialog->sichtbar() || _dialog->is_open()) co_await engine::seconds(0.1);
        // The goal may have emptied the queue meanwhile.
        if (_warteschlange.empty()) break;
        // Moved out of the queue before the wait, so _finish can clear the queue without touching
        // the lines being spoken.
        std::vector<Zeile> zeilen = std::move(_warteschlange.front());
        _warteschlange.pop_front();
        co_await _plaudern(std::move(zeilen));
    }
    // No wait lies between finding the queue empty and this line, so no chat can be added
    // unnoticed in between.
    _schlange_laeuft = false;
}

void Level15::_level_process(double delta) {
    if (!_wimsel) return;
    const Vec2 sie = _wimsel->position();
    if (_schiff && !finished && !_busy) {
        const Vec2 ziel =
            _im_bild({sie.x + 520, std::min(sie.y - 240, 150.0) + std::sin(_time * 0.8) * 20});
        // Covers a share of the remaining way each frame; the limit of 1 keeps a long frame from
        // overshooting.
        _schiff->set_position(_schiff->position().lerp(ziel, std::min(1.0, delta * 2.2)));
        _schiff->set_rotation(std::sin(_time * 1.1) * 0.03);
    }
    // Outside the condition above, so the flock also keeps to the ship while a scene moves it. A
    // bird that no longer exists leaves its place empty.
    if (_schiff)
        for (size_t i = 0; i < _schwarm.size(); ++i)
            if (Schwalbe* s = _schwarm[i].get()) s->ziel = _schwarm_platz(i, _schiff->position());
    // _orte and ORTE share their indices. Only alpha is changed, so a tint on the picture remains.
    for (size_t i = 0; i < _orte.size(); ++i) {
        engine::Color c = _orte[i]->modulate();
        c.a = static_cast<float>(_ort_alpha(i, sie.x));
        _orte[i]->set_modulate(c);
    }
}

void Level15::_update_gegner(double delta) {
    // Counted before the early return, so the time of protection also runs down while she is
    // frozen.
    const bool geschuetzt = _unverwundbar_zaehlen(delta);
    if (_wimsel->frozen || _busy || geschuetzt) return;
    for (Dohle* moewe : _moewen) {
        std::string_view was = moewe->pruefe(*_wimsel);
        // A gull that is scared off bounces her upwards and the loop goes on; a hit ends it, so
        // she is hit at most once per step.
        if (was == "verscheucht") {
            _wimsel->velocity.y = -420;
        } else if (was == "treffer") {
            _getroffen(moewe->position().x);
            break;
        }
    }
}

void Level15::_hinfallen() {
    Level::_hinfallen();
    // Set after the base version, so she has the umbrella again after a fall whatever that version
    // did with it.
    _wimsel->schirm = true;
}

// The closing scene: the ship docks first, then come the cheer, the talk and the end card. Without
// a ship it goes straight to the cheer.
engine::Task<> Level15::_finish() {
    // The goal's talk takes the box; chatter still waiting is not said any more.
    _warteschlange.clear();
    _wimsel->frozen = true;
    _wimsel->face(1);
    if (_schiff) {
        // The ship's position is its centre, so half the scaled height puts its lower edge 12 px
        // below the top of ANLEGER.
        const double h = _schiff->texture()->height() * _schiff->scale().y;
        auto anlegen = _schiff->create_tween();
        anlegen->set_parallel();
        anlegen->set_trans(engine::Trans::Sine);
        anlegen->tween_property(_schiff, &engine::Node2D::position, &engine::Node2D::set_position,
                                Vec2{ANLEGER.x, ANLEGER.top + 12 - h / 2}, 2.4);
        anlegen->tween_property(_schiff, &engine::Node2D::rotation, &engine::Node2D::set_rotation,
                                0.0, 2.4);
        co_await *anlegen;
    }
    _wimsel->show_pose("jubel");
    auto gespraech = _dialog->say({
        {"Wimsel", "Jetzt habe ich " + zahl(_schatz_zahl) +
                       " Reiseschätze! Von jedem Ort einen und von jedem Freund."},
        {"Silli", "Seht mal nach vorne! Der Himmel über dem Meer wird ganz dunkel."},
        {"Pips", "Bleibt alle ganz dicht beieinander!"},
    });
    co_await gespraech;
    // Set before the card, so _level_process does not steer the docked ship away again.
    finished = true;
    const Einstellungen& e = Einstellungen::get();
    co_await _show_end_card(
        "Geschafft!\n\nDer Weg zurück\nReiseschätze: " + zahl(_schatz_zahl) + " von " +
            zahl(static_cast<int>(ANDENKEN.size() + GESCHENKE.size())) + "\nTagebuchseiten: " +
            zahl(pages_found) + " von " + zahl(static_cast<int>(_pages.size())) +
            "\nBlumensamen: " + zahl(_samen_zahl()) + " von " +
            zahl(static_cast<int>(_samen.size())) + "\n\nWeiter: " + e.tasten_text("weiter"),
        true);
}

std::vector<Sprung> Level15::autotest_spruenge() {
    // A jump 40 px before each cloud's right edge; the last cloud is the goal.
    std::vector<Sprung> spruenge;
    // The last cloud gets no jump. For a cloud at x 1000 with width 240 the jump is at 1000 + 120
    // - 40 = 1080.
    for (size_t i = 0; i + 1 < WOLKEN.size(); ++i) {
        // On "schwer" she ducks under the first gull with a low jump from cloud 2 and takes the
        // page over cloud 3 with a hop there.
        const bool unter_der_moewe = _schwer() && i == 2;
        spruenge.emplace_back(WOLKEN[i].x + WOLKEN[i].breite / 2 - 40, unter_der_moewe ? 0.1 : 0.3);
        if (unter_der_moewe) spruenge.emplace_back(1640, 0.08);
    }
    return spruenge;
}
