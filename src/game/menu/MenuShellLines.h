/*
 * Names the text lines of the menu's screens, so that code asks for a text by its purpose and not
 * by a bare number. The constants go to LanguageManager::GetString or straight to
 * MessageController, and no two of them share a number.
 */
#pragma once

#include "platform/core/Line.h"

namespace ct::MenuShellLines {

constexpr Line kQuickCash{1374};
// Filled in with the game's version by MenuUI::UpdateTexts.
constexpr Line kVersion{1381};
constexpr Line kThirstQuenched{190};
constexpr Line kCarRefuelled{191};
constexpr Line kHungerStilled{192};
constexpr Line kCarRepaired{193};
constexpr Line kCarWashed{194};
constexpr Line kAllRecovered{201};
// Heads both review questions and the thanks that follow.
constexpr Line kReviewCaption{202};
constexpr Line kDoYouLikeIt{203};
constexpr Line kThanksForReview{204};
constexpr Line kLeaveReview{207};
constexpr Line kNeedACar{220};
constexpr Line kExitCaption{225};
constexpr Line kExitQuestion{230};
constexpr Line kNewVersion{379};
constexpr Line kNoBrowser{1290};
// Takes the page's address as its argument.
constexpr Line kOpenThePageYourself{1291};

constexpr Line kPlay{600};
constexpr Line kCars{601};
constexpr Line kTuning{602};
constexpr Line kCharacter{603};
constexpr Line kHouse{604};
// A text, unlike MenuController::kFreeCash, which is an amount; inside that class the bare name
// means the amount.
constexpr Line kFreeCash{605};
constexpr Line kRecoverAll{606};
constexpr Line kDailyReward{607};
constexpr Line kDailyRewardHint{608};
constexpr Line kClaim{609};
constexpr Line kClaimDouble{610};
constexpr Line kBusinessProfits{611};
constexpr Line kTotal{612};
constexpr Line kContinue{613};
constexpr Line kWhatsNew{614};
constexpr Line kChangesCars{615};
constexpr Line kChangesWorld{616};
constexpr Line kChangesHouses{617};
constexpr Line kChangesOnline{618};
constexpr Line kTutorialOpenDealer{620};
constexpr Line kTutorialBuyCar{621};
constexpr Line kTutorialDealerTab{622};
constexpr Line kTutorialOpenTuning{623};
constexpr Line kTutorialPaint{624};
constexpr Line kTutorialPainted{625};
constexpr Line kTutorialDress{627};
constexpr Line kTutorialDressed{628};
constexpr Line kTutorialDrive{630};
constexpr Line kTutorialAppearanceTab{631};

}  // namespace ct::MenuShellLines
