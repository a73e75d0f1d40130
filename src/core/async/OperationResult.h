#pragma once

#include <fmt/core.h>

#include <string>

namespace QuorvexGames::Common {

/// The outcome of an operation, with its result.
template <class T = void>
struct OperationResult {
    T Result{};
    bool IsSuccess = false;
    std::string Message;

    bool operator==(const OperationResult&) const = default;
    std::string ToString() const {
        return fmt::format("OperationResult {{ IsSuccess = {}, Message = {}, Result = {} }}",
                           IsSuccess ? "True" : "False", Message, Result);
    }
};

/// The outcome of an operation that has no result.
template <>
struct OperationResult<void> {
    bool IsSuccess = false;
    std::string Message;

    static OperationResult Success() { return {true}; }
    bool operator==(const OperationResult&) const = default;
    std::string ToString() const {
        return fmt::format("IsSuccess: {}, Message: {}", IsSuccess ? "True" : "False", Message);
    }
};

} // namespace QuorvexGames::Common
