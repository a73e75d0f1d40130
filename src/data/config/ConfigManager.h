#pragma once

#include "data/config/MasterConfig.h"

namespace QuorvexGames::Valdrune {

/// Loads all configuration at the start, and is the way to it.
class ConfigManager final : public Single<ConfigManager> {
public:
    const Valdrune::MasterConfig& MasterConfig = Resources::Load<Valdrune::MasterConfig>("_MasterConfig");

    static const Valdrune::MasterConfig& Master() { return Instance().MasterConfig; }
};

} // namespace QuorvexGames::Valdrune
