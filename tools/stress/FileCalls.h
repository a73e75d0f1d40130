#pragma once

#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <string_view>

namespace QuorvexGames::Stress {

/// Stands between the data folder and the system calls with which it changes files: sees each call before it is made,
/// and can make it fail as on a full disk.
class FileCalls {
public:
    /// Given the call's name ("write"; "open" is the one that only reads; "write at" writes in place, into blocks that
    /// "reserve" gave the file); answering false fails it with ENOSPC.
    std::function<bool(std::string_view call)> Allow;

    /// Into the data folder that is open now, unless it is there already: anew once the game has started again.
    void Install() {
        Engine::DataFolder::Instance().System.EachCall([this](auto& call, const char* name) {
            // A full disk fails no read, nor a sync of what was written.
            if (std::string_view(name) != "read" && std::string_view(name) != "sync")
                Wrap(call, name);
        });
    }

private:
    template <class Result, class... Arguments>
    struct Watched {
        std::function<Result(Arguments...)> Real;
        const FileCalls* Owner;
        std::string_view Name;

        Result operator()(Arguments... arguments) const {
            if (Owner->Allow && !Owner->Allow(Name)) {
                errno = ENOSPC;
                return Result(-1);
            }
            return Real(arguments...);
        }
    };

    template <class Result, class... Arguments>
    void Wrap(std::function<Result(Arguments...)>& call, std::string_view name) const {
        if (!call.template target<Watched<Result, Arguments...>>())
            call = Watched<Result, Arguments...>{std::move(call), this, name};
    }
};

} // namespace QuorvexGames::Stress
