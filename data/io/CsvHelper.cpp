/*
 * Turns CSV text into header names and rows of cell strings, and splits array cells into items.
 * Parse cuts the text into lines, skips notes and blank lines, takes the first remaining line as
 * the header and hands each later one to SplitCells. Lines are cut before quotes are looked at, so
 * a quoted cell cannot span two lines. Parse also leaves its note character and a title-note mark
 * in shared state, which the next Parse overwrites.
 */
#include "data/io/CsvHelper.h"

#include "engine/core/ProcessState.h"
#include "engine/storage/AtomicFile.h"

namespace {

struct CsvState {
    char noteChar = '#';
    // No value means the last Parse met no note line above the header; an empty list means it met
    // one.
    std::optional<std::vector<std::vector<std::string>>> lastTitleNotes;
};

CsvState& State() {
    static engine::ProcessLocal<CsvState> state("data.CsvHelper");
    return *state;
}

// A line whose first cell is quoted counts too, so both #a and "#a,b" are notes when the note
// character is #.
bool IsNoteLine(std::string_view line, char note) {
    return (!line.empty() && line[0] == note) || (line.size() > 1 && line[0] == '"' && line[1] == note);
}

std::size_t CountOf(std::string_view text, char c) {
    std::size_t n = 0;
    for (char x : text) n += x == c;
    return n;
}

// Gives one piece more than there are separators: empty text gives one empty piece, and "a," gives
// "a" and an empty one.
std::vector<std::string> CutAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string Join(const std::vector<std::string>& pieces, char separator) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i) out += separator;
        out += pieces[i];
    }
    return out;
}

// Drops the first and last characters and resolves doubled quotes.
std::string Unquote(const std::string& cell) {
    const std::string inner = cell.size() >= 2 ? cell.substr(1, cell.size() - 2) : std::string();
    return CsvHelper::DelESC(inner, '"');
}

}  // namespace

std::string CsvTrim(std::string_view text) {
    const char* blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

const std::optional<std::vector<std::vector<std::string>>>& CsvHelper::LastFileTitleNote() { return State().lastTitleNotes; }

char CsvHelper::NoteChar() { return State().noteChar; }

// The character after an escape is kept whatever it is, even another escape, so with '"' as the
// escape, a doubled quote becomes a single one.
std::string CsvHelper::DelESC(std::string_view text, char esc) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == esc) {
            if (i + 1 < text.size()) out += text[++i];  // a lone escape at the very end is dropped
            continue;
        }
        out += text[i];
    }
    return out;
}

// Cuts at every comma, then rejoins the pieces of a quoted cell by counting quotes. 1,"a,b",2 is
// cut into four pieces; "a has an odd count and waits, b" has an odd count and closes it, giving 1
// then a,b then 2.
std::vector<std::string> CsvHelper::SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::vector<std::string> waiting;
    for (std::string& piece : CutAt(line, ',')) {
        const std::size_t quotes = CountOf(piece, '"');
        if (waiting.empty()) {
            if (piece.empty() || piece[0] != '"') {
                // Without a leading quote the piece is kept as it is, inner quotes included.
                cells.push_back(std::move(piece));
            } else if (quotes % 2 == 0) {
                cells.push_back(Unquote(piece));
            } else {
                waiting.push_back(std::move(piece));
            }
        } else if (quotes % 2 == 1) {
            waiting.push_back(std::move(piece));
            cells.push_back(Unquote(Join(waiting, ',')));
            waiting.clear();
        } else {
            // An even count, zero included, leaves the quoted cell open.
            waiting.push_back(std::move(piece));
        }
    }
    return cells;  // a quoted cell still open is dropped
}

std::vector<std::string> CsvHelper::SpiltArray(const std::string& cell) {
    // An empty cell is one empty piece, so one (default) item, as for any other cell without commas.
    std::vector<std::string> items;
    std::vector<std::string> waiting;
    for (std::string& piece : CutAt(cell, ',')) {
        if (CountOf(piece, '\\') % 2 == 1) {
            piece.pop_back();  // the backslash that escapes the comma
            waiting.push_back(std::move(piece));
        } else if (waiting.empty()) {
            items.push_back(DelESC(piece, '\\'));
        } else {
            waiting.push_back(std::move(piece));
            items.push_back(DelESC(Join(waiting, ','), '\\'));
            waiting.clear();
        }
    }
    // A cell ending in a lone backslash still yields its last item.
    if (!waiting.empty()) items.push_back(DelESC(Join(waiting, ','), '\\'));
    return items;
}

CsvHelper::Parsed CsvHelper::Parse(std::string_view content, char note) {
    CsvState& state = State();
    state.noteChar = note;
    state.lastTitleNotes.reset();
    // Left in place, the UTF-8 byte order mark would join the first header name or hide a leading
    // note character.
    if (content.size() >= 3 && content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);

    std::vector<std::string> lines = CutAt(content, '\n');
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    Parsed parsed;
    std::size_t i = 0;
    bool titleNotes = false;
    for (; i < lines.size(); ++i) {
        if (IsNoteLine(lines[i], note)) titleNotes = true;
        else if (!CsvTrim(lines[i]).empty()) break;
    }
    if (titleNotes) state.lastTitleNotes.emplace();
    if (i >= lines.size()) return parsed;
    // The header is cut at plain commas, so quotes stay part of the names.
    parsed.header = CutAt(CsvTrim(lines[i]), ',');
    for (++i; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsNoteLine(line, note) || CsvTrim(line).empty()) continue;
        parsed.rows.push_back(SplitCells(line));
        // Runs parallel to rows. Notes and blank lines are counted, so the number is the line's
        // place in the text, from 1.
        parsed.lineNumbers.push_back(static_cast<int>(i) + 1);
    }
    return parsed;
}

// Unlike Parse, keeps notes, blank lines and quotes. \r\n is one break, and text ending in a break
// gives a last row with one empty cell.
std::vector<std::vector<std::string>> CsvHelper::ReadLines(std::string_view content) {
    std::vector<std::vector<std::string>> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = content.find_first_of("\r\n", start);
        std::string_view line = content.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        out.push_back(CutAt(line, ','));
        if (end == std::string_view::npos) break;
        start = end + ((content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n') ? 2 : 1);
    }
    return out;
}

std::optional<std::string> CsvHelper::ReadWholeFile(const std::string& path) {
    engine::FileReadResult file = engine::AtomicFile::Read(path);
    if (!file.ok) return std::nullopt;
    return std::move(file.bytes);
}

void CsvHelper::LogFailure(const char* typeName, std::string_view text, std::string_view error) {
    LOG_ERROR(typeName, "\n", text, "\n", error);
}
