#include "game/character/CharacterCustomization.h"

#include "game/character/CharacterMovementController.h"
#include "game/foundation/GameData.h"
#include "platform/render/Renderer.h"

namespace ct {
namespace {

constexpr float kLeastFitness = 0.3f;
constexpr float kRestingEffort = 0.3f;

}  // namespace

void CharacterArea::Apply(int id) const {
    for (size_t i = 0; i < options.size(); ++i) options[i]->Object().SetActive(static_cast<int>(i) == id);
}

void CharacterCustomization::ApplyCustomization() {
    hairArea.Apply(data.hairId);
    topArea.Apply(data.topId);
    bottomArea.Apply(data.bottomId);
    ApplyHairColor(data.hairColor);
}

void CharacterCustomization::ApplyData(const CharacterCustomizationData& other) {
    // This replaces the whole record, so the lower limit on stamina has to come after it: a
    // fitness of 0.1 becomes 0.3, while 0.8 stays.
    data.Inherit(other);
    ApplyCustomization();
    data.stamina = std::max(data.stamina, kLeastFitness);
}

void CharacterCustomization::ApplyHairColor(Color color) {
    // Hidden variants are tinted too, so that a later change of hair already has the colour.
    // `data` is left alone, and the next ApplyCustomization brings its colour back.
    for (const Ref<Renderer>& hair : hairArea.options) hair->properties.SetColor("_Color", color);
}

void CharacterCustomization::OnFrame() {
    if (!GameData::IsGameplayScene() || !GameData::gameConfig.HasNeeds()) return;
    const CharacterMovementController& movement = *components()->charMoveController();
    // The stronger axis counts: standing gives 0.3, half a stick 0.65. At full effort hunger fills
    // in 2000 s and thirst in 1000 s.
    const float effort = Lerp(kRestingEffort, 1.f, std::max(std::abs(movement.xInput), std::abs(movement.yInput)));
    data.hunger = Clamp01(data.hunger + effort * Time::Delta() * starvingRate / 1000);
    data.thirst = Clamp01(data.thirst + effort * Time::Delta() * thirstRate / 1000);
}

}  // namespace ct
