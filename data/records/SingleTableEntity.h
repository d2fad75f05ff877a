#pragma once
// [SECTION] SingleTableEntity
// The base of a one-row record (the account, the counters, ...): T's single instance is loaded on first
// use of Instance(): the table is created when missing, the first row in key order is taken (further
// rows are ignored), or a row with T's defaults and Id 1 is inserted; then OnInit runs once. The
// in-memory object is authoritative from then on; Update() writes it back.
//
// T derives from SingleTableEntity<T>, has a parameterless constructor and a Describe() whose key is
// "Id" (assigned, not auto-increment).

#include <memory>

#include "data/DatabaseHelper.h"
#include "engine/core/ProcessState.h"
#include "foundation/util/TypeName.h"

template <class T>
class SingleTableEntity {
public:
    int Id = 0;

    SingleTableEntity() = default;
    SingleTableEntity(const SingleTableEntity&) = default;
    SingleTableEntity(SingleTableEntity&&) = default;
    SingleTableEntity& operator=(const SingleTableEntity&) = default;
    SingleTableEntity& operator=(SingleTableEntity&&) = default;
    virtual ~SingleTableEntity() = default;

    // The record, loaded or created on first use. While the game database is not open the failure is
    // logged and the record holds its defaults.
    static T& Instance();
    static bool HasInstance() { return instance != nullptr; }
    // Forgets the loaded record (the next Instance() reads the table again); ProcessState::ResetAll
    // does this.
    static void ResetInstance() { instance.reset(); }

    // A new T with its defaults and Id 1, inserted as the first row.
    static T CreateTable();
    // A new T with its defaults and Id 1; not stored.
    static T CreateNewObject() {
        T record{};
        record.Id = 1;
        return record;
    }

    // Writes the whole row back; false (logged by the database layer) when it could not be written.
    bool Update() {
        BeforeWrite();
        return DatabaseHelper::Instance().UpdateItem(static_cast<const T&>(*this));
    }

protected:
    virtual void OnInit() = 0;
    // Runs before the row is written (records that keep a member in a text column encode it here).
    virtual void BeforeWrite() {}

private:
    static inline std::unique_ptr<T> instance;
};

template <class T>
T SingleTableEntity<T>::CreateTable() {
    T record = CreateNewObject();
    static_cast<SingleTableEntity&>(record).BeforeWrite();
    DatabaseHelper::Instance().InsertItem(record);
    return record;
}

template <class T>
T& SingleTableEntity<T>::Instance() {
    if (instance) return *instance;
    static const bool registered =
        engine::ProcessState::Register("record." + FullTypeName<T>(), [] { instance.reset(); });
    (void)registered;
    DatabaseHelper& db = DatabaseHelper::Instance();
    db.CreateTable<T>();
    std::vector<T> rows = db.List<T>();
    if (!rows.empty()) instance = std::make_unique<T>(std::move(rows.front()));
    else instance = std::make_unique<T>(CreateTable());
    static_cast<SingleTableEntity&>(*instance).OnInit();
    return *instance;
}
