/*
 * Joins six groups of settings into one asset by inheritance, so that callers reach the fields of
 * each group directly on ConfigSettings. The small getters choose between the player's variant and
 * the one for others, which keeps that choice in one place.
 */
#pragma once

#include "core/behaviours/SingletonAsset.h"
#include "data/config/SettingsGroups.h"

namespace QuorvexGames::Valdrune {

/// The tuning that the whole game shares.
class ConfigSettings final : public SingletonAsset<ConfigSettings>,
                             public DeveloperSettings,
                             public MatchSettings,
                             public GemSettings,
                             public RobotSettings,
                             public ResultScreenSettings,
                             public MenuSettings {
public:
    // Returns a reference into this asset, so it must not be kept longer than the asset itself.
    const FontPreset& GetFontMaterialPresetByPlayerStatus(bool isPlayer) const {
        return isPlayer ? _playerFontMaterialPreset : _defaultFontMaterialPreset;
    }
    float GetFontSizeByPlayerStatus(bool isPlayer) const { return isPlayer ? _playerFontSize : _botFontSize; }
    Color GetColorAlpha(bool isPlayer) const { return isPlayer ? _playerColorAlpha : _defaultColorAlpha; }
    Color GetKillFeedColorByPlayerState(bool isPlayer) const {
        return isPlayer ? _colorKillFeedForPlayer : _colorKillFeedForBot;
    }
    Color GetColorByCupsAmount(int cupsAmount, bool notToChangeColorForNegativeCups) const;
    /// Translated.
    std::string GetRandomEnemyDestroyedComment() const;

    // Fails when there are no enemy destroyed comments, or when the toggle colours are not exactly
    // two.
    void Validate() const;
    // Names the six groups and no fields, since the class declares none itself. A new group has to
    // join both this list and the base classes above.
    RECORD(ConfigSettings,
           (DeveloperSettings, MatchSettings, GemSettings, RobotSettings, ResultScreenSettings, MenuSettings))
};

} // namespace QuorvexGames::Valdrune
