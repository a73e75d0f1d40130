/*
 * Builds the result window of a team match, with a table of both teams and a page of personal
 * medals, and slides between the two. Build creates both pages and their buttons once. After that
 * ShowPage makes the page changes, whether Initialize or a button asks for them, and _slide holds
 * the animation that the next change has to finish first.
 */
#include "match/team/TeamDeathMatchVictoryWindow.h"

#include "engine/canvas/CanvasTweens.h"
#include "match/results/MatchEndRobotInfo.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

namespace {

// Rows built for each side. This is separate from the team sizes in ConfigTeamDeathMatch, which
// also default to 4.
constexpr int TeamSize = 4;
constexpr float PageDistance = 1300; ///< Of the page that is out of sight.
constexpr float SlideSeconds = 0.3f;

} // namespace

TeamDeathMatchVictoryWindow& TeamDeathMatchVictoryWindow::Build(GameObject& root) {
    auto& window = root.AddComponent<TeamDeathMatchVictoryWindow>();
    GameObject& table = window.BuildFrame(true);
    window._teamStatsPanel = Ui::Group(table, "Teams");
    window._personalStatsPanel = Ui::Group(table, "Personal");
    window.BuildTeamPage(window._teamStatsPanel->GetObject());
    window.BuildPersonalPage(window._personalStatsPanel->GetObject());

    // Both buttons get the same place, since ShowPage leaves only the one for the other page
    // active. The click handler copies isPersonal, because the parameter is gone by the time of a
    // click.
    const auto pageButton = [&](const char* key, const char* icon, const char* name, bool isPersonal) {
        const auto button =
            Ui::TextButton(table, key, Theme::Plain, icon).Size(360, 104).At(Anchor::TopLeft, 0, 24).Named(name);
        button->Clicked.Subscribe(&window, [&window, isPersonal] { window.ShowPage(isPersonal); });
        return button;
    };
    window._personalStatsButton = pageButton("result.personal", "medal_mvp_1", "ShowPersonal", true);
    window._teamStatsButton = pageButton("result.teams", "mode_team", "ShowTeams", false);
    return window;
}

void TeamDeathMatchVictoryWindow::BuildTeamPage(GameObject& page) {
    using enum MatchEndRobotInfo::Kind;
    const auto table = Ui::Column(page, 12).Filling().Aligned(Anchor::Top).Stretch();
    const auto header = Ui::Group(table, "Header").Height(88);
    _scoreImgs.emplace_back(MatchEndRobotInfo::BuildHeader(header.GetObject(), Friend));
    for (const auto kind : {Friend, Foe}) {
        for (int place = 1; place <= TeamSize; ++place) {
            const auto row = Ui::Group(table, fmt::format("{}{}", kind == Friend ? "A" : "B", place))
                                 .Height(MatchEndRobotInfo::Height);
            (kind == Friend ? _infoTeamA : _infoTeamB).emplace_back(MatchEndRobotInfo::Build(row.GetObject(), kind));
            // Rows are added team by team, A1 to A4 and then B1 to B4, so the fifth one added here
            // is B1, the first entry of _infoTeamB.
            _rows.push_back(row);
        }
        if (kind == Friend)
            Ui::Space(table, 16);
    }
}

void TeamDeathMatchVictoryWindow::BuildPersonalPage(GameObject& page) {
    using enum MedalTypes;
    const auto list = Ui::Column(page, 16).Filling().Stretch({0, 100, 0, 20});
    for (const auto& [type, key] : {std::pair{Mvp, "result.inTeam"},
                                    {Kills, "result.score"},
                                    {Damage, "result.damage"},
                                    {KillStreak, "result.streak"},
                                    {Deaths, "result.deaths"}}) {
        const auto row = Ui::Panel(list).Height(160);
        // Both medal icons take the same place. They end at 28 + 136 = 164, and the description
        // starts at 196; on the right its inset of 330 clears the value, which takes 280 + 44 =
        // 324.
        PersonalStats[type] = {
            ._medalIcon = Ui::Icon(row, {}, 136).At(Anchor::Left, 28, 3),
            ._medalEmptyIcon = Ui::Icon(row, {}, 136).At(Anchor::Left, 28, 3).Colored(Color::White().WithAlpha(0.5f)),
            ._infoLabel =
                Ui::Heading(row, {}, 76).Right().Size(280, 120).At(Anchor::Right, -44, 3).Colored(Theme::Main),
            ._descriptionLabel = Ui::Heading(row, key).Left().Stretch({196, 0, 330, 6}),
        };
    }
}

void TeamDeathMatchVictoryWindow::Initialize(const Result& result) {
    BaseWinScreenWindow::Initialize(result);
    ShowPage(false);
    // Ends the slide at once, so that the window opens with the team page already in place.
    _slide.Complete();
}

void TeamDeathMatchVictoryWindow::SetScoreIcon(const Sprite& icon) {
    for (const Ref<Image>& image : _scoreImgs)
        image->Sprite = icon;
}

void TeamDeathMatchVictoryWindow::ShowPage(bool isPersonal) {
    // A slide still running must end first: its last step switches off the page it sends out,
    // which may be the very page that is to come in now.
    _slide.Complete();
    _teamStatsButton->GetObject().SetActive(isPersonal);
    _personalStatsButton->GetObject().SetActive(!isPersonal);
    const auto acceptTaps = [this](bool accepts) {
        _teamStatsButton->SetEnabled(accepts);
        _personalStatsButton->SetEnabled(accepts);
    };
    // Taps stay off until the slide completes, so a button cannot start another change halfway.
    acceptTaps(false);

    RectTransform& incoming = isPersonal ? *_personalStatsPanel : *_teamStatsPanel;
    RectTransform& outgoing = isPersonal ? *_teamStatsPanel : *_personalStatsPanel;
    // The personal page has its place on the right. Going there, it moves from 1300 to 0 while the
    // teams move from 0 to -1300; going back, the teams come in from -1300 and the personal page
    // leaves to 1300.
    const float side = isPersonal ? PageDistance : -PageDistance;
    incoming.GetObject().SetActive(true);
    incoming.SetAnchoredX(side);
    // The end of the slide comes after this method has returned. The callback therefore copies
    // acceptTaps, a local, while outgoing refers to a panel that the window keeps.
    _slide = Sequence(*this)
                 .Append(Tweens::AnchoredMoveX(incoming, 0, SlideSeconds))
                 .Join(Tweens::AnchoredMoveX(outgoing, -side, SlideSeconds))
                 .SetRealTime()
                 .OnComplete([acceptTaps, &outgoing] {
                     // Switched off only now, because the page has to stay visible while it slides
                     // out.
                     outgoing.GetObject().SetActive(false);
                     acceptTaps(true);
                 });
}

} // namespace QuorvexGames::Valdrune
