#pragma once

#include "game/foundation/Delegates.h"
#include "platform/scene/Component.h"

namespace ct {

/// Tells others when its object is shown and hidden.
class OnEnableDisableHandler : public Component {
public:
    DelegateNoArgument OnEnableCallback, OnDisableCallback;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, OnEnableCallback, OnDisableCallback); }
    void OnEnable() override { OnEnableCallback(); }
    void OnDisable() override { OnDisableCallback(); }
};

}  // namespace ct
