#pragma once
// [SECTION] Buff seam
// What the battle core knows of buffs: a unit keeps a list of BuffBase and hands it to HandleBuffHelper
// every frame and on every hit. The buff engine derives from it; the base does nothing, so units fight
// without it.

#include <memory>
#include <vector>

class BuffBase {
public:
    virtual ~BuffBase() = default;
};

using BuffList = std::vector<std::shared_ptr<BuffBase>>;
