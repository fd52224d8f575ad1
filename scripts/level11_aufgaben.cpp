// Level 11's tasks: Fenni listens for the water, Murmi digs the spring open, Dora fills the
// basin, the Nebelkobold cools the stones, and the palms are watered.

#include <cmath>
#include <string>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "scripts/dora.h"
#include "scripts/fenni.h"
#include "scripts/figur.h"
#include "scripts/level11.h"
#include "scripts/wimsel.h"

using engine::Vec2;

namespace {

// Picture names from level11_bau.cpp and from these tasks resolve to the same oasis folder,
// because both go through Level09::_bild_pfad with OASE.
std::string pfad(std::string_view name) {
    return Level09::_bild_pfad(Level11::OASE, name);
}

// Murmi's walking frames. The names must stay among those handed to his setup in _freunde.
const std::vector<std::string> LAUF = {"lauf_0", "lauf_1", "lauf_2", "lauf_3"};

}  // namespace

// First link of the water chain: it sets _quelle_markiert, without which _murmi_graebt turns back.
// Wimsel stays frozen from the first line to the last, across all the waits in between.
engine::Task<> Level11::_fenni_lauscht() {
    _wimsel->frozen = true;
    _fenni->pose = "lauscht";
    auto frage = _dialog->say({{"Wimsel", "Fenni, ist hier noch irgendwo Wasser?"},
                               {"Fenni", "Psst … Ich höre es gluckern. Ganz tief unten!"}});
    co_await frage;
    _fenni->pose = "zeigt";
    co_await _fenni->laufe_zu(2180);
    // Set again after the walk, so that she points at the spot whatever pose the walk left her in.
    _fenni->pose = "zeigt";
    // From here on _murmi_graebt takes its digging branch.
    _quelle_markiert = true;
    engine::ParticleSettings s =
        Level09::_aufsteigend(*this, 12, 1.4, {40, 6}, {20, 50}, {0.1, 0.2});
    s.color = {0.7f, 0.95f, 1.0f, 1};
    auto funkeln = std::make_unique<engine::Particles>(std::move(s));
    funkeln->set_position({QUELLE_X, 580});
    funkeln->set_z_index(Z_FIGUREN);
    add_child(std::move(funkeln));
    auto hier = _dialog->say({{"Fenni", "Genau hier! Unter dem alten Brunnen fließt noch Wasser."},
                              {"Wimsel", "Jetzt brauchen wir jemanden, der graben kann."}});
    co_await hier;
    _fenni->pose = "sitzt";
    _wimsel->frozen = false;
}

// Second link: needs _quelle_markiert and sets _quelle_offen for _dora_traegt. Without the mark it
// plays a hint and ends with nothing changed, so the task can be asked for again. Both ways out
// must unfreeze Wimsel, the early return included.
engine::Task<> Level11::_murmi_graebt() {
    _wimsel->frozen = true;
    if (!_quelle_markiert) {
        auto wo = _dialog->say({{"Murmi", "Graben kann ich gut. Aber wo denn?"},
                                {"Pips", "Vielleicht hört Fenni, wo das Wasser ist."}});
        co_await wo;
        _wimsel->frozen = false;
        co_return;
    }
    auto gern = _dialog->say({{"Murmi", "Graben? Das ist meine Lieblingsarbeit!"}});
    co_await gern;
    _murmi->play(LAUF, 11);
    _murmi->face(1);
    auto hin = _murmi->create_tween();
    hin->tween_property(_murmi, &engine::Node2D::position, &engine::Node2D::set_position,
                        Vec2{2230, GROUND_Y}, 0.8);
    // The walk has to be over before _graben, which puts its digging picture at Murmi's position
    // of that moment.
    co_await *hin;
    co_await _graben();
    // Set whether or not the open spring has a picture; the story goes on with the old picture if
    // the new one is missing.
    _quelle_offen = true;
    if (engine::Texture::exists(pfad("quelle_offen")))
        _tauschen(*_quelle, engine::Texture::load(pfad("quelle_offen")));
    _spritzer({QUELLE_X, 560});
    _begruenen();
    auto nass = _dialog->say({{"Murmi", "Wasser! Huch, jetzt bin ich ganz nass!"},
                              {"Wimsel", "Danke, Murmi! Jetzt kann ich Wasser holen."}});
    co_await nass;
    _wimsel->frozen = false;
    _tipp("Lauf zur Quelle und füll deinen Krug.");
}

// Shows the digging for two seconds and leaves Murmi in "wink" either way. If the first sand
// picture is missing he shuffles with two walking frames; otherwise a separate sprite stands in
// for him while he is hidden.
engine::Task<> Level11::_graben() {
    if (!engine::Texture::exists(pfad("murmi_sand_0"))) {
        _murmi->play({"lauf_0", "lauf_1"}, 8);
        co_await engine::seconds(2.0);
        _murmi->play({"wink"});
        co_return;
    }
    const engine::Json eintrag = Level09::_meta(OASE)["murmi_sand"];
    // Width and foot row of the sand pictures, in picture pixels, with defaults for a missing
    // entry.
    const double breite = eintrag["breite"].size().value_or(648);
    const double fuss = eintrag["fuss"].size().value_or(317);
    std::array<engine::TextureRef, 4> bilder;
    // A missing frame leaves its slot null. Slot 0 is filled, since its picture was tested at the
    // top.
    for (size_t k = 0; k < bilder.size(); ++k)
        if (engine::Texture::exists(pfad("murmi_sand_" + std::to_string(k))))
            bilder[k] = engine::Texture::load(pfad("murmi_sand_" + std::to_string(k)));
    _murmi->hide();
    auto bild = std::make_unique<engine::Sprite>(bilder[0]);
    bild->set_centered(false);
    // Puts the middle of the foot row on the sprite's position, which is Murmi's own. With the
    // defaults the offset is (-324, -317).
    bild->set_offset({-breite / 2, -fuss});
    bild->set_scale({0.45, 0.45});
    bild->set_position(_murmi->position());
    bild->set_z_index(Z_FIGUREN - 1);
    _grabbild = add_child(std::move(bild));
    // Eight rounds of the four frames, 0.06 s each: the spring opens after two seconds.
    for (int runde = 0; runde < 8; ++runde)
        for (const engine::TextureRef& b : bilder) {
            // A missing frame keeps the previous picture but still takes its 0.06 s, so the length
            // of the scene does not depend on the files.
            if (b) _grabbild->set_texture(b);
            co_await engine::seconds(0.06);
        }
    // The rounds take 8 * 4 * 0.06 = 1.92 s, which leaves 0.08 s here. Other round counts or frame
    // times must keep this remainder from going negative.
    co_await engine::seconds(2.0 - 8 * 4 * 0.06);
    // The level owns the sprite; the pointer is cleared at once so that nothing reaches for it
    // after it is freed.
    _grabbild->queue_free();
    _grabbild = nullptr;
    _murmi->show();
    _murmi->play({"wink"});
}

// Third link: without _quelle_offen Dora asks for the spring first and the task ends unchanged.
// Otherwise she makes two round trips of two seconds each.
engine::Task<> Level11::_dora_traegt() {
    _wimsel->frozen = true;
    if (!_quelle_offen) {
        auto erst = _dialog->say(
            {{"Dora", "Ich trage gern Wasser. Aber zuerst muss die Quelle wieder sprudeln."}});
        co_await erst;
        _wimsel->frozen = false;
        co_return;
    }
    auto los =
        _dialog->say({{"Dora", "Ich trage die großen Krüge. Schau, wie sich das Becken füllt!"}});
    co_await los;
    // Entered before the first trip, so the task already counts as done while she is still
    // walking.
    _flags.insert("dora_fertig");
    for (int i = 0; i < 2; ++i) {
        _dora->pose = "geht";
        auto hin = _dora->create_tween();
        hin->tween_property(_dora, &engine::Node2D::position, &engine::Node2D::set_position,
                            Vec2{2370, GROUND_Y}, 1.0);
        // Awaited, so that the splash comes when she has arrived at the basin.
        co_await *hin;
        _spritzer({2310, 570});
        auto zurueck = _dora->create_tween();
        zurueck->tween_property(_dora, &engine::Node2D::position, &engine::Node2D::set_position,
                                Vec2{DORA_X + 60, GROUND_Y}, 1.0);
        // Brings her back to the place _freunde gave her, from which the next trip starts.
        co_await *zurueck;
    }
    _dora->pose = "lacht";
    _begruenen();
    auto fertig = _dialog->say({{"Dora", "Geschafft! Das Becken füllt sich."}});
    co_await fertig;
    _dora->pose = "steht";
    _wimsel->frozen = false;
}

// Covers the stones with fog, swaps or tints them, and then sets _gekuehlt. It has no precondition
// among the other tasks.
engine::Task<> Level11::_kobold_kuehlt() {
    _wimsel->frozen = true;
    auto heiss = _dialog->say({{"Wimsel", "Die Steine glühen ja! Da komme ich nicht hinüber."},
                               {"Nebelkobold", "Keine Sorge! Ich puste kühlen Nebel darüber."}});
    co_await heiss;
    _kobold->play({"jubel"});
    engine::ParticleSettings s =
        Level09::_aufsteigend(*this, 60, 2.2, {390, 20}, {20, 50}, {1.2, 2.2});
    s.direction = {1, -0.3};
    s.spread = 30;
    s.color_ramp = Level09::_auf_und_ab({0.95f, 0.97f, 1, 1}, {0.95f, 0.97f, 1, 0.6f});
    auto nebel = std::make_unique<engine::Particles>(std::move(s));
    // Same centre as the shimmer laid over the stones in _quelle_und_steine, and the same 390 in
    // its extent.
    nebel->set_position({3860, 570});
    nebel->set_z_index(Z_FIGUREN + 1);
    _nebel = add_child(std::move(nebel));
    // Gives the fog time to thicken before the stones change beneath it.
    co_await engine::seconds(1.6);
    const bool kuehl = engine::Texture::exists(pfad("stein_kuehl"));
    for (engine::Sprite* stein : _steine) {
        if (!kuehl) {
            stein->set_modulate({0.7f, 0.75f, 0.8f, 1});
            continue;
        }
        // The drawn width stays.
        const double breite = stein->texture()->width() * stein->scale().x;
        engine::TextureRef neu = engine::Texture::load(pfad("stein_kuehl"));
        // Taken from the old picture's drawn width, so it must be worked out before the swap. A
        // 400 px picture at scale 0.36 is 144 wide; a 300 px successor then gets 0.48. The max
        // avoids a division by zero.
        const double s2 = breite / std::max(1, neu->width());
        stein->set_scale({s2, s2});
        _tauschen(*stein, neu);
    }
    _gekuehlt = true;
    _begruenen();
    // Stops new fog; the node itself stays in the level and _nebel still points to it.
    _nebel->set_emitting(false);
    auto fertig =
        _dialog->say({{"Nebelkobold", "Schön kühl und feucht! Jetzt kannst du darüber laufen."}});
    co_await fertig;
    _kobold->play({"ruhe"});
    _wimsel->frozen = false;
}

// Waters one palm and uses up one filling. The caller must come with _krug above zero, as it is
// lowered here without a test. The palm is held by reference across a wait, so _palmen must not
// grow or shrink meanwhile.
engine::Task<> Level11::_giessen(Palme& palme) {
    _wimsel->frozen = true;
    const double dx = palme.x - _wimsel->position().x;
    // Within 4 units the sign of dx says little, so she faces right. A palm 30 to the left passes
    // -30 and turns her left.
    _wimsel->face(std::abs(dx) <= 4 ? 1.0 : dx);
    if (_wimsel->hat_bild("giesst")) _wimsel->show_pose("giesst");
    _spritzer({palme.x, 580});
    co_await engine::seconds(0.8);
    // Must come before the _palmen_durstig questions below, so that this palm no longer counts as
    // thirsty.
    palme.gruen = true;
    const std::string_view gruen =
        engine::Texture::exists(pfad("palme_gruen_duene")) ? "palme_gruen_duene" : "palme_gruen";
    if (engine::Texture::exists(pfad(gruen)))
        _tauschen(*palme.bild, engine::Texture::load(pfad(gruen)));
    else
        palme.bild->set_modulate({0.6f, 1, 0.6f, 1});
    --_krug;
    _begruenen();
    // An empty jug is mentioned only while a palm still needs water. If the last filling goes to
    // the last palm, Pips speaks instead.
    if (_krug == 0 && _palmen_durstig())
        _plaudern({{"Wimsel", "Mein Krug ist leer. Ich hole neues Wasser."}});
    else if (!_palmen_durstig())
        _plaudern({{"Pips", "Alle Palmen haben getrunken!"}});
    _wimsel->frozen = false;
}

// A single burst of drops that removes itself when finished, so callers keep no pointer. Negative
// y is up: against gravity 600, a drop going straight up rises about 19 units at speed 150 and 65
// at 280.
void Level11::_spritzer(Vec2 ort) {
    engine::ParticleSettings s;
    s.texture = _soft_texture();
    s.amount = 24;
    s.explosiveness = 0.8;
    s.lifetime = 1.0;
    s.one_shot = true;
    s.direction = {0, -1};
    s.spread = 40;
    s.gravity = {0, 600};
    s.speed_min = 150;
    s.speed_max = 280;
    s.scale_min = 0.08;
    s.scale_max = 0.16;
    s.color = {0.55f, 0.85f, 1.0f, 1};
    auto spritzer = std::make_unique<engine::Particles>(std::move(s));
    spritzer->set_position(ort);
    spritzer->set_z_index(Z_FIGUREN + 1);
    spritzer->set_free_when_finished(true);
    add_child(std::move(spritzer));
}
