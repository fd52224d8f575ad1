// The story steps of Level, its falls and hearts.

#include "scripts/level.h"

engine::Task<> Level::_run_story(std::function<engine::Task<>()> schritt) {
    _busy = true;
    co_await schritt();
    _busy = false;
}

bool Level::_once(std::string_view key) {
    return _flags.emplace(key).second;
}
