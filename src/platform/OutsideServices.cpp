/*
 * Gives the game the service references that the single `LocalServices` holds.
 */
#include "platform/LocalServices.h"

namespace QuorvexGames::Platform {

const OutsideServices& Outside() {
    return LocalServices::Instance().Interfaces;
}

} // namespace QuorvexGames::Platform
