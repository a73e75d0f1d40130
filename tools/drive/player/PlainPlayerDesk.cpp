/*
 * Plays the merge desk: tapping for cash, buying, fitting, merging and selling parts. `WorkAtDesk`
 * repeats single moves, a purchase if possible and otherwise one of `TidyDesk`, until neither
 * finds anything to do, and then records how long the next purchase would take. Positions on the
 * desk are turned into screen points, so that each move is a touch or a drag.
 */
#include "drive/player/PlainPlayer.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "hangar/income/ConfigPrices.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/MergeManager.h"

namespace QuorvexGames::Drive {

using namespace Valdrune;

namespace {

MergeManager& Merge() {
    return MergeManager::Instance();
}

Vec2 OnScreen(const Component& onDesk) {
    return Merge().Desk->ToScreen(onDesk.GetTransform());
}

/// By how many levels the part in that cell is better than the fitted one.
int Advantage(const MergeGridCell* cell) {
    // A level 5 part against a fitted level 3 gives 2, an equal one 0, and a worse one a negative
    // number.
    const MergeGridItem& part = *cell->Item();
    return part.Level() - ConfigMergeSettings::Instance().GetPlayerRobotPartLevelByType(part._partType);
}

BigInteger Cash() {
    return DataManager::Instance().GetTreasury().Get(MoneyType::Cash);
}

BigInteger IncomePrice() {
    return ConfigIncomeLevels::Instance().GetIncomeData(DataManager::Instance().IncomeLevel + 1).Price;
}

} // namespace

void PlainPlayer::WorkAtDesk() {
    constexpr float LongestStay = 600; ///< Seconds.
    GoHome();
    TapForCash();
    const auto work = [this] {
        // Needed before each move, because a purchase or an opened offer can lead to a popup or
        // another screen.
        GoHome();
        return Spend() || TidyDesk();
    };
    Repeat("an end to the work at the desk", work, LongestStay);
    NoteWait();
}

void PlainPlayer::TapForCash() {
    constexpr int Taps = 20;
    // `CanPress` clears popups between the taps and stops the tapping when the merge screen is
    // gone.
    for (int tap = 0; tap < Taps && CanPress("LowerButtons/Battle"); ++tap) {
        _driver.Tap("RobotArea");
        _driver.Wait(0.2f);
    }
}

// One move: it fits, merges, opens an offer, or makes room.
bool PlainPlayer::TidyDesk() {
    const std::vector<MergeGridCell*> parts = Merge().GetCellsWithPart();
    for (auto cell = parts.begin(); cell != parts.end(); ++cell) {
        const MergeGridItem& part = *(*cell)->Item();
        // Searching from the next cell on is enough: a twin in an earlier cell would have been
        // found from there.
        const auto twin = std::find_if(cell + 1, parts.end(), [&](auto* other) { return other->HoldsTwinOf(part); });
        // A part as good as the fitted one is carried to the robot too. Parts of level 0 are never
        // fitted, only merged or sold.
        if (part.Level() > 0 && Advantage(*cell) >= 0)
            Carry(**cell, _driver.Require("RobotArea"));
        else if (twin != parts.end())
            Carry(**cell, OnScreen(**twin));
        else
            continue;
        return true;
    }
    for (const Ref<MergeGridCell>& cell : Merge().Cells()) {
        if (cell->OfferItem()) {
            Touch(OnScreen(*cell));
            return true;
        }
    }
    // Selling is the last resort, for a full desk with nothing to fit, merge or open. The part
    // furthest behind its fitted counterpart goes first: of advantages -1 and -4, the -4.
    if (Merge().HasFreeCell() || parts.empty())
        return false;
    Carry(*std::ranges::min(parts, {}, Advantage), OnScreen(*Merge().Desk->_sellContainerView));
    return true;
}

// A cell when it can, and otherwise the cheaper of a part and more income.
bool PlainPlayer::Spend() {
    const auto& cells = Merge().Cells();
    const auto onSale = std::ranges::find_if(cells, [](const auto& cell) { return cell->IsOnSale(); });
    // A cell on sale that costs too much does not block the rest: the choice falls through to
    // income or a part.
    if (onSale != cells.end() && Cash() >= (*onSale)->Data()._purchasePrice)
        Touch(OnScreen(**onSale));
    else if (!Press(IncomePrice() < Merge().GetCurrentPartPrice() ? "UpgradeIncome" : "BuyPart"))
        return false;
    ++Story.Purchases;
    return true;
}

void PlainPlayer::Carry(const MergeGridCell& from, Vec2 to) {
    _driver.Drag(OnScreen(from), to, 24);
    _driver.Wait(Moment);
}

void PlainPlayer::NoteWait() {
    // Runs after the spending has stopped. If 500 is missing and a payment brings 50, that makes
    // 10 payments, and with a delay of 2 between them a wait of 20.
    const BigInteger missing = std::min(IncomePrice(), Merge().GetCurrentPartPrice()) - Cash();
    const double payments = missing.ToDouble() / Merge().CurrentIncome().ToDouble();
    Story.LongestWait = std::max(Story.LongestWait, payments * ConfigMergeSettings::Instance()._autoclickDelay);
}

} // namespace QuorvexGames::Drive
