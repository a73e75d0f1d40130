#include "match/hud/KillInfo.h"

#include "data/config/ConfigSettings.h"
#include "engine/text/Markup.h"
#include "match/modes/KillInfoModel.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

KillInfo& KillInfo::Build(GameObject& root) {
    RectTransform::Of(root).Place(Anchor::Left, {}, {900, 56});
    const auto plate = Ui::Glass(root).Size(400, 56).At(Anchor::Left);
    auto& line = plate.GetObject().AddComponent<LayoutGroup>(Flow::Horizontal, 10);
    line.Padding = Insets::Symmetric(20, 0);
    line.FitsContent = true;

    auto& row = root.AddComponent<KillInfo>();
    row._plate = plate.GetRect();
    row._killersLabel = Ui::Text(plate, {}, Theme::Outlined).Height(56).FitWidth(520).Named("Killers");
    Ui::Icon(plate, "skull", 44);
    row._victimLabel = Ui::Text(plate, {}, Theme::Outlined).Height(56).FitWidth(300).Named("Victim");
    return row;
}

void KillInfo::Display(const KillInfoModel& model) {
    const auto name = [&](const std::string& nickname, KillViewType whenPlayer) {
        return Markup::Colored(Markup::Escape(nickname),
                               ConfigSettings::Instance().GetKillFeedColorByPlayerState(model.Type == whenPlayer));
    };
    std::string killers = name(model.Killer, KillViewType::PlayerOnTheLeft);
    if (model.Assistant)
        killers += " + " + name(*model.Assistant, KillViewType::PlayerAssistant);
    _killersLabel->SetText(std::move(killers));
    _victimLabel->SetText(name(model.Victim, KillViewType::PlayerOnTheRight));

    GetTransform().SetLocalScale(0);
    _display = Sequence(*this)
                   .Append(Tweens::Scale(GetTransform(), 1, _showDuration))
                   .AppendInterval(_displayDuration)
                   .Append(Tweens::Scale(GetTransform(), 0, _hideDuration))
                   .OnComplete([this] { Release(); });
}

void KillInfo::Release() {
    _display.Kill();
    PoolableObject::Release();
}

} // namespace QuorvexGames::Valdrune
