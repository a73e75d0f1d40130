/*
 * Provides a closed range of whole numbers that can be shifted, tested, listed and drawn from at
 * random.
 */
#pragma once

#include "engine/base/Random.h"
#include "engine/storage/Record.h"

#include <vector>

namespace QuorvexGames::Valdrune {

/// Both ends are included.
struct IntRange {
    int _min = 0;
    int _max = 0;

    // Leaves this range as it is and returns a moved one: {-2, 2} shifted by 10 is {8, 12}.
    IntRange Shift(int center) const { return {_min + center, _max + center}; }
    bool Contains(int value) const { return value >= _min && value <= _max; }
    // Adds 1 because Range leaves out its upper end, so {1, 3} can give 3. This needs a _max below
    // the largest int.
    int GetRandomValue() const { return Random::Range(_min, _max + 1); }

    std::vector<int> GetValues() const {
        std::vector<int> values;
        // {2, 4} gives 2, 3 and 4; a _min above _max gives an empty list.
        for (int value = _min; value <= _max; ++value)
            values.push_back(value);
        return values;
    }

    bool operator==(const IntRange&) const = default;
    RECORD(IntRange, (), _min, _max)
};

} // namespace QuorvexGames::Valdrune
