/*
 * Looks up type descriptions and builds objects from them. A Reflection object copies a
 * description out of the shared registry on first use and answers from that copy afterwards. A
 * later change in the registry is seen only once ReflectionType reads that type again.
 */
#include "foundation/tovan/Reflection.h"

namespace Tovan {

// The function-local static is created on the first call, so descriptions made during static
// initialisation find it ready.
std::unordered_map<std::type_index, ReflectionData>& TypeRegistry::Types() {
    static std::unordered_map<std::type_index, ReflectionData> types;
    return types;
}

const ReflectionData* TypeRegistry::Find(std::type_index type) {
    auto it = Types().find(type);
    return it == Types().end() ? nullptr : &it->second;
}

void TypeRegistry::ClearForTests() { Types().clear(); }

const ReflectionData* Reflection::ReflectionType(std::type_index type) {
    const ReflectionData* described = TypeRegistry::Find(type);
    // An undescribed type is stored as empty data, so GetInstance finds no constructor and reports
    // an error.
    ReflectionData data = described ? *described : ReflectionData{};
    auto [it, inserted] = type2Data.insert_or_assign(type, std::move(data));
    (void)inserted;
    return &it->second;
}

const ReflectionData* Reflection::Cached(std::type_index type) {
    auto it = type2Data.find(type);
    if (it != type2Data.end()) return &it->second;
    return ReflectionType(type);
}

std::shared_ptr<void> Reflection::GetInstance(std::type_index type, const Args& args, std::optional<InjectException>& error) {
    const ReflectionData* data = Cached(type);
    for (const ConstructorInfo& constructor : data->constructors) {
        if (constructor.parameters.size() != args.size()) continue;
        bool match = true;
        for (std::size_t i = 0; i < args.size() && match; ++i) match = constructor.parameters[i] == std::type_index(args[i].type());
        if (match) return constructor.create(args);
    }
    error = InjectException{"没有找到与参数匹配的构造函数 Type：" + (data->typeName.empty() ? std::string(type.name()) : data->typeName)};
    return nullptr;
}

std::vector<FieldInfo> Reflection::GetFieldByAttribute(std::type_index type) { return Cached(type)->fields; }

}  // namespace Tovan
