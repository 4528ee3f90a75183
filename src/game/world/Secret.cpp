#include "game/world/Secret.h"

namespace ct {
namespace {

constexpr float kSpinDegreesPerSecond = 100;

}  // namespace

void Secret::Hide() {
    Object().SetActive(false);  // A slow frame has further physics steps, each of which would pay again.
    Destroy(&Object());
}

void Secret::AddToList() {
    EditCatalogue([this](MapInfo& map) { Listed(map.secretInfos, info); });
}

void Secret::Fields(FieldList& fields) {
    CT_FIELDS(fields, info);
    fields.Button("AddToList", [this] { AddToList(); });
}

void Secret::OnFrame() { Object().Rotate(kUp * kSpinDegreesPerSecond * Time::Delta()); }

}  // namespace ct
