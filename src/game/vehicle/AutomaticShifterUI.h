#pragma once

#include "platform/ui/Controls.h"

namespace ct {

/// Shows the automatic's lever: the slider is 0 in drive and 1 in reverse.
class AutomaticShifterUI : public Component {
public:
    Ref<Slider> slider;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, slider); }
    void OnFrame() override;
};

}  // namespace ct
