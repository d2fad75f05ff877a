#pragma once
// [SECTION] CsvFields
// The field table of a row type for the CSV reader: which header names set which members, in place of
// reflection. Members may be the scalar types of TextConvert.h or std::vector of them (array cells).
//
//     struct LevelRow { int Id = 0; std::string Name; std::vector<int> Waves;
//         static const CsvFields<LevelRow>& CsvTable() {
//             static const CsvFields<LevelRow> fields = CsvFields<LevelRow>()
//                 .Field("Id", &LevelRow::Id).Field("Name", &LevelRow::Name).Alias("Title")
//                 .Field("Waves", &LevelRow::Waves);
//             return fields;
//         }
//     };
//
// A static table declares its columns once for the database and this reader together
// (data/tables/TableColumns.h): its header names are the column names.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/io/TextConvert.h"

using CsvFailureLog = std::function<void(const char* typeName, std::string_view text, std::string_view error)>;

template <class T>
class CsvFieldAccess {
public:
    virtual ~CsvFieldAccess() = default;
    virtual bool IsArray() const { return false; }
    virtual const char* TypeName() const = 0;
    // Scalar members: text is escaped and trimmed already.
    virtual bool SetText(T& row, std::string_view text, std::string& error) const = 0;
    // Array members: one slot per item; an item that does not convert is logged and left default.
    virtual void SetItems(T&, const std::vector<std::string>&, const CsvFailureLog&) const {}
};

template <class T>
struct CsvField {
    std::string name;
    std::vector<std::string> aliases;  // alternative header names, tried before the names
    std::shared_ptr<const CsvFieldAccess<T>> access;
};

std::string CsvTrim(std::string_view text);

namespace csv_detail {

template <class V> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T, class M>
class ScalarField final : public CsvFieldAccess<T> {
public:
    explicit ScalarField(M T::*member) : member_(member) {}
    const char* TypeName() const override { return TypeNameOf<M>(); }
    bool SetText(T& row, std::string_view text, std::string& error) const override {
        return ParseText<M>(text, row.*member_, error);
    }

private:
    M T::*member_;
};

template <class T, class E>
class ArrayField final : public CsvFieldAccess<T> {
public:
    explicit ArrayField(std::vector<E> T::*member) : member_(member) {}
    bool IsArray() const override { return true; }
    const char* TypeName() const override { return TypeNameOf<E>(); }
    bool SetText(T&, std::string_view, std::string& error) const override {
        error = "array member";
        return false;
    }
    void SetItems(T& row, const std::vector<std::string>& items, const CsvFailureLog& log) const override {
        std::vector<E> values(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string text = CsvTrim(items[i]);
            std::string error;
            E value{};
            if (ParseText<E>(text, value, error)) values[i] = std::move(value);
            else log(TypeNameOf<E>(), text, error);
        }
        row.*member_ = std::move(values);
    }

private:
    std::vector<E> T::*member_;
};

// A field of a base row class seen through a derived one.
template <class T, class Base>
class BaseField final : public CsvFieldAccess<T> {
public:
    explicit BaseField(std::shared_ptr<const CsvFieldAccess<Base>> base) : base_(std::move(base)) {}
    bool IsArray() const override { return base_->IsArray(); }
    const char* TypeName() const override { return base_->TypeName(); }
    bool SetText(T& row, std::string_view text, std::string& error) const override {
        return base_->SetText(static_cast<Base&>(row), text, error);
    }
    void SetItems(T& row, const std::vector<std::string>& items, const CsvFailureLog& log) const override {
        base_->SetItems(static_cast<Base&>(row), items, log);
    }

private:
    std::shared_ptr<const CsvFieldAccess<Base>> base_;
};

}  // namespace csv_detail

template <class T>
class CsvFields {
public:
    template <class M, class C>
    CsvFields& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to the row or its base");
        M T::*own = member;
        if constexpr (csv_detail::IsVector<M>::value) {
            using E = typename M::value_type;
            static_assert(IsTextConvertible<E>, "no text form for this array's items");
            fields_.push_back({std::move(name), {}, std::make_shared<csv_detail::ArrayField<T, E>>(own)});
        } else {
            static_assert(IsTextConvertible<M>, "no text form for this member type");
            fields_.push_back({std::move(name), {}, std::make_shared<csv_detail::ScalarField<T, M>>(own)});
        }
        return *this;
    }
    // An alternative header name for the field added last.
    CsvFields& Alias(std::string name) {
        if (!fields_.empty()) fields_.back().aliases.push_back(std::move(name));
        return *this;
    }

    // Every field of a base row's table, in its order, with its aliases.
    template <class Base>
    CsvFields& Inherit(const CsvFields<Base>& base) {
        static_assert(std::is_base_of_v<Base, T>, "Inherit takes the fields of a base class");
        for (const CsvField<Base>& field : base.Fields()) {
            fields_.push_back({field.name, field.aliases, std::make_shared<csv_detail::BaseField<T, Base>>(field.access)});
        }
        return *this;
    }

    const std::vector<CsvField<T>>& Fields() const { return fields_; }

    // The field a header name sets: an alias equal to it first, then a name equal to it (letter case
    // counts); nullptr when none.
    const CsvField<T>* ForHeader(const std::string& header) const {
        for (const CsvField<T>& field : fields_) {
            for (const std::string& alias : field.aliases) {
                if (alias == header) return &field;
            }
        }
        for (const CsvField<T>& field : fields_) {
            if (field.name == header) return &field;
        }
        return nullptr;
    }

private:
    std::vector<CsvField<T>> fields_;
};

template <class T>
concept HasCsvTable = requires { T::CsvTable(); };

template <class T>
const CsvFields<T>& CsvFieldsOf() {
    static_assert(HasCsvTable<T>, "the row type needs CsvTable()");
    return T::CsvTable();
}
