// Level 18 "Murmis Alm": level 03's course in summer, three hiding marmot children and Murmi's
// family on the summit.

#include "scripts/level18.h"

#include <algorithm>
#include <string>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "scripts/dialog.h"
#include "scripts/einstellungen.h"
#include "scripts/figur.h"
#include "scripts/pusteblume.h"

using engine::Vec2;

namespace {

// Runs a summer version of the inherited mountain course, in which hidden children are found on
// the way and a family is met at the top. The builders lay out hiding places and an invisible
// family, and _intro then brings the crew out of the airship and gives control to the player. From
// there _check_story looks for children near Wimsel and fires the story rows, the last of which
// starts _finish. The count _gefunden links these parts: _verstecke_pruefen raises it, and the
// toast, the closing talk and the end card read it. Animations are coroutines, so sprites that may
// vanish during a wait are held through handles.
const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level18",
                                          .name = "Level18",
                                          .basis = "Level03",
                                          .seiten = {{"PAGES", Level03::PAGES}},
                                          .samen = {{"SAMEN", Level03::SAMEN}}});

const std::vector<Zeile> INTRO = {
    {"Murmi", "Ich bin wieder zu Hause! Riecht ihr das? Heu und Blumen!"},
    {"Murmi", "Aber unser Bau da unten ist ja leer. Wo sind denn alle?"},
    {"Pips", "Hört mal! Oben auf dem Gipfel pfeift jemand."},
    {"Murmi",
     "Das ist Mama! Sie sind umgezogen. Und meine kleinen Geschwister haben sich "
     "bestimmt wieder versteckt."},
    {"Wimsel", "Ich helfe dir beim Suchen, Murmi!"},
};
const std::vector<Zeile> NOCH_EIN_AUFWIND = {
    {"Pips", "Da ist noch ein Aufwind! Der trägt uns hinauf bis zum neuen Bau."},
};
const std::vector<Zeile> WIEDERSEHEN = {
    {"Murmis Mama", "Murmi, du bist wieder da! Und du hast Freunde mitgebracht!"},
    {"Murmi", "Das ist Wimsel, Mama. Wir sind bis in die Wüste geflogen!"},
};

struct Deko {
    std::string_view name;
    double x;
    double scale;
};
constexpr Deko SOMMER_DEKO[] = {{"zaun", 1420, 0.25},
                                {"kuhglocke", 330, 0.2},
                                {"alpenrosen", 2040, 0.24},
                                {"zaun", 3700, 0.25},
                                {"alpenrosen", 3200, 0.24}};

struct Ebene {
    std::string_view name;
    Vec2 scroll;
    std::optional<engine::Color> farbe;
};
const Ebene EBENEN[] = {{"far", {0.1, 0.12}, std::nullopt},
                        {"mid", {0.2, 0.3}, engine::Color::rgb(0x8cb464)},
                        {"near", {0.34, 0.5}, engine::Color::rgb(0x78a53c)}};

// Search radius in pixels around the middle of her body. The comparison is strict, so a child at
// exactly 110 is not found yet.
constexpr double SUCHWEITE = 110;
constexpr double KIND_HOEHE = 70;
const engine::Color VERSTECK_FARBE{0.62f, 0.48f, 0.3f, 0.8f};

std::string sommer(std::string_view name) {
    return std::string(Level18::AS) + std::string(name) + ".png";
}

// A picture standing with the middle of its bottom edge on fuss, or a soft spot there when it
// is missing.
std::unique_ptr<engine::Sprite> stehend(const std::string& pfad, Vec2 fuss, double scale) {
    auto bild = std::make_unique<engine::Sprite>();
    if (engine::Texture::exists(pfad)) {
        bild->set_texture(engine::Texture::load(pfad));
        // The offset is in unscaled picture pixels and lifts the centred picture by half its
        // height. One 200 px tall at scale 0.5 gets -100 and reaches from fuss to 100 px above it.
        bild->set_offset({0, -bild->texture()->height() / 2.0});
        bild->set_scale({scale, scale});
    }
    bild->set_position(fuss);
    return bild;
}

}  // namespace

// The order of the folders is the order of preference: a summer picture wins over the pasture's
// picture of the same name. With neither, the empty result lets _alm_deko leave that piece out.
std::optional<std::string> Level18::_sommer_bild(std::string_view name) {
    for (std::string_view ordner : {AS, ALM}) {
        std::string pfad = std::string(ordner) + std::string(name) + ".png";
        if (engine::Texture::exists(pfad)) return pfad;
    }
    return std::nullopt;
}

// With three hiding places, 3 gives the first line, while 0, 1 and 2 all give the second.
std::string_view Level18::_kinder_zeile(int gefunden) {
    if (gefunden >= static_cast<int>(VERSTECKE.size()))
        return "Du hast uns alle gefunden! Spielen wir bald wieder Verstecken?";
    return "Die anderen sind schon hier. Wir waren schneller!";
}

void Level18::_aufbau() {
    _grund_anlegen();
    _alm_deko();
    _strecke_anlegen();
    // Goes through the table in order and once only, because each child's nummer is taken from the
    // length of _murmi_kinder at that moment and must match its row.
    for (const Versteck& v : VERSTECKE) _versteck_anlegen(v);
    _sammeln_anlegen();
    _wimsel_einrichten();
    _bedienung_anlegen();
}

void Level18::_build_background() {
    _himmel("assets/alpen/bg_sky.png");
    for (const Ebene& e : EBENEN) {
        std::string pfad = sommer("bg_" + std::string(e.name));
        // Each layer falls back by itself, so summer and older layers can be mixed. The width is
        // then read from whichever picture was chosen.
        if (!engine::Texture::exists(pfad))
            pfad = "assets/alpen/bg_" + std::string(e.name) + ".png";
        const double breite = std::max(1, engine::Texture::load(pfad)->width());
        _ebene(pfad, e.scroll, breite, e.farbe);
    }
}

void Level18::_alm_deko() {
    for (double x : DECOR) _add_cluster(x, BLUMEN);
    for (const Deko& d : SOMMER_DEKO)
        if (std::optional<std::string> pfad = _sommer_bild(d.name))
            _add_grounded(*pfad, d.x, d.scale, 8, 90);
}

void Level18::_gipfel_deko() {
    if (engine::Texture::exists(sommer("bau")))
        _bau = _add_sprite(sommer("bau"), {4600, -190}, 0.5);
    auto familie = stehend(sommer("familie"), {4580, -190}, 0.55);
    familie->set_name("Familie");
    // The family is in the scene from the start but fully transparent. _finish fades it in, so
    // _familie must be set before the ending runs.
    familie->set_modulate(engine::Color{1, 1, 1, 0});
    familie->set_z_index(Z_FIGUREN - 1);
    _familie = add_child(std::move(familie));
}

void Level18::_versteck_anlegen(const Versteck& v) {
    engine::Sprite* bild = nullptr;
    if (engine::Texture::exists(sommer(v.bild))) {
        bild = _add_sprite(sommer(v.bild), {v.x, v.fuss}, v.scale);
    } else {
        auto fleck = std::make_unique<engine::Sprite>(_soft_texture());
        // The soft spot is centred on its position, unlike a standing picture, so it is raised 30
        // px to sit above the foot line.
        fleck->set_position({v.x, v.fuss - 30});
        fleck->set_modulate(VERSTECK_FARBE);
        bild = _props->add_child(std::move(fleck));
    }
    bild->set_z_index(Z_FIGUREN - 1);
    // The search point lies 40 px above the foot, near the height of her body's middle, which is
    // 44 px above her feet. The size is read before the new entry goes in, so the first child gets
    // nummer 0.
    _murmi_kinder.push_back({.bild = bild,
                             .ort = {v.x, v.fuss - 40},
                             .fuss = v.fuss,
                             .gefunden = false,
                             .nummer = _murmi_kinder.size()});
}

void Level18::_schiff_anlegen() {
    auto schiff = std::make_unique<Pusteblume>();
    schiff->setup({"kobold", "murmi", "wimsel"});
    schiff->set_position(SCHIFF);
    _pusteblume = add_child(std::move(schiff));
    _kobold_anlegen();

    auto murmi = std::make_unique<Figur>();
    murmi->set_name("Murmi");
    murmi->setup("murmi_", {"ruhe", "blinzeln", "wink"}, 0.33, {480, 400}, {220, 380});
    murmi->set_z_index(Z_FIGUREN - 1);
    // Murmi stays hidden while aboard; _intro hands the figure to the airship's aussteigen when it
    // is his turn.
    murmi->hide();
    _murmi = add_child(std::move(murmi));
}

engine::Task<> Level18::_intro() {
    _im_schiff();
    co_await _pusteblume->einfliegen(_pips);
    co_await engine::seconds(0.4);
    // This step out and Murmi's are not awaited, so the fixed pauses set the rhythm between the
    // figures. Only Wimsel's is awaited, since _ausgestiegen must follow it.
    if (!_crew.empty()) _pusteblume->aussteigen("kobold", _crew.front());
    co_await engine::seconds(0.45);
    _pusteblume->aussteigen("murmi", _murmi);
    co_await engine::seconds(0.55);
    _pips_folgt = true;
    co_await _pusteblume->aussteigen("wimsel", _wimsel);
    _ausgestiegen();
    co_await engine::seconds(0.4);
    auto gespraech = _talk(INTRO);
    co_await gespraech;
    // Control comes back only after the talk has ended, so the player cannot walk off during it.
    _wimsel->frozen = false;
    _busy = false;
    _tipp(
        "Drei Murmelkinder haben sich versteckt. Schau genau hin: eine Nase, zwei Ohren, ein "
        "Schwanz.");
}

void Level18::_verstecke_pruefen() {
    // Her position is at her feet, so the point is moved up 44 px. For the bush at 2050 with foot
    // 324 the search point is (2050, 284). From feet at (2000, 324) the distance is about 50 and
    // the child is found; from x 1940 it is just over 110 and it is not.
    const Vec2 mitte = _wimsel->position() + Vec2{0, -44};
    for (Kind& kind : _murmi_kinder) {
        if (kind.gefunden || (kind.ort - mitte).length() >= SUCHWEITE) continue;
        // Marked before the animation starts, so the next check cannot find the same child again.
        // The count goes up first as well, because the toast in _kind_flitzt shows it.
        kind.gefunden = true;
        ++_gefunden;
        _kind_flitzt(kind);
    }
}

void Level18::_check_story() {
    // Comes before the story rows, so a child found in the same call that reaches the goal is
    // still counted in the ending.
    _verstecke_pruefen();
    std::optional<std::string_view> zeile =
        _story_zeile18(_wimsel->position(), _wimsel->is_on_floor(), _flags);
    if (!zeile || !_once(*zeile)) return;
    if (*zeile == "wind_1") {
        _tipp("Spring in den Aufwind. Er trägt dich nach oben.");
    } else if (*zeile == "wind_2") {
        _plaudern(NOCH_EIN_AUFWIND);
    } else if (*zeile == "ziel") {
        _run_story([this] { return _finish(); });
    }
}

// Takes the child by value because the coroutine goes on after the caller's loop has moved on; the
// copy lives in its own frame. The reference to the VERSTECKE row may be kept across waits, as
// that table is static.
engine::Task<> Level18::_kind_flitzt(Kind kind) {
    const Versteck& v = VERSTECKE[kind.nummer];
    _plaudern({{"Murmelkind", std::string(v.zeile)}});
    _dialog->toast("Murmelkinder", std::to_string(_gefunden) + " von " +
                                       std::to_string(VERSTECKE.size()) + " gefunden.");

    std::unique_ptr<engine::Sprite> kichert;
    if (engine::Texture::exists(sommer("kind_kichert"))) {
        kichert = std::make_unique<engine::Sprite>(engine::Texture::load(sommer("kind_kichert")));
    } else {
        kichert = std::make_unique<engine::Sprite>(_soft_texture());
    }
    // Brings any picture to a height of 70 px, so one 140 px tall gets 0.5. The lower bound of 1
    // prevents a division by zero.
    const double s = KIND_HOEHE / std::max(1, kichert->texture()->height());
    kichert->set_offset({0, -kichert->texture()->height() / 2.0});
    kichert->set_scale({s, s});
    kichert->set_position({v.x, kind.fuss});
    kichert->set_z_index(Z_FIGUREN - 1);
    // The tree owns the sprite and may drop it during a wait. The handle then gives null, so the
    // pointer is fetched again after the waits before it is used.
    engine::Handle<engine::Sprite> kind_bild(add_child(std::move(kichert)));

    auto farbe = [](engine::Sprite& b) { return b.modulate(); };
    auto faerben = [](engine::Sprite& b, engine::Color c) { b.set_modulate(c); };
    auto ort = [](engine::Sprite& b) { return b.position(); };
    auto setzen = [](engine::Sprite& b, Vec2 p) { b.set_position(p); };
    if (kind.bild) {
        // Fades the hiding picture to 0.35 alongside the hop; nothing waits for this tween.
        kind.bild->create_tween()->tween_property(kind.bild, farbe, faerben,
                                                  kind.bild->modulate().with_alpha(0.35f), 0.4);
    }
    engine::Sprite* b = kind_bild.get();
    auto hopser = b->create_tween();
    hopser->set_trans(engine::Trans::Sine);
    hopser->tween_property(b, ort, setzen, b->position() + Vec2{0, -50}, 0.25)
        .set_ease(engine::Ease::Out);
    // Both targets are worked out now, before the sprite has moved, so this step leads back to the
    // start. From y 324 it rises to 274 and returns to 324.
    hopser->tween_property(b, ort, setzen, b->position(), 0.25).set_ease(engine::Ease::In);
    co_await *hopser;
    co_await engine::seconds(0.6);
    if (!(b = kind_bild.get())) co_return;
    if (engine::Texture::exists(sommer("kind_rennt")))
        b->set_texture(engine::Texture::load(sommer("kind_rennt")));
    auto weg = b->create_tween();
    // Running and fading must share the same 1.4 s; in sequence the child would fade only after it
    // had stopped.
    weg->set_parallel();
    weg->tween_property(b, ort, setzen, b->position() + Vec2{500, 0}, 1.4);
    weg->tween_property(b, farbe, faerben, b->modulate().with_alpha(0), 1.4);
    co_await *weg;
    if ((b = kind_bild.get())) b->queue_free();
}

engine::Task<> Level18::_finish() {
    _wimsel->frozen = true;
    _wimsel->face(1);
    _wimsel->show_pose("jubel");
    // Stays empty when there is no hugging picture, and the check after the talk then skips the
    // removal.
    engine::Handle<engine::Sprite> umarmung;
    if (engine::Texture::exists(sommer("umarmung"))) {
        auto bild = stehend(sommer("umarmung"), {4552, -192}, 0.42);
        bild->set_z_index(Z_FIGUREN - 1);
        umarmung = add_child(std::move(bild));
    }
    auto wiedersehen = _talk(WIEDERSEHEN);
    co_await wiedersehen;
    if (engine::Sprite* u = umarmung.get()) u->queue_free();

    auto farbe = [](engine::Sprite& b) { return b.modulate(); };
    auto faerben = [](engine::Sprite& b, engine::Color c) { b.set_modulate(c); };
    auto zeigen = create_tween();
    // The family appears while the burrow picture fades out in the same 0.75 s. _bau may be null,
    // so it joins only when it was built.
    zeigen->set_parallel();
    zeigen->tween_property(_familie, farbe, faerben, _familie->modulate().with_alpha(1), 0.75);
    if (_bau) zeigen->tween_property(_bau, farbe, faerben, _bau->modulate().with_alpha(0), 0.75);
    co_await *zeigen;

    auto abend = _talk({{"Murmelkind", std::string(_kinder_zeile(_gefunden))},
                        {"Wimsel",
                         "Morgen früh fliegen wir nach Hause. Aber heute Nacht bleiben "
                         "wir hier bei euch!"}});
    co_await abend;
    _wimsel->frozen = true;
    finished = true;
    co_await _show_end_card(
        "Geschafft!\n\nMurmis Alm\nMurmelkinder gefunden: " + std::to_string(_gefunden) + " von " +
            std::to_string(VERSTECKE.size()) + "\nTagebuchseiten: " + std::to_string(pages_found) +
            " von " + std::to_string(_pages.size()) + "\nBlumensamen: " +
            std::to_string(samen_hier + _samen_schon()) + " von " + std::to_string(SAMEN.size()) +
            "\n\nWeiter: " + Einstellungen::get().tasten_text("weiter"),
        true);
}
