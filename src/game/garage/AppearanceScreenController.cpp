/*
 * Lets the player try paint, horns, neon, plates and parts on the car in the garage, and pay to
 * keep them. Most trials change the car's live BodyData and redraw the part; a purchase takes the
 * money, records ownership where there is any, and saves. Each save also renews cachedBodyData,
 * which stands for what is installed, and changing the tab reverts whatever was not saved.
 * Spoilers, mufflers, roof racks and scoops share the same code through a Family of member
 * pointers.
 */
#include "game/garage/AppearanceScreenController.h"

#include "game/foundation/GameFinances.h"
#include "game/menu/MenuCamera.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarPurchaseData.h"
#include "platform/audio/Audio.h"
#include "platform/render/Effects.h"

namespace ct {
namespace {

using Screen = AppearanceScreenController;

constexpr float kHornVolume = 0.3f, kHornSeconds = 1;
// Added to a part's position so that the camera aims a little under it.
constexpr Vec3 kBelowPart{0, -0.5f, 0};

}  // namespace

// What differs between the kinds of part, so that Browse, Buy and Install are written once. The
// tables below fill it by position, so a change to the order of its members must be made in each
// of them.
struct Screen::Family {
    int BodyData::*id;
    ProtectedInt CarResources::*price;
    bool (CarPurchaseData::*isOwned)(int) const;
    void (CarPurchaseData::*setOwned)(int);
    void (CarBody::*spawn)();
    Event<> Screen::*changed;
};

const Screen::Family Screen::kSpoiler{&BodyData::spoilerId,
                                      &CarResources::spoilerPrice,
                                      &CarPurchaseData::IsSpoilerPurchased,
                                      &CarPurchaseData::SetSpoilerPurchased,
                                      &CarBody::SpawnSpoiler,
                                      &Screen::OnSpoilerChanged};
const Screen::Family Screen::kMuffler{&BodyData::mufflerId,
                                      &CarResources::mufflerPrice,
                                      &CarPurchaseData::IsMufflerPurchased,
                                      &CarPurchaseData::SetMufflerPurchased,
                                      &CarBody::SpawnMufflers,
                                      &Screen::OnMufflerChanged};
const Screen::Family Screen::kRoofRack{&BodyData::roofRackId,
                                       &CarResources::roofRackPrice,
                                       &CarPurchaseData::IsRoofRackPurchased,
                                       &CarPurchaseData::SetRoofRackPurchased,
                                       &CarBody::SpawnRoofRack,
                                       &Screen::OnRoofRackChanged};
const Screen::Family Screen::kScoop{&BodyData::scoopId,
                                    &CarResources::scoopPrice,
                                    &CarPurchaseData::IsScoopPurchased,
                                    &CarPurchaseData::SetScoopPurchased,
                                    &CarBody::SpawnScoop,
                                    &Screen::OnScoopChanged};

Screen::AppearanceScreenController() : carResources(&CarResources::Shared()) {}

void Screen::Fields(FieldList& fields) {
    CT_FIELDS(fields, spoilerFocusAngle, plateFocusAngle, mufflerFocusAngle, roofRackFocusAngle, scoopFocusAngle,
              hornPreviewSource);
    CT_STATE_FIELDS(fields, appearanceState, car, cachedBodyData, selectedHorn);
}

CarBody& Screen::Body() const { return *car->carBody(); }

BodyData& Screen::Live() const { return Body().data; }

CarPurchaseData& Screen::Purchases() const { return *car->carPurchaseData(); }

// Whatever is on the car at this moment becomes the installed state, so a part that is only being
// tried must be taken off first, as SaveWithInstalled does.
void Screen::SaveCar() {
    car->carDataHolder()->SaveCar();
    CacheBodyData();
}

void Screen::Initialize(Ref<CarComponents> tunedCar) {
    car = tunedCar;
    ChangeAppearanceState(AppearanceState::Paint);
    TuningController::OrbitCar();
    TuningController::FrameBesidePanels();
    OnInitialized();
}

void Screen::ChangeAppearanceState(AppearanceState newState) {
    if (appearanceState == AppearanceState::Neon) SaveCar();  // Keeps its colour.
    appearanceState = newState;
    TuningController::Instance->RevertCarChanges();
    CacheBodyData();  // Only now, or a part that was tried on would pass for installed.
    if (newState == AppearanceState::Horn) {
        // Read after the revert, so browsing starts from the installed horn.
        selectedHorn = Live().hornId;
        PlayHorn();
    }
    FocusCamera();
    OnAppearanceStateChanged();
}

void Screen::FocusCamera() const {
    const CarBody& body = Body();
    switch (appearanceState) {
        case AppearanceState::Plate: return plateFocusAngle.FocusOn(body.frontPlateText->Position());
        case AppearanceState::Spoiler: return spoilerFocusAngle.FocusOn(body.spoilerPos->Position() + kBelowPart);
        case AppearanceState::Muffler:
            // Midway between the two mufflers.
            return mufflerFocusAngle.FocusOn((body.leftMufflerPos->Position() + body.rightMufflerPos->Position()) /
                                             2.f);
        case AppearanceState::RoofRack:
            return roofRackFocusAngle.FocusOn(body.centralRoofRackPos->Position() + kBelowPart);
        case AppearanceState::Scoop: return scoopFocusAngle.FocusOn(body.scoopPosition->Position() + kBelowPart);
        // Tabs without a part of their own give up the close view.
        default: return MenuCamera::Instance->SetFocus(false);
    }
}

void Screen::SetBodyColor(Color color) {
    Live().bodyColor = color;
    Body().UpdateBodyColor();
}

void Screen::SetBodyPaintMaterial(BodyMaterial material) {
    Live().bodyMaterial = material;
    Body().UpdateBodyColor();
    OnPaintTypeChanged();
}

// Colour and material are already live, so paying only has to save them. One price covers both,
// and it is charged for each new paint.
void Screen::BuyBodyPaint() {
    if (!GameFinances::MakePurchase(carResources->bodyPaintPrice)) return;
    SaveCar();
    OnBodyPaintPurchased();
}

void Screen::RevertBodyPaint() {
    TuningController::Instance->RevertCarChanges();
    OnBodyPaintReverted();
}

// The tried horn is kept in selectedHorn and not in BodyData, so saving something else does not
// install it. The step is neither wrapped nor clamped here: the caller must stay within the list
// of horns.
void Screen::BrowseHorn(int step) {
    selectedHorn += step;
    PlayHorn();
    OnHornChanged();
}

void Screen::BuyHorn() {
    // An owned horn costs 0 and takes the same path, so choosing it again just installs it.
    if (!GameFinances::MakePurchase(Purchases().IsHornPurchased(selectedHorn) ? 0 : int{carResources->hornPrice}))
        return;
    Purchases().SetHornPurchased(selectedHorn);
    Live().hornId = selectedHorn;
    SaveCar();
    OnHornPurchased();
}

void Screen::PlayHorn() {
    hornPreviewSource->clip = carResources->horns.at(selectedHorn);
    hornPreviewSource->Play();
    // The previous preview may have left the volume at 0.
    hornPreviewSource->volume = kHornVolume;
    // Without this the older timer would cut the new horn short: started 0.7 s after the first, it
    // would fall silent after 0.3 s.
    hornMute.Stop();
    hornMute = StartRoutine(StopHornSoundDelay(kHornSeconds));
}

Routine Screen::StopHornSoundDelay(float seconds) {
    co_await Seconds(seconds);
    hornPreviewSource->volume = 0;
}

void Screen::BuyNeon() {
    if (!GameFinances::MakePurchase(Purchases().IsNeonPurchased() ? 0 : int{carResources->neonPrice})) return;
    Purchases().SetNeonPurchased();
    InstallNeon();
}

// Costs nothing and is saved at once, unlike the colour, which waits for a later save.
void Screen::SwitchNeon(bool on) {
    Live().neon = on;
    Body().UpdateNeon();
    SaveCar();
    OnNeonChanged();
}

void Screen::SetNeonColor(Color color) {
    Live().neonColor = color;
    Body().UpdateNeon();
}

void Screen::SetLicensePlateText(std::string text) {
    Live().plateText = std::move(text);
    Body().UpdatePlateText();
}

// Plate texts are not owned, so each change is paid for, even a return to an earlier text.
void Screen::BuyLicensePlateText() {
    if (!GameFinances::MakePurchase(carResources->licensePlateTextPrice)) return;
    SaveCar();
    OnLicensePlateTextChanged();
}

// Only a trial: with spoiler 2 installed, a step of 1 puts 3 on the car while cachedBodyData still
// says 2.
void Screen::Browse(const Family& family, int step) {
    Live().*family.id += step;
    (Body().*family.spawn)();
    (this->*family.changed)();
}

void Screen::Buy(const Family& family) {
    const int id = Live().*family.id;
    // If the payment is refused, the part stays on the car as a trial, neither owned nor saved.
    if (!GameFinances::MakePurchase((Purchases().*family.isOwned)(id) ? 0 : int{carResources->*family.price})) return;
    (Purchases().*family.setOwned)(id);
    Install(family);
}

// Charges nothing and checks no ownership; the caller must have settled both.
void Screen::Install(const Family& family) {
    SaveCar();
    (this->*family.changed)();
}

// Saves other changes without giving away a part that is being tried. With muffler 1 installed and
// 4 tried, 1 goes into the save and the cache, and then 4 returns to the live data.
void Screen::SaveWithInstalled(const Family& family) {
    const int tried = std::exchange(Live().*family.id, cachedBodyData.*family.id);
    SaveCar();
    Live().*family.id = tried;
}

void Screen::SetDoubleMuffler(bool on) {
    Live().twoMufflers = on;
    // The flag is set before this, so it is saved, while the tried muffler is not. The spawn comes
    // afterwards, when the tried id is back.
    SaveWithInstalled(kMuffler);
    Body().SpawnMufflers();
    OnMufflerChanged();
}

// Like the other part colours, it shows at once but is kept only by a later save.
void Screen::SetSpoilerColor(Color color) {
    Live().spoilerColor = color;
    Body().UpdateSpoilerColor();
}

void Screen::SetRoofRackColor(Color color) {
    Live().roofRackColor = color;
    Body().UpdateRoofRackColor();
}

void Screen::SetScoopColor(Color color) {
    Live().scoopColor = color;
    Body().UpdateScoopColor();
}

}  // namespace ct
