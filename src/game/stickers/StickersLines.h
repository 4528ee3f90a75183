/*
 * Gives names to the numbered text lines of the sticker editor, so that code asking for a text or
 * showing an error does not repeat bare numbers.
 */
#pragma once

#include "platform/core/Line.h"

namespace ct::StickersLines {

constexpr Line kTooManyLayers{217};
constexpr Line kEmptyText{219};
constexpr Line kTextCaption{232};
constexpr Line kEnterText{233};
constexpr Line kLayers{876};
constexpr Line kMirror{877};
constexpr Line kFlip{878};
constexpr Line kBody{879};
constexpr Line kWindows{880};
constexpr Line kEverything{881};
constexpr Line kDuplicate{882};
constexpr Line kRemove{883};
constexpr Line kApply{884};
constexpr Line kEditText{885};
constexpr Line kCategories{886};
constexpr Line kSampleText{1380};

}  // namespace ct::StickersLines
