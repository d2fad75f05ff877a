/*
 * Counts up from 1, so serial 0 means a delegate without one.
 */
#include "engine/core/Delegate.h"

namespace engine::detail {

uint64_t NextDelegateSerial() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace engine::detail
