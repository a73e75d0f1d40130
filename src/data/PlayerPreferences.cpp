/*
 * Builds the getter and setter pairs behind the preference members. Each factory declares its
 * key's kind to the store and returns lambdas that do the work later, on each read or assignment.
 * Some go to the store every time; others answer from a cache, which their setter updates along
 * with the store. Lambdas that capture `this` are tied to this one object, so it must not be
 * copied or moved to another address.
 */
#include "data/PlayerPreferences.h"

#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8.h"

namespace QuorvexGames::Valdrune {

// The lambdas keep the key's pointer, not its text, so it has to outlive them; the callers pass
// literals. Values are not limited in either direction.
StoredValue<int> PlayerPreferences::Plain(const char* key, int fallback) {
    Preferences::Expect(key, Preferences::Kind::Int);
    return {[=] { return Preferences::GetInt(key, fallback); }, [=](int value) { Preferences::SetInt(key, value); }};
}

StoredValue<int> PlayerPreferences::Count(const char* key, int fallback, const Event<>* changed) {
    // Far beyond any play. Prices are worked out level by level, so a damaged count would hang the start.
    static constexpr int Most = 100'000;
    Preferences::Expect(key, Preferences::Kind::Int);
    return {[=] {
                const int value = Preferences::GetInt(key, fallback);
                // A damaged number is replaced, not clamped: with fallback 1, a stored -5 or
                // 100001 reads as 1. Writing 100001 stores 100000 instead. Writing -1 stores 0, so
                // a fallback of -1 can only stand for a count that was never validly written.
                return value < 0 || value > Most ? fallback : value;
            },
            [=](int value) {
                Preferences::SetInt(key, std::clamp(value, 0, Most));
                // Null for counts without an event, such as `SellPartLevel`.
                if (changed)
                    changed->Raise();
            }};
}

StoredValue<BigInteger> PlayerPreferences::Amount(const char* key) {
    Preferences::Expect(key, Preferences::Kind::Amount);
    // Shared by both lambdas, as this static function has no object to hold the cache. It keeps
    // the getter from parsing the text at every read.
    const auto cache = std::make_shared<std::optional<BigInteger>>();
    return {[=] {
                // Parsed on the first read only. Text that is no number counts as 0.
                if (!*cache)
                    *cache = BigInteger::TryParse(Preferences::GetString(key)).value_or(0);
                return **cache;
            },
            [=](BigInteger value) { Preferences::SetString(key, cache->emplace(std::max(value, {})).ToString()); }};
}

StoredValue<HangarContentType> PlayerPreferences::HangarContent() {
    constexpr const char* key = "LastUnlockedHangarContentType";
    Preferences::Expect(key, Preferences::Kind::Int);
    // The enumerator's number is what is stored, 10 for `Skin`, so renumbering would change what
    // old saves mean.
    return {[] { return HangarContentType(Preferences::GetInt(key)); },
            [](HangarContentType type) { Preferences::SetInt(key, int(type)); }};
}

// The cache field is declared after the `StoredValue` that uses it and is not yet constructed when
// this runs. Only the lambdas may touch it, never the factory itself.
StoredValue<int> PlayerPreferences::CachedExperience() {
    constexpr const char* key = "Experience";
    Preferences::Expect(key, Preferences::Kind::Int);
    // It never falls below 0, in the saves too: gains are worked out from it.
    return {[this] { return _experience ? *_experience : _experience.emplace(std::max(Preferences::GetInt(key), 0)); },
            [this](int value) {
                value = std::max(value, 0);
                // Compared after the clamp: with 0 cached, setting -5 writes nothing and raises
                // nothing.
                if (_experience == value)
                    return;
                // `emplace` fills the cache and hands the value on to the store, so a subscriber
                // that reads it back gets the new number.
                Preferences::SetInt(key, _experience.emplace(value));
                OnExperienceChanged.Raise();
            }};
}

namespace {

/// The name cut to the field's limit, between characters. No character takes more than four bytes, nor does a
/// malformed one, so a huge name is never decoded whole.
std::string Bounded(std::string name) {
    constexpr std::size_t Limit = PlayerPreferences::NicknameCharacterLimit;
    // A character takes at least one byte, so 14 bytes or fewer cannot exceed the limit and need
    // no decoding.
    if (name.size() <= Limit)
        return name;
    const std::u32string characters = Utf8::Decode(std::string_view(name).substr(0, 4 * Limit));
    return characters.size() <= Limit ? name : Utf8::Encode(std::u32string_view(characters).substr(0, Limit));
}

} // namespace

StoredValue<std::string> PlayerPreferences::CachedNickname() {
    constexpr const char* key = "PlayerNickname";
    Preferences::Expect(key, Preferences::Kind::Text);
    return {[this] {
                if (_playerName)
                    return *_playerName;
                // Without a saved name the translated default is cached but not stored, since the
                // write below requires the key to exist. A later start therefore translates it
                // anew.
                const std::string saved =
                    Preferences::GetString(key, Localization::Translate(PlayerDefaultNicknameLocKey));
                _playerName = Bounded(saved);
                // Or every later write of the preferences would carry it whole.
                if (*_playerName != saved && Preferences::Has(key))
                    Preferences::SetString(key, *_playerName);
                return *_playerName;
            },
            [this](std::string name) { Preferences::SetString(key, _playerName.emplace(Bounded(std::move(name)))); }};
}

StoredValue<bool> PlayerPreferences::CachedLeaderboard() {
    Preferences::Expect("LeaderboardIsUnlocked", Preferences::Kind::Int);
    // Answers from the field alone, which starts as true; the stored number is not consulted.
    return {[this] { return _isLeaderboardUnlocked; },
            [this](bool isUnlocked) {
                // The field takes the new value before the comparison decides. Assigning true
                // right after the start therefore ends here, with no write and no event.
                if (std::exchange(_isLeaderboardUnlocked, isUnlocked) == isUnlocked)
                    return;
                Preferences::SetInt("LeaderboardIsUnlocked", isUnlocked);
                LeaderboardUnlocked.Raise(isUnlocked);
            }};
}

StoredValue<std::string> PlayerPreferences::Skin() {
    constexpr const char* key = "CurrentSkinID";
    Preferences::Expect(key, Preferences::Kind::Text);
    // `DefaultSkinID` is read at each call through `this`, so its owner can set it after
    // construction. A copy captured here would stay at its initial value.
    return {[this] { return Preferences::GetString(key, DefaultSkinID); },
            [this](std::string id) {
                Preferences::SetString(key, std::move(id));
                OnSkinChanged.Raise();
            }};
}

StoredValue<BoostersTutorialStep> PlayerPreferences::BoostersStep() {
    constexpr const char* key = "BoostersTutorialState";
    Preferences::Expect(key, Preferences::Kind::Int);
    // Steps are stored by position, from 0 for `None` to 4 for `BattleStarted`; inserting one in
    // the middle would shift saved progress.
    return {[] { return BoostersTutorialStep(Preferences::GetInt(key)); },
            [this](BoostersTutorialStep step) {
                Preferences::SetInt(key, int(step));
                OnBoostersTutorialChanged.Raise(step);
            }};
}

void PlayerPreferences::DeletePlayerRobotLevels() {
    // The same values as the fallbacks of these three members, so `GetPlayerRobotIndex` then gives
    // 1 + 1 + 0 = 2.
    PlayerBottom = 1;
    PlayerTop = 1;
    PlayerGun = 0;
}

int PlayerPreferences::GetPlayerRobotIndex() const {
    // Summed as `BigInteger` because `Plain` does not bound the levels, and adding them as `int`
    // could overflow.
    return (BigInteger(PlayerBottom.Get()) + PlayerTop.Get() + PlayerGun.Get()).ToInt();
}

} // namespace QuorvexGames::Valdrune
