#pragma once
// What the level benchmarks share: the window with the run's objects, whole bot runs headless
// and drawn frames with the heroine standing still.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/math/vec2.h"

class Level;
namespace engine {
class SceneTree;
}

namespace level_messung {

using Bau = std::function<std::unique_ptr<Level>()>;

/// Offscreen drawing, no sound, the build's resource folder.
void use_resources();
/// The run's objects as the test bot's run has them.
void lauf_anlegen(engine::SceneTree& tree);
/// The game's window with its renderer, input and the run's objects; null (and the benchmark
/// skipped) when there is no OpenGL.
std::unique_ptr<engine::App> fenster(benchmark::State& state);
/// Whole runs of the bot through the level headless (at most 120 s of game time each), every
/// frame one physics tick and one process frame; counts the frames.
void headless_laeufe(benchmark::State& state, const Bau& bau, const std::string& szene);
/// Drawn frames of `level` with the heroine frozen at `ort` once the camera has settled on her.
void gezeichnet(benchmark::State& state, engine::App& app, Level& level, engine::Vec2 ort);

}  // namespace level_messung
