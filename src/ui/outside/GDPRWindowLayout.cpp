/*
 * Builds the consent popup in code: logos, publisher, description, two link buttons and the accept
 * button, from top to bottom. Texts and logos are created empty, and references to them are stored
 * in the controller's fields to be filled later.
 */
#include "services/consent/GDPRWindowController.h"

#include "ui/outside/Overlays.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Common::Consent {

using namespace Valdrune;
using namespace Valdrune::Ui;

GDPRWindowController& GDPRWindowController::Build(GameObject& root) {
    auto& window = root.AddComponent<GDPRWindowController>();
    RectTransform::Of(root);
    const PopupParts popup = Popup(root, {}, 1200);
    // With the close button hidden and the outside area not interactable, neither can be used to
    // dismiss the popup.
    popup.Close.Hidden();
    popup.Outside->SetInteractable(false);
    window._headerText = popup.Title;

    const auto logos = Row(popup.Body, 40).Height(250).DockTop({0, 14, 0, 0});
    Glow(logos, 440, Theme::Ad);
    window._logoImage = Icon(logos, {}, 250).Named("Logo");
    window._partnerLogoImage = Icon(logos, {}, 250).Named("PartnerLogo");
    window._isoIosText = Heading(popup.Body, {}, 44).Named("Publisher").DockTop({0, 274, 0, 0});
    // The insets are tied to the neighbours' sizes. The logos end at 14 + 250 = 264 and the
    // publisher starts at 274; from the bottom, the accept button takes 160, and the links span
    // 190 to 326, below the description's edge at 374. Changing one height means moving the
    // others.
    window._gdprText = Text(popup.Body, {}, Theme::Prose(42)).Named("Description").Stretch({10, 378, 10, 374});

    const auto links = Row(popup.Body).Even().Filling().Height(136).DockBottom({0, 0, 0, 190});
    // Takes the window's fields by reference and fills them with the button and label it makes.
    const auto link = [&](std::string name, Sprite icon, Ref<Button>& button, Ref<Label>& label) {
        const auto made = ShapeButton(links, Theme::PanelShape(Theme::Raised)).Named(std::move(name));
        Icon(made, std::move(icon), 68).At(Anchor::Left, 22, 5);
        label = Text(made, {}, Theme::Prose(34)).Stretch({96, 22, 18, 32});
        label->Style.LineHeight = 1.25f;
        button = made;
    };
    link("Terms", "document", window._termsButton, window._termsText);
    link("Privacy", "privacy", window._privacyButton, window._privacyText);

    const auto accept = TextButton(popup.Body, {}).Named("Accept").Height(160).DockBottom();
    window._acceptButton = accept;
    window._acceptText = accept->Caption;

    Overlays::Present(root, Overlays::ConsentOrder, popup.Frame->GetTransform());
    return window;
}

} // namespace QuorvexGames::Common::Consent
