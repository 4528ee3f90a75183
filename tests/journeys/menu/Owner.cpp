/*
 * Starts a player with plenty of money and one bought car, then presses through the menu and reads
 * the results back from the saved game, so tests compare what was stored and not only what is on
 * screen.
 */
#include "journeys/menu/Owner.h"

namespace ct {

Json SelectedCar(Player& player) {
    const Json guids = Json::Parse(Saved(player, "CarGuids").String()).value();
    const std::string guid = guids["list"].Items().at(Saved(player, "SelectedCarId").Int()).String();
    return Json::Parse(Saved(player, guid).String()).value();
}

void DragColorSlider(Player& player, std::string_view slider, float share) {
    const std::string path = Format("ColorPicker/{}", slider);
    player.WaitUntil(path, [&] { return player.CanPress(path); });
    const Rect track = player.Find(path)->rect;
    const float x = track.Center().x;
    // Starts at the far end of the track: share 0.2 is dragged from 0.9, share 0.85 from 0.1, so
    // the drag covers at least 0.4 of the height.
    player.Drag({x, track.y + track.height * (share < 0.5f ? 0.9f : 0.1f)}, {x, track.y + track.height * share}, 4);
}

Owner::Owner() {
    ReachMenu(player);
    RestartWith(player, Json::Object({{"Money", 900000}, {"TutorialDone", 1}}));
    BuyCar(0);
    // Called for its side effect: the baseline moves from 0 to the balance left after the first
    // car.
    Spent();
}

void Owner::BuyCar(int model) {
    player.Press("Sections/Cars");
    player.Press("Tabs/Dealer");
    for (int i = 0; i < model; ++i) player.Press("Next");
    player.Press("Buy");
    Confirm();
}

void Owner::PickColor(std::string_view slider, float share) { DragColorSlider(player, slider, share); }

int Owner::Spent() {
    const int now = Saved(player, "Money").Int();
    return std::exchange(money, now) - now;
}

Json Owner::Car() { return SelectedCar(player); }

}  // namespace ct
