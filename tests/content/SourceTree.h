#pragma once
// [SECTION] Source tree scans for the structural tests
// Reads the code under the layer folders: the layer table (tools/layers.txt), every quoted #include of
// every .h/.cpp, and every seam declaration (`kSeamName = "..."`). Used by the boot test and the layer
// test, and by their own cases on a planted copy of a file.

#include <filesystem>
#include <string>
#include <vector>

namespace sourcetree {

// The layer folders, lowest first; empty when the table cannot be read.
std::vector<std::string> ReadLayers(const std::filesystem::path& table);

// Every .h and .cpp under root/<folder> for each folder, sorted.
std::vector<std::filesystem::path> Sources(const std::filesystem::path& root, const std::vector<std::string>& folders);

struct Include {
    std::filesystem::path file;  // the including file
    int line = 0;                // 1-based
    std::string target;          // as written between the quotes
};
// The quoted includes of a file (angle-bracket includes are libraries).
std::vector<Include> Includes(const std::filesystem::path& file);

// One include that climbs: from a file of a lower layer to a file of a higher one, as
// "<file>:<line>: <from layer> includes <target> (<to layer>)" with the file relative to root.
std::vector<std::string> ClimbingIncludes(const std::filesystem::path& root, const std::vector<std::string>& layers);

// Inside the engine layer each module (engine/<module>/) may include only itself and the engine
// modules it links (its `engine_module(<module> DEPS ...)` line of the CMake file, followed through the
// modules those link). One line per include that breaks this, as ClimbingIncludes does.
std::vector<std::string> EngineModuleViolations(const std::filesystem::path& root, const std::filesystem::path& cmakeFile);

// A library of a layer that links one of a later layer (its `idlehero_library(<layer> DEPS ...)` line),
// one line each: "<layer> links <dep>".
std::vector<std::string> ClimbingLinks(const std::filesystem::path& cmakeFile, const std::vector<std::string>& layers);

// The seam names declared in code (`static constexpr const char* kSeamName = "...";`, comment lines
// skipped) under root/<folder> for each folder, sorted and unique.
std::vector<std::string> DeclaredSeams(const std::filesystem::path& root, const std::vector<std::string>& folders);

}  // namespace sourcetree
