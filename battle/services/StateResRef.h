#pragma once
// [SECTION] Named resources of a model part
// A component holding a tag and named resources (materials, sprites, ...), set on the unit's template.
// Get<T>(name) hands out the resource of that name when it is a T: the name table is built from `datas`
// on first use (a later entry of a name replaces an earlier one); a resource of another type is logged
// ("StateResRef Get 类型错误，想要<T>,拿到的却是<type>") and gives none. The unit looks at the ones tagged
// "MatSkin" to switch between its own-side and enemy-side skin.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/singleton/BremForDebug.h"
#include "foundation/util/TypeName.h"

class StateResRef : public BremForDebug {
public:
    // One resource object of any type, with the type it was stored as.
    struct Object {
        std::shared_ptr<void> ptr;
        std::type_index type = typeid(void);
        std::string typeName;

        template <class T>
        static Object Of(std::shared_ptr<T> resource) {
            return Object{std::static_pointer_cast<void>(std::move(resource)), typeid(T), ShortTypeName<T>()};
        }
    };
    struct Data {
        std::string name;
        Object obj;
    };

    std::string stateTag;
    std::vector<Data> datas;

    const std::string& StateTag() const { return stateTag; }

    // The resource named n when it is a T; nullptr when there is none or it is of another type (logged).
    template <class T>
    std::shared_ptr<T> Get(const std::string& n) {
        if (!m_name2Obj) {
            m_name2Obj.emplace();
            for (const Data& data : datas) (*m_name2Obj)[data.name] = data.obj;
        }
        auto it = m_name2Obj->find(n);
        if (it == m_name2Obj->end() || !it->second.ptr) return nullptr;
        if (it->second.type != std::type_index(typeid(T))) {
            LOG_ERROR("StateResRef Get 类型错误，想要", ShortTypeName<T>(), ",拿到的却是", it->second.typeName);
            return nullptr;
        }
        return std::static_pointer_cast<T>(it->second.ptr);
    }

private:
    std::optional<std::map<std::string, Object>> m_name2Obj;
};
