#pragma once
// [SECTION] Tovan reflection
// What the binding container needs to know of a type, declared by hand in place of run-time
// reflection: its constructors (parameter types, exactly) and its fields marked for injection.
//
//     Tovan::TypeRegistry::Describe<Shop>()
//         .Constructor<>()
//         .Constructor<int, std::string>()
//         .Inject(&Shop::wallet, Tovan::InjectAttribute("main"));   // a std::shared_ptr<Wallet> field
//
// A default-constructible type bound without a description gets its parameterless constructor.
// Arguments travel as std::any; a constructor matches when every argument's type is exactly its
// parameter's type (no conversions, no base types).

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "foundation/util/TypeName.h"

namespace Tovan {

using Args = std::vector<std::any>;

// The container's error, returned and logged (never thrown).
struct InjectException {
    std::string message;
};

// Marks a field for injection, with the binding name to ask for (none: the default name).
class InjectAttribute {
public:
    InjectAttribute() = default;
    explicit InjectAttribute(std::string name) : name_(std::move(name)) {}
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    explicit InjectAttribute(E value);
    const std::optional<std::string>& Name() const { return name_; }

private:
    std::optional<std::string> name_;
};

// The name of an enumeration value as the container uses it: its declared name when the enumeration
// declares names (EnumNames), else its number.
template <class E>
std::string EnumValueName(E value);

struct ConstructorInfo {
    std::vector<std::type_index> parameters;
    std::function<std::shared_ptr<void>(const Args&)> create;
};

struct FieldInfo {
    std::string fieldName;
    std::type_index declaredType;  // the T of a std::shared_ptr<T> field
    InjectAttribute attribute;
    std::function<void(void* object, const std::any& value)> set;  // value holds std::shared_ptr<T> or nothing
};

struct ReflectionData {
    std::string typeName;
    std::vector<ConstructorInfo> constructors;
    std::vector<FieldInfo> fields;
};

template <class T>
class TypeDescription {
public:
    explicit TypeDescription(ReflectionData& data) : data_(data) {}
    template <class... A>
    TypeDescription& Constructor() {
        data_.constructors.push_back({{std::type_index(typeid(A))...}, [](const Args& args) -> std::shared_ptr<void> {
                                          return Make<A...>(args, std::index_sequence_for<A...>{});
                                      }});
        return *this;
    }
    template <class F>
    TypeDescription& Inject(std::shared_ptr<F> T::*field, InjectAttribute attribute = {}, std::string fieldName = {}) {
        data_.fields.push_back({std::move(fieldName), std::type_index(typeid(F)), std::move(attribute),
                                [field](void* object, const std::any& value) {
                                    const auto* p = std::any_cast<std::shared_ptr<F>>(&value);
                                    static_cast<T*>(object)->*field = p ? *p : nullptr;
                                }});
        return *this;
    }

private:
    template <class... A, std::size_t... I>
    static std::shared_ptr<void> Make(const Args& args, std::index_sequence<I...>);
    ReflectionData& data_;
};

// The hand-written descriptions of every type, shared by all Reflection objects.
class TypeRegistry {
public:
    template <class T>
    static TypeDescription<T> Describe() {
        ReflectionData& data = Types()[std::type_index(typeid(T))];
        if (data.typeName.empty()) data.typeName = ShortTypeName<T>();
        return TypeDescription<T>(data);
    }
    template <class T>
    static void DescribeDefaultIfMissing() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            auto& types = Types();
            auto it = types.find(std::type_index(typeid(T)));
            if (it == types.end() || it->second.constructors.empty()) Describe<T>().template Constructor<>();
        }
    }
    static const ReflectionData* Find(std::type_index type);
    static void ClearForTests();

private:
    static std::unordered_map<std::type_index, ReflectionData>& Types();
};

class IReflection {
public:
    virtual ~IReflection() = default;
    // A new object of the type, or nullptr with error set when no constructor matches the arguments.
    virtual std::shared_ptr<void> GetInstance(std::type_index type, const Args& args, std::optional<InjectException>& error) = 0;
    // The fields of the type marked for injection, in declaration order.
    virtual std::vector<FieldInfo> GetFieldByAttribute(std::type_index type) = 0;
    virtual const ReflectionData* ReflectionType(std::type_index type) = 0;
};

class Reflection : public IReflection {
public:
    std::shared_ptr<void> GetInstance(std::type_index type, const Args& args, std::optional<InjectException>& error) override;
    std::vector<FieldInfo> GetFieldByAttribute(std::type_index type) override;
    // Reads the type's description into this object's cache (replacing an earlier entry).
    const ReflectionData* ReflectionType(std::type_index type) override;

private:
    const ReflectionData* Cached(std::type_index type);
    std::unordered_map<std::type_index, ReflectionData> type2Data;
};

// [SECTION] template definitions

template <class T>
template <class... A, std::size_t... I>
std::shared_ptr<void> TypeDescription<T>::Make(const Args& args, std::index_sequence<I...>) {
    return std::make_shared<T>(std::any_cast<const A&>(args[I])...);
}

}  // namespace Tovan

#include "foundation/tovan/ReflectionNames.h"
