/*
 * Asks Linux what the disk trials need to know: whether mounting is allowed, which file systems
 * are registered, where a tool lives and what it prints. The checks answer with a value, while
 * EnterMountNamespace and OutputOf report trouble through Fail. SystemError reads errno, so it has
 * to be called before anything else can change that.
 */
#include "stress/Machine.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace QuorvexGames::Stress {

std::string SystemError() {
    return std::strerror(errno);
}

std::optional<std::filesystem::path> FindProgram(std::string_view name) {
    std::string folders = getenv("PATH") ? getenv("PATH") : "";
    // Searched last, so the PATH wins. With no PATH the list is ":/usr/sbin:/sbin", whose empty
    // first entry is skipped below.
    folders += ":/usr/sbin:/sbin"; // Where e2fsprogs and btrfs-progs put theirs.
    std::istringstream list(folders);
    for (std::string folder; std::getline(list, folder, ':');)
        if (const auto path = std::filesystem::path(folder) / name; !folder.empty() && access(path.c_str(), X_OK) == 0)
            return path;
    return std::nullopt;
}

bool MayMount() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    // Root in a container may lack the capability, so both are checked. The sets come in 32-bit
    // words: CAP_SYS_ADMIN is 21, hence bit 21 of word 0.
    return geteuid() == 0 && syscall(SYS_capget, &header, data) == 0 &&
           (data[CAP_SYS_ADMIN / 32].effective >> CAP_SYS_ADMIN % 32 & 1) != 0;
}

bool KernelHas(std::string_view fileSystem) {
    // "nodev\ttmpfs", "\text4"
    std::ifstream known("/proc/filesystems");
    for (std::string line; std::getline(known, line);)
        if (const std::size_t tab = line.rfind('\t'); tab != std::string::npos && line.substr(tab + 1) == fileSystem)
            return true;
    return false;
}

void EnterMountNamespace() {
    // A new namespace starts as a copy whose shared mounts still pass changes on to the old one.
    // Making the whole tree private stops that.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        Fail("cannot have a mount namespace of its own: {}", SystemError());
}

std::string OutputOf(std::string_view tool, std::vector<std::string> arguments) {
    const std::optional<std::filesystem::path> program = FindProgram(tool);
    if (!program)
        Fail("there is no {}", tool);
    // argv points into program and arguments, so neither may change until the tool has been
    // spawned.
    std::vector<char*> argv{const_cast<char*>(program->c_str())};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int pipe[2];
    // Close-on-exec keeps both ends out of the tool; the copy that dup2 makes as its standard
    // output stays open.
    if (pipe2(pipe, O_CLOEXEC) != 0)
        Fail("cannot make a pipe: {}", SystemError());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A tool that asks a question reads the end of input instead of waiting for an answer.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    pid_t process = 0;
    const int error = posix_spawn(&process, program->c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, the read below would never come to the end of the
    // output.
    close(pipe[1]);
    std::string output;
    char block[4096];
    // Reads to the end before waiting for the process: a tool with more output than the pipe holds
    // would block, and never exit. An interrupted read is tried again.
    for (long count = 0; error == 0 && (count = read(pipe[0], block, sizeof block)) != 0;)
        if (count > 0)
            output.append(block, count);
        else if (errno != EINTR)
            break;
    close(pipe[0]);
    // posix_spawn returns its error instead of setting errno, so SystemError would not do here.
    if (error != 0)
        Fail("cannot run {}: {}", program->string(), std::strerror(error));
    int status = 0;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    // Death by a signal counts as failure too, not only an exit code other than 0.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("{} {} failed", program->string(), fmt::join(arguments, " "));
    return output;
}

} // namespace QuorvexGames::Stress
