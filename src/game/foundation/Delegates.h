/*
 * Names the platform's event type by the argument that its subscribers receive.
 */
#pragma once

#include "platform/core/Event.h"

namespace ct {

class Collider;

using DelegateNoArgument = Event<>;
using DelegateBool = Event<bool>;
using DelegateInt = Event<int>;
using DelegateFloat = Event<float>;
using DelegateCollider = Event<Ref<Collider>>;

}  // namespace ct
