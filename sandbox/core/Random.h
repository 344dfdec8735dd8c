// Seeded random numbers that are the same with every standard library. Not for anything secret.
#pragma once

#include <QString>
#include <cstdint>
#include <iterator>
#include <utility>

namespace sandbox {

class Random {
public:
    explicit Random(uint64_t seed) : _seed(seed), _state(seed) {}

    // An independent stream that depends only on the seed and `stream`, not on what has been drawn so far.
    Random Fork(uint64_t stream) const { return Random(Mix(_seed ^ Mix(stream + 1))); }

    uint64_t Next() { return Mix(_state += 0x9E3779B97F4A7C15); }
    // Both ends are included.
    int64_t Between(int64_t low, int64_t high) { return low + int64_t(Next() % uint64_t(high - low + 1)); }
    bool Percent(int chance) { return Between(0, 99) < chance; }
    QString Token() { return QString::number(Next() | uint64_t(1) << 63, 16).toUpper(); }

    template <class Range>
    void Shuffle(Range& items) {
        for (int64_t i = std::ssize(items) - 1; i > 0; --i)
            std::swap(items[i], items[Between(0, i)]);
    }

private:
    // SplitMix64
    static uint64_t Mix(uint64_t x) {
        x = (x ^ x >> 30) * 0xBF58476D1CE4E5B9;
        x = (x ^ x >> 27) * 0x94D049BB133111EB;
        return x ^ x >> 31;
    }

    uint64_t _seed;
    uint64_t _state;
};

} // namespace sandbox
