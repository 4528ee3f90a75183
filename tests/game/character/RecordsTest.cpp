/*
 * Checks how the records of characters and houses are applied, shared, copied and saved. The rule
 * behind most of it is who owns a list: importing, exporting and inheriting can share data with
 * the source, while a copy in code or a trip through the save gives data of its own. Tests that
 * spawn something need a TestGame first, and those that work on plain records do without.
 */
#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterDataHolder.h"
#include "game/character/CharacterInventory.h"
#include "game/character/HouseComponents.h"
#include "game/character/HouseCustomization.h"
#include "game/character/HouseData.h"
#include "game/character/HouseDataHolder.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ToolsSpawn.h"
#include "platform/render/Renderer.h"
#include "support/TestGame.h"

namespace ct {
namespace {

// Gives the indices of the active options, so an empty result means that nothing of that area is
// worn.
std::vector<int> Shown(const CharacterArea& area) {
    std::vector<int> shown;
    for (size_t i = 0; i < area.options.size(); ++i) {
        if (area.options[i]->Object().ActiveSelf()) shown.push_back(static_cast<int>(i));
    }
    return shown;
}

TEST(CharacterRecord, DressesTheCharacterAndComesBackFromTheSave) {
    TestGame game;
    const Color ginger{1, 0.5f, 0};
    // Hair 7 is expected to show no hair at all, yet the colour has to reach every hair option,
    // hidden ones included.
    const CharacterData record{
        3, {{.hairId = 7, .topId = 2, .bottomId = 4, .hairColor = ginger, .stamina = 0.1f}}, {{{"Water", "Water"}}}};
    const Ref<CharacterComponents> character = Tools::SpawnCharacter({}, {}, record);
    CharacterCustomization& look = *character->characterCustomization();
    EXPECT_TRUE(Shown(look.hairArea).empty());
    EXPECT_EQ(Shown(look.topArea), std::vector{2});
    EXPECT_EQ(Shown(look.bottomArea), std::vector{4});
    for (const Ref<Renderer>& hair : look.hairArea.options) EXPECT_EQ(hair->properties.GetColor("_Color"), ginger);

    // Buying the same top twice has to list it once.
    look.SetTopPurchased(2);
    look.SetTopPurchased(2);
    character->dataHolder()->Save();
    const CharacterData saved = SaveManager::LoadCharacterData();
    EXPECT_EQ(saved.characterId, 3);
    EXPECT_EQ(saved.customizationData->purchasedTops, std::vector{2});
    // The record came in with 0.1 and is saved with 0.3, so a low stamina does not come back as it
    // was.
    EXPECT_EQ(saved.customizationData->stamina, 0.3f);
    EXPECT_EQ(saved.inventoryData->entries->size(), 2u);
}

// Nothing has been saved in this test, so the loaded record is empty and the character keeps the
// template's hair 0.
TEST(CharacterRecord, AnEmptyOneLeavesTheTemplateAndCanInherit) {
    TestGame game;
    const Ref<CharacterComponents> character = Tools::SpawnCharacter({}, {}, SaveManager::LoadCharacterData());
    EXPECT_EQ(Shown(character->characterCustomization()->hairArea), std::vector{0});

    character->characterInventory()->data.entries = {"Burger"};
    CharacterData copy;
    copy.Inherit(character->dataHolder()->ExportData());
    ASSERT_TRUE(copy.customizationData && copy.inventoryData);
    EXPECT_EQ(*copy.inventoryData->entries, std::vector<std::string>{"Burger"});
}

TEST(CharacterRecord, TheInventoryHoldsTheListOfTheRecordItCameFromAndGaveOut) {
    TestGame game;
    const CharacterData record{0, {}, {{{"Water"}}}};
    const Ref<CharacterComponents> character = Tools::SpawnCharacter({}, {}, record);
    const Ref<CharacterComponents> stranger = Tools::SpawnCharacter({}, {}, {});
    std::vector<std::string>& carried = *character->characterInventory()->data.entries;
    // The record, the character and the export now share one list, so the burger added through
    // carried shows up in the other two. The stranger came from an empty record and must not see
    // it.
    const CharacterData exported = character->dataHolder()->ExportData();
    carried.push_back("Burger");
    EXPECT_EQ(*record.inventoryData->entries, carried);
    EXPECT_EQ(*exported.inventoryData->entries, carried);
    EXPECT_TRUE(stranger->characterInventory()->data.entries->empty())
        << "Copies of a template hold lists of their own";

    const CharacterData copied = exported;  // A copy in code, or through the save, has a list of its own.
    character->dataHolder()->Save();
    // Added after both the copy and the save, so neither of them may contain the cola.
    carried.push_back("Cola");
    EXPECT_EQ(*copied.inventoryData->entries, (std::vector<std::string>{"Water", "Burger"}));
    EXPECT_EQ(*SaveManager::LoadCharacterData().inventoryData->entries, *copied.inventoryData->entries);
}

TEST(HouseRecord, AnInheritingRecordListsTheOthersVeryRoomsAndProps) {
    HouseCustomizationData saved;
    saved.houseRoomDatas = {{1, 2}};
    saved.furnitureProps = {{"sofa", "Props/Furniture/Sofa"}, {"lamp", "Props/Furniture/Lamp"}};
    saved.purchasedRoofs = {3};
    HouseCustomizationData live;
    // Inheriting shares the single props and rooms but not the lists that hold them. Removing the
    // sofa from live leaves two props in saved, and live's first prop is then saved's second, the
    // lamp, so the new position shows in both. Purchases are plain numbers, so roof 4 stays out of
    // saved.
    live.Inherit(saved);
    live.RemoveFurniturePropData("sofa");
    live.furnitureProps[0]->localPos = {1, 0, 2};
    live.houseRoomDatas[0]->selectedWallMatId = 5;
    live.SetRoofPurchased(4);
    ASSERT_EQ(saved.furnitureProps.size(), 2u);
    EXPECT_EQ(saved.furnitureProps[1]->localPos, (Vec3{1, 0, 2}));
    EXPECT_EQ(saved.houseRoomDatas[0]->selectedWallMatId, 5);
    EXPECT_EQ(saved.purchasedRoofs, std::vector{3});

    // Written and read back, or copied, it is a record of its own, in the same text as ever.
    const std::string text = ToJsonText(live);
    // Reading the text and writing it again has to give the same text, so nothing is lost or
    // reordered on the way.
    EXPECT_EQ(text, ToJsonText(*FromJsonText<HouseCustomizationData>(text)));
    EXPECT_NE(text.find(R"("furnitureProps":[{"instanceGuid":"lamp","path":"Props/Furniture/Lamp","angle":0.0,)"),
              std::string::npos)
        << text;
    HouseCustomizationData copy = live;
    copy.furnitureProps[0]->localPos = {};
    EXPECT_EQ(live.furnitureProps[0]->localPos, (Vec3{1, 0, 2}));
}

TEST(HouseRecord, AHouseHoldsThePropsOfTheRecordItImported) {
    TestGame game;
    const HouseData record{2, HouseCustomizationData{.furnitureProps = {{"lamp", "Props/Furniture/Lamp"}}}};
    HouseComponents& house = *Tools::SpawnHouse(2, {}, {}, &record);
    const HouseCustomizationData& live = house.customization()->data;
    ASSERT_EQ(live.furnitureProps.size(), 1u);
    // The prop itself is shared with the record, while the next check makes sure that the lists
    // are two. A change to a prop thus reaches the record, and adding or removing one does not.
    EXPECT_TRUE(live.furnitureProps[0].SharedWith(record.customizationData->furnitureProps[0]));
    EXPECT_NE(&live.furnitureProps, &record.customizationData->furnitureProps);
}

TEST(HouseRecord, RemovesOnlyTheFirstPropOfAGuid) {
    HouseCustomizationData record;
    record.furnitureProps = {{"twice", "first"}, {"twice", "second"}};
    // An unknown guid changes nothing. Of the two that share a guid the earlier goes, which leaves
    // "second".
    record.RemoveFurniturePropData("never");
    record.RemoveFurniturePropData("twice");
    ASSERT_EQ(record.furnitureProps.size(), 1u);
    EXPECT_EQ(record.furnitureProps[0]->path, "second");
}

}  // namespace
}  // namespace ct
