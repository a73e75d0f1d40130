#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/scene/Template.h"
#include "services/consent/ConsentSteps.h"

namespace QuorvexGames::Common::Consent {

class GDPRWindowController;

class UserConsentSettings final : public ConfigAsset {
public:
    std::string cmpSettingsId; ///< Empty: the consent platform is not started.
    std::string termsLink, privacyLink;
    std::string companyName;
    Sprite companyLogo, partnerLogo;
    Template<GDPRWindowController> popupTemplate;
    std::vector<std::string> supportedCountryCodes; ///< In lower case: where the platform's layer is shown.
    Asset<InitStep> initStep;
    Asset<PrewarmedAttStep> prewarmedAttStep;
    Asset<SettingsCmpStep> settingsCmpStep;
    std::vector<Asset<BaseStep>> steps; ///< The flow, after `initStep`.

    // A file may set these, but they have no effect on this platform.
    bool isUsingAppAnalytics = false;
    std::string termsLinkIos, privacyLinkIos;

    bool IsCmpCountry(const std::string& locationCountryCode) const;

    RECORD(UserConsentSettings, (), cmpSettingsId, termsLink, privacyLink, isUsingAppAnalytics, termsLinkIos,
           privacyLinkIos, companyName, companyLogo, partnerLogo, popupTemplate, supportedCountryCodes, initStep,
           prewarmedAttStep, settingsCmpStep, steps)
};

} // namespace QuorvexGames::Common::Consent
