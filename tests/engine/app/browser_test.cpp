/*
 * Checks which strings pass as web addresses and that opening one which does not is refused. The
 * first test runs a table through is_web_address; the second gives open_web_address refused
 * strings alone, so a passing run starts no browser.
 */
#include "engine/app/browser.h"

#include <gtest/gtest.h>

TEST(Browser, OnlyHttpAndHttpsAddressesWithAHostCount) {
    struct Fall {
        const char* url;
        bool web;
    };
    const Fall faelle[] = {
        {"https://example.org/downloads-wimsel/Wimsels_Reisetagebuch.pdf", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/x", true},
        {"", false},
        {"/downloads-wimsel/Wimsels_Reisetagebuch.pdf", false},  // no host set
        {"https:///downloads-wimsel/x.pdf", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/x", false},
        {"httpsx://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--option", false},
        {" https://example.org", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(engine::is_web_address(f.url), f.web) << f.url;
}

TEST(Browser, RefusesAnythingButAWebAddressWithoutStartingABrowser) {
    EXPECT_FALSE(engine::open_web_address("/downloads-wimsel/Wimsels_Reisetagebuch.pdf"));
    EXPECT_FALSE(engine::open_web_address("file:///bin/sh"));
}
