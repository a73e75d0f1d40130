#pragma once

#include "engine/base/Event.h"
#include "engine/storage/Record.h"

namespace QuorvexGames::Common::Saves {

/// A record that is saved whenever it changes. Its default constructor gives the state of a new player.
class ISaveData : public Object {
public:
    /// Raised after a saved field has been set.
    Event<> Changed;

protected:
    /// The body of a setter: stores and announces, whether or not the value differs.
    template <class T>
    void Store(T& field, std::type_identity_t<T> value) {
        field = std::move(value);
        Changed.Raise();
    }
};

} // namespace QuorvexGames::Common::Saves

namespace QuorvexGames::Valdrune {
using Common::Saves::ISaveData;
}
