/*
 * Logs the data folder's file calls as lines of text, and reads such a log back to tell what the
 * threads did in a stretch of time. Each wrapped call writes a "b" line before the real call and
 * an "e" line after it, next to "f" lines for frames and "d" lines that name descriptors. The
 * reader pairs each end with the open begin of the same thread. Both halves depend on this format,
 * so they must change together. The wrappers keep a pointer to their CallTimes, which therefore
 * has to outlive their use.
 */
#include "stress/CallTimes.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <type_traits>

namespace QuorvexGames::Stress {

using Engine::DataFolder;

namespace {

/// A call or a gap shorter than this is not worth a word.
constexpr double NotableSeconds = 0.03;
/// Of the notable spans of one thread, the most that are told.
constexpr std::size_t MostTold = 12;

// The steady clock doesn't jump when the system time is set, so differences between logged moments
// stay true.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Whether that argument of a call is a name.
template <std::size_t Index, class... Arguments>
constexpr bool IsName() {
    // The bound is checked with if constexpr because tuple_element doesn't compile for an index
    // past the end, as with a call that takes only a descriptor.
    if constexpr (Index < sizeof...(Arguments))
        return std::is_same_v<std::tuple_element_t<Index, std::tuple<Arguments...>>, const char*>;
    else
        return false;
}

} // namespace

// Stands in for one call: logs what it is about, runs the real one and hands its result on. Two
// names are logged as "old new", one name as it is, and a bare descriptor as "#7", which
// ThreadTimes later turns into a name.
template <class Result, class... Arguments>
struct CallTimes::Timed {
    std::function<Result(Arguments...)> Real;
    const CallTimes* Owner;
    const char* Name;

    Result operator()(Arguments... arguments) const {
        // A name relative to the folder, two for a rename, or a descriptor.
        const std::tuple<Arguments...> all(arguments...);
        if constexpr (IsName<2, Arguments...>())
            Owner->Began(Name, fmt::format("{} {}", std::get<1>(all), std::get<2>(all)));
        else if constexpr (IsName<1, Arguments...>())
            Owner->Began(Name, std::get<1>(all));
        else
            Owner->Began(Name, fmt::format("#{}", std::get<0>(all)));
        const Result result = Real(arguments...);
        // Logging the end makes a system call of its own that may change errno, so the value is
        // kept and put back for the caller, who may read it after a failure.
        const int error = errno;
        Owner->Ended(long(result));
        errno = error;
        return result;
    }
};

CallTimes::CallTimes(const std::filesystem::path& file)
    : _file(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600)) {
    if (_file < 0)
        Fail("cannot write {}", file.string());
}

CallTimes::~CallTimes() {
    close(_file);
}

template <class Result, class... Arguments>
void CallTimes::Wrap(std::function<Result(Arguments...)>& call, const char* name) {
    // Wrapping a wrapper would log each call twice. The target is found only if the function
    // already holds this very type.
    if (!call.template target<Timed<Result, Arguments...>>())
        call = Timed<Result, Arguments...>{std::move(call), this, name};
}

void CallTimes::Install() {
    auto& system = DataFolder::Instance().System;
    // One call answers for all of them, since they are wrapped together in the pass at the end.
    if (system.Sync.target<Timed<int, int>>())
        return;
    // The descriptors that the folder opened before, such as the journal's, by their names in it.
    Line(fmt::format("d {} .\n", DataFolder::Instance().Descriptor()));
    const std::filesystem::path root = DataFolder::Instance().PathOf("");
    std::error_code error;
    // With an error code, an unreadable folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::filesystem::path file = std::filesystem::read_symlink(entry.path(), error);
        // Only what lies inside the data folder is named. A path outside it becomes relative with
        // a leading "..", and a link such as "socket:[5]" isn't absolute and gives an empty name.
        if (const std::string name = file.lexically_relative(root).string();
            !error && !name.empty() && !name.starts_with("..") && name != ".")
            Line(fmt::format("d {} {}\n", entry.path().filename().string(), name));
    }
    system.EachCall([this](auto& call, const char* name) { Wrap(call, name); });
}

void CallTimes::FrameEnded() const {
    Line(fmt::format("f {:.6f}\n", Now()));
}

// The tab marks where the call's name ends, because names such as "write at" contain spaces.
void CallTimes::Began(const char* call, std::string_view what) const {
    Line(fmt::format("b {:.6f} {} {}\t{}\n", Now(), gettid(), call, what));
}

void CallTimes::Ended(long result) const {
    Line(fmt::format("e {:.6f} {} {}\n", Now(), gettid(), result));
}

void CallTimes::Line(std::string_view text) const {
    // One write each, so that the lines of the threads never mix.
    [[maybe_unused]] const long written = write(_file, text.data(), text.size());
}

// Replays the log in order, keeping a table of descriptor names as it stood at each line. That
// matters because the system reuses numbers: "#7" has to be looked up when its call begins, not
// after the whole file is read.
ThreadTimes::ThreadTimes(const std::filesystem::path& file) {
    std::ifstream lines(file);
    std::map<long, std::string> files; ///< Descriptor to name.
    std::map<long, Span> open;         ///< The call that each thread is in.
    std::map<long, int> renames;       ///< By thread: the records' thread makes the most.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        char kind = 0;
        double time = 0;
        long thread = 0;
        words >> kind;
        if (kind == 'd') {
            long descriptor = -1;
            std::string name;
            words >> descriptor >> std::ws;
            std::getline(words, name);
            files[descriptor] = name;
            continue;
        }
        if (!(words >> time))
            break;
        _last = std::max(_last, time);
        if (kind == 'f') {
            _frames.push_back(time);
            continue;
        }
        words >> thread;
        if (kind == 'b') {
            std::string call, what;
            words >> std::ws;
            std::getline(words, call, '\t');
            std::getline(words, what);
            if (what.starts_with('#'))
                if (const auto name = files.find(std::stol(what.substr(1))); name != files.end())
                    what = name->second;
            // The last thread seen making either call counts as the journal's.
            if (call == "write at" || call == "sync data")
                _journal = thread;
            else if (call == "rename")
                ++renames[thread];
            open[thread] = Span{time, time, call, what};
        } else if (kind == 'e') {
            long result = 0;
            words >> result;
            const auto call = open.find(thread);
            if (call == open.end())
                continue;
            call->second.End = time;
            // A successful open returns the new descriptor, so from here on that number stands for
            // this file. A negative result is a failure and names nothing.
            if (result >= 0 && (call->second.Call == "open" || call->second.Call == "create" ||
                                call->second.Call == "open for update"))
                files[result] = call->second.What;
            _calls[thread].push_back(std::move(call->second));
            open.erase(call);
        }
    }
    // Calls still open at the end of the log get the latest moment as their end, which TellThread
    // recognises and marks as "(unended)".
    for (auto& [thread, call] : open) {
        call.End = _last;
        _calls[thread].push_back(std::move(call));
    }
    for (int most = 0; const auto& [thread, count] : renames)
        if (thread != _journal && count > most)
            _records = thread, most = count;
    // A thread may have begun its latest call before the last that another ended.
    for (auto& [thread, calls] : _calls)
        std::ranges::sort(calls, {}, &Span::Begin);
}

// Expects calls sorted by their beginning. For 10 to 12 with calls at 9.5-10.2 and 11-11.5, the
// spans are the first call, a gap from 10.2 to 11, the second call and a gap from 11.5 to 12.
// Clipped to the window, the calls add up to 0.2 + 0.5 = 0.7 s.
std::string ThreadTimes::TellThread(std::string_view who, std::string_view idle, const std::vector<Span>& calls,
                                    double from, double to) const {
    // The calls with the gaps between them, as far as they overlap the moments asked about.
    std::vector<Span> spans;
    double free = from;
    for (const Span& call : calls) {
        if (call.End < from || call.Begin > to)
            continue;
        if (call.Begin > free)
            spans.push_back({free, call.Begin, "", ""});
        spans.push_back(call);
        free = std::max(free, call.End);
    }
    if (free < to)
        spans.push_back({free, to, "", ""});
    const auto tell = [&](const Span& span) {
        const double begin = std::max(span.Begin, from), end = std::min(span.End, to);
        const std::string what =
            span.Call.empty() ? fmt::format("between calls ({})", idle)
                              : fmt::format("{} {}{}", span.Call, span.What, span.End >= _last ? " (unended)" : "");
        return fmt::format("{} {:.3f} s from {:.3f}", what, end - begin, begin - from);
    };
    std::string text = fmt::format("    the {}: ", who);
    if (spans.empty())
        return text + "nothing\n";
    text += "at first " + tell(spans.front());
    std::size_t told = 0;
    double calling = 0;
    for (std::size_t index = 0; index < spans.size(); ++index) {
        const Span& span = spans[index];
        if (!span.Call.empty())
            calling += std::min(span.End, to) - std::max(span.Begin, from);
        // The first span has been told already, whatever its length. The counter comes last in the
        // condition so that only notable spans use up the limit, while the sum above takes in
        // every call.
        if (index > 0 && std::min(span.End, to) - std::max(span.Begin, from) >= NotableSeconds && told++ < MostTold)
            text += "; " + tell(span);
    }
    return text + fmt::format("; {:.3f} s in calls in all\n", calling);
}

std::string ThreadTimes::Tell(double from, double to) const {
    std::string text = fmt::format("  from {:.3f} s before the cut (times from then on):\n", to - from);
    // A thread with no calls gives an empty list, which TellThread reports as one long gap.
    const auto thread = [&](long id) {
        const auto found = _calls.find(id);
        return found == _calls.end() ? std::vector<Span>() : found->second;
    };
    text += TellThread("journal's thread", "waiting for a hand-over, or making its slot", thread(_journal), from, to);
    text += TellThread("records' thread", "waiting for work or for its turn after a slot", thread(_records), from, to);
    // Time before the first frame and after the last counts too. Frames at 10.5 and 11.8 between
    // 10 and 12 leave 0.5, 1.3 and 0.2, so the longest is 1.3.
    double longest = 0, last = from;
    int frames = 0;
    for (const double frame : _frames)
        if (frame >= from && frame <= to)
            longest = std::max(longest, frame - last), last = frame, ++frames;
    text += fmt::format("    the frames: {} ended, the longest time without one {:.3f} s, the last {:.3f} s before "
                        "the cut\n",
                        frames, std::max(longest, to - last), to - last);
    return text;
}

} // namespace QuorvexGames::Stress
