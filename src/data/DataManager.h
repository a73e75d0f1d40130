#pragma once

#include "data/PlayerPreferences.h"
#include "data/saves/ModuleFile.h"
#include "data/saves/SaveData.h"
#include "engine/base/Single.h"

#include <typeindex>

namespace QuorvexGames::Valdrune {

namespace Rewards {
class Treasury;
}
using Rewards::Treasury;

/// The one way to the player's saved state: preference values, typed records that save themselves, and module files.
/// `Register`, `Read` and `Write` are defined in DataManagerFiles.h, which only their callers include.
class DataManager final : public PlayerPreferences, public Single<DataManager> {
public:
    /// Raised when the merge grid's file is to hold the default grid, which only the grid's owner knows.
    Event<> GridStateDeleted;

    DataManager();
    ~DataManager();

    /// Loads the record from "<key>.json", which follows it from now on. Throws when `T` is registered already.
    template <class T>
    T& Register(std::string_view key);

    /// The registered record; null, with a warning, before its owner has registered it.
    template <class T>
    T* Get() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    Treasury& GetTreasury() const;

    /// A fresh copy of the file's value. None when the file is missing, or is broken and has been moved aside.
    template <class T>
    std::optional<T> Read(ModuleFile<T> file) const;
    /// Stages the file for the data folder's next commit, which lands it with all else the frame changed, or keeps
    /// it pending until it can. Never throws.
    template <class T>
    void Write(ModuleFile<T> file, const std::type_identity_t<T>& value);

    /// Throws when there is none.
    MatchParameters GetLastMatchData() const;
    void SetLastMatchData(const MatchParameters& parameters);

    void DeleteGridState() { GridStateDeleted.Raise(); }
    /// Empties the preference store and resets the merge grid. Everything else stays, and so do cached values.
    void DeleteData();

private:
    struct Registration {
        std::type_index Type;
        std::unique_ptr<Object> Provider;
        ISaveData* Record;
    };

    ISaveData* Find(const std::type_info& type) const;
    void RefuseDuplicate(const std::type_info& type) const;

    std::vector<Registration> _providers;
};

} // namespace QuorvexGames::Valdrune
