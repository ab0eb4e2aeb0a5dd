#pragma once
#include <chrono>
#include <cstdint>
#include <random>

namespace platform {

/// Uniform draws below a bound, seeded from the clock unless a seed is given. The same seed gives the same
/// draws with every compiler and standard library (the standard's distributions differ between them), so a
/// test can name the values a seed gives; a test can also derive from it and script the draws.
class Random {
  public:
    Random()
        : engine_(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    virtual ~Random() = default;

    /// A value in [0, bound); 0 when bound is not positive.
    virtual int below(int bound) {
        if (bound <= 0) return 0;
        // Rejection keeps every value equally likely: draws at or above the last whole multiple of the bound
        // are thrown away.
        const auto range = static_cast<std::uint64_t>(std::mt19937::max()) + 1;
        const auto n = static_cast<std::uint64_t>(bound);
        const std::uint64_t limit = range - range % n;
        std::uint64_t draw = engine_();
        while (draw >= limit)
            draw = engine_();
        return static_cast<int>(draw % n);
    }
    /// A whole number from `low` to `high` inclusive.
    int between(int low, int high) { return low + below(high - low + 1); }

  private:
    std::mt19937 engine_;
};

} // namespace platform
