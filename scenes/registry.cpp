#include "scenes/registry.h"

#include <memory>

#include "scenes/platzhalter.h"
#include "scripts/abspann.h"
#include "scripts/geschichte.h"
#include "scripts/level01.h"
#include "scripts/level03.h"
#include "scripts/level05.h"
#include "scripts/level08.h"
#include "scripts/level15.h"
#include "scripts/level16.h"
#include "scripts/level17.h"
#include "scripts/level18.h"
#include "scripts/murmis_tunnel.h"
#include "scripts/level02.h"
#include "scripts/level19.h"
#include "scripts/level09.h"
#include "scripts/level10.h"
#include "scripts/level11.h"
#include "scripts/level12.h"
#include "scripts/level13.h"
#include "scripts/level14.h"
#include "tests/game/testlevel.h"

namespace {

template <class T>
engine::SceneRegistry::Factory szene() {
    return [] { return std::make_unique<T>(); };
}

}  // namespace

// One line per scene. A station whose scene is not built yet opens the placeholder; a finished
// scene replaces `Platzhalter` by its own root class.
void register_scenes(engine::SceneRegistry& r) {
    r.add("scenes/geschichte", szene<Geschichte>());
    r.add("scenes/level01", szene<Level01>());
    r.add("scenes/level02", szene<Level02>());
    r.add("scenes/level03", szene<Level03>());
    r.add("scenes/murmis_tunnel", szene<MurmisTunnel>());
    r.add("scenes/level05", szene<Level05>());
    r.add("scenes/level06", szene<Platzhalter>());
    r.add("scenes/level07", szene<Platzhalter>());
    r.add("scenes/level08", szene<Level08>());
    r.add("scenes/level09", szene<Level09>());
    r.add("scenes/level10", szene<Level10>());
    r.add("scenes/level11", szene<Level11>());
    r.add("scenes/level12", szene<Level12>());
    r.add("scenes/level13", szene<Level13>());
    r.add("scenes/level14", szene<Level14>());
    r.add("scenes/level15", szene<Level15>());
    r.add("scenes/level16", szene<Level16>());
    r.add("scenes/level17", szene<Level17>());
    r.add("scenes/level18", szene<Level18>());
    r.add("scenes/level19", szene<Level19>());
    r.add("scenes/abspann", szene<Abspann>());
    // No station: the test bot's own level, which CI runs with "--autotest".
    r.add("tests/testlevel", szene<TestLevel>());
}
