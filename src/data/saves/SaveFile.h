#pragma once

#include "data/saves/Provider.h"
#include "engine/storage/Serialize.h"

namespace QuorvexGames::Valdrune {

/// The part of `SaveFile` that does not depend on the record's class. Failures are logged and go no further.
namespace SaveFiles {

/// Reads into the record that `fresh` makes anew for each try (the file, then its last good copy). False when there is
/// nothing usable, in which case the record may be half read and a broken file has been moved aside.
bool Load(const std::string& name, const std::function<Archive::Slot()>& fresh);
/// Stages the record for the data folder's next commit, which keeps it until it lands: it always answers true.
bool Save(const std::string& name, Archive::Slot record);
void LogUnchanged(const std::string& name);

} // namespace SaveFiles

/// Reads a record from "<key>.json" when it is first asked for, and writes it on request if it has changed.
template <class T>
class SaveFile final : public IProvider<T> {
public:
    explicit SaveFile(std::string_view key) : _path(std::string(key) + ".json") {}

    bool IsDirty() const { return _isDirty; }

    T& Data() override {
        if (!_data) {
            const auto fresh = [this] {
                _data = std::make_unique<T>();
                return SlotOf(*_data);
            };
            if (!SaveFiles::Load(_path, fresh))
                fresh();
            _data->ISaveData::Changed.Subscribe(this, [this] {
                _isDirty = true;
                this->Changed.Raise();
            });
        }
        return *_data;
    }

    bool Save() override {
        if (_isDirty)
            _isDirty = !SaveFiles::Save(_path, SlotOf(*_data));
        else
            SaveFiles::LogUnchanged(_path);
        return !_isDirty;
    }

private:
    const std::string _path; ///< Within the data folder.
    std::unique_ptr<T> _data;
    bool _isDirty = false;
};

} // namespace QuorvexGames::Valdrune
