/*
 * Checks that a text is a plain http or https address before handing it to the system through SDL,
 * which could otherwise open other kinds of targets.
 */
#include "engine/app/browser.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace engine {

namespace {

// The prefix must be given in lower case, since only the characters of `s` are lowered.
bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(), [](char p, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == p;
           });
}

}  // namespace

bool is_web_address(std::string_view url) {
    bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        // Compared as unsigned, so bytes from 0x80 up, as in UTF-8 text, do not count as control
        // characters.
        return u <= 0x20 || u == 0x7f;
    });
    if (!plain) return false;
    for (std::string_view scheme : {"http://", "https://"})
        if (starts_with_nocase(url, scheme))
            return url.size() > scheme.size() && url[scheme.size()] != '/';
    return false;
}

bool open_web_address(const std::string& url) {
    if (!is_web_address(url)) {
        log_error("app", "not a web address, not opened: " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log_error("app", "the browser could not be started for " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
