#pragma once

#include "engine/async/Task.h"
#include "engine/base/Ref.h"

#include <string>

namespace QuorvexGames::Engine {

/// Anything with a lifetime that others depend on: it can be the target of a `Ref`, and its subscriptions, tasks and
/// tweens end with it. Scene objects and components are objects, and so is any service that derives from this.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return _handle; }

    /// Runs `task` up to its first wait and leaves the rest to the main loop. Its result is dropped.
    template <class T>
    TaskHandle Run(Task<T> task) {
        return StartJob(std::move(task), JobKind::Task);
    }

    /// Ends every task and routine started here. The destructor does so too, but only after the members of derived
    /// classes are gone: a class whose tasks touch members while unwinding calls this in its own destructor.
    void StopTasks();

protected:
    TaskHandle StartJob(TaskBase task, JobKind kind);
    void StopJobs(JobKind kind);

private:
    Handle _handle;
    std::vector<TaskHandle> _jobs;
};

/// The name of a class without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace QuorvexGames::Engine
