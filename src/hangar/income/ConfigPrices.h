#pragma once

#include "core/behaviours/SingletonAsset.h"
#include "engine/base/BigInteger.h"

// What the merge screen's parts, cells and income cost. Levels count from 1.
namespace QuorvexGames::Valdrune {

struct LevelMultiplier {
    int _level = 0; ///< The first that the row applies to.
    float _multiplier = 0;

    RECORD(LevelMultiplier, (), _level, _multiplier)
};
using PartMultipliers = LevelMultiplier;
using IncomeMultipliers = LevelMultiplier;

/// How far the price of parts has been worked out.
struct PartPriceCache {
    int MaxCachedLevel = 0; ///< The level whose multiplier comes next.
    BigInteger CurrentCachedPrice;
};

class ConfigPartPrices final : public SingletonAsset<ConfigPartPrices> {
public:
    std::vector<int> _tutorialPartPrices;
    int _defaultPrice = 0; ///< Of the first level past that table.
    std::vector<PartMultipliers> _partMultipliers;

    /// Goes on from the cached price and drops the fraction once, so the answer depends a little on what was asked
    /// before.
    BigInteger GetPartPriceByLevel(PartPriceCache& cache, int level) const;
    /// A level below the first row has the last row's.
    float GetMultiplierByLevel(int level) const;

    RECORD(ConfigPartPrices, (), _tutorialPartPrices, _defaultPrice, _partMultipliers)
};

class ConfigPartSellPrices final : public SingletonAsset<ConfigPartSellPrices> {
public:
    int _partMaxSellPrice = 0;
    std::vector<int> _partSellPrices;

    RECORD(ConfigPartSellPrices, (), _partMaxSellPrice, _partSellPrices)
};

class ConfigGridCellPrices final : public SingletonAsset<ConfigGridCellPrices> {
public:
    std::vector<int> _gridCellPrices;

    /// Of the n-th cell that is bought; none past the table.
    std::optional<int> GetPrice(int number) const;

    RECORD(ConfigGridCellPrices, (), _gridCellPrices)
};

struct IncomeLevel {
    int _income = 0; ///< Cash for a tap.
    int _price = 0;  ///< Of the upgrade to this level.

    RECORD(IncomeLevel, (), _income, _price)
};

struct BigIncomeLevel {
    BigInteger Income, Price;
};

class ConfigIncomeLevels final : public SingletonAsset<ConfigIncomeLevels> {
public:
    float _incomePriceMultiplier = 0; ///< Past the table, prices come to grow by its square.
    std::vector<IncomeMultipliers> _incomeMultipliers;
    std::vector<IncomeLevel> _incomeLevels;

    /// Throws for a level below 1. Both values stay positive however high the level is.
    BigIncomeLevel GetIncomeData(int level) const;
    float GetMultiplierByLevel(int level) const;

    void Validate() const;
    RECORD(ConfigIncomeLevels, (), _incomePriceMultiplier, _incomeMultipliers, _incomeLevels)
};

} // namespace QuorvexGames::Valdrune
