#include "scripts/level.h"

#include <cmath>

#include "engine/core/scene_tree.h"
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
