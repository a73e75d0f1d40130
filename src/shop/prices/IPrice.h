#pragma once

#include "engine/base/Event.h"
#include "platform/store/Store.h"
#include "shop/prices/PriceData.h"

namespace QuorvexGames::Valdrune::Shops {

enum class PriceStatus {
    Loading = 0,        ///< What it needs is not ready.
    NotInitialized = 1, ///< It is cooling down.
    Initialized = 2,    ///< It can be paid.
};

/// `NonValidated` is a payment that did not complete the purchase, such as one ad of several.
enum class PurchaceValidationState { Validated = 0, NonValidated = 1 };

struct PurchaseResult {
    std::optional<Platform::PurchaseFailureReason> Failure;
    std::optional<PurchaceValidationState> Validation;

    static PurchaseResult Validated() { return {.Validation = PurchaceValidationState::Validated}; }
    static PurchaseResult NonValidated() { return {.Validation = PurchaceValidationState::NonValidated}; }
    bool IsSuccess() const { return !Failure && Validation == PurchaceValidationState::Validated; }
};

class IPrice : public Object {
public:
    Event<PriceStatus> AvailabilityChanged;
    Event<const std::string&> LocalizedPriceChanged;

    virtual std::string LocalizedPrice() const = 0;
    virtual PriceStatus IsAvailable() const = 0;
    /// How the shop is to treat it now.
    virtual PriceType Type() const = 0;
    /// It does not check a balance.
    virtual Task<PurchaseResult> PayAsync() = 0;
};

using PricePtr = std::unique_ptr<IPrice>;

} // namespace QuorvexGames::Valdrune::Shops
