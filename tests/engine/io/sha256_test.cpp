/*
 * Compares sha256_hex with fixed lower-case hex digests for empty, short, multi-block, binary and
 * non-ASCII text.
 */
#include "engine/io/sha256.h"

#include <gtest/gtest.h>

#include <string>

TEST(Sha256, KnownDigests) {
    struct Case {
        std::string text;
        const char* hex;
    };
    // The 56-byte text matters because SHA-256 padding needs at least 9 more bytes: 56 + 9 exceeds
    // one 64-byte block, so a second block is hashed. The explicit length 3 keeps the text from
    // ending at its zero byte.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // Every byte counts, also one after a zero byte.
        {std::string("a\0b", 3),
         "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
        // Umlauts and typographic quotes are hashed as their UTF-8 bytes.
        {"Wimsel sagt: \u201eSch\u00f6n, dass du da bist!\u201c",
         "b284b779b2e3001b4d4ec4c1688928eaf3ded0402b5057de18fe0877800e18a9"},
        {"Erz\u00e4hlung|Gro\u00dfmutter",
         "5fa49581265104ac00a00b4aedda9598c4e74bb0bf42eebe567b7cf11b6bd9d9"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::sha256_hex(c.text), c.hex) << c.text;
}
