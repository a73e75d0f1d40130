#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

/// The pictures of packs, by their size.
class BoosterPackIconsConfig final : public ConfigAsset {
public:
    struct PackIcon {
        std::uint32_t _minThreshold = 0; ///< The smallest pack that it stands for.
        Sprite _icon;

        RECORD(PackIcon, (), _minThreshold, _icon)
    };

    std::vector<PackIcon> _icons; ///< In any order.

    /// None for a pack below every threshold.
    Sprite GetIcon(std::uint32_t size) const;

    RECORD(BoosterPackIconsConfig, (), _icons)
};

} // namespace QuorvexGames::Valdrune
