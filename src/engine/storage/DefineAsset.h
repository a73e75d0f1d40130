#pragma once

#include "engine/storage/Resources.h"
#include "engine/storage/Serialize.h"

namespace QuorvexGames::Engine::Detail {

template <class T, class... Subclasses>
ConfigAsset& ReadAsset(Archive& archive, std::string name) {
    const std::array names{TypeName(typeid(T)), TypeName(typeid(Subclasses))...};
    return boost::mp11::mp_with_index<names.size()>(archive.Choice(names, 0), [&](auto i) -> ConfigAsset& {
        using Chosen = boost::mp11::mp_at_c<boost::mp11::mp_list<T, Subclasses...>, i>;
        if constexpr (std::is_abstract_v<Chosen>) {
            archive.Refuse("needs a \"$type\"");
        } else {
            // Listed before it is read, so that assets may refer to each other.
            ConfigAsset& asset = Resources::Instance().Add(std::move(name), std::make_unique<Chosen>());
            Serialize(archive, static_cast<Chosen&>(asset));
            return asset;
        }
    });
}

template <class T>
void* CastAsset(ConfigAsset& asset) {
    return dynamic_cast<T*>(&asset);
}

} // namespace QuorvexGames::Engine::Detail

/// In one .cpp, after its includes and outside every namespace: makes a `ConfigAsset` loadable, also by code that sees
/// only its name. Further arguments are the subclasses that a file may choose with "$type". An undefined
/// `AssetKind::Of` at link time means that this line is missing.
#define DEFINE_ASSET(Type, ...)                                                                                        \
    template <>                                                                                                        \
    QuorvexGames::Engine::AssetKind QuorvexGames::Engine::AssetKind::Of<Type>() {                                      \
        return {Detail::ReadAsset<Type __VA_OPT__(, ) __VA_ARGS__>, Detail::CastAsset<Type>};                          \
    }
