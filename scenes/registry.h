#pragma once

#include "engine/core/scene_registry.h"

/// Registers the root class of every scene under its path.
void register_scenes(engine::SceneRegistry& registry);
