#include "engine/base/Object.h"

#include "engine/async/Scheduler.h"

#include <cxxabi.h>

namespace QuorvexGames::Engine {

namespace {

/// Outlives every runtime, so that a handle left from one never names an object of the next.
struct Slots {
    std::vector<std::uint32_t> Generations{1}; ///< Slot 0 is never given out: the empty handle looks there.
    std::vector<std::uint32_t> Free;
};

Slots& TheSlots() {
    [[clang::no_destroy]] static Slots slots;
    return slots;
}

} // namespace

const std::uint32_t* Detail::SlotGenerations = TheSlots().Generations.data();

Handle Detail::HandleOf(const Object* object) {
    return object ? object->GetHandle() : Handle{};
}

void Detail::ThrowDeadReference(const std::type_info& pointer, bool wasSet) {
    std::string name = TypeName(pointer);
    name.pop_back();
    throw DeadReference(wasSet ? "The " + name + " was used after its destruction" : "There is no " + name);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = full ? full.get() : type.name();
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.Free.empty()) {
        slots.Free.push_back(std::uint32_t(slots.Generations.size()));
        slots.Generations.push_back(1);
        Detail::SlotGenerations = slots.Generations.data();
    }
    _handle = {slots.Free.back(), slots.Generations[slots.Free.back()]};
    slots.Free.pop_back();
}

Object::~Object() {
    Slots& slots = TheSlots();
    // A slot that has used up its generations is retired.
    if (++slots.Generations[_handle.Index] != UINT32_MAX)
        slots.Free.push_back(_handle.Index);
    StopTasks();
}

TaskHandle Object::StartJob(TaskBase task, JobKind kind) {
    if (_jobs.size() == _jobs.capacity())
        std::erase_if(_jobs, [](const TaskHandle& job) { return !job.IsRunning(); });
    const auto job = std::make_shared<Job>(std::move(task), kind);
    _jobs.emplace_back(job); // First, since the task may stop or destroy its owner at once.
    Scheduler::Instance().Start(job);
    return TaskHandle(job);
}

void Object::StopTasks() {
    for (const TaskHandle& job : std::exchange(_jobs, {}))
        job.Stop();
}

void Object::StopJobs(JobKind kind) {
    for (const TaskHandle& handle : std::vector(_jobs))
        if (const auto job = handle._job.lock(); job && job->Kind == kind)
            handle.Stop();
}

} // namespace QuorvexGames::Engine
