/*
 * Declares the view of the appearance tab: the widgets of each panel, the handlers for player
 * input, and the private Show methods that redraw the panels. The handlers pass choices to
 * AppearanceScreenController, and its events call the Show methods. The picker, the state
 * indicator and the writingWidgets flag are shared by several panels.
 */
#pragma once

#include "game/garage/AppearanceScreenController.h"
#include "platform/ui/Controls.h"

namespace ct {

class ColorPicker;
// Only redeclares the enum. The inline finish handlers below name its values, so the full
// definition has to come in through an include.
enum class BodyMaterial;

/// Draws the appearance tab: a panel for each part, and the colour picker that they share.
class AppearanceScreenController_UI : public Component {
public:
    Ref<UiRect> appearanceStateIndicator;
    Ref<ColorPicker> colorPicker;
    Ref<UiRect> paintButtonRT, hornButtonRT, neonButtonRT, plateButtonRT, spoilerButtonRT, mufflerButtonRT,
        roofRackButtonRT, scoopButtonRT;
    // One for each AppearanceState, and only the one for the current state is meant to be on show.
    Ref<SceneObject> paintScreen, hornScreen, neonScreen, plateScreen, spoilerScreen, mufflerScreen, roofRackScreen,
        scoopScreen;

    // Paint.
    Ref<SceneObject> bodyPaintButtonsParent;
    Ref<Label> bodyPaintPriceText;
    // The three finish buttons also serve as the places the indicator can move to.
    Ref<UiRect> bodyPaintTypeIndicator, metallicPaintTypeButton, pearlPaintTypeButton, satinPaintTypeButton;

    // Horn.
    Ref<Button> leftHornButton, rightHornButton;
    // Which of these shows depends on whether the browsed horn is owned and whether it is the
    // car's own horn.
    Ref<SceneObject> hornBuyButton, hornInstallButton, hornInstalledLabel;
    Ref<Label> hornNameText, hornPriceText;

    // Neon.
    Ref<SceneObject> neonBuyButton, neonInstallButton, neonUninstallButton;
    Ref<Label> neonPriceText;

    // Plate.
    Ref<InputField> licensePlateTextInputField;
    // A plate has just two cases, so there is no install button: the text either equals the saved
    // one or has to be bought.
    Ref<SceneObject> licensePlateBuyButton, licensePlateInstalledLabel;
    Ref<Label> licensePlatePriceText;

    // Spoiler.
    Ref<Button> spoilerLeftArrow, spoilerRightArrow;
    Ref<SceneObject> spoilerBuyButton, spoilerInstallButton, spoilerInstalledLabel;
    Ref<Label> spoilerPriceText;

    // Muffler.
    Ref<Button> mufflerLeftArrow, mufflerRightArrow;
    Ref<SceneObject> mufflerBuyButton, mufflerInstallButton, mufflerInstalledLabel;
    Ref<Label> mufflerPriceText;
    // Written by ShowMuffler with writingWidgets set, so that only the player's own switching
    // reaches the controller.
    Ref<Toggle> doubleMufflerToggle;

    // Roof rack.
    Ref<Button> roofRackLeftArrow, roofRackRightArrow;
    Ref<SceneObject> roofRackBuyButton, roofRackInstallButton, roofRackInstalledLabel;
    Ref<Label> roofRackPriceText;

    // Scoop.
    Ref<Button> scoopLeftArrow, scoopRightArrow;
    Ref<SceneObject> scoopBuyButton, scoopInstallButton, scoopInstalledLabel;
    Ref<Label> scoopPriceText;

    // The part buttons.
    void SelectPaint() { Select(AppearanceState::Paint); }
    void SelectHorn() { Select(AppearanceState::Horn); }
    void SelectNeon() { Select(AppearanceState::Neon); }
    void SelectPlate() { Select(AppearanceState::Plate); }
    void SelectSpoiler() { Select(AppearanceState::Spoiler); }
    void SelectMuffler() { Select(AppearanceState::Muffler); }
    void SelectRoofRack() { Select(AppearanceState::RoofRack); }
    void SelectScoop() { Select(AppearanceState::Scoop); }

    // A new finish goes on the car first, and then the paint buttons appear, just as after a new
    // colour.
    void SetMetallicPaint() { SetPaintFinish(BodyMaterial::Metallic); }
    void SetPearlPaint() { SetPaintFinish(BodyMaterial::Pearl); }
    void SetSatinPaint() { SetPaintFinish(BodyMaterial::Satin); }
    // Takes the text as typed and puts it in capitals. Ignored while ShowPlate is filling the
    // field.
    void SetLicensePlateText(std::string text);
    void SetDoubleMuffler(bool on);
    // What the colour picker calls once a part's colour is let go.
    void FinishedModifyingSpoilerColor();
    void FinishedModifyingRoofRackColor();
    void FinishedModifyingScoopColor();

    void Fields(FieldList& fields) override;
    void OnStart() override;

private:
    void Select(AppearanceState state);
    void SetPaintFinish(BodyMaterial material);
    void OnAppearanceStateChanged();
    // Takes over the shared picker for one panel. Leave finished empty where letting go of the
    // colour should do nothing more.
    void ShowPicker(Color color, Action<Color> changed, Action<> finished = {});
    void SetBodyColor(Color color);
    void ShowPaint();
    void ShowPaintFinish();
    void ShowHorn();
    void ShowNeon();
    void ShowPlate();
    // Judges the text now in the field, so call it after the field has been written.
    void ShowPlateOffer();
    void ShowSpoiler();
    void ShowMuffler();
    void ShowRoofRack();
    void ShowScoop();

    bool writingWidgets = false;  ///< What a field or toggle reports meanwhile is not the player's doing.
};

}  // namespace ct
