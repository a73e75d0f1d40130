#pragma once

#include <functional>
#include <string>

namespace QuorvexGames::Stress {

/// Work in a process of its own, which may crash, hang or be killed. The parent must have no other thread.
class Child {
public:
    /// An exception that `work` throws is printed, and counts as a failure.
    explicit Child(const std::function<void()>& work);
    Child(const Child&) = delete;
    ~Child() { Kill(); }

    bool IsRunning();
    /// Waits for its end.
    bool Succeeded();
    /// With SIGKILL.
    void Kill();
    /// With SIGSTOP: it stands where it is until it is killed.
    void Stop();

private:
    void Collect(int options);

    int _process = 0; ///< 0 once it has ended.
    int _status = 0;
};

} // namespace QuorvexGames::Stress
