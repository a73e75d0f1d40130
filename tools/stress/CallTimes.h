#pragma once

#include "engine/storage/DataFolder.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace QuorvexGames::Stress {

/// Writes down when each call that the data folder makes on its files begins and ends, and on which thread, and when
/// each frame ends: a line each, to a file that outlives the process. So a trial can tell afterwards what each of the
/// folder's threads was waiting for at any moment, also of a process that was killed in the middle of a call.
class CallTimes {
public:
    /// Appends to the file.
    explicit CallTimes(const std::filesystem::path& file);
    CallTimes(const CallTimes&) = delete;
    ~CallTimes();

    /// Beneath the calls of the data folder that is open now, next to the system's own, unless it is there already.
    void Install();
    void FrameEnded() const;

private:
    template <class Result, class... Arguments>
    struct Timed;
    template <class Result, class... Arguments>
    void Wrap(std::function<Result(Arguments...)>& call, const char* name);

    void Began(const char* call, std::string_view what) const;
    void Ended(long result) const;
    void Line(std::string_view text) const;

    int _file = -1;
};

/// What the threads of one life did, as its file tells.
class ThreadTimes {
public:
    /// Reads the lines that the calls wrote there, up to the first that is not whole.
    explicit ThreadTimes(const std::filesystem::path& file);

    /// In words: what the journal's thread, the records' thread and the frames did from `from` to `to`, on the clock
    /// that the processes share, with each wait of theirs that took a while.
    std::string Tell(double from, double to) const;

private:
    /// One call, or the time between two.
    struct Span {
        double Begin = 0, End = 0; ///< End is the end of the life for a call that never ended.
        std::string Call, What;    ///< Empty for the time between calls.
    };
    /// `idle` says what the thread does between its calls.
    std::string TellThread(std::string_view who, std::string_view idle, const std::vector<Span>& spans, double from,
                           double to) const;

    std::map<long, std::vector<Span>> _calls; ///< By thread, in order.
    long _journal = 0, _records = 0;          ///< The threads that wrote the slots and the records.
    std::vector<double> _frames;              ///< When each ended.
    double _last = 0;                         ///< The latest moment written.
};

} // namespace QuorvexGames::Stress
