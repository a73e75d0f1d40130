#pragma once

namespace QuorvexGames::Valdrune {

class DataManager;

/// Registers the features' typed records that exist from the start, which the save facade cannot name itself.
void RegisterSaveRecords(DataManager& data);

} // namespace QuorvexGames::Valdrune
