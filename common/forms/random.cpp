#include "common/forms/random.h"

namespace forms {

float Lcg24::next() {
    // Full period modulo 2^24: the increment is odd and the multiplier is 1 modulo 4.
    state_ = (state_ * 0xFD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<float>(state_) / 16777216.0f;
}

}  // namespace forms
