/*
 * Fills the popup's widgets from a Content and connects its three buttons. Accepting runs the
 * caller's action, which is also what has to close the popup, while the other two only open links.
 * Initialize adds subscriptions, so it is meant to run once per popup.
 */
#include "services/consent/GDPRWindowController.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "platform/OutsideServices.h"
#include "platform/device/Device.h"

namespace QuorvexGames::Common::Consent {

void GDPRWindowController::Initialize(Action onAccept, const Content& content) {
    _logoImage->Sprite = content.CompanyLogo;
    _partnerLogoImage->Sprite = content.PartnerLogo;
    // Without a partner logo the image is hidden, so that no empty one shows.
    _partnerLogoImage->GetObject().SetActive(bool(content.PartnerLogo));

    // Thai letters are small for their size. Each label still shrinks to fit.
    if (content.IsThai) {
        for (const Ref<Label>& label : {_headerText, _acceptText, _termsText, _privacyText})
            label->Style.Size = 80;
        _gdprText->Style.Size = 60;
    }
    // Texts that bring their own line breaks would be broken twice if wrapped.
    _gdprText->Style.Wrap = !content.GoesOverflow;

    _headerText->SetText(content.HeaderText);
    _gdprText->SetText(content.MainText);
    _termsText->SetText(content.TermsButton);
    _privacyText->SetText(content.PrivacyButton);
    _acceptText->SetText(content.Accept);
    _isoIosText->SetText(content.CompanyName);
    _isoIosText->GetObject().SetActive(!Platform::Outside().Device.IsDevelopmentBuild());

    AddOnClickListener(std::move(onAccept));
    // The link is copied into the handler, which therefore does not depend on `content` after this
    // call.
    _termsButton->Clicked.Subscribe(this, [link = content.LinkTerms] { Platform::Outside().Links.Open(link); });
    _privacyButton->Clicked.Subscribe(this, [link = content.LinkPrivacy] { Platform::Outside().Links.Open(link); });
}

void GDPRWindowController::AddOnClickListener(Action onConfirmed) {
    _acceptButton->Clicked.Subscribe(this, std::move(onConfirmed));
}

} // namespace QuorvexGames::Common::Consent
