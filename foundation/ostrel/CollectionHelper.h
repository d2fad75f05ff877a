#pragma once
// The utility library's collection helpers: those of ::CollectionHelper without Min and Max, plus the
// length of a point path.

#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "foundation/util/CollectionHelper.h"

namespace Ostrel {

class CollectionHelper : public ::CollectionHelper {
public:
    // Sum of the straight distances between consecutive points; 0 for fewer than two.
    static float GetPathLength(const std::vector<glm::vec3>& path) {
        float length = 0.f;
        for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
        return length;
    }

private:
    using ::CollectionHelper::Max;
    using ::CollectionHelper::Min;
};

}  // namespace Ostrel
