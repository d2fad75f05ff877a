#pragma once
// [SECTION] DontDestroyLoader
// Instantiates a list of object templates once per process and keeps them across engine scene loads,
// each named after its template (the last part of the path). A second loader (the engine scene
// loaded again) makes nothing.

#include <string>
#include <vector>

#include "engine/core/Component.h"

class DontDestroyLoader : public engine::Cloneable<DontDestroyLoader> {
public:
    std::vector<std::string> prefabs;  // template paths; empty ones are skipped

    void Awake() override;
    static bool IsLoaded();
};
