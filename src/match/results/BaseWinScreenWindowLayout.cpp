/*
 * Builds the widgets of a result window and runs its opening animation. BuildFrame lays out two
 * stages under one root, a title that stands alone and then the full result, each with its own
 * header from BuildHeader, and returns the empty table for its caller to fill. Rows that are in
 * _rows when the feedback player starts are unfolded one after the other by Introduce.
 */
#include "match/results/BaseWinScreenWindow.h"

#include "data/config/ConfigSettings.h"
#include "engine/canvas/CanvasTweens.h"
#include "services/feedback/FeedbackPlayer.h"
#include "services/feedback/FeelManager.h"
#include "ui/buttons/ButtonRewardedAdCheck.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr float TitleSeconds = 1.2f; ///< For which the title stands alone.

} // namespace

// The ribbon follows titleSize: 104 makes it 998.4 by 197.6, and 84 makes it 806.4 by 159.6, with
// the scores directly below. In a deathmatch the score labels stay unset, which
// MatchResultHeaderView::Init tests for.
MatchResultHeaderView BaseWinScreenWindow::BuildHeader(GameObject& parent, bool hasTeamScores, float titleSize) {
    MatchResultHeaderView header;
    const auto title =
        Ui::Ribbon(parent, {}, Theme::Main).Size(titleSize * 9.6f, titleSize * 1.9f).At(Anchor::Top).Named("Title");
    // It has stood alone on the screen before the table comes, and what passes over the result may cover it then.
    title.GetObject().Tag.clear();
    header._matchResultLabel = title;
    header._matchResultLabel->Style = Theme::Lettering(titleSize);
    if (hasTeamScores) {
        const auto scores = Ui::Row(parent, 28).Size(600, 110).At(Anchor::Top, 0, -titleSize * 1.9f).Named("Scores");
        header._playerTeamScoreLabel = Ui::Heading(scores, {}, 96).Size(200, 110).Right().Colored(Theme::Friend);
        // BuildFrame calls this for both stages, so a team mode ends up with two skulls here, the
        // title stage's first.
        _scoreImgs.push_back(Ui::Icon(scores, "skull", 88));
        header._enemyTeamScoreLabel = Ui::Heading(scores, {}, 96).Size(200, 110).Left().Colored(Theme::Foe);
    } else {
        Ui::Heading(parent, "mode.deathmatch.name", titleSize * 0.55f).Height(70).At(Anchor::Top, 0, -titleSize * 2);
    }
    return header;
}

void BaseWinScreenWindow::BuildEarnings(GameObject& panel) {
    const auto row = Ui::Row(panel, 24).Size(1016, 130).At(Anchor::Bottom, 0, 290).Named("Earnings");
    // Returns the plate, so that gems and stars can be hidden whole, and stores the amount's label
    // through the reference.
    const auto add = [&](const char* icon, Color color, Ref<Label>& label) {
        const auto plate = Ui::Panel(row).Size(322, 130).Named(icon);
        Ui::Icon(plate, icon, 104).At(Anchor::Left, 16, 3);
        label = Ui::Heading(plate, {}, 60).Stretch({124, 0, 16, 6}).Colored(color).Named("Amount");
        return plate;
    };
    add("cash", Theme::Cash, _moneyLabel);
    _gemsIconContainer = add("gems", Theme::Gems, _gemsLabel);
    _expIconContainer = add("star", Color::White(), _expLabel);

    _getForRewardButton = Ui::AdButton(panel, {}).Size(620, 160).At(Anchor::Bottom, 0, 104).Named("ClaimWithAd");
    _getForRewardButton->Clicked.Subscribe(this, &BaseWinScreenWindow::RequestRewardedAd);
    _getForRewardButton->GetObject().AddComponent<ButtonRewardedAdCheck>();
    Ui::Pulse(_getForRewardButton->GetObject(), 0.03f);
    _noThanksButton = Ui::LinkButton(panel, "result.noThanks").CenterAt(Anchor::Bottom, 0, 40).Named("NoThanks");
    _noThanksButton->Clicked.Subscribe(this, [this] { Settle(std::nullopt); });
}

GameObject& BaseWinScreenWindow::BuildFrame(bool hasTeamScores) {
    GameObject& root = GetObject();
    _shade = Ui::Shape(root, {}, Theme::Ground).Stretch().Solid();

    _transitionPanel = Ui::Group(root, "Transition").Size(1016, 300);
    _celebration = Ui::Rays(_transitionPanel, 1300).CenterAt(Anchor::Top, 0, -100);
    _transitionWindowMatchResultHeaderView = BuildHeader(*_transitionPanel, hasTeamScores, 104);

    _resultPanel = Ui::Backdrop(root, Theme::Panel).Named("Result");
    GameObject& content = Ui::Group(_resultPanel, "Content").Size(1016, 1780).GetObject();
    _resultWindowMatchResultHeaderView = BuildHeader(content, hasTeamScores, 84);
    // Found by the name that BuildHeader gives it, so the two must change together; the same holds
    // for Earnings below.
    if (hasTeamScores)
        _keptInSight.emplace_back(RectTransform::Of(*content.FindChild("Scores")));
    // Of the content's 1780, a team mode's table takes 320 to 1320 from the top, and the earnings
    // begin at 1360. A deathmatch has no score row, so its table starts 50 higher.
    GameObject& table =
        Ui::Group(content, "Table").Size(1016, 1000).At(Anchor::Top, 0, hasTeamScores ? -320 : -270).GetObject();
    BuildEarnings(content);
    for (GameObject* part :
         {&table, &*content.FindChild("Earnings"), &_getForRewardButton->GetObject(), &_noThanksButton->GetObject()})
        _keptInSight.emplace_back(RectTransform::Of(*part));

    CanvasParticles& confetti = *Ui::Confetti(root);
    // Runs when the feedbacks are played, not now, so it sees the result that Initialize has just
    // stored.
    _feedbacksContainer = root.AddComponent<FeedbackPlayer>().AddTween([this, &confetti] {
        if (_result.IsVictory)
            confetti.Play();
        return Introduce();
    });
    return table;
}

Tween BaseWinScreenWindow::Introduce() {
    FeelManager::Instance().Play(_result.IsVictory ? FeelEvent::Victory : FeelEvent::GameOver);
    _celebration->SetActive(_result.IsVictory);
    for (const auto* header : {&_transitionWindowMatchResultHeaderView, &_resultWindowMatchResultHeaderView})
        header->_matchResultLabel->GetObject().GetComponentInParent<Image>()->Sprite =
            Theme::RibbonShape(_result.IsVictory ? Theme::Main : Theme::Plain);

    Transform& title = _transitionPanel->GetTransform();
    // The window can be shown again, so whatever an earlier run left behind is first put back to
    // the starting state.
    _transitionPanel->SetActive(true);
    _resultPanel->SetActive(false);
    _noThanksButton->GetObject().SetActive(false);
    title.SetLocalScale(0);
    _shade->SetAlpha(0);

    // The title grows from 0 to 0.4 seconds and shrinks from 1.0 to 1.2; at 1.2 the panels change
    // places, just as the shade reaches full alpha.
    const Sequence sequence(*this);
    sequence.Append(Tweens::Scale(title, 1, 0.4f).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(*_shade, 0.5f, 0.3f))
        .Insert(TitleSeconds - 0.2f, Tweens::Scale(title, 0, 0.2f).SetEase(Ease::InBack))
        .Insert(TitleSeconds - 0.2f, Tweens::Fade(*_shade, 1, 0.2f))
        .InsertCallback(TitleSeconds, [this] {
            _transitionPanel->SetActive(false);
            _resultPanel->SetActive(true);
        });
    float time = TitleSeconds;
    for (const Ref<Transform>& row : _rows) {
        // Flattened now, so that no row stands at full height when the panel appears. The first
        // unfolds at 1.25 seconds, the second at 1.30 and so on, overlapping because each takes
        // 0.25.
        row->SetLocalScale({1, 0, 1});
        sequence.Insert(time += 0.05f, Tweens::Scale(*row, 1, 0.25f).SetEase(Ease::OutBack));
    }
    // Counted from the panel's appearance, so the delay in the settings does not include the
    // title's 1.2 seconds.
    return sequence.InsertCallback(TitleSeconds + ConfigSettings::Instance()._winScreenSkipRewardButtonDelay,
                                   [this] { _noThanksButton->GetObject().SetActive(true); });
}

} // namespace QuorvexGames::Valdrune
