/*
 * Looks up match rewards in config tables and scales big amounts by a multiplier without
 * floating-point arithmetic on the amount.
 */
#include "match/modes/GameModeConfigBase.h"

#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigBatteryPickups)

namespace QuorvexGames::Valdrune {

namespace {

// The rows must be sorted by rising key. With keys 1, 5 and 10, a key of 7 takes row 5, and a key
// of 0 takes row 10.
template <class Row>
const Row& FindStep(const std::vector<Row>& rows, int Row::* rowKey, int key, const char* what) {
    if (rows.empty())
        Fail("Data of {} {} doesnt exists", key, what);
    const auto above = std::ranges::upper_bound(rows, key, {}, rowKey);
    return above == rows.begin() ? rows.back() : *std::prev(above);
}

} // namespace

const char* ToAnalyticsString(ScoreType scoreType) {
    // The order must match `ScoreType`; `at` throws for a value beyond it.
    return std::array{"kills", "batteries"}.at(std::size_t(scoreType));
}

int MatchRewards::GetCups(const std::vector<CupsData>& table, int place) {
    const auto row = std::ranges::find(table, place, &CupsData::_place);
    if (row == table.end())
        Fail("Cups data by place: {} doesnt exists", place);
    return row->_cupsAmount;
}

float MatchRewards::GetMultiplierByPlaceAndMaxPartLevel(const std::vector<MatchRewardData>& table, int place,
                                                        int maxPartLevel) {
    // The part level picks a row first, and the place is then looked up in that row's own table.
    const MatchRewardData& row = FindStep(table, &MatchRewardData::_maxPartLevel, maxPartLevel, "part level");
    return FindStep(row._rewardMultiplierByPlaceData, &RewardMultiplierByPlace::_place, place, "place")._multiplier;
}

BigInteger MatchRewards::Multiply(const BigInteger& amount, float multiplier) {
    // "1.250000e+00" is 1250000 millionths.
    std::string text = fmt::format("{:.6e}", multiplier);
    std::erase(text, '.');
    const std::size_t mark = text.find('e');
    BigInteger product = amount * BigInteger::Parse(text.substr(0, mark));
    // The six decimals became whole digits, hence the 6. For 10 times 1.25, the product is
    // 12500000 and the exponent -6, which gives 12.
    const int exponent = std::stoi(text.substr(mark + 1)) - 6;
    const BigInteger scale = BigInteger::Parse("1" + std::string(std::abs(exponent), '0'));
    return exponent < 0 ? product / scale : product * scale;
}

} // namespace QuorvexGames::Valdrune
