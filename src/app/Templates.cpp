#include "app/Scenes.h"

namespace QuorvexGames::Valdrune {

void RegisterTemplates() {}

} // namespace QuorvexGames::Valdrune
