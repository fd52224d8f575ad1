/*
 * Starts the program: parses arguments, prepares the app and its services, adds the long-lived
 * objects, then enters a scene and runs the main loop. Exit code 2 means an unknown scene name and
 * 1 a failed start; otherwise `run` supplies it.
 */
#include <cstdio>
#include <memory>

#include "engine/app/app.h"
#include "engine/audio/mixer.h"
#include "engine/input/sdl_input.h"
#include "engine/io/args.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "scenes/registry.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/touch_tasten.h"

int main(int argc, char** argv) {
    engine::Args args = engine::Args::parse(argc, argv);
    engine::App app({.title = "Wimsel und die Flirrfahrt", .headless = args.headless});
    engine::SceneTree& tree = app.tree();
    tree.set_user_args(args.user);
    register_scenes(tree.registry());
    // Needs the registry filled above, and runs before `init` so a mistyped name ends early.
    if (args.scene && !tree.registry().has(*args.scene)) {
        std::fprintf(stderr, "wimsel: unknown scene '%s'\n", args.scene->c_str());
        return 2;
    }
    if (!app.init()) return 1;
    engine::install_audio(tree);
    engine::install_input(app);
    engine::install_renderer(app);
    engine::PhysicsWorld::of(tree);

    // The objects that live for the whole run, in this order, before the first scene.
    tree.add_autoload(std::make_unique<Einstellungen>());
    // The tree owns the object; this pointer only borrows it for the start below.
    Ablauf* ablauf = tree.add_autoload(std::make_unique<Ablauf>());
    tree.add_autoload(std::make_unique<TouchTasten>());

    // A scene named on the command line is entered directly, bypassing `spiel_starten`.
    if (args.scene)
        tree.change_scene_now(*args.scene);
    else
        ablauf->spiel_starten();
    return app.run();
}
