// The uniform random source: single-precision draws in [0, 1), one sequence for the whole run,
// never reseeded, the same at every start.
#pragma once

#include <cstdint>

namespace forms {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};

// A 24-bit linear congruential generator: every draw is k / 2^24, an exact single-precision value.
class Lcg24 : public RandomSource {
public:
    float next() override;

private:
    std::uint32_t state_ = 0x50000u;
};

}  // namespace forms
