/*
 * Buys, fits and previews car parts in the tuning panels, then compares the price paid and the
 * saved record with what is expected. A test presses its way to a panel, uses Pay to press a
 * button and get the cost, and often ends with CarAfterRestart, so that only what was really
 * written to the save counts. Prices are differences of the saved balance since the last question,
 * so an unexpected charge shows up in the next amount asked for. Previews and mere looking must
 * leave the record exactly as it was.
 */
#include <gmock/gmock.h>

#include <set>

#include "journeys/menu/Owner.h"

namespace ct {
namespace {

// Owner's constructor runs first, so the car is bought and the money baseline is set before the
// tuning section opens.
class Tuning : public Owner {
protected:
    Tuning() { player.Press("Sections/Tuning"); }

    void Open(std::string_view category) { player.Press(Format("Categories/{}", category)); }
    /// What it cost.
    int Pay(std::string_view button) {
        // The balance is read right after the press, so the purchase has to be in the save by
        // then. A free action gives 0.
        player.Press(button);
        return Spent();
    }
    /// The record as a new start finds it.
    Json CarAfterRestart() {
        // Leaves the panel before the restart, so the record is read as a player who walked out
        // would have left it.
        player.Press("Back");
        player.Restart();
        ReachMenu(player);
        return Car();
    }
};

TEST_F(Tuning, PerformancePartsAreChargedAndKept) {
    player.Press("Next");
    EXPECT_EQ(Pay("Buy"), 11000);
    // Prices rise by 600 a level, from 1200 for the first to 1200 + 600 * 8 = 6000 for the ninth,
    // after which the button can no longer be pressed.
    for (int level = 0; level < 9; ++level) EXPECT_EQ(Pay("Upgrade"), 1200 + 600 * level);
    EXPECT_FALSE(player.CanPress("Upgrade"));

    Open("Gearbox");
    EXPECT_THAT(player.TextOf("ShiftTime/Value"), testing::MatchesRegex("0\\.[0-9][0-9] s"));  // Seconds, as it is.
    EXPECT_EQ(Pay("Upgrade"), 700);
    EXPECT_EQ(Pay("Upgrade"), 1050);
    player.Press("Manual");
    player.PressAt("DriveRatio", 1);
    Open("Brakes");
    player.Press("Next");
    EXPECT_EQ(Pay("Buy"), 1500);
    // Both aids are on in a stock car, so one press turns each off; the record is checked for that
    // below.
    player.Press("Abs");
    player.Press("Esp");
    Open("Tires");
    const std::string roadHint = player.TextOf("Tires/Hint");
    player.Press("Next");
    EXPECT_FALSE(roadHint.empty());
    EXPECT_NE(player.TextOf("Tires/Hint"), roadHint);  // Each type says what it is good for.
    EXPECT_EQ(Pay("Buy"), 3500);
    Open("Weight");
    EXPECT_EQ(Pay("Upgrade"), 900);
    player.PressAt("Balance", 0);
    Open("Drive");
    EXPECT_EQ(Pay("AWD/Buy"), 9000);
    // Changing to the stock drive and back to the bought one is free; only the first purchase of
    // AWD is charged.
    EXPECT_EQ(Pay("FWD/Install"), 0);
    EXPECT_EQ(Pay("AWD/Install"), 0);
    Open("Suspension");
    // This change is undone by the reset. The record must therefore show the front travel at 0.2,
    // while the rear, dragged to its end after the reset, shows 0.36.
    player.PressAt("Travel", 1);
    player.Press("Sides/Reset");
    Confirm();
    player.Press("Sides/Rear");
    for (const char* slider : {"Travel", "Stiffness", "Camber", "Offset", "SteerAngle"}) player.PressAt(slider, 1);

    const Json car = CarAfterRestart();
    // The restart itself must neither charge nor refund anything.
    EXPECT_EQ(Spent(), 0);
    const Json &engine = car["performanceData"], &suspension = car["suspensionData"];
    EXPECT_EQ(engine["engineType"].Int(), 1);
    EXPECT_EQ(engine["i6EngineLevel"].Int(), 9);
    // Levels are kept per engine: nine upgrades of the bought one leave the other at 0.
    EXPECT_EQ(engine["i4EngineLevel"].Int(), 0);
    EXPECT_EQ(engine["transmissionLevel"].Int(), 2);
    EXPECT_EQ(engine["driveType"].Int(), 2);
    EXPECT_TRUE(engine["manual"].Bool());
    EXPECT_FALSE(engine["abs"].Bool() || engine["esp"].Bool());
    EXPECT_FLOAT_EQ(engine["driveRatio"].Float(), 4.4f);
    EXPECT_EQ(suspension["brakesLevel"].Int(), 1);
    EXPECT_FLOAT_EQ(suspension["maxSteerAngle"].Float(), 55);
    EXPECT_FLOAT_EQ(suspension["frontData"]["travel"].Float(), 0.2f);
    EXPECT_FLOAT_EQ(suspension["rearData"]["travel"].Float(), 0.36f);
    EXPECT_FLOAT_EQ(suspension["rearData"]["springForce"].Float(), 85000);
    EXPECT_FLOAT_EQ(suspension["rearData"]["camber"].Float(), 5);
    EXPECT_FLOAT_EQ(suspension["rearData"]["offset"].Float(), 0.12f);
    EXPECT_EQ(car["wheelsData"]["tires"].Int(), 1);
    EXPECT_EQ(car["bodyData"]["massReductionLevel"].Int(), 1);
    EXPECT_FLOAT_EQ(car["bodyData"]["centerOfMassShift"].Float(), -0.1f);
}

TEST_F(Tuning, TheBrakesEndAtTheFourthLevelEachWithItsOwnName) {
    Open("Brakes");
    // The set begins with the name of the first level and gains one per step. Two levels sharing a
    // name would leave it with fewer than four entries.
    std::set<std::string> names{player.TextOf("Browser/Name")};
    for (int level = 1; level < 4; ++level) {
        player.Press("Next");
        names.insert(player.TextOf("Browser/Name"));
    }
    EXPECT_FALSE(player.CanPress("Next"));
    EXPECT_EQ(names.size(), 4u);
    EXPECT_FALSE(names.contains(""));
    EXPECT_EQ(Pay("Buy"), 5000);
    player.Wait(1);  // The carousel of models slides on each frame that the panel is open.
    EXPECT_TRUE(player.Find("Installed/Label"));
    // Levels count from 0, so the fourth is stored as 3.
    EXPECT_EQ(CarAfterRestart()["suspensionData"]["brakesLevel"].Int(), 3);
}

TEST_F(Tuning, ACarSavedWithTheFifthBrakesLevelOnceSoldHasTheRaceBrakes) {
    // These are copies, so the changed parts have to be set back into the car before it is dumped.
    Json car = Car(), suspension = car["suspensionData"], purchases = car["purchaseData"];
    suspension.Set("brakesLevel", 4);
    purchases.Set("purchasedBrakes", Json::Array({1, 4}));
    car.Set("suspensionData", suspension);
    car.Set("purchaseData", purchases);
    player.Press("Back");
    // A car's record is saved as text under its own guid, so this entry replaces the one the
    // fixture bought.
    RestartWith(player, Json::Object({{car["guid"].String(), car.Dump()}}));
    player.Press("Sections/Tuning");
    Open("Brakes");
    EXPECT_TRUE(player.Find("Installed/Label"));
    // Level 4 is read as the last one on sale, 3: it shows as installed and nothing follows it.
    // Two steps back then reach level 1, which is in the purchased list and installs for free.
    EXPECT_FALSE(player.CanPress("Next"));
    player.Press("Previous");
    EXPECT_TRUE(player.CanPress("Buy"));  // Level 2 was never bought, level 1 was.
    player.Press("Previous");
    EXPECT_EQ(Pay("Install"), 0);
}

TEST_F(Tuning, AppearancePartsAreChargedAndKept) {
    // Taken before any change, to compare the colours with at the end.
    const Json stock = Car()["bodyData"];
    player.Press("Tabs/Appearance");
    EXPECT_EQ(player.TextOf("Panel/PaintTitle"), "Paint");  // Above the colour picker, which the pages share.
    PickColor("Hue", 0.85f);
    EXPECT_EQ(Pay("Buy"), 1000);
    // The finish is charged separately from the colour, so the same page is paid for twice.
    player.Press("Satin");
    EXPECT_EQ(Pay("Buy"), 1000);
    Open("Neon");
    EXPECT_EQ(player.TextOf("Panel/NeonTitle"), "Neon");
    EXPECT_FALSE(player.Find("Panel/PaintTitle"));
    EXPECT_EQ(Pay("Buy"), 1000);
    EXPECT_EQ(Pay("Remove") + Pay("Install"), 0);
    PickColor("Hue", 0.2f);
    Open("Plate");
    EXPECT_FALSE(player.Find("Panel/NeonTitle"));
    // Typed in lower case and expected back as MY CAFÉ, so the accented letter must be capitalised
    // as well.
    player.Type("PlateText", "my café");
    EXPECT_EQ(Pay("Buy"), 500);

    for (const auto& [part, price] :
         {std::pair{"Horn", 400}, {"Muffler", 900}, {"Spoiler", 1800}, {"RoofRack", 1500}, {"Scoop", 1200}}) {
        SCOPED_TRACE(part);
        Open(part);
        player.Press("Next");
        EXPECT_EQ(Pay("Buy"), price);
        EXPECT_EQ(Pay("Previous") + Pay("Install") + Pay("Next") + Pay("Install"), 0);
        // Only some parts offer twin pipes or a colour, so these controls are used where they can
        // be pressed.
        if (player.CanPress("TwinPipes")) player.Press("TwinPipes");
        if (player.CanPress("ColorPicker/Value")) PickColor("Value", 0.6f);
    }

    const Json body = CarAfterRestart()["bodyData"];
    EXPECT_EQ(Spent(), 0);
    // Each part was moved one step on from stock before it was bought, hence id 1 throughout.
    for (const char* id : {"hornId", "mufflerId", "spoilerId", "roofRackId", "scoopId"})
        EXPECT_EQ(body[id].Int(), 1) << id;
    for (const char* color : {"bodyColor", "neonColor", "spoilerColor", "roofRackColor", "scoopColor"})
        EXPECT_NE(body[color].Dump(), stock[color].Dump()) << color;
    EXPECT_EQ(body["bodyMaterial"].Int(), 2);
    EXPECT_EQ(body["plateText"].String(), "MY CAFÉ");
    EXPECT_TRUE(body["neon"].Bool() && body["twoMufflers"].Bool());
}

TEST_F(Tuning, ARimIsBoughtOnceAndEachAxleKeepsItsOwnWheels) {
    player.Press("Tabs/Wheels");
    player.Press("Groups/Sport");
    player.Press("Next");
    EXPECT_EQ(Pay("Buy"), 3000);
    Open("Size");
    // Widened and then reset, so the front axle must be saved with a width of 1, while the rear
    // one is later dragged to 1.5 and left there.
    player.PressAt("Width", 1);
    player.Press("Size/Reset");
    Confirm();
    Open("Rims");
    player.Press("Sides/Rear");
    player.Press("Groups/Sport");
    player.Press("Next");
    // The rim was paid for at the front, and fitting the same one at the rear costs nothing: a
    // purchase belongs to the car and not to an axle.
    EXPECT_EQ(Pay("Install"), 0);
    Open("Size");
    for (const char* slider : {"RimSize", "Radius", "Width"}) player.PressAt(slider, 1);
    Open("Color");
    PickColor("Saturation", 0.8f);

    const Json wheels = CarAfterRestart()["wheelsData"];
    const Json &front = wheels["frontWheelsSettings"], &rear = wheels["rearWheelsSettings"];
    for (const Json& axle : {front, rear}) {
        EXPECT_EQ(axle["rimGroup"].Int(), 1);
        EXPECT_EQ(axle["rimId"].Int(), 1);
    }
    EXPECT_FLOAT_EQ(front["width"].Float(), 1);
    EXPECT_FLOAT_EQ(rear["width"].Float(), 1.5f);
    EXPECT_FLOAT_EQ(rear["radius"].Float(), 0.38f);
    EXPECT_FLOAT_EQ(rear["rimSize"].Float(), 1.15f);
    // The colour was picked with the rear side selected, so it must not have reached the front.
    EXPECT_NE(rear["rimsColor"].Dump(), front["rimsColor"].Dump());
}

TEST_F(Tuning, APreviewCostsNothingAndIsGone) {
    // The whole record as text, so a change to any field fails the comparison, not just one to the
    // parts previewed here.
    const std::string stock = Car().Dump();
    player.Press("Tabs/Appearance");
    PickColor("Hue", 0.85f);
    for (const char* part : {"Horn", "Muffler", "Spoiler", "RoofRack", "Scoop"}) {
        SCOPED_TRACE(part);
        for (int visit = 0; visit < 2; ++visit) {  // The second must not take the first one's preview as fitted.
            Open(part);
            EXPECT_TRUE(player.Find("Installed/Label"));
            player.Press("Next");
            EXPECT_TRUE(player.CanPress("Buy"));
        }
    }
    player.Press("Tabs/Wheels");
    for (int visit = 0; visit < 2; ++visit) {
        player.Press("Next");
        EXPECT_TRUE(player.CanPress("Buy"));
        Open("Rims");
    }
    player.Press("Next");
    player.Press("Back");
    EXPECT_EQ(Spent(), 0);
    EXPECT_EQ(Car().Dump(), stock);

    // The colour of a part is free, and must not bring the previewed part with it.
    player.Press("Sections/Tuning");
    player.Press("Tabs/Appearance");
    Open("Spoiler");
    player.Press("Next");
    // Opening the category again drops the preview. The colour picked next is saved, and the
    // spoiler id must still be 0.
    Open("Spoiler");
    PickColor("Value", 0.8f);
    EXPECT_EQ(CarAfterRestart()["bodyData"]["spoilerId"].Int(), 0);
}

// Built on Owner and not on Tuning, because BuyCar has to start from the home screen.
TEST_F(Owner, LookingThroughThePanelsChangesNoStockCar) {
    RestartWith(player, Json::Object({{"XP", 5000}}));
    for (int model = 0; model < 8; ++model) {
        BuyCar(model);
        const std::string stock = Car().Dump();
        for (const char* button :
             {"Sections/Tuning", "Categories/Gearbox", "Categories/Weight", "Categories/Suspension", "Sides/Rear",
              "Categories/Brakes", "Abs", "Abs",  // Saves the live record.
              "Tabs/Appearance", "Categories/Plate"})
            player.Press(button);
        EXPECT_FALSE(player.CanPress("Buy")) << "The field cannot hold the stock plate";
        for (const char* button : {"Tabs/Wheels", "Categories/Size"}) player.Press(button);
        // Compares the car in the scene with its record, which catches a slider that alters the
        // live wheels merely by being shown.
        EXPECT_EQ(player.Get("CarWheels.data").Dump(), Car()["wheelsData"].Dump());
        player.Press("Back");
        EXPECT_EQ(Car().Dump(), stock);
    }
}

}  // namespace
}  // namespace ct
