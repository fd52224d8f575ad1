/*
 * Turns fingers on drawn buttons into the game's actions. Touch and drag events go through
 * beruehren and ziehen to halten, which compares what a finger held with what it holds now and
 * calls loslassen and druecken for the difference. finger_ remembers the buttons of each finger,
 * gehalten_ how many fingers are on each button, and both have to change together. process decides
 * every frame whether the buttons show, and touches count only while they do. Left clicks away
 * from the buttons become a short press of "weiter".
 */
#include "scripts/touch_tasten.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/render/canvas_item.h"
#include "scripts/level.h"
#include "scripts/menue.h"
#include "scripts/touch_ziel.h"

// kreise picks these entries by index, so their order fixes which button sits where. The names
// kept in finger_ and gehalten_ are views of the literals here and stay valid throughout.
const std::array<TouchTasten::Knopf, 5> TouchTasten::KNOPF_AKTIONEN = {{
    {"links", {"links"}},
    {"rechts", {"rechts"}},
    {"hoch_links", {"springen", "hoch"}},
    {"hoch_rechts", {"springen", "hoch"}},
    {"menue", {"menue"}},
}};

namespace {

/// The menu button's distance from the bottom edge.
constexpr double MENUE_RAND = 18;

// Pressed again every frame while held, so that nothing else that lets them go ends a touch
// hold. Not the jump: a touch is one jump.
constexpr std::array<std::string_view, 3> DAUERND = {"links", "rechts", "hoch"};

// The menu is reached through its event, so that input handlers see a fresh press.
constexpr std::string_view MENUE = "menue";

bool enthaelt(const std::vector<std::string_view>& liste, std::string_view name) {
    return std::find(liste.begin(), liste.end(), name) != liste.end();
}

// With asserts compiled out, an unknown name yields the last entry, the menu button.
const TouchTasten::Knopf& knopf(std::string_view name) {
    for (const TouchTasten::Knopf& k : TouchTasten::KNOPF_AKTIONEN)
        if (k.name == name) return k;
    assert(false && "every button name comes from the table");
    return TouchTasten::KNOPF_AKTIONEN.back();
}

}  // namespace

/// The drawn buttons; they take no pointer input.
class TouchTasten::Bild : public engine::CanvasItem {
  public:
    explicit Bild(const TouchTasten& tasten) : CanvasItem("Knoepfe"), tasten_(tasten) {}
    void draw(engine::Canvas& canvas) override { tasten_.zeichnen(canvas); }

  private:
    // A plain reference is enough, because the layer owns this node as its child.
    const TouchTasten& tasten_;
};

std::array<TouchTasten::Kreis, 5> TouchTasten::kreise(Vec2 groesse) {
    const double unten = groesse.y - RAND.y - GROSS;
    // Centres lie two radii plus LUECKE apart, which leaves a gap of exactly LUECKE between the
    // rims of the lower and upper button.
    const double oben = unten - 2 * GROSS - LUECKE;
    const double links = RAND.x + GROSS;
    const double rechts = groesse.x - RAND.x - GROSS;
    return {{
        {KNOPF_AKTIONEN[0].name, {links, unten}, GROSS},
        {KNOPF_AKTIONEN[1].name, {rechts, unten}, GROSS},
        {KNOPF_AKTIONEN[2].name, {links, oben}, GROSS},
        {KNOPF_AKTIONEN[3].name, {rechts, oben}, GROSS},
        {KNOPF_AKTIONEN[4].name, {groesse.x / 2, groesse.y - MENUE_RAND - KLEIN}, KLEIN},
    }};
}

std::optional<std::string_view> TouchTasten::knopf_bei(Vec2 punkt, Vec2 groesse) {
    std::optional<std::string_view> bester;
    double naechste = std::numeric_limits<double>::infinity();
    for (const Kreis& k : kreise(groesse)) {
        const double abstand = punkt.distance_to(k.mitte);
        // GRIFF scales the reach of a button against its drawn radius. Where two reaches overlap
        // the nearer centre wins, and at equal distance the earlier one in the table.
        if (abstand <= GRIFF * k.radius && abstand < naechste) {
            bester = k.name;
            naechste = abstand;
        }
    }
    return bester;
}

TouchTasten::TouchTasten() : CanvasLayer(EBENE) {
    set_name("TouchTasten");
    // Has to keep running during a pause, as process is what notices the pause and lets the held
    // buttons go.
    set_process_mode(engine::ProcessMode::Always);
    bild_ = add_child(std::make_unique<Bild>(*this));
    bild_->hide();
}

TouchTasten::~TouchTasten() = default;

int TouchTasten::gehalten(std::string_view name) const {
    auto it = gehalten_.find(name);
    return it == gehalten_.end() ? 0 : it->second;
}

std::vector<std::string_view> TouchTasten::finger(int index) const {
    auto it = finger_.find(index);
    return it == finger_.end() ? std::vector<std::string_view>{} : it->second;
}

void TouchTasten::ready() {
    selbsttest_ = tree()->has_user_arg("--touchtest");
    aktiv = engine::is_mobile_platform() || tree()->has_user_arg("--touch") || selbsttest_;
    if (selbsttest_) _selbsttest();
}

void TouchTasten::physics_process(double) {
    // Before the new scene's heroine reads her keys in the first tick after a change.
    szene_pruefen();
}

void TouchTasten::process(double) {
    szene_pruefen();
    engine::SceneTree& baum = *tree();
    const bool mit_controller = engine::Input::of(*this).connected_controller_count() > 0;
    // A connected controller hides the buttons, except in the self-test, which needs them on any
    // machine.
    const bool zeigen = aktiv && (!mit_controller || selbsttest_) &&
                        dynamic_cast<Level*>(baum.current_scene()) && !baum.is_paused();
    // Once hidden, beruehren ignores lifted fingers, so anything still held would stay pressed
    // without this.
    if (gezeigt_ && !zeigen) alle_loslassen();
    gezeigt_ = zeigen;

    if (TouchZiel* z = ziel(); aktiv && z)
        if (engine::CanvasItem* hinweis = z->tasten_hinweis()) hinweis->hide();

    engine::Input& input = engine::Input::of(*this);
    for (const auto& [name, fingerzahl] : gehalten_)
        for (std::string_view aktion : knopf(name).aktionen)
            if (std::find(DAUERND.begin(), DAUERND.end(), aktion) != DAUERND.end())
                input.action_press(aktion);

    const uint64_t jetzt = baum.frame_count();
    // Each entry is the frame from which one press of "weiter" may end; every due entry sends its
    // own release.
    const auto faellig = std::erase_if(weiter_los_, [&](uint64_t bild) { return bild <= jetzt; });
    for (size_t i = 0; i < faellig; ++i)
        baum.push_event(std::make_unique<engine::InputEventAction>("weiter", false));

    bild_->set_visible(gezeigt_);
    bild_->queue_redraw();
}

void TouchTasten::input(engine::InputEvent& event) {
    if (auto* t = dynamic_cast<engine::InputEventScreenTouch*>(&event)) {
        // Only touches that concern a button are marked as handled; the others stay available to
        // the rest of the game.
        if (beruehren(t->index, t->position, t->pressed)) event.set_handled();
    } else if (auto* d = dynamic_cast<engine::InputEventScreenDrag*>(&event)) {
        if (ziehen(d->index, d->position)) event.set_handled();
    } else if (auto* m = dynamic_cast<engine::InputEventMouseButton*>(&event)) {
        if (m->button == engine::MouseButton::Left && m->pressed) klicken(m->position);
    }
}

bool TouchTasten::beruehren(int index, Vec2 punkt, bool unten) {
    if (!gezeigt_) return false;
    if (unten) {
        std::optional<std::string_view> k = knopf_bei(punkt);
        if (!k) return false;
        halten(index, {*k});
        return true;
    }
    // A finger that came down beside the buttons was never recorded, so its lifting is not
    // consumed either.
    if (!finger_.contains(index)) return false;
    halten(index, {});
    finger_.erase(index);
    return true;
}

bool TouchTasten::ziehen(int index, Vec2 punkt) {
    if (!gezeigt_) return false;
    auto it = finger_.find(index);
    if (it == finger_.end()) return false;
    const std::vector<std::string_view> alt = it->second;
    std::optional<std::string_view> k = knopf_bei(punkt);
    // Sliding off keeps what the finger held until it lifts.
    if (!k || *k == "menue" || enthaelt(alt, *k)) return true;
    for (auto [lauf, sprung] : DARUEBER) {
        // If DARUEBER pairs "rechts" with "hoch_rechts", a finger sliding from the first to the
        // second then holds both. As "rechts" is in the old and the new list, halten leaves it
        // alone and the run is not interrupted.
        if (sprung == *k && enthaelt(alt, lauf)) {
            // Running on while jumping.
            halten(index, {knopf(lauf).name, *k});
            return true;
        }
    }
    halten(index, {*k});
    return true;
}

// Letting go comes before pressing. Sliding from "hoch_links" to "hoch_rechts" thus releases
// "springen" and presses it afresh; the other way round it would simply stay held. An empty list
// lets everything go but leaves an empty entry in finger_, which the callers remove.
void TouchTasten::halten(int index, std::vector<std::string_view> neu) {
    const std::vector<std::string_view> alt = finger_[index];
    for (std::string_view k : alt)
        if (!enthaelt(neu, k)) loslassen(k);
    for (std::string_view k : neu)
        if (!enthaelt(alt, k)) druecken(k);
    finger_[index] = std::move(neu);
}

void TouchTasten::druecken(std::string_view name) {
    const Knopf& k = knopf(name);
    ++gehalten_[k.name];
    engine::Input& input = engine::Input::of(*this);
    for (std::string_view aktion : k.aktionen) {
        if (aktion == MENUE)
            tree()->push_event(
                std::make_unique<engine::InputEventAction>(std::string(aktion), true));
        else
            input.action_press(aktion);
    }
}

void TouchTasten::loslassen(std::string_view name) {
    auto it = gehalten_.find(name);
    if (it == gehalten_.end()) return;
    // With two fingers on one button the count falls from 2 to 1, the entry stays, and the check
    // below keeps its actions pressed.
    if (--it->second <= 0) gehalten_.erase(it);
    engine::Input& input = engine::Input::of(*this);
    for (std::string_view aktion : knopf(name).aktionen) {
        if (aktion == MENUE) {
            tree()->push_event(
                std::make_unique<engine::InputEventAction>(std::string(aktion), false));
            continue;
        }
        // The two jump buttons share their actions; a button still held keeps them.
        const bool noch = std::any_of(gehalten_.begin(), gehalten_.end(), [&](const auto& g) {
            return enthaelt(knopf(g.first).aktionen, aktion);
        });
        if (!noch) input.action_release(aktion);
    }
}

void TouchTasten::alle_loslassen() {
    std::vector<int> alle;
    // The indices are copied first because halten writes to finger_, which should not happen while
    // looping over it.
    for (const auto& [index, knoepfe] : finger_) alle.push_back(index);
    for (int index : alle) halten(index, {});
    finger_.clear();
}

void TouchTasten::klicken(Vec2 punkt) {
    // A tap on a button must not also move a story on.
    if (gezeigt_ && knopf_bei(punkt)) return;
    if (menue_offen()) return;
    // Called from the event phase: the press arrives in the next frame.
    weiter_senden(tree()->frame_count() + 2);
}

void TouchTasten::weiter_senden(uint64_t los_in) {
    tree()->push_event(std::make_unique<engine::InputEventAction>("weiter", true));
    weiter_los_.push_back(los_in);
}

bool TouchTasten::menue_offen() const {
    if (tree()->is_paused()) return true;
    TouchZiel* z = ziel();
    return z && z->menue() && z->menue()->ist_offen();
}

TouchZiel* TouchTasten::ziel() const {
    // Null when the current scene is no TouchZiel or there is none, so callers check before use.
    return dynamic_cast<TouchZiel*>(tree()->current_scene());
}

void TouchTasten::szene_pruefen() {
    engine::Node* jetzt = tree()->current_scene();
    if (szene_.get() == jetzt) return;
    // Nothing stays pressed into the next scene.
    alle_loslassen();
    szene_ = jetzt;
}
