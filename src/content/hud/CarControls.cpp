/*
 * Builds the driving controls of the HUD under one hidden "Car" group and stores the widgets that
 * change during play in the fields of Gameplay_UI. A control acts through a named virtual button
 * or axis, or by calling a Gameplay_UI method on a click. Alternatives such as the three ways of
 * steering are all built at once, with just the default one visible inside the group. Positions
 * are insets from a screen corner or edge and are fitted to each other across the functions, so
 * moving one control usually means checking its neighbours. The HUD looks up the "Stop" and
 * "Services" rows by name.
 */
#include "content/hud/HudParts.h"

#include "game/gameplay/TiltSteering.h"
#include "game/menu/ScaleBlink.h"
#include "game/vehicle/AutomaticShifterUI.h"
#include "game/vehicle/CarGauges.h"
#include "game/vehicle/OnScreenSteeringWheelController.h"

namespace ct {
namespace {

using namespace GameplayLines;

constexpr float kEdge = 24;
constexpr Color kLit = Color::Hex(0x5cf0a0);

// A pedal is a card that pushes the "Vertical" axis towards the given value: 1 for gas, -1 for
// either brake. The sign also picks the colour of the ribs.
Widget AddPedal(Widget parent, std::string name, Vec2 size, float axis) {
    const Widget pedal = parent.Card(std::move(name), Theme::kHudPanel)
                             .Size(size.x, size.y)
                             .Radius(24)
                             .AsColumn(13)
                             .Axis("Vertical", axis);
    const Color rib = (axis > 0 ? Theme::kText : Color::Hex(0xff8585)).WithAlpha(0.75f);
    // One rib for each full 28 units of height: the gas pedal of 190 gets 6, the right brake of
    // 116 gets 4.
    for (int i = 0; i < static_cast<int>(size.y / 28); ++i)
        pedal.Picture("Rib", {}, {size.x - 48, 7}).Tint(rib).Radius(4);
    return pedal;
}

// Arrows, wheel and tilt all steer from the bottom left. The arrows are the default; the other two
// start hidden and are kept in fields so that they can be swapped in.
void AddSteering(Widget parent, HudCarControls& car) {
    const Widget arrows = parent.Row("Arrows", 14).At(Anchor::kBottomLeft, {kEdge, kEdge});
    arrows.IconButton("Left", "chevron-left", 132).Axis("Horizontal", -1);
    arrows.IconButton("Right", "chevron-right", 132).Axis("Horizontal", 1);
    car.arrowSteerControls = arrows;

    const Widget wheel = parent.Group("Wheel").At(Anchor::kBottomLeft, {kEdge + 20, 8}).Size(236, 236).Hidden();
    const Widget rim = wheel.Picture("Rim", "Hud/SteeringWheel", {236, 236});
    // The rim takes the touch itself, as the controller sits on the same object.
    rim.As<Image>().blocksTouches = true;
    rim.Add<OnScreenSteeringWheelController>();
    car.steeringWheelSteerControls = wheel;

    const Widget tilt =
        parent.Icon("Tilt", "screen-rotation", 44, kWhite.WithAlpha(0.5f)).At(Anchor::kBottomLeft, {210, 60}).Hidden();
    tilt.Add<TiltSteering>();
    car.tiltSteerControls = tilt;
}

// The right brake starts 152 from the edge, 16 past the gas pedal, which ends at 24 + 112 = 136.
// The handbrake is centred above that brake: 182 + 40 equals 152 + 70. The left brake stands in
// the same corner as the steering arrows, so it starts hidden and the two should not be shown
// together.
void AddPedals(Widget parent, HudCarControls& car) {
    car.gasPedal = AddPedal(parent, "Gas", {112, 190}, 1).At(Anchor::kBottomRight, {kEdge, kEdge});
    car.brakePedalRight = AddPedal(parent, "Brake", {140, 116}, -1).At(Anchor::kBottomRight, {152, kEdge});
    car.brakePedalLeft = AddPedal(parent, "BrakeLeft", {150, 140}, -1).At(Anchor::kBottomLeft, {kEdge, kEdge}).Hidden();
    parent.IconButton("Handbrake", "parking", 80).At(Anchor::kBottomRight, {182, 154}).Holds("Handbrake");
}

void AddShifters(Widget parent, HudCarControls& car) {
    // Just above the gas pedal, whose top is at 24 + 190 = 214.
    const Vec2 place{kEdge, 228};
    const Widget lever =
        parent.Card("Reverse", Theme::kHudPanel).Radius(30).Size(112, 60).At(Anchor::kBottomRight, place);
    // The inset of 30 at each side puts the ends of the gate over the middle of the 60 wide
    // letters, so the knob travels from one letter to the other.
    const Widget gate = lever.Group("Gate").Fill(30, 0, 30, 0);
    // Touches pass through the knob to the card beneath, which is what holds the virtual button.
    // The slider only displays the direction.
    gate.Add<CanvasGroup>().blocksTouches = false;
    Slider& slider = gate.Add<Slider>();
    slider.handle = gate.Picture("Knob", {}, {48, 48}).Tint(Theme::kSelected).Radius(24);
    // An empty group: the slider has a fill to work with, but nothing of it is drawn.
    slider.fill = gate.Group("Travel");
    lever.Text("Drive", "D", TextStyle::Strong).At(Anchor::kLeft).Size(60, 60);
    lever.Text("Back", "R", TextStyle::Strong).At(Anchor::kRight).Size(60, 60);
    lever.Add<AutomaticShifterUI>().slider = slider;
    car.automaticShifter = WithKey(lever, Key::R).Holds("AutomaticGearChangeDirection");

    // Takes the lever's place for manual gears. The shift of 18 centres the 76 wide buttons on the
    // 112 wide lever.
    const Widget paddles = parent.Column("Gears", 8).At(Anchor::kBottomRight, place + Vec2{18, 0}).Hidden();
    paddles.IconButton("Up", "plus", 76).Holds("ShiftUp");
    paddles.IconButton("Down", "minus", 76).Holds("ShiftDown");
    car.manualShifter = paddles;
}

// The dial needs no HudCarControls, since CarGauges holds the references to its own parts. It
// starts 306 from the edge, 14 past the right brake, which ends at 292.
void AddGauges(Widget parent) {
    constexpr float kSize = 164, kArcStartDegrees = 135;
    const Widget dial = parent.Picture("Gauges", {}, Vec2{kSize})
                            .At(Anchor::kBottomRight, {306, 12})
                            .Tint(Theme::kHudPanel)
                            .Radius(kSize / 2);
    CarGauges& gauges = dial.Add<CarGauges>();
    // Both arcs get the same size and rotation, so the revs lie exactly over the track. The track
    // is added first to be drawn underneath.
    const auto addArc = [&](std::string name, Color color) {
        const Widget arc = dial.Picture(std::move(name), "Hud/Arc", Vec2{kSize - 10}).Tint(color);
        arc.Object().SetLocalEulerAngles({0, 0, kArcStartDegrees});
        return arc;
    };
    addArc("Track", kWhite.WithAlpha(0.16f));
    gauges.rpmFill = addArc("Revs", Theme::kAccent);
    gauges.rpmFill->fill = Image::Fill::Radial;
    // Full revs fill three quarters of the circle, 270 degrees, which leaves the bottom of the
    // dial's ring open.
    gauges.maxRpmFillAmount = 0.75f;

    gauges.gearText = dial.Text("Gear", "N", TextStyle::Strong).At(Anchor::kCenter, {0, 48}).Tint(Theme::kAccent);
    gauges.speedText = dial.Text("Speed", "0", TextStyle::Title).At(Anchor::kCenter, {0, 14}).FontSize(46);
    gauges.speedUnitsText = dial.Text("Units", "-", TextStyle::Muted).At(Anchor::kCenter, {0, -17}).FontSize(14);

    const Widget fuel = dial.Row("Fuel", 3).At(Anchor::kCenter, {0, -38});
    fuel.Icon("Icon", "gas-station", 15);
    // Bar returns the whole bar; the child "Fill" is the part that shows the level, so that is
    // what the field keeps. Other bars in the HUD do the same.
    gauges.fuelFill = fuel.Bar("Level", Theme::kGood, 6).Width(36).Child("Fill");
    gauges.fuelAmountText = fuel.Text("Amount", "-", TextStyle::Small).FontSize(12);

    const Widget odometer = dial.Row("Odometer", 1).At(Anchor::kCenter, {0, -59});
    // The row places its children in the order they are added, so digit 0 is leftmost and digit 4
    // rightmost. The fixed width keeps the others in place when one changes. Pointers are used so
    // that the loop fills the gauge's own fields.
    for (Ref<Label>* digit : {&gauges.odometerText0, &gauges.odometerText1, &gauges.odometerText2,
                              &gauges.odometerText3, &gauges.odometerText4})
        *digit = odometer.Text("Digit", "0", TextStyle::Muted).FontSize(13).Width(10);
    gauges.odometerText4->color = Theme::kAccent;
}

void AddDashboard(Widget parent, HudCarControls& car) {
    const Widget row = parent.Row("Dashboard", 8).At(Anchor::kBottomLeft, {330, kHudMargin});
    car.bottomCarButtons = row;
    const Widget engine = row.IconButton("Engine", "power", 72);
    // A ring over the engine button: the radius is half of its 72, and the outline set next leaves
    // the middle open.
    car.startStopButtonLight = engine.Picture("Light", {}).Fill().Tint(kLit).Radius(36).Hidden();
    car.startStopButtonLight->Get<Image>()->outline = 4;
    WithKey(engine, Key::Q).Holds("EngineStartStop");

    // A second, more visible way to press the same virtual button as the engine button. At a
    // height of 84 it clears that 72 high button by 12.
    const Widget hint = row.Button("StartEngine", kStartEngine, ButtonStyle::Primary, "arrow-down-bold")
                            .Height(48)
                            .At(Anchor::kBottomLeft, {4, 84});
    // The scale begins and ends at 1, so the pulse can repeat without a jump.
    hint.Add<ScaleBlink>().curve = {{0, 1}, {0.6f, 1.04f}, {1.2f, 1}};
    car.engineStartFingerButton = hint.Holds("EngineStartStop");

    const Widget lights = row.Card("Headlights", Theme::kHudPanel).Radius(kHudButton / 2).Size(kHudButton, kHudButton);
    // The icon paths must be set before the picture below is created from one of them.
    car.headlightsCloseIcon = "Hud/CloseBeam";
    car.heaedlightsFarIcon = "Hud/FarBeam";
    car.headlightsImage = lights.Picture("Icon", car.headlightsCloseIcon, {32, 32});
    WithKey(lights, Key::L).Holds("Headlights");

    // The field keeps the icon inside the button, not the button, so that the icon alone can
    // change.
    car.cruiseControlImage =
        WithKey(row.IconButton("Cruise", "speedometer", kHudButton), Key::K).Holds("CruiseControl").Child("Icon");
    const Widget sport = row.Card("Sport", Theme::kHudPanel).Radius(kHudButton / 2).Size(kHudButton, kHudButton);
    car.sportModeText = sport.Text("Label", "SPORT", TextStyle::Strong).FontSize(14).Fill();
    WithKey(sport, Key::X).Holds("SportMode");

    const Widget lock = WithKey(row.IconButton("Doors", "lock-open", kHudButton), Key::O).Holds("DoorsLock");
    car.lockOpenIcon = lock.Child("Icon");
    // Lies over the open lock in the same button. Both icons are kept, so that one can be shown in
    // place of the other.
    car.lockClosedIcon = lock.Icon("Locked", "lock", 32, kLit).Hidden();
    car.policeFlasherButton =
        WithKey(row.IconButton("Flasher", "brightness-5", kHudButton), Key::J).Holds("PoliceFlasher");
}

void AddSignals(Widget parent, HudCarControls& car) {
    const Widget row = parent.Row("Signals", 8).At(Anchor::kBottomLeft, {kEdge, 256});
    // The name serves twice, as the widget's name and as the virtual button it holds, so renaming
    // a button here also changes its input.
    const auto add = [&](const std::string& name, std::string_view icon, Key key, Color lit) {
        const Widget button = row.IconButton(name, icon, 52).Shortcut(key).Holds(name);
        // A lit copy over the plain icon. Just its Image is switched off, while the object stays
        // active, so blinking means toggling the returned image.
        const Widget lamp = button.Icon("Lit", icon, 52 * 0.56f, lit);
        lamp.As<Image>().SetEnabled(false);
        return lamp;
    };
    car.leftTurnLightBlinkingImage = add("LeftTurnLights", "arrow-left-bold", Key::Comma, kLit);
    car.emergencyLightBlinkingImage = add("EmergencyLights", "alert-outline", Key::N, Theme::kDanger);
    car.rightTurnLightBlinkingImage = add("RightTurnLights", "arrow-right-bold", Key::Period, kLit);
    car.extraCarButtonsParent = row;
}

void AddServices(Widget parent, Gameplay_UI& ui) {
    HudServiceButtons& services = ui.services;
    // The second row from the top, directly below the toolbar.
    const Widget stop = parent.Row("Stop", 8).At(Anchor::kTopRight, {kHudMargin, kHudMargin + kHudButton + 8});
    ui.carUi.recoverVehicleButton =
        WithKey(stop.IconButton("Rescue", "backup-restore", kHudButton), Key::U).OnClick(ui, &Gameplay_UI::ResqueCar);
    ui.carUi.exitVehicleButton = WithKey(stop.IconButton("GetOut", "exit-to-app", kHudButton), Key::F).Holds("ExitCar");

    // The four actions share the key E and start hidden. Showing two at once would make both claim
    // the key.
    const Widget actions = parent.Column("Services", 10).At(Anchor::kRight, {kEdge, 110});
    services.refuelButton =
        WithKey(AddAction(actions, "Refuel", kRefuel, "gas-station"), Key::E).OnClick(ui, &Gameplay_UI::Refuel);
    services.repairButton =
        WithKey(AddAction(actions, "Repair", kRepair, "wrench"), Key::E).OnClick(ui, &Gameplay_UI::Repair);
    services.washButton =
        WithKey(AddAction(actions, "Wash", kWash, "car-wash"), Key::E).OnClick(ui, &Gameplay_UI::Wash);
    services.startTaxiMissionButton =
        WithKey(AddAction(actions, "TaxiJob", kTaxiJob, "taxi"), Key::E).OnClick(ui, &Gameplay_UI::StartTaxiMission);

    // It has the same place as the dashboard row, and is kept as a whole in getFuelWindow so that
    // the panel appears and disappears in one piece.
    const Widget dry = parent.Column("OutOfFuel", 8)
                           .Background()
                           .Padding(16, 12)
                           .At(Anchor::kBottomLeft, {330, kHudMargin})
                           .Width(460)
                           .Hidden();
    dry.Text("Title", kOutOfFuel, TextStyle::Heading).Tint(Theme::kAccent);
    const Widget choices = dry.Row("Choices");
    // A card, not a button, because it stacks two lines: the caption and a price that is filled in
    // later.
    const Widget tow =
        choices.Card("Tow").AsColumn(0).Height(64).Flex().Shortcut(Key::G).OnClick(ui, &Gameplay_UI::GetToFuelStation);
    tow.Text("Label", kTow, TextStyle::Strong).FontSize(20);
    services.getToFuelStationPriceText = tow.Text("Price", "-", TextStyle::Muted);
    services.refuelForAdsButton = choices.Button("FreeFuel", kFreeFuel, ButtonStyle::Good, "play-circle")
                                      .Height(64)
                                      .Flex()
                                      .OnClick(ui, &Gameplay_UI::RefuelForAds);
    services.getFuelWindow = dry;
}

}  // namespace

// The swipe area comes first, so that it lies beneath the controls added after it and does not
// take their touches. The caller must have created the Gameplay_UI already, since its fields are
// filled here.
void AddCarControls(Widget parent, Gameplay_UI& ui) {
    const Widget controls = parent.Group("Car").Hidden();
    HudCarControls& car = ui.carUi;
    ui.screens.carControls = controls;
    car.headlightsIconOnColor = kLit;
    car.headlightsIconOffColor = Theme::kText;
    AddSwipeArea(controls);
    AddSteering(controls, car);
    AddPedals(controls, car);
    AddShifters(controls, car);
    AddGauges(controls);
    AddSignals(controls, car);
    // Continues the signals row: three buttons of 52 with gaps of 8 end at 24 + 172 = 196, and
    // this one starts at 204. Its virtual button is named "Blink", whatever the widget is called.
    WithKey(controls.IconButton("Horn", "bullhorn", 52), Key::H)
        .At(Anchor::kBottomLeft, {kEdge + 180, 256})
        .Holds("Blink");
    AddDashboard(controls, car);
    AddServices(controls, ui);
}

}  // namespace ct
