// Game database write paths: the object mapper against hand-written prepared statements on the same
// keyed connection (write-ahead journal, synchronous NORMAL), and the cost of opening and keying.
//   BM_Insert3000_*: 3,000 rows of a 22-column table, one by one (a commit each) or in one transaction.
//   BM_UpdateOneRow_*: one row rewritten, committed on its own (the game's hottest write).
//   BM_OpenAndKey: open, key, check the key by reading the schema, set the journal.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/db/DbConnection.h"
#include "data/db/Transaction.h"

namespace {

// Stored as its integer value: BindHero casts it, so the default Rare is written as 2.
enum class BenchQuality { Common = 1, Rare = 2, Elite = 3 };

// One row of the benchmark table: the Id key plus 21 data columns. The defaults fill every field,
// so the benchmarks only vary SoldierId.
struct BenchHero {
    int Id = 0;
    std::string Title = "the Brave";
    std::string Name = "Ash";
    int HeroType = 0, AttributeType = 1, Faction = 2;
    BenchQuality Quality = BenchQuality::Rare;
    int SoldierId = 3;
    float Hp = 100, Atk = 10, Def = 5, AtkSpeed = 1, AtkRange = 2, MoveSpeed = 3, CritRating = 0.1f, Accuracy = 0.9f,
          Dodge = 0.05f, Haste = 0, Recovery = 1, MagicResist = 2, PhysicalResist = 3, LifeLeech = 0;

    // Built on the first call and shared from then on, so describing the columns costs nothing per
    // row. A field added here must also go into both raw statements and BindHero, or the two sides
    // stop writing the same row.
    static const TableDescriptor<BenchHero>& Describe() {
        static const TableDescriptor<BenchHero> table = TableDescriptor<BenchHero>("BenchHero")
            .Key("Id", &BenchHero::Id, KeyKind::AutoIncrement)
            .Column("Title", &BenchHero::Title).Column("Name", &BenchHero::Name)
            .Column("HeroType", &BenchHero::HeroType).Column("AttributeType", &BenchHero::AttributeType)
            .Column("Faction", &BenchHero::Faction).Column("Quality", &BenchHero::Quality)
            .Column("SoldierId", &BenchHero::SoldierId).Column("Hp", &BenchHero::Hp).Column("Atk", &BenchHero::Atk)
            .Column("Def", &BenchHero::Def).Column("AtkSpeed", &BenchHero::AtkSpeed)
            .Column("AtkRange", &BenchHero::AtkRange).Column("MoveSpeed", &BenchHero::MoveSpeed)
            .Column("CritRating", &BenchHero::CritRating).Column("Accuracy", &BenchHero::Accuracy)
            .Column("Dodge", &BenchHero::Dodge).Column("Haste", &BenchHero::Haste)
            .Column("Recovery", &BenchHero::Recovery).Column("MagicResist", &BenchHero::MagicResist)
            .Column("PhysicalResist", &BenchHero::PhysicalResist).Column("LifeLeech", &BenchHero::LifeLeech);
        return table;
    }
};

// BM_OpenAndKey opens the same file as the shared connection, so both must pass this key.
constexpr const char* KEY = "Bench#Key";
constexpr int ROWS = 3000;

// A database in its own temporary folder, held open while the program runs. The destructor closes
// the connection before deleting the folder, so no file is removed while this connection still
// uses it.
struct BenchDb {
    std::string folder;
    std::string path;
    DbConnection db;
    BenchDb() {
        // mkdtemp writes the generated name over the X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/idlehero-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
        path = folder + "/main2";
        db.Open(path, KEY);
    }
    ~BenchDb() {
        db.Close();
        // The error_code overload reports a failed removal here instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Empties the table by dropping and recreating it, so each run starts at zero rows. Callers
    // with a raw statement finalize the old one first and prepare the new one afterwards, since
    // preparing needs the table to exist.
    void FreshTable() {
        db.DropTable<BenchHero>();
        db.CreateTable<BenchHero>();
    }
};

// Opens the database on first use, not at program start, and gives every benchmark the same
// connection. The function-local static is destroyed at exit, which removes the folder.
BenchDb& Db() {
    static BenchDb bench;
    return bench;
}

// Hand-written equivalents of the mapper's statements.
const std::string RAW_INSERT =
    "INSERT INTO \"BenchHero\"(\"Title\",\"Name\",\"HeroType\",\"AttributeType\",\"Faction\",\"Quality\",\"SoldierId\","
    "\"Hp\",\"Atk\",\"Def\",\"AtkSpeed\",\"AtkRange\",\"MoveSpeed\",\"CritRating\",\"Accuracy\",\"Dodge\",\"Haste\","
    "\"Recovery\",\"MagicResist\",\"PhysicalResist\",\"LifeLeech\") VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
// Lists the 21 data columns in the same order as RAW_INSERT, so BindHero serves both. The Id in
// the WHERE clause is then parameter 22, which the caller binds itself.
const std::string RAW_UPDATE =
    "UPDATE \"BenchHero\" SET \"Title\"=?,\"Name\"=?,\"HeroType\"=?,\"AttributeType\"=?,\"Faction\"=?,\"Quality\"=?,"
    "\"SoldierId\"=?,\"Hp\"=?,\"Atk\"=?,\"Def\"=?,\"AtkSpeed\"=?,\"AtkRange\"=?,\"MoveSpeed\"=?,\"CritRating\"=?,"
    "\"Accuracy\"=?,\"Dodge\"=?,\"Haste\"=?,\"Recovery\"=?,\"MagicResist\"=?,\"PhysicalResist\"=?,\"LifeLeech\"=? "
    "WHERE \"Id\"=?";

// Fills parameters 1 to 21 in the column order of the raw statements; a change to either order
// must be made in both. SQLITE_STATIC makes SQLite keep pointers to the two strings instead of
// copying them, so h must stay alive and unchanged until the statement has run.
void BindHero(sqlite3_stmt* s, const BenchHero& h) {
    sqlite3_bind_text(s, 1, h.Title.data(), static_cast<int>(h.Title.size()), SQLITE_STATIC);
    sqlite3_bind_text(s, 2, h.Name.data(), static_cast<int>(h.Name.size()), SQLITE_STATIC);
    sqlite3_bind_int64(s, 3, h.HeroType);
    sqlite3_bind_int64(s, 4, h.AttributeType);
    sqlite3_bind_int64(s, 5, h.Faction);
    sqlite3_bind_int64(s, 6, static_cast<int>(h.Quality));
    sqlite3_bind_int64(s, 7, h.SoldierId);
    const float floats[] = {h.Hp, h.Atk, h.Def, h.AtkSpeed, h.AtkRange, h.MoveSpeed, h.CritRating,
                            h.Accuracy, h.Dodge, h.Haste, h.Recovery, h.MagicResist, h.PhysicalResist, h.LifeLeech};
    // SQLite parameters count from 1 and the first seven are taken, so Hp (i = 0) goes to 8 and
    // LifeLeech (i = 13) to 21.
    for (int i = 0; i < 14; ++i) sqlite3_bind_double(s, 8 + i, floats[i]);
}

// The caller owns the statement and must finalize it. If preparing fails the result is null, and
// the first step on it returns an error that makes the callers abort.
sqlite3_stmt* PrepareRaw(const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(Db().db.Handle(), sql.c_str(), -1, &s, nullptr);
    return s;
}

void RawInsert(sqlite3_stmt* s, BenchHero& h) {
    BindHero(s, h);
    if (sqlite3_step(s) != SQLITE_DONE) std::abort();
    // Reset makes the statement ready to run again but keeps its bindings. Clearing them drops the
    // pointers into h, which the insert loops destroy at the end of each pass.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    // The insert leaves Id out, so the key SQLite chose is read back from the connection. It must
    // be read before another insert on that connection replaces it.
    h.Id = static_cast<int>(sqlite3_last_insert_rowid(Db().db.Handle()));
}

// Recreating the table happens with the clock stopped, so an iteration times 3,000 inserts into a
// table that starts empty.
void BM_Insert3000_OneByOne_Mapper(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Db().FreshTable();
        state.ResumeTiming();
        for (int i = 0; i < ROWS; ++i) {
            BenchHero h;
            h.SoldierId = i;
            if (!Db().db.Insert(h)) std::abort();
        }
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
}

void BM_Insert3000_OneByOne_Raw(benchmark::State& state) {
    sqlite3_stmt* s = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        // Releases the previous iteration's statement before its table is dropped. On the first
        // pass s is null, which sqlite3_finalize accepts as a no-op.
        sqlite3_finalize(s);
        Db().FreshTable();
        s = PrepareRaw(RAW_INSERT);
        state.ResumeTiming();
        for (int i = 0; i < ROWS; ++i) {
            BenchHero h;
            h.SoldierId = i;
            RawInsert(s, h);
        }
    }
    // The loop only finalizes the statement of the pass before, so the last one is released here.
    sqlite3_finalize(s);
    state.SetItemsProcessed(state.iterations() * ROWS);
}

void BM_Insert3000_OneTransaction_Mapper(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Db().FreshTable();
        state.ResumeTiming();
        // Opened after the clock restarts and committed inside the loop, so beginning and
        // committing both count. Its scope is one iteration, so it is gone before the next
        // FreshTable.
        Transaction tx(Db().db);
        for (int i = 0; i < ROWS; ++i) {
            BenchHero h;
            h.SoldierId = i;
            if (!Db().db.Insert(h)) std::abort();
        }
        if (!tx.Commit()) std::abort();
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
}

void BM_Insert3000_OneTransaction_Raw(benchmark::State& state) {
    sqlite3_stmt* s = nullptr;
    sqlite3* handle = Db().db.Handle();
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_finalize(s);
        Db().FreshTable();
        s = PrepareRaw(RAW_INSERT);
        state.ResumeTiming();
        // BEGIN and COMMIT are timed too, to match the Transaction in the mapper version. Without
        // them each RawInsert would commit on its own.
        sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < ROWS; ++i) {
            BenchHero h;
            h.SoldierId = i;
            RawInsert(s, h);
        }
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(s);
    state.SetItemsProcessed(state.iterations() * ROWS);
}

void BM_UpdateOneRow_Mapper(benchmark::State& state) {
    Db().FreshTable();
    BenchHero h;
    // The one row that the loop rewrites. The update finds it by h.Id, so it has to be inserted
    // before timing starts.
    Db().db.Insert(h);
    int coins = 0;
    for (auto _ : state) {
        // A new value each time, so no update writes back what the row already holds.
        h.SoldierId = ++coins;
        if (!Db().db.Update(h)) std::abort();
    }
}

void BM_UpdateOneRow_Raw(benchmark::State& state) {
    Db().FreshTable();
    BenchHero h;
    Db().db.Insert(h);
    sqlite3_stmt* s = PrepareRaw(RAW_UPDATE);
    int coins = 0;
    for (auto _ : state) {
        h.SoldierId = ++coins;
        BindHero(s, h);
        // Follows the 21 columns set by BindHero. It is bound again on every pass because the
        // bindings are cleared below.
        sqlite3_bind_int64(s, 22, h.Id);
        if (sqlite3_step(s) != SQLITE_DONE) std::abort();
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    sqlite3_finalize(s);
}

void BM_OpenAndKey(benchmark::State& state) {
    // Calling Db() here creates the shared database before the timed loop, so the loop only opens
    // an existing file. The shared connection stays open meanwhile.
    const std::string path = Db().path;
    for (auto _ : state) {
        // Lives for one iteration, so its destruction is timed along with the open.
        DbConnection other;
        if (!other.Open(path, KEY)) std::abort();
    }
}

}  // namespace

// Fixed iteration counts bound the run time: 5 passes make 15,000 separate commits here, while 20
// passes of the transaction versions write 60,000 rows in 20 commits.
BENCHMARK(BM_Insert3000_OneByOne_Mapper)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Insert3000_OneByOne_Raw)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Insert3000_OneTransaction_Mapper)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Insert3000_OneTransaction_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_UpdateOneRow_Mapper)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateOneRow_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenAndKey)->Unit(benchmark::kMillisecond)->Iterations(10);
