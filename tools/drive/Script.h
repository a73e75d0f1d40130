#pragma once

#include <iosfwd>

namespace QuorvexGames::Drive {

class Driver;

/// Runs a script of one step a line; '#' starts a comment. What `dump` shows goes to `output`. Throws `StepFailed`,
/// naming the line.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

} // namespace QuorvexGames::Drive
