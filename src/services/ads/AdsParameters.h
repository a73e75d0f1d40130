/*
 * Keeps the two saved switches and tells others when one really changes; both setters go through
 * Switch.
 */
#pragma once

#include "data/saves/SaveData.h"

namespace QuorvexGames::Common::Ads {

/// The player's two ad switches. The banner goes with the interstitials.
class AdsParameters final : public Saves::ISaveData {
public:
    static constexpr std::string_view SaveKey = "ads_parameters";

    Event<bool> InterstitialsEnabled, RewardedEnabled;

    bool EnableInterstitials() const { return _enableInterstitials; }
    bool EnableRewarded() const { return _enableRewarded; }
    void SetEnableInterstitials(bool isOn) { Switch(_enableInterstitials, isOn, InterstitialsEnabled); }
    void SetEnableRewarded(bool isOn) { Switch(_enableRewarded, isOn, RewardedEnabled); }

private:
    void Switch(bool& field, bool isOn, const Event<bool>& switched) {
        // Stores the value before anyone is told, so listeners that read the getters see the new
        // state. Setting a switch to what it already is raises nothing.
        if (std::exchange(field, isOn) == isOn)
            return;
        switched.Raise(isOn);
        Changed.Raise();
    }

    bool _enableInterstitials = true;
    bool _enableRewarded = true;

    RECORD(AdsParameters, (), _enableInterstitials, _enableRewarded)
};

} // namespace QuorvexGames::Common::Ads
