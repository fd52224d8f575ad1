// Level 04's Murmi: his figure, how he follows her, his burrows and his own story steps.

#include <algorithm>
#include <cmath>

#include "engine/core/waits.h"
#include "engine/render/sprite.h"
#include "scripts/dialog.h"
#include "scripts/figur.h"
#include "scripts/murmis_tunnel.h"
#include "scripts/wimsel.h"

namespace {

// The same names stand in the list that _murmi_figur gives to setup, so a rename has to be made in
// both places.
const std::vector<std::string> LAUF = {"lauf_0", "lauf_1", "lauf_2", "lauf_3"};
const std::vector<std::string> PIPS_FLUG = {"flug_0", "flug_1", "flug_2", "flug_3"};

const std::vector<Zeile> TREFFEN = {
    {"Murmi", "Hallo, ich bin Murmi! Der Weg zum Pass liegt hinter den großen Hügeln."},
    {"Murmi", "Ich komme mit. Wenn du Hilfe brauchst, stell dich einfach auf mein Zeichen!"},
};
const std::vector<Zeile> PFIFF = {
    {"Murmi", "Püüüt! Vorsicht, die Steine da vorne wackeln. Spring schnell darüber!"},
    {"Pips", "Huch, ist das hoch über dem Wasser! Mir wird ganz schwindelig."},
    {"Wimsel", "Keine Angst, Pips. Wir bleiben zusammen."},
};

}  // namespace

std::unique_ptr<Figur> MurmisTunnel::_murmi_figur() const {
    auto murmi = std::make_unique<Figur>();
    murmi->set_name("Murmi");
    murmi->setup(
        "murmi_",
        {"ruhe", "blinzeln", "lauf_0", "lauf_1", "lauf_2", "lauf_3", "buddel_0", "buddel_1",
         "buddel_2", "buddel_3", "guck", "hochzieh", "schuettel_0", "schuettel_1", "pfiff", "wink"},
        0.33, {480, 400}, {220, 380});
    return murmi;
}

// Steers him only while _murmi_free is set. _cross_stream and _whistle clear it, so that no update
// in between moves him or changes the picture they chose.
void MurmisTunnel::_update_murmi(double delta) {
    if (!_murmi_free) {
        // With the run forgotten here, the next one counts as a change and plays LAUF again. If he
        // is freed close to his target nothing is played, which is why _meet_murmi and _whistle
        // put him on "ruhe" before they free him.
        _murmi_running = false;
        return;
    }
    const Vec2 sie = _wimsel->position();
    const double x = _murmi->position().x;
    if (_bach_kreuzen && x < STREAM_LEFT && sie.x > STREAM_RIGHT + 20 && _wimsel->is_on_floor()) {
        _cross_stream();
        return;
    }
    // Not std::clamp: the limits may cross while one of them is being moved on.
    const double ziel = std::min(std::max(sie.x - 110 * _wimsel->facing(), _murmi_min), _murmi_max);
    // The target lies 110 px behind her: with her at 1000 and facing 1 it is 890. The minimum is
    // taken last, so _murmi_max wins when the limits cross.
    const double weg = ziel - x;
    // Two thresholds keep him from flickering between running and standing: he sets off when more
    // than 70 px away and then runs on until 8 px or less are left. At 50 px he therefore stays in
    // whichever state he is in.
    const bool rennt = std::abs(weg) > (_murmi_running ? 8 : 70);
    if (rennt != _murmi_running) {
        _murmi_running = rennt;
        if (rennt)
            _murmi->play(LAUF, 11);
        else
            _murmi->play({"ruhe"});
    }
    if (!rennt) return;
    _murmi->face(weg);
    // The step is capped at the way left, so a long frame cannot carry him past the target: with
    // delta 0.1 and 20 px to go he moves 20, not 30.
    const double schritt = std::min(300 * delta, std::abs(weg));
    _murmi->set_position({x + std::copysign(schritt, weg), _murmi->position().y});
}

engine::Sprite* MurmisTunnel::_add_burrow_part(std::string_view file_name, double x) {
    engine::TextureRef bild =
        engine::Texture::load("assets/alpen/" + std::string(file_name) + ".png");
    auto teil = std::make_unique<engine::Sprite>(bild);
    // Moving the picture up by half its height puts its bottom edge on the node's position, so the
    // part stands on y 606 whatever its height or scale.
    teil->set_offset({0, -bild->height() / 2.0});
    teil->set_position({x, 606});
    teil->set_scale({BURROW_SCALE, BURROW_SCALE});
    return add_child(std::move(teil));
}

engine::Sprite* MurmisTunnel::_add_burrow_back(double x) {
    engine::Sprite* teil = _add_burrow_part("bau_hinten", x);
    teil->set_z_index(Z_FRONT);
    return teil;
}

engine::Sprite* MurmisTunnel::_add_burrow_front(double x) {
    engine::Sprite* teil = _add_burrow_part("bau_vorn", x);
    teil->set_z_index(Z_OUTSIDE);
    return teil;
}

engine::Task<> MurmisTunnel::_cross_stream() {
    _murmi_crossing = true;
    // Cleared before the first wait, so _update_murmi neither steers him nor starts a second
    // crossing meanwhile.
    _murmi_free = false;
    _murmi_running = false;
    co_await _murmi->run_to(STREAM_DIG);
    _murmi->face(1);
    _add_burrow_back(STREAM_DIG);
    _add_burrow_front(STREAM_DIG);
    _set_digging(true);
    _burst({STREAM_DIG, 590});
    co_await _murmi->sink_over(120, GROUND_Y, 1.2);
    _set_digging(false);

    // Only x changes: he keeps the depth he sank to and reappears below ground at the far side.
    // From there he rises in two steps, first to 78 for a look around, then to 0.
    _murmi->set_position({STREAM_OUT, _murmi->position().y});
    co_await engine::seconds(1.0);
    _murmi->face(-1);
    _add_burrow_back(STREAM_OUT);
    engine::Sprite* vorn = _add_burrow_front(STREAM_OUT);
    // Murmi comes out of the new burrow: he is drawn after its back part, its front over him.
    move_child(_murmi, static_cast<int>(child_count()));
    move_child(vorn, static_cast<int>(child_count()));

    _murmi->play({"guck"});
    co_await _murmi->sink_over(78, GROUND_Y, 0.5);
    co_await engine::seconds(0.5);
    _burst({STREAM_OUT, 590});
    _murmi->play({"hochzieh"});
    co_await _murmi->sink_over(0, GROUND_Y, 0.22);
    auto hops = _murmi->hop_over({{3940, GROUND_Y}}, 45);
    co_await hops;
    co_await _shake_off();

    // The new limits keep his targets beyond the stream from now on.
    _murmi_min = STREAM_RIGHT + 20;
    _murmi_max = SIGN_2 - 90;
    _murmi_crossing = false;
    // He stays unsteered if "gerufen_2" was already set while he was crossing.
    _murmi_free = !_flags.contains("gerufen_2");
}

engine::Task<> MurmisTunnel::_meet_murmi() {
    _wimsel->frozen = true;
    _murmi->play({"guck"});
    co_await _murmi->sink_over(78, GROUND_Y, 0.6);
    co_await engine::seconds(0.8);
    _burst({BURROW, 590});
    _murmi->play({"hochzieh"});
    co_await _murmi->sink_over(0, GROUND_Y, 0.22);
    auto hops = _murmi->hop_over({{1170, GROUND_Y}}, 45);
    co_await hops;
    co_await _shake_off();

    _murmi->face(-1);
    _murmi->play({"wink"});
    co_await _talk(TREFFEN);
    _murmi->play({"ruhe"});
    _murmi_free = true;
}

engine::Task<> MurmisTunnel::_whistle() {
    _murmi_free = false;
    // She is not frozen here, so the pictures change while play goes on.
    _murmi->play({"pfiff"});
    _pips->play({"angst"});
    co_await _plaudern(PFIFF);
    _murmi->play({"ruhe"});
    _pips->play(PIPS_FLUG, 9);
    _murmi_free = true;
}
