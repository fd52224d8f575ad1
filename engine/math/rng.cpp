#include "engine/math/rng.h"

namespace engine {

void Rng::set_seed(uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    next_u32();
    state_ += seed;
    next_u32();
}

uint32_t Rng::next_u32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

double Rng::randf() { return next_u32() * (1.0 / 4294967296.0); }

int64_t Rng::randi_range(int64_t from, int64_t to) {
    if (to <= from) return from;
    auto span = static_cast<uint64_t>(to - from) + 1;
    // Two draws give 64 bits; the modulo bias is negligible for the small spans a game uses.
    uint64_t r = (static_cast<uint64_t>(next_u32()) << 32) | next_u32();
    return from + static_cast<int64_t>(r % span);
}

}  // namespace engine
