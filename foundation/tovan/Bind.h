#pragma once
// [SECTION] Tovan::Binder
// A small container that hands out objects by type and name. A type K is bound to a type V to make on
// request (V is K or derives from it), or to a ready object, under the default name or named keys; a
// name marked single makes its object once and keeps it. Objects are shared: std::shared_ptr<K>.
//
//     Tovan::Binder::Bind<IShop>().To<Shop>().ToName("main").ToSingle("main");
//     std::shared_ptr<IShop> shop = Tovan::Binder::GetInstance<IShop>("main");
//
// Nothing is thrown: an unregistered type or an unbound name gives nullptr; a missing matching
// constructor, requests nested more than 100 deep (a constructor asking for the next object, round in
// a circle) and a name bound twice give nullptr (or leave the binding as it was) and log the error,
// which LastError() keeps. Constructors and injected fields are described in Reflection.h.

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>

#include "engine/core/Log.h"
#include "foundation/tovan/Reflection.h"

namespace Tovan {

class BindingBase {
public:
    static constexpr const char* NONE_NAME = "NONE_NAME";
    virtual ~BindingBase() = default;
    // The object for the name as std::any holding std::shared_ptr<K>; empty when the name is unbound or
    // the object could not be made (error set).
    virtual std::any GetAny(const std::string& name, const Args& pars, std::optional<InjectException>& error) = 0;
    virtual void UnBindAll() = 0;
    virtual void ReflectionAll() = 0;
    static std::string Key(const std::string& name) { return name.empty() ? NONE_NAME : name; }
};

template <class K>
class Binding final : public BindingBase {
public:
    // NONE_NAME makes a new V on request (set or replace).
    template <class V>
    Binding& To() {
        static_assert(std::is_base_of_v<K, V> || std::is_same_v<K, V>, "V must be K or derive from it");
        TypeRegistry::DescribeDefaultIfMissing<V>();
        values_.insert_or_assign(NONE_NAME, TypeEntry{std::type_index(typeid(V)), &Upcast<V>});
        return *this;
    }
    // NONE_NAME hands out this object (set or replace); nullptr hands out nothing.
    template <class V>
    Binding& To(std::shared_ptr<V> value) {
        static_assert(std::is_base_of_v<K, V> || std::is_same_v<K, V>, "V must be K or derive from it");
        values_.insert_or_assign(NONE_NAME, std::shared_ptr<K>(std::move(value)));
        return *this;
    }
    // Moves what NONE_NAME holds to the name; without it, binds the name to K itself. A name that is
    // bound already is an error (logged; nothing changes).
    Binding& ToName(const std::string& name) {
        if (values_.count(name)) {
            FailDuplicate(name);
            return *this;
        }
        auto none = values_.find(NONE_NAME);
        if (none != values_.end()) {
            auto moved = std::move(none->second);
            values_.erase(none);
            values_.insert_or_assign(name, std::move(moved));
        } else {
            TypeRegistry::DescribeDefaultIfMissing<K>();
            values_.insert_or_assign(name, TypeEntry{std::type_index(typeid(K)), &Upcast<K>});
        }
        return *this;
    }
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    Binding& ToName(E value) { return ToName(EnumValueName(value)); }
    Binding& ToSingle(const std::string& name) {
        if (!allSingle_) single_[name] = true;
        return *this;
    }
    Binding& ToSingleForAll() {
        allSingle_ = true;
        single_.clear();
        return *this;
    }
    Binding& UnBind(const std::string& name) {
        values_.erase(Key(name));
        single_.erase(Key(name));
        return *this;
    }
    void UnBindAll() override {
        values_.clear();
        single_.clear();
    }

    std::shared_ptr<K> GetInstance(const std::string& name, const Args& pars, std::optional<InjectException>& error) {
        const std::string key = Key(name);
        auto it = values_.find(key);
        if (it == values_.end()) return nullptr;
        if (auto* object = std::get_if<std::shared_ptr<K>>(&it->second)) return *object;
        const TypeEntry entry = std::get<TypeEntry>(it->second);
        std::shared_ptr<K> made = entry.upcast(reflection_.GetInstance(entry.type, pars, error));
        if (made && (allSingle_ || single_.count(key))) values_.insert_or_assign(key, made);
        return made;
    }
    std::any GetAny(const std::string& name, const Args& pars, std::optional<InjectException>& error) override {
        std::shared_ptr<K> object = GetInstance(name, pars, error);
        return object ? std::any(object) : std::any();
    }
    void ReflectionAll() override {
        for (const auto& [name, value] : values_) {
            if (const auto* entry = std::get_if<TypeEntry>(&value)) reflection_.ReflectionType(entry->type);
        }
    }

private:
    struct TypeEntry {
        std::type_index type;
        std::shared_ptr<K> (*upcast)(std::shared_ptr<void>);
    };
    template <class V>
    static std::shared_ptr<K> Upcast(std::shared_ptr<void> made) {
        return std::shared_ptr<K>(std::static_pointer_cast<V>(std::move(made)));
    }
    static void FailDuplicate(const std::string& name);

    std::map<std::string, std::variant<TypeEntry, std::shared_ptr<K>>> values_;
    std::map<std::string, bool> single_;
    bool allSingle_ = false;
    Reflection reflection_;
};

class Binder {
public:
    static constexpr int LOCK_MAX_COUNT = 100;

    template <class K>
    static Binding<K>& Bind() {
        auto& slot = Dic()[std::type_index(typeid(K))];
        if (!slot) slot = std::make_unique<Binding<K>>();
        return static_cast<Binding<K>&>(*slot);
    }
    template <class K>
    static Binding<K>* GetBind() {
        auto it = Dic().find(std::type_index(typeid(K)));
        return it == Dic().end() ? nullptr : static_cast<Binding<K>*>(it->second.get());
    }
    // The whole binding of K goes; the name plays no part.
    template <class K>
    static void UnBind(const std::string& = {}) {
        auto it = Dic().find(std::type_index(typeid(K)));
        if (it == Dic().end()) return;
        it->second->UnBindAll();
        Dic().erase(it);
    }

    template <class K>
    static std::shared_ptr<K> GetInstance(const std::string& name = {}, const Args& pars = {}) {
        std::any value = GetInstance(std::type_index(typeid(K)), name, pars);
        if (!value.has_value()) return nullptr;
        return std::any_cast<std::shared_ptr<K>>(value);
    }
    template <class K, class E, class = std::enable_if_t<std::is_enum_v<E>>>
    static std::shared_ptr<K> GetInstance(E name, const Args& pars = {}) { return GetInstance<K>(EnumValueName(name), pars); }
    // Untyped: std::any holding std::shared_ptr<K> of the bound type K, or empty.
    static std::any GetInstance(std::type_index type, const std::string& name, const Args& pars);

    // Sets every field of obj described with an InjectAttribute, in declaration order.
    template <class T>
    static void InjectObj(T& obj) {
        for (const FieldInfo& field : SharedReflection().GetFieldByAttribute(std::type_index(typeid(T)))) {
            field.set(&obj, GetInstance(field.declaredType, field.attribute.Name().value_or(""), {}));
        }
    }
    static void ReflectionAll();

    // The last error (a failed construction or nesting too deep); nullopt when none since ClearError.
    static const std::optional<InjectException>& LastError() { return LastErrorSlot(); }
    static void ClearError() { LastErrorSlot().reset(); }
    // Tests: every binding gone, the nesting count back to 0.
    static void ResetForTests();

    static IReflection& SharedReflection();

private:
    static std::map<std::type_index, std::unique_ptr<BindingBase>>& Dic();
    static std::optional<InjectException>& LastErrorSlot();
    static int& LockCount();
};

template <class K>
void Binding<K>::FailDuplicate(const std::string& name) {
    LOG_ERROR("Tovan binding of ", ShortTypeName<K>(), ": the name '", name, "' is bound already");
}

}  // namespace Tovan
