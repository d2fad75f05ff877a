#pragma once
// [SECTION] CsvHelper
// The reader of the game's data files. Grammar:
//   - lines end at LF (a CR before it is dropped, so CR LF files read the same); blank lines are no rows;
//   - leading lines that begin with the note character (or a quote and the note character) are title
//     notes; such a line anywhere later is skipped;
//   - the next line is the header: trimmed, cut at ','; each piece is a header name exactly as written;
//   - a data line is cut at ','; a piece that begins with '"' starts a quoted cell that runs to the piece
//     with an odd number of quotes (the commas in between are kept); its outer quotes are dropped and a
//     doubled quote gives one; a quoted cell left open at the end of the line is dropped;
//   - each cell of a scalar member has backslash escapes resolved (\x gives x), is trimmed and converted
//     without the locale (TextConvert.h); an array member's cell is cut into items at commas not escaped
//     by a backslash. A cell that does not convert is logged ("type\ntext\nerror") and gives the type's
//     default; reading goes on. Cells beyond the header are ignored; a line with fewer cells than the
//     header leaves the remaining members as constructed (and is logged).
// Header names map to members through the row type's field table (CsvFields.h). Main thread only: the
// note character and the last title notes are shared state, as the readers' callers expect.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/io/CsvFields.h"
#include "engine/core/Log.h"

class CsvHelper {
public:
    // Rows of a whole text, one new T per data line, in file order.
    template <class T>
    static std::vector<T> ReadContent(std::string_view content, char note = '#');
    // The whole file at path (UTF-8), then ReadContent. A missing or unreadable file is logged and gives
    // no rows.
    template <class T>
    static std::vector<T> ReadFile(const std::string& path, char note = '#');
    // The plain splitter: lines at CR LF, CR or LF; cells at every ','; no quotes, notes or trimming.
    static std::vector<std::vector<std::string>> ReadLines(std::string_view content);
    // Builds the field table of T ahead of its first read.
    template <class T>
    static void RefectType() { (void)CsvFieldsOf<T>(); }

    // nullopt when the last content read had no title notes; otherwise an empty list (the notes go
    // through the data-line splitter, which skips note lines).
    static const std::optional<std::vector<std::vector<std::string>>>& LastFileTitleNote();
    static char NoteChar();

    // [SECTION] grammar pieces (public for tests)
    struct Parsed {
        std::vector<std::string> header;
        std::vector<std::vector<std::string>> rows;
        std::vector<int> lineNumbers;  // 1-based line of each row
    };
    static Parsed Parse(std::string_view content, char note);
    static std::vector<std::string> SplitCells(const std::string& line);
    static std::string DelESC(std::string_view text, char esc);
    static std::vector<std::string> SpiltArray(const std::string& cell);
    static std::optional<std::string> ReadWholeFile(const std::string& path);

private:
    static void LogFailure(const char* typeName, std::string_view text, std::string_view error);
    template <class T>
    static void SetValue(const CsvField<T>& field, T& row, const std::string& cell);
};

template <class T>
void CsvHelper::SetValue(const CsvField<T>& field, T& row, const std::string& cell) {
    if (field.access->IsArray()) {
        field.access->SetItems(row, SpiltArray(cell), &CsvHelper::LogFailure);
        return;
    }
    const std::string text = CsvTrim(DelESC(cell, '\\'));
    std::string error;
    if (!field.access->SetText(row, text, error)) {
        LogFailure(field.access->TypeName(), text, error);
        std::string ignored;
        field.access->SetText(row, "", ignored);  // the type's default
    }
}

template <class T>
std::vector<T> CsvHelper::ReadContent(std::string_view content, char note) {
    const CsvFields<T>& fields = CsvFieldsOf<T>();
    const Parsed parsed = Parse(content, note);
    std::vector<const CsvField<T>*> targets;
    targets.reserve(parsed.header.size());
    for (const std::string& name : parsed.header) targets.push_back(fields.ForHeader(name));
    std::vector<T> out;
    out.reserve(parsed.rows.size());
    for (std::size_t r = 0; r < parsed.rows.size(); ++r) {
        const std::vector<std::string>& cells = parsed.rows[r];
        if (cells.size() < parsed.header.size()) {
            LOG_WARN("data line ", parsed.lineNumbers[r], " has ", cells.size(), " cells for ", parsed.header.size(),
                     " header names; the rest keep their defaults");
        }
        T row{};
        for (std::size_t i = 0; i < targets.size() && i < cells.size(); ++i) {
            if (targets[i]) SetValue(*targets[i], row, cells[i]);
        }
        out.push_back(std::move(row));
    }
    return out;
}

template <class T>
std::vector<T> CsvHelper::ReadFile(const std::string& path, char note) {
    auto text = ReadWholeFile(path);
    if (!text) {
        LOG_ERROR("No such csv file: ", path);
        return {};
    }
    return ReadContent<T>(*text, note);
}
