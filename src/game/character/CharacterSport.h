#pragma once

#include "game/character/CharacterComponents.h"

namespace ct {

/// Lifting on the bench: presses of the left and the right button, in turn, push the bar up.
class CharacterSport : public CharacterPart {
public:
    static constexpr float pressingAddValue = 0.1f;
    static constexpr float pressingDecreaseValue = 0.3f;  ///< Per second, while lifting.
    static constexpr float movingDownValue = 0.7f;        ///< Per second, after a full lift.
    static constexpr float tirednessAddValue = 0.1f;
    static constexpr float staminaAddValue = 0.002f;

    float tiredness = 0;      ///< 0..1.
    float pressingRatio = 0;  ///< The bar's height, 0..1.
    bool tired = false;       ///< For the rest of this map.
    bool movingDown = false;

    Event<> OnGotTired;

    void Fields(FieldList& fields) override { CT_STATE_FIELDS(fields, tiredness, pressingRatio, tired, movingDown); }
    void OnStart() override;
    void OnFrame() override;

private:
    void Press(int buttonId);

    float pressingRatioSmooth = 0;
    int lastButtonId = 0;
};

}  // namespace ct
