/*
 * Replays a short flash on a money label: the two GameFinances events arm it through Flash, and
 * OnFrame then drives colour and scale along the curve until its length has passed.
 */
#include "game/menu/MoneyText.h"

#include "game/foundation/GameFinances.h"

namespace ct {

void MoneyText::Fields(FieldList& fields) {
    CT_FIELDS(fields, text, curve, changeColor, normalColor, addMoneyColor, substractMoneyColor, changeScale,
              normalScale, increasedScale);
}

void MoneyText::OnCreate() {
    GameFinances::OnMonedAdded.Subscribe(this, [this] { Flash(true); });
    GameFinances::OnMoneyRemoved.Subscribe(this, [this] { Flash(false); });
}

void MoneyText::Flash(bool added) {
    playingAnimation = true;
    addedMoney = added;
    timer = 0;
}

void MoneyText::OnFrame() {
    if (!playingAnimation) return;
    timer += Time::Delta();
    const float progressBiased = curve.Evaluate(timer);
    if (changeColor) text->color = Lerp(normalColor, addedMoney ? addMoneyColor : substractMoneyColor, progressBiased);
    if (changeScale) text->Object().SetLocalScale(Vec3{Lerp(normalScale, increasedScale, progressBiased)});
    // Tested after drawing, so the frame that crosses the curve's end is still drawn before the
    // flash stops.
    playingAnimation = timer < curve.Length();
}

}  // namespace ct
