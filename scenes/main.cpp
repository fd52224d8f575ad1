#include <cstdio>

#include "engine/app/app.h"
#include "engine/io/args.h"
#include "scenes/registry.h"

int main(int argc, char** argv) {
    engine::Args args = engine::Args::parse(argc, argv);
    engine::App app({.title = "Wimsel und die Flirrfahrt", .headless = args.headless});
    engine::SceneTree& tree = app.tree();
    tree.set_user_args(args.user);
    register_scenes(tree.registry());

    std::string first = args.scene.value_or(kErsteSzene);
    if (!tree.registry().has(first)) {
        std::fprintf(stderr, "wimsel: unknown scene '%s'\n", first.c_str());
        return 2;
    }
    if (!app.init()) return 1;
    tree.change_scene_now(first);
    return app.run();
}
