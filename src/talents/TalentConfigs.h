#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/storage/Resources.h"
#include "shop/prices/PriceData.h"
#include "talents/TalentTypes.h"
namespace QuorvexGames::Valdrune::Talents {

struct ResearchParameters {
    float _researchTime = 0, _skipTime = 120; ///< Minutes.

    float GetResearchTimeInSeconds() const { return _researchTime * 60; }
    float GetSkipTimeInSeconds() const { return _skipTime * 60; }

    RECORD(ResearchParameters, (), _researchTime, _skipTime)
};

/// A permanent upgrade of the player's robot.
class BaseTalentConfig final : public ConfigAsset {
public:
    std::string _id;
    std::string _eventName;                                ///< For analytics.
    std::vector<Asset<BaseTalentConfig>> _previousTalents; ///< Any one of them opens it; a root has none.
    Shops::PriceData _price;
    std::vector<TraitData> _traitsData; ///< The first one fills in the description.
    ResearchParameters _researchParameters;
    std::uint32_t _resetPrice = 0; ///< Its share, while it is active, of the price of resetting all.
    TalentRarityType _rarityType = TalentRarityType::Common;
    std::string _name, _description; ///< Translation keys.
    Sprite _activeActiveIcon;
    int _row = 0;    ///< Its place in the tree, from the top...
    int _column = 0; ///< ...and from the middle.

    std::string GetCompositeTraitDescription() const;
    void Validate() const;

    RECORD(BaseTalentConfig, (), _id, _eventName, _previousTalents, _price, _traitsData, _researchParameters,
           _resetPrice, _rarityType, _name, _description, _activeActiveIcon, _row, _column)
};

struct TalentBackgroundColorsData {
    TalentRarityType _rarityType{};
    Color _backgroundColor, _gradientColor;

    RECORD(TalentBackgroundColorsData, (), _rarityType, _backgroundColor, _gradientColor)
};

struct TalentIconsColorsData {
    TalentResearchStatus _researchStatus{};
    Color _iconColor, _frameColor;

    RECORD(TalentIconsColorsData, (), _researchStatus, _iconColor, _frameColor)
};

class TalentConfigsContainer final : public ConfigAsset {
public:
    std::vector<Asset<BaseTalentConfig>> _talentConfigs; ///< The tutorial teaches with the first.
    MoneyType _resetTalentMoneyType = MoneyType::Cash;
    std::vector<TalentBackgroundColorsData> _rarityColors;
    std::vector<TalentIconsColorsData> _iconsColors;
    Color _defaultArrowColor, _activeArrowColor;
    float _scrollTalentsOffset = 0;
    std::string _defaultTalentsTabTitle, _unlockAtLocKey; ///< Translation keys.
    std::string _lockedTalentsTabTitle;                   ///< A format, whose "{0}" is the unlock hint.
    bool _freeActivate = false;                           ///< For development: research is free and instant.

    /// Null for an unknown id.
    const BaseTalentConfig* GetConfigById(std::string_view id) const;
    /// Each throws when its table has no such row.
    const TalentBackgroundColorsData& GetColorsByRarityType(TalentRarityType rarity) const;
    const TalentIconsColorsData& GetColorsByState(TalentResearchStatus status) const;
    /// While locked, it names the stars at which the battle pass first gives `moneyType`.
    std::string GetTalentsTabTitle(bool isUnlock, MoneyType moneyType) const;

    RECORD(TalentConfigsContainer, (), _talentConfigs, _resetTalentMoneyType, _rarityColors, _iconsColors,
           _defaultArrowColor, _activeArrowColor, _scrollTalentsOffset, _defaultTalentsTabTitle, _unlockAtLocKey,
           _lockedTalentsTabTitle, _freeActivate)
};

} // namespace QuorvexGames::Valdrune::Talents
