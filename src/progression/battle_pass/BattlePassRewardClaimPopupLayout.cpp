/*
 * Builds the popup that hands out battle pass rewards and lays out its tiles. The Build functions
 * create the widgets once and keep references to them; Setup then fills a tile for one reward, and
 * Multiply counts its amount up. AddTiles places a batch in centred rows and returns the depth it
 * has reached, which can serve as the next batch's top. FitTiles has to follow, as it measures the
 * placed tiles.
 */
#include "progression/battle_pass/BattlePassRewardClaimPopup.h"

#include "data/config/ConfigReferences.h"
#include "data/config/ConfigSettings.h"
#include "progression/battle_pass/RewardLook.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

// The name is docked in the 80 units below the card. Its font follows the card within limits: a
// card of 300 gives 45, 200 gives 30, and 400 stops at 52.
BattlePassRewardClaimItem& BattlePassRewardClaimItem::Build(GameObject& root, float cardSize) {
    constexpr float NameHeight = 80;
    auto& tile = root.AddComponent<BattlePassRewardClaimItem>();
    RectTransform::Of(root).SetSize({cardSize, cardSize + NameHeight});
    const auto card = Ui::RewardTile(root, {}, {}, Theme::Ad, cardSize);
    tile._card = card.Frame.At(Anchor::Top);
    tile._image = card.Icon;
    tile._textAmount = card.Amount;
    tile._textDescription = Ui::Heading(root, {}, std::clamp(cardSize * 0.15f, 30.0f, 52.0f))
                                .Height(NameHeight - 10)
                                .DockBottom(Insets::Symmetric(-6, 0))
                                .Wrapped()
                                .Top()
                                .Named("Name");
    return tile;
}

void BattlePassRewardClaimItem::Setup(const Reward& reward) {
    // A count still running from Multiply would go on writing its own factor into the amount that
    // is set below.
    Tweens::KillAll(*this);
    _reward = reward;
    const RewardLook look = RewardLook::Of(reward);
    const float size = _card->GetRect().Size().x;
    // FormatAmount makes the same test, so the icon gives way exactly when there is a text. On a
    // card of 200 it is then 120 wide and raised by 20, otherwise 172 wide and centred.
    const bool hasAmount = reward.CanMultiply();
    _card->Sprite = Theme::CardShape(look.Ground);
    _image->Sprite = look.Icon;
    _image->GetRect().PlaceCenter(Anchor::Center, {0, hasAmount ? size * 0.1f : 0},
                                  Vec2(size * (hasAmount ? 0.6f : 0.86f)));
    _textAmount->SetText(FormatAmount(reward));
    _textDescription->SetText(look.Name);
}

// Changes the text alone: every step scales the untouched _reward, so the factors do not compound.
void BattlePassRewardClaimItem::Multiply(float multiplier) {
    Tweens::Value(*this, 1, multiplier, ConfigSettings::Instance()._rewardAmountAddingDuration,
                  [this](float factor) { _textAmount->SetText(FormatAmount(_reward * factor)); });
}

BattlePassRewardClaimPopup& BattlePassRewardClaimPopup::Build(GameObject& root) {
    auto& popup = root.AddComponent<BattlePassRewardClaimPopup>();
    popup._popupCanvasGroup = root.AddComponent<CanvasGroup>();
    popup._fanfare = root.AddComponent<FeedbackPlayer>().AddSound("reward");
    popup._backgroundImage = Ui::Shape(root, Theme::BackdropShape(Theme::Panel)).Solid().Named("Background");

    const auto stage = Ui::Space(root, 0).CenterAt(Anchor::Center, 0, 90).Named("Stage");
    popup._stage = stage;
    Ui::Rays(stage, 1500, Theme::Main.WithAlpha(0.55f));
    Ui::Glow(stage, 1000);
    Ui::Sparkles(stage, 440);
    Ui::Ribbon(stage, "pass.rewards", Theme::Main).CenterAt(Anchor::Center, 0, 580);
    popup._confetti = Ui::Confetti(root).CenterAt(Anchor::Center, 0, 200);

    const ConfigReferences& references = ConfigReferences::Instance();
    popup._tiles = Ui::Space(root, 0).Named("Tiles");
    // Both containers hang below _tiles, so that one scale fits big and small tiles together.
    const auto addContainer = [&](const Template<BattlePassRewardClaimItem>& tile) -> auto& {
        GameObject& container = Ui::Group(popup._tiles).GetObject();
        return container.AddComponent<RewardPreviewContainer>(tile, container.GetTransform());
    };
    popup._hugeIconsContainer = addContainer(references._battlePassRewardClaimItemBig);
    popup._tinyIconsContainer = addContainer(references._battlePassRewardClaimItemSmall);

    const auto buttons = Ui::Space(root, 0).CenterAt(Anchor::Center, 0, -540).Named("Buttons");
    popup._buttons = buttons;
    popup.ClaimButton = Ui::TextButton(buttons, "pass.collect").Size(560, 160).Named("Collect");
    popup._rewardButton = Ui::AdButton(buttons, {}).Size(620, 160).Named("Multiply");
    popup._claimButtonWithoutUi =
        Ui::TextButton(buttons, "pass.collect").Size(440, 124).CenterAt(Anchor::Center, 0, -166).Named("CollectPlain");
    popup.ClaimButton->Clicked.Subscribe(&popup, &BattlePassRewardClaimPopup::Claim);
    popup._claimButtonWithoutUi->Clicked.Subscribe(&popup, &BattlePassRewardClaimPopup::Claim);
    popup._rewardButton->Clicked.Subscribe(&popup, &BattlePassRewardClaimPopup::TryClaimWithMultiplier);
    return popup;
}

float BattlePassRewardClaimPopup::AddTiles(RewardPreviewContainer& container, std::span<const Reward> rewards,
                                           float top) {
    constexpr int MostColumns = 4;
    // The columns are worked out anew from what is left, rounding up, so fuller rows come first.
    // Ten rewards take three rows of 4, 3 and 3. Without rewards there is no row, and top comes
    // back unchanged.
    for (int rows = (int(rewards.size()) + MostColumns - 1) / MostColumns; rows > 0; --rows) {
        const int columns = (int(rewards.size()) + rows - 1) / rows;
        Vec2 size{};
        for (int i = 0; i < columns; ++i) {
            BattlePassRewardClaimItem& tile = *_currentClaimItems.emplace_back(container.Provider().Take());
            tile.Setup(rewards[i]);
            RectTransform& rect = RectTransform::Of(tile);
            size = rect.Size();
            rect.SetAnchoredPosition({(float(i) - float(columns - 1) / 2) * size.x * 1.1f, -top - size.y / 2});
        }
        top += size.y;
        rewards = rewards.subspan(columns);
    }
    return top;
}

void BattlePassRewardClaimPopup::FitTiles(float height) {
    constexpr Vec2 Room{1000, 940}; // Between the title and the buttons.
    constexpr float Middle = 60, LargestScale = 1.3f;
    float width = 0;
    // Rows are centred on 0, so the rightmost tile tells the width: of three tiles 200 wide it
    // stands at 220, and 2 * 220 + 200 is 640.
    for (const auto& tile : _currentClaimItems) {
        const RectTransform& rect = RectTransform::Of(*tile);
        width = std::max(width, 2 * rect.AnchoredPosition().x + rect.Size().x);
    }
    // The tightest limit wins: a width of 2000 at a height of 940 gives 0.5. The last term caps
    // the scale at 1.3 and keeps the divisor above zero when there are no tiles.
    const float scale = 1 / std::max({width / Room.x, height / Room.y, 1 / LargestScale});
    _tiles->GetTransform().SetLocalScale(scale);
    // The tiles run down from their parent's origin, which is therefore raised by half their
    // scaled height to centre them on Middle.
    _tiles->SetAnchoredY(Middle + height * scale / 2);
}

} // namespace QuorvexGames::Valdrune
