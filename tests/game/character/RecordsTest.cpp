#include "game/character/CharacterCustomization.h"
#include "game/character/CharacterDataHolder.h"
#include "game/character/CharacterInventory.h"
#include "game/character/HouseData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ToolsSpawn.h"
#include "platform/render/Renderer.h"
#include "support/TestGame.h"

namespace ct {
namespace {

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
    const CharacterData record{
        3, {{.hairId = 7, .topId = 2, .bottomId = 4, .hairColor = ginger, .stamina = 0.1f}}, {{{"Water", "Water"}}}};
    const Ref<CharacterComponents> character = Tools::SpawnCharacter({}, {}, record);
    CharacterCustomization& look = *character->characterCustomization();
    EXPECT_TRUE(Shown(look.hairArea).empty());
    EXPECT_EQ(Shown(look.topArea), std::vector{2});
    EXPECT_EQ(Shown(look.bottomArea), std::vector{4});
    for (const Ref<Renderer>& hair : look.hairArea.options) EXPECT_EQ(hair->properties.GetColor("_Color"), ginger);

    look.SetTopPurchased(2);
    look.SetTopPurchased(2);
    character->dataHolder()->Save();
    const CharacterData saved = SaveManager::LoadCharacterData();
    EXPECT_EQ(saved.characterId, 3);
    EXPECT_EQ(saved.customizationData->purchasedTops, std::vector{2});
    EXPECT_EQ(saved.customizationData->stamina, 0.3f);
    EXPECT_EQ(saved.inventoryData->entries.size(), 2u);
}

TEST(CharacterRecord, AnEmptyOneLeavesTheTemplateAndCanInherit) {
    TestGame game;
    const Ref<CharacterComponents> character = Tools::SpawnCharacter({}, {}, SaveManager::LoadCharacterData());
    EXPECT_EQ(Shown(character->characterCustomization()->hairArea), std::vector{0});

    character->characterInventory()->data.entries = {"Burger"};
    CharacterData copy;
    copy.Inherit(character->dataHolder()->ExportData());
    ASSERT_TRUE(copy.customizationData && copy.inventoryData);
    EXPECT_EQ(copy.inventoryData->entries, std::vector<std::string>{"Burger"});
}

TEST(HouseRecord, RemovesOnlyTheFirstPropOfAGuid) {
    HouseCustomizationData record;
    record.furnitureProps = {{"twice", "first"}, {"twice", "second"}};
    record.RemoveFurniturePropData("never");
    record.RemoveFurniturePropData("twice");
    ASSERT_EQ(record.furnitureProps.size(), 1u);
    EXPECT_EQ(record.furnitureProps[0].path, "second");
}

}  // namespace
}  // namespace ct
