#pragma once

#include "game/world/ActivityPoint.h"

namespace ct {

/// A business for sale. It is bought on foot, in a trigger tagged "Business", and then pays every day.
class Business : public ActivityPoint {
public:
    static bool IsPurchased(std::string_view guid) { return IsDone("Business_", guid); }
    static void SetPurchased(std::string_view guid) { SetDone("Business_", guid); }

    int price = 0;
    Ref<SceneObject> overviewCamPos;  ///< From where it is shown once bought.
    Sprite mapSprite;
    BusinessInfo info;

    /// Its record in the catalogue; null when that has none.
    const BusinessInfo* LoadInfo() const;
    void Hide() { Destroy(&Object()); }

    // For authoring.
    void AssignGuid();
    void AddToList();

    void Fields(FieldList& fields) override;
    void OnStart() override;
};

}  // namespace ct
