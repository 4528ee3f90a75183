/*
 * Builds the controls for walking and for the muscle trainer, each under its own hidden group that
 * is stored in the screens of Gameplay_UI. The widgets that depend on what the player is near are
 * kept in walkingUi and training, so that other code can show them or update their values. As with
 * the driving controls, a button either holds a named virtual button or calls a Gameplay_UI
 * method.
 */
#include "content/hud/HudParts.h"

#include "content/characters/Panels.h"

namespace ct {

using namespace GameplayLines;

void AddCharacterControls(Widget parent, Gameplay_UI& ui) {
    const Widget controls = parent.Group("Character").Hidden();
    HudWalkingControls& walking = ui.walkingUi;
    ui.screens.characterControls = controls;
    AddWalkingControls(controls);
    controls.IconButton("Jump", "chevron-double-up", 112).At(Anchor::kBottomRight, {40, 40}).Holds("CharacterJump");

    // Lies in the same place as the "Stop" row of the driving controls, in a separate group.
    const Widget corner = controls.Row("Corner", 8).At(Anchor::kTopRight, {kHudMargin, kHudMargin + kHudButton + 8});
    AddGesturesPanel(corner).Size(kHudButton, kHudButton);
    walking.teleportToCarButton =
        WithKey(corner.IconButton("ToCar", "car", kHudButton), Key::U).OnClick(ui, &Gameplay_UI::TeleportToCar);

    // Starts at 180, above the jump button, which ends at 40 + 112 = 152.
    const Widget actions = controls.Column("Actions", 10).At(Anchor::kBottomRight, {40, 180});
    // Returns the button, hidden by AddAction, so that each use can attach its own kind of action.
    // Several of them share the key E: they belong to different situations, and two shown together
    // would both claim it.
    const auto add = [&](std::string name, Line caption, std::string_view icon, Key key) {
        return WithKey(AddAction(actions, std::move(name), caption, icon), key);
    };
    // Made without AddAction, as it has no caption, so it must be hidden explicitly.
    const Widget lock = WithKey(actions.IconButton("Lock", "lock", 68), Key::L).Holds("LockUnlockHouse").Hidden();
    walking.lockUnlockHouseButton = lock;
    walking.lockedHouseIcon = lock.Child("Icon");
    walking.unlockedHouseIcon = lock.Icon("Open", "lock-open", 38, Theme::kGood);
    walking.enterVehicleButton = add("GetIn", kGetIn, "steering", Key::F).Holds("EnterCar");
    walking.fixEngineButton = add("FixEngine", kFixEngine, "wrench", Key::R).OnClick(ui, &Gameplay_UI::FixEngine);
    walking.toggleHoodButton = add("Hood", kHood, "engine", Key::H).Holds("ToggleHood");
    walking.enterHouseButton = add("GoIn", kGoIn, "login", Key::E).Holds("EnterBuilding");
    walking.exitHouseButton = add("GoOut", kGoOut, "logout", Key::E).Holds("ExitBuilding");
    walking.enterMuscleTrainerButton = add("Train", kTrain, "dumbbell", Key::E).Holds("EnterMuscleTrainer");
    walking.openShopButton = add("Shop", kShop, "cart", Key::E).OnClick(ui, &Gameplay_UI::OpenShop);
    walking.purchaseBusinessButton =
        add("BuyBusiness", kBuyBusiness, "domain", Key::E).OnClick(ui, &Gameplay_UI::PurchaseBusiness);
}

// The lifting buttons and their hint have a group of their own, so that they can be hidden while
// the gauges and the way out stay.
void AddTrainingControls(Widget parent, Gameplay_UI& ui) {
    const Widget controls = parent.Group("Training").Hidden();
    HudTraining& training = ui.training;
    ui.screens.muscleTrainerControls = controls;

    const Widget lifting = controls.Group("Lifting");
    training.muscleTrainingElements = lifting;
    WithKey(lifting.IconButton("LiftLeft", "dumbbell", 150, ButtonStyle::Primary), Key::A)
        .At(Anchor::kBottomLeft, {60, 50})
        .Holds("MuscleTrainingLeft");
    WithKey(lifting.IconButton("LiftRight", "dumbbell", 150, ButtonStyle::Primary), Key::D)
        .At(Anchor::kBottomRight, {60, 50})
        .Holds("MuscleTrainingRight");
    AddHint(lifting, "Hint", kLiftHint).At(Anchor::kBottom, {0, 150});
    // Has the same position as the lifting hint but lies outside the lifting group, so it can be
    // shown in its place.
    training.youreTiredScreen = AddHint(controls, "Tired", kTired).At(Anchor::kBottom, {0, 150});

    const Widget gauges = controls.Column("Gauges", 6)
                              .Background(Theme::kHudPanel)
                              .Padding(20, 14)
                              .At(Anchor::kBottom, {0, kHudMargin})
                              .Width(480);
    // Returns the fill of the bar. The bar takes the width left beside the 110 wide caption, and
    // the row's name is what Child finds it by.
    const auto addBar = [&](std::string name, Line caption, Color color) {
        const Widget row = gauges.Row(std::move(name));
        row.Text("Caption", caption, TextStyle::Small).Width(110).Align(Anchor::kLeft);
        return row.Bar("Bar", color, 14).Flex().Child("Fill");
    };
    training.pumpRatioFill = addBar("Lift", kLift, Theme::kAccent);
    training.tirednessFill = addBar("Tiredness", kTiredness, Theme::kDanger);
    training.commonStaminaFill = addBar("Fitness", kFitness, Theme::kGood);
    // Finds the row by the name given just above, so the two must match and the bar must be added
    // first. The text then stands to the right of the bar.
    training.commonStaminaText = gauges.Child("Fitness").Text("Percent", "-", TextStyle::Strong).Width(68);
    training.leaveMuscleTrainerButton =
        WithKey(controls.Button("GetUp", kGetUp, ButtonStyle::Hud, "exit-to-app"), Key::E)
            .At(Anchor::kRight, {kHudMargin, 60})
            .Holds("LeaveMuscleTrainer");
}

}  // namespace ct
