#pragma once

#include "engine/core/scene_registry.h"

/// The scene the game starts with when no scene is named on the command line.
inline constexpr const char* kErsteSzene = "scenes/geschichte";

/// Registers the root class of every scene under its path.
void register_scenes(engine::SceneRegistry& registry);
