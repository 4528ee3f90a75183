/*
 * Names the texts of the language files by their position. LanguageManager uses the number as an
 * index from 0, so kError, 109, is the 110th line of the file. The same number is looked up in
 * whichever language is loaded, so all the files must keep their lines in the same order, and a
 * line put in the middle would shift every number after it.
 */
#pragma once

#include "platform/core/Line.h"

/// The lines that every subsystem uses, and those of the start-up and the settings.
namespace ct::FoundationLines {

constexpr Line kEngineI4{31}, kEngineI6{32}, kEngineV6{33}, kEngineV8{34};
constexpr Line kBrakesStock{41}, kBrakesStreet{42}, kBrakesSport{43}, kBrakesRace{44};
constexpr Line kTireRoad{50}, kTireSport{51}, kTireDrag{52}, kTireDrift{53}, kTireOffroad{54};
constexpr Line kParking{102}, kRacing{103}, kStunt{104};
constexpr Line kError{109}, kLoading{146}, kSuccess{189}, kYes{205}, kNo{206}, kNotEnoughMoney{211}, kAreYouSure{334};
constexpr Line kFreePlay{358}, kRushHour{359}, kFreestyleDrift{364}, kBomb{365}, kDeathmatch{366};

// GameLoadingScene shows most of these while it signs in and fetches the cloud save.
constexpr Line kSigningIn{339}, kSignedIn{340}, kSignInFailed{341}, kStarting{342}, kOpeningSave{343}, kOpenFailed{344};
constexpr Line kDownloadingSave{345}, kDownloaded{346}, kDownloadFailed{347};
constexpr Line kSaveWasDamaged{400}, kCannotSave{401}, kSubmit{402}, kClose{403}, kConfirm{404}, kBack{405};
constexpr Line kConsentTitle{406}, kConsentBody{407}, kConsentAccept{408}, kConsentDecline{409};
constexpr Line kAd{410}, kTapToContinue{411}, kRewardIn{412}, kAdInspector{413}, kTagline{414};

// Grouped by use and not by number: 335 follows 199 here.
constexpr Line kNameChanged{197}, kNameEmpty{198}, kNameOnlyInMenu{199}, kWipeQuestion{335}, kWipeLastQuestion{348};
constexpr Line kSettings{440}, kSound{441}, kControls{442}, kSpeedUnits{443}, kTraffic{444}, kAntialiasing{445};
constexpr Line kResolution{446}, kShadows{447}, kTextures{448}, kViewDistance{449}, kOff{450}, kOn{451};
constexpr Line kLow{452}, kMedium{453}, kHigh{454}, kArrows{455}, kWheel{456}, kTilt{457}, kNickname{458}, kSave{459};
constexpr Line kRegion{460}, kLanguage{461}, kChooseRegion{462}, kChooseLanguage{463}, kRegionHint{464};
constexpr Line kDeleteProgress{465}, kDeleting{466}, kCloudOn{467}, kCloudOff{468}, kGame{469}, kGraphics{470};

}  // namespace ct::FoundationLines
