#pragma once

#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace QuorvexGames::Testing {

/// The files that a folder's calls have read, one name (relative to the folder) for each call of `Read`, in order.
struct Reads {
    std::mutex Lock; ///< The folder's threads read too.
    std::vector<std::string> Names;
    std::map<int, std::string> Opened; ///< By descriptor.

    std::vector<std::string> Made() {
        const std::lock_guard lock(Lock);
        return Names;
    }
};

/// Makes each read fail with EIO, as on a failing disk, where `fails` says so, given the file's name and how many
/// reads were made before it.
inline std::shared_ptr<Reads> FailReads(Engine::DataFolder::SystemCalls& system,
                                        std::function<bool(const std::string& name, std::size_t read)> fails) {
    auto reads = std::make_shared<Reads>();
    system.Open = [reads, open = system.Open](int at, const char* name) {
        const int file = open(at, name);
        const std::lock_guard lock(reads->Lock);
        if (file >= 0)
            reads->Opened.insert_or_assign(file, name);
        return file;
    };
    system.Read = [reads, fails = std::move(fails), read = system.Read](int file, void* bytes,
                                                                        std::size_t size) -> long {
        std::unique_lock lock(reads->Lock);
        const auto opened = reads->Opened.find(file);
        const std::string name = opened == reads->Opened.end() ? "" : opened->second;
        reads->Names.push_back(name);
        const std::size_t before = reads->Names.size() - 1;
        lock.unlock();
        if (fails(name, before)) {
            errno = EIO;
            return -1;
        }
        return read(file, bytes, size);
    };
    return reads;
}

/// Every read of that file fails.
inline std::shared_ptr<Reads> FailReadsOf(Engine::DataFolder::SystemCalls& system, std::string failing) {
    return FailReads(system,
                     [failing = std::move(failing)](const std::string& name, std::size_t) { return name == failing; });
}

} // namespace QuorvexGames::Testing
