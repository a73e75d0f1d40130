#pragma once

#include "platform/analytics/EventParameters.h"

#include <filesystem>

namespace QuorvexGames::Platform {

/// analytics/SERVICE.jsonl in the data folder: a line of JSON for each event. A full file becomes SERVICE.old.jsonl,
/// in place of the one before, so that a service never takes more than twice `MaxBytes`.
class Journal {
public:
    std::uintmax_t MaxBytes = 256 * 1024;
    bool IsAllowed = false; ///< By the player. Without it, nothing is written.
    bool Fails = false;

    explicit Journal(std::string service) : _service(std::move(service)) {}

    std::filesystem::path Path() const;
    /// Within the data folder, through which it is written.
    std::string Name() const;
    /// The line for an event that happens now.
    static std::string Line(const std::string& eventName, const std::string& json);
    /// Throws when the file cannot be written; writes nothing once the data folder is gone from its path.
    void Append(const std::string& line) const;
    void Write(const std::string& eventName, const EventParameters& parameters = {}) const;
    /// For the service's own events, whose loss is no concern of a caller: a failure is a warning.
    void Note(const std::string& eventName, const EventParameters& parameters = {}) const;

private:
    std::string _service;
};

} // namespace QuorvexGames::Platform
