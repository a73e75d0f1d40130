/*
 * Loads configuration assets by name and keeps them in one list, which owns them. A load looks in
 * that list first and reads the file only for a new name, so references to the same name share one
 * object. References met while reading come back through MoveReference into Load, so one call may
 * append several assets.
 */
#include "engine/storage/Resources.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/storage/Archive.h"

namespace QuorvexGames::Engine {

namespace {

std::string FileOf(std::string_view name) {
    return fmt::format("config/{}.json", name);
}

} // namespace

bool Resources::Exists(std::string_view name) {
    // A name may come from a save file, and must not lead out of the folder.
    return name.find("..") == std::string_view::npos && Assets::Exists(FileOf(name));
}

ConfigAsset& Resources::Add(std::string name, std::unique_ptr<ConfigAsset> asset) {
    asset->_assetName = std::move(name);
    return *_assets.emplace_back(std::move(asset));
}

ConfigAsset& Resources::Load(std::string_view name, const AssetKind& kind) {
    const std::string file = FileOf(name);
    for (const auto& asset : _assets) {
        if (asset->_assetName != name)
            continue;
        if (!kind.Cast(*asset))
            Fail("{} is of another class", file);
        return *asset;
    }
    if (!Exists(name))
        Fail("there is no {}", file);

    struct Request {
        const AssetKind& Kind;
        std::string_view Name;
    } request{kind, name};
    const auto read = [](Archive& archive, void* target) {
        const auto& [kind, name] = *static_cast<Request*>(target);
        kind.Read(archive, std::string(name));
    };
    // With three assets loaded, index is 3, so the read must append this asset before those it
    // refers to, which follow from 4 on. A failed read cuts the list back to three.
    const std::size_t index = _assets.size();
    try {
        Archive::Read(Assets::Read(file), file, Reading::Config, {&request, read});
    } catch (...) {
        _assets.resize(index); // What it brought in may point at it, and goes with it.
        throw;
    }
    return *_assets[index];
}

void Resources::MoveReference(Archive& archive, const AssetKind& kind, ConfigAsset*& asset) {
    if (archive.IsReading() && archive.Peek() == Archive::Kind::Object) {
        // An asset written in place takes the archive's location as its name.
        asset = &kind.Read(archive, archive.Location());
        return;
    }
    std::string name = asset ? asset->_assetName : "";
    archive.Text(name);
    if (archive.IsReading())
        asset = name.empty() ? nullptr : &Load(name, kind);
}

} // namespace QuorvexGames::Engine
