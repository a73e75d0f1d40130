/*
 * Builds the panel that names the killer, and restarts its entrance and respawn countdown whenever
 * `SetInfo` is called. The countdown runs as a task whose handle is kept, so that a new call can
 * end the old one.
 */
#include "match/hud/WindowKilledBy.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/text/Markup.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

WindowKilledBy& WindowKilledBy::Build(GameObject& root) {
    auto& window = root.AddComponent<WindowKilledBy>();
    window._respawnLocKey = "battle.respawn";
    // Narrow enough to stay clear of the boosters at the lower right.
    const auto panel = Ui::Panel(root, Theme::Panel).Size(600, 330).CenterAt(Anchor::Center, 0, -380);
    window._panel = panel;
    Ui::Ribbon(panel, "battle.killedBy", Theme::Danger).Size(560, 120).CenterAt(Anchor::Top);
    Ui::Icon(panel, "robot_foe", 130).At(Anchor::Left, 36, 10);
    window._textEnemyNickname = Ui::Heading(panel, {}, 64).Size(400, 90).At(Anchor::Right, -30, 10).Named("Killer");
    window._textCountDown =
        Ui::Text(panel).Size(540, 60).At(Anchor::Bottom, 0, 36).Colored(Theme::Muted).Named("Respawn");
    return window;
}

void WindowKilledBy::SetInfo(const std::string& killerNickname, float countdown) {
    // Escaped so that markup characters in a nickname show as text.
    _textEnemyNickname->SetText(Markup::Escape(killerNickname));
    // Two countdowns running at once would both write to the same label.
    _countdown.Stop();
    _countdown = Run(CountDown(countdown));
    // A tween left from an earlier call would go on changing the scale set below.
    Tweens::KillAll(*_panel);
    _panel->SetLocalScale(0);
    Tweens::Scale(*_panel, 1, _appearDuration).SetEase(Ease::OutBack).SetDelay(_appearDelay);
}

Task<> WindowKilledBy::CountDown(float seconds) {
    // From 3 it shows 3, 2 and 1, a second each, and the last text stays. At zero or less it
    // writes nothing.
    for (; seconds > 0; --seconds) {
        _textCountDown->SetText(Localize(_respawnLocKey, {fmt::format("{}", seconds)}));
        co_await Delay(1);
    }
}

} // namespace QuorvexGames::Valdrune
