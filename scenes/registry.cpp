#include "scenes/registry.h"

void register_scenes(engine::SceneRegistry& /*registry*/) {}
