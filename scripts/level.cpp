#include "scripts/level.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/parallax.h"
#include "scripts/einstellungen.h"
#include "scripts/gelaende.h"

Level::Level() : engine::Node2D("Level") {}

Level::~Level() = default;

std::string Level::_szene() const {
    return tree() ? tree()->current_scene_path() : std::string();
}

void Level::ready() {
    // Everything of this level that depends on the difficulty reads this one value.
    _stufe = Einstellungen::get().stufe;
    _aufbau();
}

void Level::process(double delta) {
    _time += delta;
    for (auto& h : _sway)
        if (engine::Node2D* pflanze = h.get())
            pflanze->set_skew(std::sin(_time * 1.3 + pflanze->position().x * 0.02) * 0.035);
}

namespace {

// Parallax backgrounds stay behind the world's figures and props.
void hinter_die_welt(engine::Node* kind) {
    if (auto* p = dynamic_cast<engine::Parallax*>(kind))
        p->set_z_index(std::min(p->z_index(), Level::Z_HINTERGRUND));
}

}  // namespace

void Level::child_entered(engine::Node* child) {
    hinter_die_welt(child);
}

void Level::_bedienung_anlegen() {
    for (const auto& kind : children()) hinter_die_welt(kind.get());
    _hud_anlegen();
    Einstellungen::get().geaendert.connect(*this, [this] { _einstellungen_anwenden(); });
    _einstellungen_anwenden();
}

void Level::_einstellungen_anwenden() {
    _hinweis_schreiben();
    _update_hud();
}
