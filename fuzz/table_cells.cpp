// The table parser: every member kind it can fill, from one input read as a whole table.
#include <map>
#include <string>
#include <vector>

#include "data/tables/TableParser.h"
#include "fuzz/FuzzTarget.h"

namespace {

// The values leave a gap between 1 and 7, so a number such as 3 lies inside the range yet matches
// no enumerator.
enum class Kind { First = 0, Second = 1, Third = 7 };

struct CellRow {
    int Id = -1;
    // These two members are narrower than int: 70000 does not fit the short and 300 does not fit
    // the byte, so an input can hold whole numbers that they cannot.
    short Small = 0;
    unsigned char Byte = 0;
    float Speed = 0;
    double Ratio = 0;
    bool Flag = false;
    std::string Name;
    glm::vec2 Point{0};
    glm::vec3 Spot{0};
    std::vector<int> Ids;
    std::vector<float> Rates;
    std::vector<glm::vec2> Path2;
    std::vector<glm::vec3> Path3;
    // The four maps cross int and string keys with int and float values, so each pairing is its
    // own member type for the parser.
    std::map<int, int> Drops;
    std::map<int, float> Chances;
    std::map<std::string, int> Counts;
    std::map<std::string, float> Weights;
    Kind Sort = Kind::First;

    // Ties each column name to the member it fills. The list is built on the first call and then
    // shared by reference. A member added to the row also needs a Field entry here, or its type is
    // not exercised.
    static const ParserFields<CellRow>& ParserTable() {
        static const ParserFields<CellRow> fields = ParserFields<CellRow>()
                                                        .Field("Id", &CellRow::Id)
                                                        .Field("Small", &CellRow::Small)
                                                        .Field("Byte", &CellRow::Byte)
                                                        .Field("Speed", &CellRow::Speed)
                                                        .Field("Ratio", &CellRow::Ratio)
                                                        .Field("Flag", &CellRow::Flag)
                                                        .Field("Name", &CellRow::Name)
                                                        .Field("Point", &CellRow::Point)
                                                        .Field("Spot", &CellRow::Spot)
                                                        .Field("Ids", &CellRow::Ids)
                                                        .Field("Rates", &CellRow::Rates)
                                                        .Field("Path2", &CellRow::Path2)
                                                        .Field("Path3", &CellRow::Path3)
                                                        .Field("Drops", &CellRow::Drops)
                                                        .Field("Chances", &CellRow::Chances)
                                                        .Field("Counts", &CellRow::Counts)
                                                        .Field("Weights", &CellRow::Weights)
                                                        .Field("Sort", &CellRow::Sort);
        return fields;
    }
};

}  // namespace

// A template has to be specialized in a namespace that encloses it, so this stands outside the
// unnamed namespace. Kind is still visible here because it belongs to the same source file.
template <>
struct EnumNames<Kind> {
    static constexpr std::pair<std::string_view, Kind> VALUES[] = {
        {"First", Kind::First}, {"Second", Kind::Second}, {"Third", Kind::Third}};
};

FUZZ_TARGET(table_cells) {
    const std::string_view text = fuzz::Text(data, size);
    std::string error;
    auto rows = TableParser::ParseText<CellRow>(text, &error);
    FUZZ_CHECK(rows.has_value() || !error.empty());  // a refused table always says why
    // The limit comes from the parser's own SplitLines, so both sides share one idea of what a
    // line is: a text split into 3 lines may give 3 rows at most.
    if (rows) FUZZ_CHECK(rows->size() <= TableParser::SplitLines(text).size());
    return 0;
}
