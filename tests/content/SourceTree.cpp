/*
 * Scans source and CMake files line by line with regular expressions and reports breaches of the
 * layering as readable strings, an empty list meaning none were found. Sources gathers the files,
 * Includes pulls the quoted targets out of one file, and the checks compare the folder of the
 * includer with that of the target. A layer's position in the table is its rank, so the order of
 * the list passed in decides what counts as climbing. No state is kept between calls apart from
 * the compiled patterns.
 */
#include "tests/content/SourceTree.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace sourcetree {

namespace {

// Carriage returns are stripped too, so a table with Windows line ends gives the same names. Text
// of blanks alone becomes "".
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The layer of a path relative to the root: its first folder when that is a layer, else "".
std::string LayerOf(const std::string& relative, const std::vector<std::string>& layers) {
    // Without a slash find gives npos and substr keeps the whole text, so "HeroBase.h" is compared
    // as it stands, matches no layer and yields "".
    const std::string first = relative.substr(0, relative.find('/'));
    return std::find(layers.begin(), layers.end(), first) != layers.end() ? first : "";
}

// An unknown name ranks as layers.size(), above every real layer, so callers rule out names that
// are not layers before they compare.
int Rank(const std::string& layer, const std::vector<std::string>& layers) {
    return static_cast<int>(std::find(layers.begin(), layers.end(), layer) - layers.begin());
}

}  // namespace

// A file that cannot be opened gives no lines and so an empty list. A '#' starts a comment only at
// the head of a trimmed line.
std::vector<std::string> ReadLayers(const fs::path& table) {
    std::vector<std::string> layers;
    std::ifstream in(table);
    for (std::string line; std::getline(in, line);) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        layers.push_back(line);
    }
    return layers;
}

std::vector<fs::path> Sources(const fs::path& root, const std::vector<std::string>& folders) {
    std::vector<fs::path> files;
    for (const std::string& folder : folders) {
        std::error_code ec;
        // A folder that does not exist is skipped without an exception, thanks to the error code
        // overload.
        if (!fs::is_directory(root / folder, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root / folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            const std::string ext = it->path().extension().string();
            if (ext == ".h" || ext == ".cpp") files.push_back(it->path());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the reports the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Include> Includes(const fs::path& file) {
    // Anchored at the line start, so an include behind "//" does not match, while blanks around
    // the '#' are allowed.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> found;
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // A cheap text search first, so the regular expression runs on few lines. The line number
        // has already been raised, which keeps it 1-based over the whole file.
        if (line.find("include") == std::string::npos) continue;
        std::smatch m;
        if (std::regex_search(line, m, include)) found.push_back(Include{file, number, m[1].str()});
    }
    return found;
}

std::vector<std::string> ClimbingIncludes(const fs::path& root, const std::vector<std::string>& layers) {
    std::vector<std::string> problems;
    for (const fs::path& file : Sources(root, layers)) {
        const std::string relative = fs::relative(file, root).generic_string();
        const std::string from = LayerOf(relative, layers);
        for (const Include& inc : Includes(file)) {
            // Includes are written from the root ("battle/unit/HeroBase.h"); one relative to its own
            // folder stays in that folder's layer.
            std::string to = LayerOf(inc.target, layers);
            if (to.empty()) continue;
            // Equal ranks pass, as a layer may include itself. With the layers engine, battle,
            // meta, a battle file including "meta/x.h" compares 2 > 1 and is reported; the reverse
            // compares 1 > 2 and is not.
            if (Rank(to, layers) > Rank(from, layers)) {
                problems.push_back(relative + ":" + std::to_string(inc.line) + ": " + from + " includes " + inc.target +
                                   " (" + to + ")");
            }
        }
    }
    return problems;
}

std::vector<std::string> EngineModuleViolations(const fs::path& root, const fs::path& cmakeFile) {
    // engine_module(<name> DEPS <target>...) -> the engine modules among the targets.
    static const std::regex moduleLine(R"re(^\s*engine_module\((\w+)([^)]*)\))re");
    // Captures the name without its prefix: "engine_module(ui DEPS engine_core glm)" gives
    // links["ui"] = {"core"}, and glm is passed over.
    static const std::regex engineTarget(R"re(\bengine_(\w+)\b)re");
    std::map<std::string, std::set<std::string>> links;
    std::ifstream in(cmakeFile);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, moduleLine)) continue;
        // Indexing creates the entry even when no dependency follows, so a module that links
        // nothing still counts as declared.
        std::set<std::string>& deps = links[m[1].str()];
        const std::string rest = m[2].str();
        for (auto it = std::sregex_iterator(rest.begin(), rest.end(), engineTarget); it != std::sregex_iterator(); ++it) {
            deps.insert((*it)[1].str());
        }
    }
    // What each module reaches through the modules it links.
    std::map<std::string, std::set<std::string>> reach;
    for (const auto& [module, direct] : links) {
        std::set<std::string>& seen = reach[module];
        std::vector<std::string> todo(direct.begin(), direct.end());
        // A module reaches itself, which allows its own includes.
        seen.insert(module);
        while (!todo.empty()) {
            const std::string next = todo.back();
            todo.pop_back();
            // A name already seen is not expanded again, so shared dependencies cost nothing extra
            // and a cycle ends. With ui linking render and render linking core, ui ends up with
            // {ui, render, core}.
            if (!seen.insert(next).second) continue;
            for (const std::string& dep : links[next]) todo.push_back(dep);
        }
    }
    std::vector<std::string> problems;
    for (const fs::path& file : Sources(root, {"engine"})) {
        const std::string relative = fs::relative(file, root).generic_string();
        const std::size_t slash = relative.find('/', 7);  // after "engine/"
        // A file directly under engine/ belongs to no module and is not checked.
        if (slash == std::string::npos) continue;
        const std::string module = relative.substr(7, slash - 7);
        auto known = reach.find(module);
        for (const Include& inc : Includes(file)) {
            if (inc.target.rfind("engine/", 0) != 0) continue;
            const std::size_t end = inc.target.find('/', 7);
            if (end == std::string::npos) continue;
            const std::string to = inc.target.substr(7, end - 7);
            // Reported once for the file, at its first include of an engine module; the break
            // avoids repeating it for the others.
            if (known == reach.end()) {
                problems.push_back(relative + ": module " + module + " has no engine_module line");
                break;
            }
            if (known->second.count(to) == 0) {
                problems.push_back(relative + ":" + std::to_string(inc.line) + ": engine/" + module + " includes " +
                                   inc.target + " (engine/" + to + ", not linked)");
            }
        }
    }
    return problems;
}

std::vector<std::string> ClimbingLinks(const fs::path& cmakeFile, const std::vector<std::string>& layers) {
    static const std::regex libraryLine(R"re(^\s*idlehero_library\((\w+)\s+DEPS([^)]*)\))re");
    // Colons belong to the word, so a target such as glm::glm stays one token and its parts are
    // not taken for layer names.
    static const std::regex word(R"re([\w:]+)re");
    std::vector<std::string> problems;
    std::ifstream in(cmakeFile);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, libraryLine)) continue;
        const std::string from = m[1].str();
        if (std::find(layers.begin(), layers.end(), from) == layers.end()) continue;
        const std::string deps = m[2].str();
        for (auto it = std::sregex_iterator(deps.begin(), deps.end(), word); it != std::sregex_iterator(); ++it) {
            const std::string dep = it->str();
            if (std::find(layers.begin(), layers.end(), dep) == layers.end()) continue;  // a package
            // Unlike the include check, equality counts here: a library that links itself is
            // reported as well.
            if (Rank(dep, layers) >= Rank(from, layers)) problems.push_back(from + " links " + dep);
        }
    }
    return problems;
}

std::vector<std::string> DeclaredSeams(const fs::path& root, const std::vector<std::string>& folders) {
    static const std::regex seam(R"re(kSeamName\s*=\s*"([^"]+)")re");
    // The set provides both the sorting and the removal of duplicates.
    std::set<std::string> names;
    for (const fs::path& file : Sources(root, folders)) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            // The name and its string must stand on one line to be found, since each line is
            // matched alone.
            if (line.find("kSeamName") == std::string::npos || Trim(line).rfind("//", 0) == 0) continue;
            std::smatch m;
            if (std::regex_search(line, m, seam)) names.insert(m[1].str());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace sourcetree
