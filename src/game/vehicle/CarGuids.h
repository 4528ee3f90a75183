#pragma once

#include "platform/core/Fields.h"

namespace ct {

/// The guids of the owned cars, in garage order.
struct CarGuids {
    std::vector<std::string> list;

    void Fields(FieldList& fields) { CT_FIELDS(fields, list); }
};

}  // namespace ct
