#pragma once

#include "talents/TalentTypes.h"
namespace QuorvexGames::Valdrune {

struct TraitsStatsContainer;

namespace Talents {

/// What a talent does to a robot. It is not needed any more once it has been applied.
class ITrait {
public:
    virtual ~ITrait() = default;
    virtual void Apply(TraitsStatsContainer& stats) const = 0;
};

class TraitsComposite final : public ITrait {
public:
    /// Null adds nothing.
    void Add(std::unique_ptr<ITrait> trait);
    void Apply(TraitsStatsContainer& stats) const override;

private:
    std::vector<std::unique_ptr<ITrait>> _traits;
};

namespace TraitsFactory {
/// Null for the type `None`.
std::unique_ptr<ITrait> CreateTraitByTraitData(const TraitData& data);
} // namespace TraitsFactory

} // namespace Talents

} // namespace QuorvexGames::Valdrune
