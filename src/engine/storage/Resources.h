#pragma once

#include "engine/base/Single.h"
#include "engine/storage/Record.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QuorvexGames::Engine {

class Archive;

/// A record of authored values that is loaded once and shared. A subclass has a `RECORD` line (which does not list
/// this base) and a `DEFINE_ASSET` line.
class ConfigAsset {
public:
    virtual ~ConfigAsset() = default;

    /// "skins/Camo" for assets/config/skins/Camo.json.
    const std::string& AssetName() const { return _assetName; }

private:
    friend class Resources;
    std::string _assetName;
};

/// How one class of asset is read and recognised, for code to which the class is incomplete.
struct AssetKind {
    ConfigAsset& (*Read)(Archive& archive, std::string name);
    void* (*Cast)(ConfigAsset& asset);

    /// Defined by `DEFINE_ASSET`.
    template <class T>
    static AssetKind Of();
};

/// Owns the configuration assets, from their first use until the engine ends.
class Resources final : public Single<Resources> {
public:
    static bool Exists(std::string_view name);

    /// The asset in assets/config/<name>.json, with all that it refers to. Throws, naming file and field, when it is
    /// missing, broken or of another class.
    template <class T>
    static T& Load(std::string_view name) {
        const AssetKind kind = AssetKind::Of<T>();
        return *static_cast<T*>(kind.Cast(Instance().Load(name, kind)));
    }

    /// Every asset loaded so far that is a `T`, in the order of loading.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (const auto& asset : Instance()._assets)
            if (T* match = dynamic_cast<T*>(asset.get()))
                found.push_back(match);
        return found;
    }

    /// Takes an asset that was made in code.
    ConfigAsset& Add(std::string name, std::unique_ptr<ConfigAsset> asset);
    /// Reads or writes the value of an `Asset<T>`.
    void MoveReference(Archive& archive, const AssetKind& kind, ConfigAsset*& asset);

private:
    ConfigAsset& Load(std::string_view name, const AssetKind& kind);

    std::vector<std::unique_ptr<ConfigAsset>> _assets;
};

/// A field that refers to a configuration asset, or to none; `T` may be incomplete. In a file it is the asset's name,
/// "" for none, or the asset's own object written in place.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(const T& asset) : _target(const_cast<T*>(&asset)), _asset(_target) {}

    const T* Get() const { return _target; }
    explicit operator bool() const { return _target != nullptr; }
    const T& operator*() const { return Edit(); }
    const T* operator->() const { return &Edit(); }
    /// For development tools and tests: the game only reads its configuration.
    T& Edit() const {
        if (!_target)
            Detail::ThrowDeadReference(typeid(T*), false);
        return *_target;
    }

    bool operator==(const Asset&) const = default;

    void Serialize(Archive& archive) {
        const AssetKind kind = AssetKind::Of<T>();
        Resources::Instance().MoveReference(archive, kind, _asset);
        _target = _asset ? static_cast<T*>(kind.Cast(*_asset)) : nullptr;
    }

private:
    T* _target = nullptr;
    ConfigAsset* _asset = nullptr;
};

} // namespace QuorvexGames::Engine
