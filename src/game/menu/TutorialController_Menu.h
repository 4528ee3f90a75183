#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// The first launch's guide: a row of stage panels, each pointing at what to do next. A tap on the button pointed at,
/// or a purchase, moves it on. It blocks nothing, and ends with the scene.
class TutorialController_Menu : public Component {
public:
    static inline Ref<TutorialController_Menu> Instance;

    Ref<SceneObject> tutorialCanvas;
    std::vector<Ref<SceneObject>> tutorialStageScreens;
    /// The stages that follow the three kinds of purchase.
    int boughtCarStage = 0, paintColorStage = 0, characterOutwearStage = 0;
    int tutorialStage = 0;

    void ActivateTutorial() { ActivateStage(0); }
    void ActivateStage(int id);
    /// Bound to the button that stage `stageId` points at: a tap on it leads on to the stage after it, whichever stage
    /// is shown, so that the guide follows a player who went ahead or was moved on by a purchase.
    void OnTappedTargetButton(int stageId) { GoTo(stageId + 1); }

    void OnCarPurchased() { GoTo(boughtCarStage); }
    void OnPaintColorPurchased() { GoTo(paintColorStage); }
    void OnCharacterItemPurchased() { GoTo(characterOutwearStage); }

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void GoTo(int id);
};

}  // namespace ct
