#pragma once
#include <chrono>
#include <cstdint>
#include <random>

namespace platform {

/// Uniform draws below a bound, seeded from the clock unless a seed is given (tests).
class Random {
public:
    Random() : engine_(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    /// A value in [0, bound); 0 when bound is not positive.
    int below(int bound) {
        if (bound <= 0) return 0;
        return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
    }

private:
    std::mt19937 engine_;
};

} // namespace platform
