/*
 * Connects the tab buttons to TuningController and draws the result. A click only asks for a state
 * change; the screen and the highlight's target follow from the event that comes back. The
 * highlight then slides a little each frame, except on opening, when it jumps.
 */
#include "game/garage/TuningControllerUI.h"

#include "game/garage/GarageViews.h"
#include "game/garage/TuningController.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuUI.h"

namespace ct {
namespace {

// Multiplied by the frame time, this gives the share of the slide for one frame: a third at 60
// frames per second, and the whole way from 0.05 seconds up, where the clamp holds it at 1.
constexpr float kSlidePerSecond = 20;

}  // namespace

void TuningControllerUI::Fields(FieldList& fields) {
    CT_FIELDS(fields, performanceButtonRT, appearanceButtonRT, wheelsButtonRT, stickersButtonRT, categoryIndicatorRT,
              performanceScreen, appearanceScreen, wheelsScreen, stickersScreen);
}

void TuningControllerUI::SelectPerformance() { TuningController::Instance->ChangeState(TuningState::Performance); }
void TuningControllerUI::SelectAppearance() { TuningController::Instance->ChangeState(TuningState::Appearance); }
void TuningControllerUI::SelectStickers() { TuningController::Instance->ChangeState(TuningState::Stickers); }
void TuningControllerUI::SelectWheels() { TuningController::Instance->ChangeState(TuningState::Wheels); }

void TuningControllerUI::OnStart() {
    TuningController::Instance->OnInitialized.Subscribe(this, &TuningControllerUI::OnInitialized);
    TuningController::Instance->OnStateChanged.Subscribe(this, &TuningControllerUI::OnStateChanged);
}

void TuningControllerUI::OnFrame() {
    if (MenuController::Instance->menuState == MenuState::Tuning) MoveTuningStateIndicator(false);
}

void TuningControllerUI::OnInitialized() {
    MenuUI::Instance->SetBackButtonOnClickAction({TuningController::Instance.Pointer(), &TuningController::Leave});
    // The target button is already set, because the controller raises OnStateChanged before
    // OnInitialized.
    MoveTuningStateIndicator(true);
}

void TuningControllerUI::OnStateChanged() {
    const int tab = static_cast<int>(TuningController::Instance->state);
    // Both lists here must follow the order of TuningState, which is not the order of the fields:
    // Stickers is 2 and Wheels is 3.
    GarageViews::ShowOnly({performanceScreen, appearanceScreen, stickersScreen, wheelsScreen}, tab);
    wantedCategoryButtoRT = std::array{performanceButtonRT, appearanceButtonRT, stickersButtonRT, wheelsButtonRT}[tab];
}

void TuningControllerUI::MoveTuningStateIndicator(bool immediately) {
    GarageViews::Slide(*categoryIndicatorRT, *wantedCategoryButtoRT,
                       immediately ? 1 : Clamp01(Time::Delta() * kSlidePerSecond));
}

}  // namespace ct
