/*
 * Raises a bar by alternate presses while it keeps sinking, and turns each full lift into fitness
 * and tiredness. OnFrame reads the presses, lowers the bar and hands an eased height to the bench.
 */
#include "game/character/CharacterSport.h"

#include "game/character/CharacterCustomization.h"
#include "game/character/MuscleTrainer.h"
#include "game/gameplay/GameplayController.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"

namespace ct {
namespace {

constexpr int kLeftButton = -1, kRightButton = 1;
constexpr float kBarEasing = 10;  // Per second.

}  // namespace

void CharacterSport::OnStart() { SetEnabled(GameData::IsGameplayScene() && GameplayController::Instance); }

void CharacterSport::OnFrame() {
    const GameplayController& game = *GameplayController::Instance;
    if (tired || components()->IsRemote() || game.playerState != PlayerState::MuscleTraining) return;
    if (Time::Delta() == 0) return;  // Paused, the bar does not sink: presses would lift it for nothing.
    if (VirtualInput::Pressed("MuscleTrainingLeft") || Input::KeyPressed(Key::LeftControl)) Press(kLeftButton);
    if (VirtualInput::Pressed("MuscleTrainingRight") || Input::KeyPressed(Key::RightControl)) Press(kRightButton);

    // Presses count again only once the bar is right down, about 1.4 s after a full lift at 0.7
    // per second.
    if (pressingRatio == 0) movingDown = false;
    pressingRatio = Clamp01(pressingRatio - Time::Delta() * (movingDown ? movingDownValue : pressingDecreaseValue));
    pressingRatioSmooth = Lerp(pressingRatioSmooth, pressingRatio, Time::Delta() * kBarEasing);
    game.muscleTrainerImIn->pumpRatio = pressingRatioSmooth;
}

void CharacterSport::Press(int buttonId) {
    // lastButtonId starts at 0, which is neither button, so either may begin.
    if (movingDown || buttonId == lastButtonId) return;
    lastButtonId = buttonId;
    // At five presses a second the bar gains 0.1 and loses 0.06 between presses, so a lift takes
    // 24 presses.
    pressingRatio = Clamp01(pressingRatio + pressingAddValue);
    if (pressingRatio < 1) return;

    movingDown = true;
    float& fitness = components()->characterCustomization()->data.stamina;
    fitness = Clamp01(fitness + staminaAddValue);
    tiredness = Clamp01(tiredness + tirednessAddValue);
    // The clamp makes the exact comparison work. Ten lifts get there, and OnFrame then ignores
    // input.
    tired = tiredness == 1;
    if (tired) OnGotTired();
}

}  // namespace ct
