#pragma once

#include "engine/base/Profiler.h"

#include <optional>
#include <ranges>

namespace QuorvexGames::Valdrune::PriorityExtension {

/// The element with the highest score, the last of them on a tie; none when there are no elements.
template <class Range, class Score>
auto TryGetPriorityElement(Range&& targets, Score assesment) {
    PROFILE_SCOPE("PriorityExtension.TryGetPriorityElement");
    std::optional<std::ranges::range_value_t<Range>> bestTarget;
    float bestScore = 0;
    for (auto&& target : targets) {
        const float score = assesment(target);
        if (!bestTarget || score >= bestScore) {
            bestTarget = target;
            bestScore = score;
        }
    }
    return bestTarget;
}

/// The same for pointers and references, with an empty one for none.
template <class Range, class Score>
auto GetPriorityElement(Range&& targets, Score assesment) {
    return TryGetPriorityElement(targets, assesment).value_or(std::ranges::range_value_t<Range>{});
}

} // namespace QuorvexGames::Valdrune::PriorityExtension
