#pragma once
// [SECTION] Outline
// Four copies of the graphic's mesh, moved by effectDistance towards the four corners (see Shadow).

#include "engine/ui/Shadow.h"

namespace engine {

class Outline : public Cloneable<Outline, Shadow> {
public:
    void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace engine
