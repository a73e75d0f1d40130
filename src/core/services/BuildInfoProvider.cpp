/*
 * Collects the application version and the commit name once, at construction, for the label that
 * `GetInfo` puts together.
 */
#include "core/services/BuildInfoProvider.h"

#include "engine/base/Log.h"
#include "engine/desktop/Application.h"
#include "engine/storage/Serialize.h"

namespace QuorvexGames::Common::Git {

/// Written by cmake/WriteCommit.cmake.
struct BuildCommitConfig {
    static constexpr std::string_view File = "BuildCommitConfig.json";

    std::string _commitName;

    RECORD(BuildCommitConfig, (), _commitName)
};

BuildInfoProvider::BuildInfoProvider() : _version(Application::Version()) {
    // The file is optional: without it `_commit` keeps its default, so version 1.2 reads "v1.2 -
    // xxxxx".
    if (Assets::Exists(BuildCommitConfig::File))
        _commit = LoadRecord<BuildCommitConfig>(BuildCommitConfig::File)._commitName;
    else
        Log::Warning("Could not read BuildCommitConfig");
}

} // namespace QuorvexGames::Common::Git
