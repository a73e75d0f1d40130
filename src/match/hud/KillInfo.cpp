#include "match/hud/KillInfo.h"

#include "data/config/ConfigSettings.h"
#include "engine/canvas/Canvas.h"
#include "engine/text/Markup.h"
#include "match/modes/KillInfoModel.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

KillInfo& KillInfo::Build(GameObject& root) {
    auto& row = root.AddComponent<KillInfo>();
    // The gap below the plate is the row's own, so that a row that closes up takes its gap along.
    RectTransform::Of(root).Place(Anchor::Left, {}, {900, row.Height()});
    const auto plate = Ui::Glass(root).Size(400, PlateHeight).At(Anchor::TopLeft);
    auto& line = plate.GetObject().AddComponent<LayoutGroup>(Flow::Horizontal, 10);
    line.Padding = Insets::Symmetric(20, 0);
    line.FitsContent = true;

    row._plate = plate.GetRect();
    row._group = root.AddComponent<CanvasGroup>();
    row._killersLabel = Ui::Text(plate, {}, Theme::Outlined).Height(56).FitWidth(520).Named("Killers");
    Ui::Icon(plate, "skull", 44);
    row._victimLabel = Ui::Text(plate, {}, Theme::Outlined).Height(56).FitWidth(300).Named("Victim");
    return row;
}

void KillInfo::Display(const KillInfoModel& model) {
    // A kill-feed colour is written as six digits: its opacity is that of the row.
    const auto name = [&](const std::string& nickname, KillViewType whenPlayer) {
        const Color color = ConfigSettings::Instance().GetKillFeedColorByPlayerState(model.Type == whenPlayer);
        return Markup::Colored(Markup::Escape(nickname), color.WithAlpha(1));
    };
    std::string killers = name(model.Killer, KillViewType::PlayerOnTheLeft);
    if (model.Assistant)
        killers += " + " + name(*model.Assistant, KillViewType::PlayerAssistant);
    _killersLabel->SetText(std::move(killers));
    _victimLabel->SetText(name(model.Victim, KillViewType::PlayerOnTheRight));

    // Slides in from the left edge as it fades in, and leaves the same way, at its full size throughout.
    const auto slide = [this](float shown) {
        _plate->SetAnchoredX(-_slideDistance * (1 - shown));
        _group->Alpha = shown;
    };
    // As it goes, it closes up, so that the rows after it slide up into its place rather than jump.
    const auto close = [this](float open) { RectTransform::Of(GetObject()).SetHeight(Height() * open); };
    _display.Kill();
    GetTransform().SetLocalScale(1); // A row given back to the pool has been parked at another scale.
    close(1);
    slide(0);
    _display = Sequence(*this)
                   .Append(Tweens::Value(*this, 0, 1, _showDuration, slide).SetEase(Ease::OutCubic))
                   .AppendInterval(_displayDuration)
                   .Append(Tweens::Value(*this, 1, 0, _hideDuration, slide).SetEase(Ease::InQuad))
                   .Insert(_showDuration + _displayDuration + _hideDuration * (1 - _closingShare),
                           Tweens::Value(*this, 1, 0, _hideDuration * _closingShare, close).SetEase(Ease::InOutQuad))
                   .OnComplete([this] { Release(); });
}

void KillInfo::Release() {
    _display.Kill();
    PoolableObject::Release();
}

} // namespace QuorvexGames::Valdrune
