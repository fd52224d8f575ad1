#pragma once

#include <cstdint>

namespace engine {

/// A small, seeded, deterministic random number generator (PCG32). The same seed gives the same
/// sequence on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL) { set_seed(seed); }

    void set_seed(uint64_t seed);
    uint32_t next_u32();
    /// Uniform in [0, 1).
    double randf();
    /// Uniform in [from, to).
    double randf_range(double from, double to) { return from + (to - from) * randf(); }
    /// Uniform over the whole numbers from..to, both included; `from` when to < from.
    int64_t randi_range(int64_t from, int64_t to);

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

}  // namespace engine
