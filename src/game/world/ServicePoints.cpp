// The marks that only announce themselves to the gameplay controller, which chooses among them.

#include "game/gameplay/GameplayController.h"
#include "game/world/FuelStation.h"
#include "game/world/ResquePoint.h"
#include "game/world/TaxiDestination.h"
#include "game/world/TaxiMission.h"
#include "game/world/TaxiPosition.h"
#include "platform/render/Gizmos.h"

namespace ct {
namespace {

constexpr Color kTaxiYellow{1, 0.92f, 0};
constexpr Color kGrey{0.5f, 0.5f, 0.5f};
// Length of the upright line that DrawBeacon draws from the foot of a taxi mark.
constexpr float kBeaconMetres = 1000;

void DrawBeacon(Vec3 foot) { Gizmos::DrawLine(foot, foot + kUp * kBeaconMetres); }

}  // namespace

void TaxiPosition::Fields(FieldList& fields) { CT_STATE_FIELDS(fields, occupied, myMission); }

// Runs without a null check, so the controller's Instance has to be set before the marks start.
void TaxiPosition::OnStart() { GameplayController::Instance->RegisterTaxiPosition(this); }

void TaxiPosition::OnFrame() {
    // Frees the place once its mission reference is empty, so nothing else has to release it.
    // Whoever sets `occupied` must also set `myMission` before the next frame, or the mark is
    // cleared again.
    if (!myMission) occupied = false;
}

void TaxiPosition::OnDrawGizmos() {
    Gizmos::DrawSphere(Position(), 0.2f, kTaxiYellow);
    // The grey ball sits one unit ahead and shows the facing, which TaxiMission::Initialize copies
    // for the passenger and the marker.
    Gizmos::DrawSphere(Position() + Object().Forward(), 0.2f, kGrey);
    DrawBeacon(Position());
}

void TaxiDestination::OnStart() { GameplayController::Instance->RegisterTaxiDestination(this); }

void TaxiDestination::OnDrawGizmos() {
    Gizmos::DrawBox(Bounds::FromCenter(Position(), Vec3{0.3f}), kTaxiYellow);
    DrawBeacon(Position());
}

void FuelStation::OnStart() { GameplayController::Instance->RegisterFuelStation(this); }

void ResquePoint::OnStart() { GameplayController::Instance->RegisterResquePoint(this); }

void ResquePoint::OnDrawGizmos() { Gizmos::DrawArrow(Position(), Position() + Object().Forward() * 3.f); }

}  // namespace ct
