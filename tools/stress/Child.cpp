/*
 * Forks a process for the work, whose exit code the parent collects once and keeps in `_status`.
 */
#include "stress/Child.h"

#include "engine/base/Log.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace QuorvexGames::Stress {

Child::Child(const std::function<void()>& work) {
    // The fork copies whatever stdio still buffers, and both processes would print it.
    std::fflush(nullptr);
    if ((_process = fork()) < 0)
        Fail("cannot start a process");
    if (_process > 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::exit(1);
    }
    // Returning would let the child run on into the caller's code.
    std::exit(0);
}

bool Child::IsRunning() {
    Collect(WNOHANG);
    return _process != 0;
}

bool Child::Succeeded() {
    Collect(0);
    return WIFEXITED(_status) && WEXITSTATUS(_status) == 0;
}

void Child::Kill() {
    if (_process != 0)
        kill(_process, SIGKILL);
    Collect(0);
}

void Child::Stop() {
    if (_process != 0)
        kill(_process, SIGSTOP);
}

void Child::Collect(int options) {
    // With WNOHANG, waitpid gives 0 for a running child, so `_process` stays; once reaped, its
    // number may be reused, and Kill must not signal it.
    if (_process != 0 && waitpid(_process, &_status, options) == _process)
        _process = 0;
}

} // namespace QuorvexGames::Stress
