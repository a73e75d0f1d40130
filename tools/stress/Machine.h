#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the trials that make disks of their own ask of the machine: its errors, its tools, its kernel.
namespace QuorvexGames::Stress {

/// The last system call's error, in words.
std::string SystemError();

/// The program on the PATH, or in the system folders where file system tools live, which a user's PATH may lack.
std::optional<std::filesystem::path> FindProgram(std::string_view name);

/// Whether this process may mount file systems: root, with the capability to.
bool MayMount();

/// Whether the running kernel knows that file system ("ext4", "btrfs", "tmpfs").
bool KernelHas(std::string_view fileSystem);

/// Puts this process into a mount namespace of its own: what it mounts goes when the last process in it does,
/// however that ends, and nothing else on the machine sees it.
void EnterMountNamespace();

/// Runs the tool without a shell and answers what it wrote to its standard output; throws unless it succeeds.
std::string OutputOf(std::string_view tool, std::vector<std::string> arguments);

} // namespace QuorvexGames::Stress
