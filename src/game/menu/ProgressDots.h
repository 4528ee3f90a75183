#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Theme.h"

namespace ct {

/// A row of dots for the levels of an upgrade. Those up to and including `progress` are lit.
class ProgressDots : public Component {
public:
    Ref<Image> dotPrefab;
    Color activeDotColor = Theme::kAccent;
    Color inactiveDotColor = Theme::kControl;

    void Setup(int dotsCount, int progress);
    void UpdateDots(int progress);

    void Fields(FieldList& fields) override { CT_FIELDS(fields, dotPrefab, activeDotColor, inactiveDotColor); }

private:
    std::vector<Ref<Image>> spawnedDots;
};

}  // namespace ct
