// Counts one level of native recursion for as long as it lives, also when an error unwinds it.
#pragma once

namespace lisp {

class ScopedDepth {
  public:
    ScopedDepth(int& depth, int limit) : depth_(depth), exceeded_(++depth_ > limit) {}
    [[gnu::always_inline]] ~ScopedDepth() { --depth_; }
    ScopedDepth(const ScopedDepth&) = delete;
    ScopedDepth& operator=(const ScopedDepth&) = delete;
    bool Exceeded() const { return exceeded_; }

  private:
    int& depth_;
    bool exceeded_;
};

}  // namespace lisp
