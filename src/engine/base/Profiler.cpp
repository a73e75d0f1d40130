/*
 * Keeps one total per name in a process-wide map; a scope reads the steady clock on entering and
 * leaving and adds the difference to its total.
 */
#include "engine/base/Profiler.h"

namespace QuorvexGames::Engine {

namespace {

std::map<std::string, Profiler::Total>& Totals() {
    // Not destroyed at exit, so a scope that ends during static destruction still has a total to
    // write to.
    [[clang::no_destroy]] static std::map<std::string, Profiler::Total> totals;
    return totals;
}

std::int64_t Nanoseconds() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

Profiler::Total& Profiler::Marker(const std::string& name) {
    return Totals().try_emplace(name, Total{name}).first->second;
}

std::vector<Profiler::Total> Profiler::Report() {
    std::vector<Total> report;
    for (const auto& [name, total] : Totals())
        if (total.Calls > 0)
            report.push_back(total);
    std::ranges::sort(report, std::greater{}, &Total::Milliseconds);
    return report;
}

void Profiler::Reset() {
    // Overwritten in place, not cleared: the static references made by `PROFILE_SCOPE` point into
    // the map's nodes.
    for (auto& [name, total] : Totals())
        total = {name};
}

void ProfileScope::Enter() {
    _start = Nanoseconds();
}

void ProfileScope::Leave() {
    _marker->Milliseconds += double(Nanoseconds() - _start) / 1e6;
    ++_marker->Calls;
}

} // namespace QuorvexGames::Engine
