#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Theme.h"

namespace ct {

/// Makes a money label flash when money is earned or spent.
class MoneyText : public Component {
public:
    Ref<Label> text;
    Curve curve{{0, 0}, {0.12f, 1}, {0.8f, 0}};  ///< The strength of the flash over its seconds.
    bool changeColor = true;
    Color normalColor = Theme::kText, addMoneyColor = Theme::kGood, substractMoneyColor = Theme::kDanger;
    bool changeScale = true;
    float normalScale = 1, increasedScale = 1.12f;

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void Flash(bool added);

    float timer = 0;
    bool playingAnimation = false;
    bool addedMoney = false;
};

}  // namespace ct
