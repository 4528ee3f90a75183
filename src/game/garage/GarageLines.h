/*
 * Names the garage's text lines by number, so that code refers to a text without holding its
 * wording. A `Line` goes to `LanguageManager::GetString`, which gives a string to put in a label,
 * or straight to `MessageController`, as the colour picker and the suspension reset do.
 */
#pragma once

#include <array>

#include "platform/core/Line.h"

namespace ct::GarageLines {

constexpr Line kColorCopied{208};
// Shown as an error when a colour is pasted before any picker has copied one.
constexpr Line kNoColorCopied{221};
constexpr Line kBuyCarQuestion{224};
// Goes first in a call to `Ask`, with the question itself second.
constexpr Line kConfirmation{225};
constexpr Line kSellCarQuestion{237};
// Asked before the selected side, front or rear, goes back to its stock values.
constexpr Line kResetSuspensionQuestion{353};
constexpr Line kResetWheelsQuestion{354};
constexpr Line kMyGarage{500};
constexpr Line kDealer{501};
constexpr Line kBuy{502};
constexpr Line kSell{503};
constexpr Line kSelect{504};
constexpr Line kNoCars{505};
constexpr Line kUnlocksAt{506};
constexpr Line kPower{507};
constexpr Line kPerformance{508};
constexpr Line kAppearance{509};
constexpr Line kStickers{510};
constexpr Line kWheels{511};
constexpr Line kEngine{512};
constexpr Line kGearbox{513};
constexpr Line kBrakes{514};
constexpr Line kTires{515};
constexpr Line kWeight{516};
constexpr Line kDrive{517};
constexpr Line kSuspension{518};
constexpr Line kInstall{519};
constexpr Line kInstalled{520};
constexpr Line kRemove{521};
constexpr Line kUpgrade{522};
constexpr Line kFullyUpgraded{523};
constexpr Line kLevel{524};
constexpr Line kOwned{525};
constexpr Line kNotOwned{526};
constexpr Line kShiftTime{527};
constexpr Line kManual{528};
constexpr Line kDriveRatio{529};
constexpr Line kBrakeForce{530};
constexpr Line kWeightReduction{531};
constexpr Line kBalance{532};
constexpr Line kFwdHint{533};
constexpr Line kRwdHint{534};
constexpr Line kAwdHint{535};
/// What each tyre type is good for, in the order of `TireType`.
inline constexpr std::array kTireHints{Line{1361}, Line{1362}, Line{1363}, Line{1364}, Line{1365}};
// The numbers carry on from `kAwdHint`, 535, because the tyre hints above have a range of their
// own. Those are looked up by position, so a new hint must go where its type stands in the enum.
constexpr Line kFront{536};
constexpr Line kRear{537};
constexpr Line kTravel{538};
constexpr Line kStiffness{539};
constexpr Line kCamber{540};
constexpr Line kOffset{541};
constexpr Line kSteerAngle{542};
constexpr Line kReset{543};
constexpr Line kPaint{544};
constexpr Line kHorn{545};
constexpr Line kNeon{546};
constexpr Line kPlate{547};
constexpr Line kSpoiler{548};
constexpr Line kMuffler{549};
constexpr Line kRoofRack{550};
constexpr Line kScoop{551};
constexpr Line kMetallic{552};
constexpr Line kPearl{553};
constexpr Line kSatin{554};
constexpr Line kTwinPipes{555};
constexpr Line kPlateHint{556};
constexpr Line kRims{557};
constexpr Line kSize{558};
constexpr Line kColor{559};
constexpr Line kClassic{560};
constexpr Line kSport{561};
constexpr Line kOffroad{562};
constexpr Line kRimSize{563};
constexpr Line kRadius{564};
constexpr Line kWidth{565};

}  // namespace ct::GarageLines
