/*
 * A case marks itself on the big map and the minimap when it starts, then spins. Each position
 * registers with MoneyCaseManager, whose Instance must be set by then, and the manager picks among
 * them.
 */
#include "game/world/MoneyCase.h"

#include "game/foundation/LanguageManager.h"
#include "game/gameplay/Gameplay_UI.h"
#include "game/world/MoneyCaseManager.h"
#include "game/world/WorldLines.h"
#include "platform/render/Gizmos.h"

namespace ct {
namespace {

constexpr float kSpinDegreesPerSecond = 100;

}  // namespace

void MoneyCase::OnStart() {
    Gameplay_UI& hud = *Gameplay_UI::Instance;
    const std::string legend = LanguageManager::GetString(WorldLines::kMoneyCase);
    hud.AddBigMapMarker(mapSprite, mapSpriteColor, Object(), true, true, legend, false);
    hud.AddMiniMapMarker(mapSprite, mapSpriteColor, Object(), true, true, false);
}

// Scaled by the frame time, a full turn takes 3.6 s at any frame rate.
void MoneyCase::OnFrame() { Object().Rotate(kUp * kSpinDegreesPerSecond * Time::Delta()); }

void MoneyCasePosition::OnStart() { MoneyCaseManager::Instance->RegisterPostion(this); }

void MoneyCasePosition::OnDrawGizmos() { Gizmos::DrawSphere(Position() + kUp * 0.5f, 0.2f, {0, 1, 0}); }

}  // namespace ct
