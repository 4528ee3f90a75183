#pragma once

#include "game/garage/TuningController.h"
#include "game/vehicle/CarData.h"

namespace ct {

class AudioSource;
class CarBody;
class CarPurchaseData;
struct CarResources;

enum class AppearanceState { Paint, Horn, Neon, Plate, Spoiler, Muffler, RoofRack, Scoop };

/// The tuning tab for the car's looks. Whatever is chosen shows on the car at once. Paint and plate are paid for every
/// time, a part once for each car; the colours of parts are free.
class AppearanceScreenController : public Component {
public:
    static inline Ref<AppearanceScreenController> Instance;

    AppearanceScreenController();

    AppearanceState appearanceState = AppearanceState::Paint;
    Ref<CarComponents> car;
    BodyData cachedBodyData;  ///< As saved: its ids are the installed parts.
    const CarResources* carResources;
    CameraFocusAngle spoilerFocusAngle, plateFocusAngle, mufflerFocusAngle, roofRackFocusAngle, scoopFocusAngle;
    Ref<AudioSource> hornPreviewSource;
    int selectedHorn = 0;

    Event<> OnInitialized, OnAppearanceStateChanged, OnPaintTypeChanged, OnBodyPaintPurchased, OnBodyPaintReverted,
        OnHornChanged, OnHornPurchased, OnNeonChanged, OnLicensePlateTextChanged, OnSpoilerChanged, OnMufflerChanged,
        OnRoofRackChanged, OnScoopChanged;

    /// What the car shows now, previews included.
    BodyData& Live() const;
    CarPurchaseData& Purchases() const;

    void Initialize(Ref<CarComponents> tunedCar);
    void ChangeAppearanceState(AppearanceState newState);

    void SetBodyColor(Color color);
    void SetBodyPaintMaterial(BodyMaterial material);
    void BuyBodyPaint();
    void RevertBodyPaint();

    void NextHorn() { BrowseHorn(1); }
    void PrevHorn() { BrowseHorn(-1); }
    /// Also installs one that is owned.
    void BuyHorn();

    void BuyNeon();
    void InstallNeon() { SwitchNeon(true); }
    void UninstallNeon() { SwitchNeon(false); }
    void SetNeonColor(Color color);

    void SetLicensePlateText(std::string text);
    void BuyLicensePlateText();

    void NextSpoiler() { Browse(kSpoiler, 1); }
    void PrevSpoiler() { Browse(kSpoiler, -1); }
    void BuySpoiler() { Buy(kSpoiler); }
    void InstallSpoiler() { Install(kSpoiler); }
    void SetSpoilerColor(Color color);
    void SaveSpoilerColor() { SaveWithInstalled(kSpoiler); }

    void NextMuffler() { Browse(kMuffler, 1); }
    void PrevMuffler() { Browse(kMuffler, -1); }
    void BuyMuffler() { Buy(kMuffler); }
    void InstallMuffler() { Install(kMuffler); }
    void SetDoubleMuffler(bool on);

    void NextRoofRack() { Browse(kRoofRack, 1); }
    void PrevRoofRack() { Browse(kRoofRack, -1); }
    void BuyRoofRack() { Buy(kRoofRack); }
    void InstallRoofRack() { Install(kRoofRack); }
    void SetRoofRackColor(Color color);
    void SaveRoofRackColor() { SaveWithInstalled(kRoofRack); }

    void NextScoop() { Browse(kScoop, 1); }
    void PrevScoop() { Browse(kScoop, -1); }
    void BuyScoop() { Buy(kScoop); }
    void InstallScoop() { Install(kScoop); }
    void SetScoopColor(Color color);
    void SaveScoopColor() { SaveWithInstalled(kScoop); }

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }

private:
    /// One of the kinds of part that are bolted on, and where the car keeps it.
    struct Family;
    static const Family kSpoiler, kMuffler, kRoofRack, kScoop;

    CarBody& Body() const;
    void SaveCar();
    void CacheBodyData() { cachedBodyData.Inherit(Live()); }
    void FocusCamera() const;

    void Browse(const Family& family, int step);
    void Buy(const Family& family);
    void Install(const Family& family);
    /// Saves everything but the part that is only being tried on.
    void SaveWithInstalled(const Family& family);

    void SwitchNeon(bool on);
    void BrowseHorn(int step);
    void PlayHorn();
    Routine StopHornSoundDelay(float seconds);

    RoutineHandle hornMute;
};

}  // namespace ct
