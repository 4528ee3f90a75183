/*
 * Takes any scene without a MenuController for a gameplay scene.
 */
#include "game/foundation/GameData.h"

#include "game/menu/MenuController.h"

namespace ct {

bool GameData::IsGameplayScene() { return !MenuController::Instance; }

}  // namespace ct
