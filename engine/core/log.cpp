/*
 * Writes tagged lines to standard error and remembers, across threads, which ones log_once has let
 * through.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine {

void log_error(std::string_view tag, std::string_view message) {
    // The explicit lengths matter because a string_view need not end in a zero.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
}

void log_once(std::string_view tag, std::string_view message) {
    static std::mutex mutex;
    static std::set<std::string> seen;
    std::string key;
    key.reserve(tag.size() + message.size() + 1);
    // The separator keeps "ab" with "c" apart from "a" with "bc".
    key.append(tag).append("\x1f").append(message);
    {
        std::lock_guard lock(mutex);
        if (!seen.insert(std::move(key)).second) return;
    }
    log_error(tag, message);
}

}  // namespace engine
