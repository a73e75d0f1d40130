/*
 * Lays out a three-column grid of debug buttons, one for each listed counter type, and passes a
 * press on through AddClicked without changing a counter itself.
 */
#include "progression/achievements/AchievementsCheatsView.h"

#include "engine/storage/EnumNames.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

AchievementsCheatsView& AchievementsCheatsView::Build(GameObject& root) {
    using enum AchievementsTypes;
    auto& view = root.AddComponent<AchievementsCheatsView>();
    auto& grid = root.AddComponent<LayoutGroup>(Flow::Grid, Theme::Gap);
    grid.Columns = 3;
    grid.FitsContent = grid.StretchesAcross = true;
    // Each handler copies `type`, since the loop variable is gone by the time a button is pressed.
    for (const AchievementsTypes type : {PlayDm, WinDm, LoseDm, PlayTdm, WinTdm, LoseTdm, Enemies, Ad})
        Ui::TextButton(root, Ui::Plain(fmt::format("+1 {}", EnumName(type))), Theme::Plain)
            .Size(260, 110)
            .Named(fmt::format("Add{}", EnumName(type)))
            ->Clicked.Subscribe(&view, [&view, type] { view.AddClicked.Raise(type); });
    return view;
}

} // namespace QuorvexGames::Valdrune
