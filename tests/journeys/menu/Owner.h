#pragma once

#include "journeys/support/Launch.h"

namespace ct {

/// A player on the home screen who is past the tutorial, rich, and owns the dealer's first car.
class Owner : public testing::Test {
protected:
    Owner();

    /// From the home screen, and back to it. `model` counts along the dealer's list.
    void BuyCar(int model);
    void Confirm() { player.Press("MessageBox/Box/Choice/Yes"); }
    /// Drags a knob of the colour picker on show to a share of its track.
    void PickColor(std::string_view slider, float share);
    /// What has gone out since this was last asked.
    int Spent();
    /// The saved record of the selected car.
    Json Car();

    Player player;

private:
    int money = 0;
};

Json SelectedCar(Player& player);
void DragColorSlider(Player& player, std::string_view slider, float share);

}  // namespace ct
