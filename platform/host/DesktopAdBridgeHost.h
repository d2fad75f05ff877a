#pragma once
// [SECTION] The desktop's ad network
// There is none: loads and shows do nothing and every placement answers "not loaded", so reward
// buttons stay in their loading look and never pay.

#include "platform/ads/IAdBridgeHost.h"

class DesktopAdBridgeHost : public IAdBridgeHost {};
