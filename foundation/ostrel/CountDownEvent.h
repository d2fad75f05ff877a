#pragma once
// The listener list of one countdown: each listener takes the remaining whole seconds.

#include "foundation/events/CorvaGameEvent.h"

namespace Ostrel {

template <class T>
class CountDownEvent : public CorvaGameEvent<T> {};

}  // namespace Ostrel
