/*
 * Gives the sounds fixed numbers, spaced by tens, and lists their names through ENUM_NAMES.
 */
#pragma once

#include "engine/storage/Record.h"

namespace QuorvexGames::Valdrune {

enum class SoundType { None = 0, GameOver = 10, Victory = 20, ButtonPress = 30, ShopTick = 40, ShopUnlock = 50 };
ENUM_NAMES(SoundType, None, GameOver, Victory, ButtonPress, ShopTick, ShopUnlock)

} // namespace QuorvexGames::Valdrune
