#pragma once

#include <cstdint>
#include <random>

namespace tq4 {

// The program's one pseudo-random source. The computer's last resort and the names of
// game channels draw from it.
class RandomSource {
public:
    // Seeded once from a non-deterministic source.
    RandomSource() : engine_(std::random_device{}()) {}
    // A fixed seed gives a repeatable sequence (tests, benchmarks).
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

    // A whole number 0..n-1, each with the same chance. Requires n >= 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace tq4
