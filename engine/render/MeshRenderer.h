#pragma once
// [SECTION] MeshRenderer

#include "engine/render/Renderer.h"

namespace engine {

// A 3D model's renderer (the model itself is content; only its materials matter here).
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {};

}  // namespace engine
