#pragma once

#include "engine/canvas/Forward.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Common::Consent {

/// The popup in which the player accepts the terms of use and the privacy policy.
class GDPRWindowController final : public Component {
public:
    struct Content {
        std::string HeaderText, MainText, TermsButton, PrivacyButton;
        std::string LinkTerms, LinkPrivacy;
        std::string Accept;
        bool GoesOverflow = false; ///< The main text is not wrapped.
        bool IsThai = false;
        std::string CompanyName;
        Sprite CompanyLogo, PartnerLogo;
    };

    static GDPRWindowController& Build(GameObject& root);

    void Initialize(Action onAccept, const Content& content);
    void AddOnClickListener(Action onConfirmed);

private:
    Ref<Label> _headerText, _gdprText, _termsText, _privacyText, _acceptText;
    Ref<Button> _acceptButton, _termsButton, _privacyButton;
    Ref<Image> _logoImage, _partnerLogoImage;
    Ref<Label> _isoIosText; ///< The publisher's name under the logo.
};

} // namespace QuorvexGames::Common::Consent
