/*
 * Keeps the preferences in memory as a map from key to whole number or text, loaded once when the
 * object is built and written back as a whole. A change only marks the map as behind; Flush,
 * subscribed to the data folder's staging, writes it if the mark is set. A second map, the last
 * good copy, stands in for values that the file holds in a form or kind that cannot be used.
 * Callers declare a key's kind with Expect, which repairs the key at once, while an undeclared key
 * is checked at each read.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Serialize.h"

namespace QuorvexGames::Engine {

namespace {

/// A value as the file holds it: one that `Preferences` cannot hold is left out, and so reads as missing.
struct StoredPreference {
    std::optional<std::variant<int, std::string>> Value;

    void Serialize(Archive& archive) {
        if (archive.Peek() == Archive::Kind::Text) {
            // The text is made inside the variant first and read straight into its place.
            Engine::Serialize(archive, Value.emplace().emplace<std::string>());
        } else if (archive.Peek() == Archive::Kind::Integer) {
            try {
                int number = 0;
                Engine::Serialize(archive, number);
                // Set only after the number was read, so one that the read refuses leaves the
                // value missing and the rest of the file usable.
                Value = number;
            } catch (const RecordError& error) {
                Log::Warning("A preference is passed over: {}", error.what());
            }
        } else {
            Log::Warning("A preference is passed over: {}: not a whole number or a text", archive.Location());
        }
    }
};

/// The values of the file that `Preferences` can hold, with the keys of those it cannot.
struct PreferencesFile {
    std::map<std::string, std::variant<int, std::string>, std::less<>> Values;
    std::vector<std::string> PassedOver;

    explicit PreferencesFile(std::string_view text, std::string_view source) {
        std::map<std::string, StoredPreference> stored;
        // A text that is no such map at all throws out of the constructor; a single value that
        // cannot be held costs only its own key.
        FromJson(stored, text, source);
        for (auto& [key, value] : stored)
            if (value.Value)
                Values.emplace(key, std::move(*value.Value));
            else
                PassedOver.push_back(key);
    }
};

} // namespace

Preferences::Preferences() {
    DataFolder& folder = DataFolder::Instance();
    std::vector<std::string> passedOver;
    try {
        folder.Load(FileName, [&](std::string_view text) {
            // Built completely before anything is taken over, so a failing parse does not leave
            // half of the values behind.
            PreferencesFile file(text, FileName);
            _values = std::move(file.Values);
            passedOver = std::move(file.PassedOver);
        });
    } catch (const DataFolderError& error) {
        // No broken file: it stands as it is, and the folder saves nothing more in this run.
        Log::Warning("The preferences are not loaded, and nothing more is saved: {}", error.what());
    } catch (const std::exception& error) {
        _values.clear();
        Log::Warning("Couldn't load the preferences: {}", error.what());
    }
    // Kept for the run: a key may be found to hold the wrong kind only when it is read, after commits that have
    // replaced the copy.
    try {
        if (const std::optional<std::string> text = folder.ReadLastGood(FileName))
            _lastGood = PreferencesFile(*text, FileName).Values;
    } catch (const std::exception& error) {
        Log::Warning("The last good copy of the preferences cannot be used: {}", error.what());
    }
    // Needs the copy read just above. What it repairs is marked as behind, so the first Flush
    // brings it to the file.
    TakeLastGood(passedOver);
    folder.Staging.Subscribe(this, [] { Flush(); });
}

// A key that the copy does not hold either stays missing, and its reader gets the fallback.
void Preferences::TakeLastGood(std::span<const std::string> keys) {
    for (const std::string& key : keys)
        if (const auto found = _lastGood.find(key); found != _lastGood.end()) {
            _values.insert_or_assign(key, found->second);
            _isBehind = true;
            Log::Warning("The preference {} is taken from the last good copy", key);
        }
}

namespace {

bool Fits(const std::variant<int, std::string>& value, Preferences::Kind kind) {
    switch (kind) {
    case Preferences::Kind::Int: return std::holds_alternative<int>(value);
    case Preferences::Kind::Text: return std::holds_alternative<std::string>(value);
    // An amount is kept as text: a stored whole number 12 does not fit, while the text "12" is put
    // to the parser.
    case Preferences::Kind::Amount: {
        const auto* text = std::get_if<std::string>(&value);
        return text && BigInteger::TryParse(*text);
    }
    }
    return false;
}

} // namespace

// A value of the wrong kind is replaced from the copy if that fits. Otherwise a declared key loses
// its value, while an undeclared one keeps it, since another reader may want the kind it has.
void Preferences::Settle(std::string_view key, Kind kind, bool isDeclared) {
    const auto found = _values.find(key);
    if (found == _values.end() || Fits(found->second, kind))
        return;
    if (const auto good = _lastGood.find(key); good != _lastGood.end() && Fits(good->second, kind)) {
        found->second = good->second;
        _isBehind = true;
        Log::Warning("The preference {} held a value of another kind and is taken from the last good copy", key);
    } else if (isDeclared) {
        _values.erase(found);
        _isBehind = true;
        Log::Warning("The preference {} held a value of another kind and reads as missing: no copy holds one", key);
    } else if (_reported.emplace(key).second) {
        Log::Warning("The preference {} is read as another kind than it holds", key);
    }
}

void Preferences::Expect(std::string_view key, Kind kind) {
    Preferences& self = Instance();
    // From here on Find no longer settles this key, so the check has to be made now.
    self._kinds.insert_or_assign(std::string(key), kind);
    self.Settle(key, kind, true);
}

// The pointer leads into `_values` and holds only until that entry changes, so the getters copy
// from it at once. A value of another type gives null, as a missing key does.
template <class T>
const T* Preferences::Find(std::string_view key, Kind kind) {
    if (!_kinds.contains(key))
        Settle(key, kind, false);
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

// Asks for the key alone: it can be true while GetInt answers its fallback because a text is
// stored.
bool Preferences::Has(std::string_view key) {
    return Instance()._values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Instance().Find<int>(key, Kind::Int);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Instance().Find<std::string>(key, Kind::Text);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    // A new entry starts as the number 0, so setting a new key to 0 would look unchanged; without
    // `isNew` it would not be marked for writing.
    if (!isNew && entry->second == value)
        return;
    entry->second = std::move(value);
    _isBehind = true;
}

// The last good copy may keep the key, but Settle starts from an entry in `_values`, so the value
// does not come back from there.
void Preferences::Delete(std::string_view key) {
    if (Instance()._values.erase(std::string(key)) > 0)
        Instance()._isBehind = true;
}

void Preferences::DeleteAll() {
    Instance()._values.clear();
    // The copy goes too, or a later value of the wrong kind could be replaced by one from before
    // the deletion.
    Instance()._lastGood.clear();
    Instance()._isBehind = true;
}

void Preferences::Flush() {
    Preferences& self = Instance();
    // Reads the mark and clears it in one step, so a staging without changes writes nothing.
    if (std::exchange(self._isBehind, false))
        DataFolder::Instance().Replace(FileName, ToJson(self._values, JsonForm::Indented));
}

} // namespace QuorvexGames::Engine
