/*
 * Builds, links, moves and tears down the nodes of the scene tree. A node is owned by one list,
 * either its parent's children or the world's roots, and that list is looked up from the parent
 * pointer, so pointer and list have to change together. Creation, instantiation and cloning first
 * link the node and then let World work out whether it is active, which is also when components
 * attached earlier get their turn to be enabled. Destruction goes through World too, so dead nodes
 * can stay in the lists for a while and walks here check IsAlive.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/ObjectClaims.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// The part after the last slash: "ui/menu/Button" gives "Button", a path without a slash comes
// back whole, and one ending in a slash gives an empty name.
std::string LastSegment(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A divisor within 1e-6 of zero gives 0, so a parent flattened on one axis yields a local scale of
// 0 there and not infinity or NaN.
float SafeDivide(float a, float b) { return std::fabs(b) < 1e-6f ? 0.f : a / b; }

// Attaches a new object under parent (or as a root) and gives it a plain transform.
SceneObject* Adopt(std::unique_ptr<SceneObject> owned, std::vector<std::unique_ptr<SceneObject>>& into) {
    // Read before the move, which leaves owned null. The pointer stays good when the list grows or
    // is reordered, because only the unique_ptrs move.
    SceneObject* raw = owned.get();
    into.push_back(std::move(owned));
    return raw;
}

}  // namespace

// [SECTION] Construction

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(std::make_unique<Transform>()) {
    // The back pointer also marks the transform as taken: UseTransform refuses one that has it
    // set.
    transform_->sceneObject_ = this;
}

// Leaves transform_ null and the parent, the suspended flag and the DontDestroyOnLoad mark at
// their defaults. Clone has to supply the transform before anything else touches the copy.
SceneObject::SceneObject(const SceneObject& original, CloneTag)
    : Object(original),
      name_(original.name_),
      layer_(original.layer_),
      tag_(original.tag_),
      activeSelf_(original.activeSelf_) {}

// The loops fix an order that the vector's own destructor does not promise. They run in the
// destructor body, so transform_ and name_ still exist while children and components go.
SceneObject::~SceneObject() {
    // Children from the back, then components from the back.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

// The parent pointer and the list entry are both in place before World looks at the object. Under
// a dying parent that step is left out, so the object stays inactive.
SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject* object = owned.get();
    object->parent_ = parent;
    Adopt(std::move(owned), parent != nullptr ? parent->children_ : World::Get().roots);
    if (parent != nullptr && !parent->IsAlive()) {
        // Born inside a dying subtree: it goes with it.
        object->MarkDead();
        object->transform_->MarkDead();
        return object;
    }
    World::Get().UpdateActive(*object);
    return object;
}

void SceneObject::Destroy(Object* target, float delaySeconds) {
    if (target == nullptr || !target->IsAlive()) return;
    auto* object = dynamic_cast<SceneObject*>(target);
    auto* component = dynamic_cast<Component*>(target);
    if (object == nullptr && component == nullptr) {
        LOG_ERROR("Destroy: only scene objects and components can be destroyed (a transform goes with its object)");
        return;
    }
    // The delayed case hands over the id and not the pointer, as the target may be gone by then.
    // At scaled time 10 a delay of 2 is due at 12; zero or a negative delay destroys now.
    if (delaySeconds > 0.f) {
        World::Get().DestroyLater(target->InstanceId(), Time::ScaledTime() + delaySeconds);
        return;
    }
    if (object != nullptr) {
        World::Get().DestroyObject(*object);
    } else {
        World::Get().DestroyComponent(*component);
    }
}

SceneObject* SceneObject::Instantiate(std::string_view templatePath, SceneObject* parent) {
    const TemplateRegistry::Factory* found = TemplateRegistry::Find(templatePath);
    if (found == nullptr) {
        LOG_ERROR("Instantiate: no template \"", templatePath, "\"");
        return nullptr;
    }
    if (parent != nullptr && !parent->IsAlive()) {
        LOG_ERROR("Instantiate: \"", templatePath, "\" under a destroyed parent");
        return nullptr;
    }
    const TemplateRegistry::Factory factory = *found;  // the factory may register templates itself
    std::unique_ptr<SceneObject> owned(new SceneObject(LastSegment(templatePath)));
    SceneObject* root = owned.get();
    root->parent_ = parent;
    // Set before the factory runs. The root's activeInHierarchy_ is still false, so
    // AttachComponent does not enable the components the factory adds to it; that waits for
    // UpdateActive below, when the tree is complete.
    root->suspended_ = true;
    Adopt(std::move(owned), parent != nullptr ? parent->children_ : World::Get().roots);
    // The root is already in a sibling list, so returning without destroying it would leave a
    // half-built tree in the scene.
    try {
        factory(*root);
    } catch (const std::exception& e) {
        LOG_ERROR("Instantiate: template \"", templatePath, "\" failed: ", e.what());
        World::Get().DestroyObject(*root);
        return nullptr;
    } catch (...) {
        LOG_ERROR("Instantiate: template \"", templatePath, "\" failed");
        World::Get().DestroyObject(*root);
        return nullptr;
    }
    root->suspended_ = false;
    World::Get().UpdateActive(*root);
    // Activation may end with the root destroyed; the caller then gets null and not a dying
    // object.
    return root->IsAlive() ? root : nullptr;
}

SceneObject* SceneObject::Clone(const SceneObject& original, SceneObject* parent) {
    if (!original.IsAlive()) {
        LOG_ERROR("Clone: \"", original.name_, "\" is destroyed");
        return nullptr;
    }
    if (parent != nullptr && !parent->IsAlive()) {
        LOG_ERROR("Clone: \"", original.name_, "\" under a destroyed parent");
        return nullptr;
    }
    // The subtree is collected before anything is added, so a copy placed below its original is fine.
    // Reserve an id for the copy of every object, transform and component, so that Refs copied into
    // the new components can point at the copies whatever order they are made in.
    std::vector<const SceneObject*> nodes;
    // The lambda receives itself as an argument in order to recurse. A dead object is dropped with
    // everything below it, and parents come before their children, which the copying pass relies
    // on.
    auto collect = [&nodes](auto&& self, const SceneObject& object) -> void {
        if (!object.IsAlive()) return;
        nodes.push_back(&object);
        for (const auto& child : object.children_) self(self, *child);
    };
    collect(collect, original);

    // For example, a component with id 9 may be given 22 for its copy; a Ref to 9 inside the
    // subtree can then become 22 before that copy exists. Ids outside the subtree have no entry.
    std::unordered_map<uint64_t, uint64_t> remap;
    for (const SceneObject* node : nodes) {
        remap[node->InstanceId()] = ReserveId();
        remap[node->transform_->InstanceId()] = ReserveId();
        for (const auto& c : node->components_) {
            if (c->IsAlive()) remap[c->InstanceId()] = ReserveId();
        }
    }
    // A second, changeable map: remap stays complete for lookups, while claims ends up holding the
    // ids that no copy took.
    std::unordered_map<uint64_t, uint64_t> claims = remap;
    // Kept so that a Clone started while another is under way can put the outer one's maps back.
    const auto* previousRemap = detail::cloneRemap;
    auto* previousClaims = detail::pendingClaims;
    detail::cloneRemap = &remap;
    detail::pendingClaims = &claims;

    // Objects first (parents before children), then components.
    std::unordered_map<const SceneObject*, SceneObject*> copies;
    SceneObject* root = nullptr;
    for (const SceneObject* node : nodes) {
        std::unique_ptr<SceneObject> owned(new SceneObject(*node, CloneTag{}));
        SceneObject* copy = owned.get();
        copy->transform_ = node->transform_->CloneTransform();
        copy->transform_->sceneObject_ = copy;
        if (node == &original) {
            root = copy;
            copy->suspended_ = true;
            copy->parent_ = parent;
            Adopt(std::move(owned), parent != nullptr ? parent->children_ : World::Get().roots);
        } else {
            // The parent was collected earlier, so its copy is already in the map.
            SceneObject* copyParent = copies.at(node->parent_);
            copy->parent_ = copyParent;
            Adopt(std::move(owned), copyParent->children_);
        }
        copies[node] = copy;
    }
    // Components wait for a second pass, so the whole copied hierarchy stands before the first
    // CloneComponent runs.
    for (const SceneObject* node : nodes) {
        SceneObject* copy = copies.at(node);
        // A snapshot, since cloning runs component code that may add to the original's list and
        // invalidate an iterator over it.
        std::vector<Component*> components;
        for (const auto& c : node->components_) {
            if (c->IsAlive()) components.push_back(c.get());
        }
        for (Component* c : components) {
            std::unique_ptr<Component> cloned;
            // If no clone comes back, cloned stays null and the copy goes without that component.
            CallHook(*c, "CloneComponent", [&cloned, c] { cloned = c->CloneComponent(); });
            if (cloned) copy->AttachComponent(std::move(cloned));
        }
    }

    // Both maps are locals of this call, so the shared pointers must let go of them before it
    // returns.
    detail::cloneRemap = previousRemap;
    detail::pendingClaims = previousClaims;
    for (const auto& [originalId, reserved] : claims) ReleaseReserved(reserved);  // copies never made

    root->suspended_ = false;
    World::Get().UpdateActive(*root);
    return root->IsAlive() ? root : nullptr;
}

std::vector<SceneObject*> SceneObject::Roots() {
    std::vector<SceneObject*> out;
    for (const auto& root : World::Get().roots) {
        if (root->IsAlive()) out.push_back(root.get());
    }
    return out;
}

// [SECTION] Properties

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().UpdateActive(*this);
    // The update may have destroyed this object, so the transform is told only if it is still
    // alive.
    if (IsAlive()) transform_->OnSiblingsOrActiveChanged();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        LOG_ERROR("SetLayer: layer ", layer, " out of range 0..31 on \"", name_, "\"");
        return;
    }
    layer_ = layer;
}

void SceneObject::SetDontDestroyOnLoad(bool keep) {
    // Checked at the time of the call only. Reparent leaves the mark alone, so a marked child that
    // later becomes a root carries it along.
    if (keep && parent_ != nullptr) {
        LOG_WARN("SetDontDestroyOnLoad: \"", name_, "\" is not a root object; only roots survive a scene load");
    }
    dontDestroyOnLoad_ = keep;
}

// [SECTION] Hierarchy

void SceneObject::UseTransform(std::unique_ptr<Transform> transform) {
    if (!transform) {
        LOG_ERROR("UseTransform: null transform for \"", name_, "\"");
        return;
    }
    if (transform->sceneObject_ != nullptr) {
        LOG_ERROR("UseTransform: the transform already belongs to \"", transform->sceneObject_->name_, "\"");
        return;
    }
    // Local values are copied, not world values: the parent is unchanged, so the object keeps its
    // placement.
    transform->localPosition_ = transform_->localPosition_;
    transform->localRotation_ = transform_->localRotation_;
    transform->localScale_ = transform_->localScale_;
    transform->sceneObject_ = this;
    if (!IsAlive()) transform->MarkDead();
    transform_->LeaveParentCleanList();
    transform->cleanChildren_.swap(transform_->cleanChildren_);  // the children keep their place in it
    std::unique_ptr<Transform> old = std::move(transform_);
    transform_ = std::move(transform);
    old->MarkDead();
    World::Get().KeepTransform(std::move(old));  // someone up the stack may still be using it
    // From here transform_ is the new one. It is marked dirty before OnParentChanged, the same
    // order Reparent uses.
    transform_->MarkDirty();
    transform_->OnParentChanged();
}

// The index counts destroyed children that are not yet freed, as ChildCount does, so the result
// may be a dead object.
SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return o;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() const {
    return parent_ != nullptr ? parent_->children_ : World::Get().roots;
}

int SceneObject::SiblingIndexInternal() const {
    const auto& siblings = SiblingList();
    // The last index found is checked first: it stays right until a sibling before this one moves, so
    // drawing-order keys of a long list (a thousand rows) cost O(1) per object.
    if (siblingHint_ < siblings.size() && siblings[siblingHint_].get() == this) return static_cast<int>(siblingHint_);
    // If an earlier sibling left and this object slid from 5 to 4, slot 5 no longer matches; the
    // scan finds 4 and stores it for the next call.
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            siblingHint_ = i;
            return static_cast<int>(i);
        }
    }
    return 0;
}

void SceneObject::SetSiblingIndexInternal(int index) {
    auto& siblings = SiblingList();
    const int from = SiblingIndexInternal();
    // The list holds this object, so the upper bound is at least 0. Among four siblings, -1
    // becomes 0 and 99 becomes 3.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // The index is the final position: moving A to 2 in A B C D leaves B C D after the erase, then
    // B C A D. Ownership is taken out first, since erasing a filled slot would delete the object.
    std::unique_ptr<SceneObject> self = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    transform_->OnSiblingsOrActiveChanged();
}

void SceneObject::Reparent(SceneObject* newParent, bool keepWorld) {
    if (!IsAlive()) {
        LOG_WARN("SetParent: \"", name_, "\" is destroyed");
        return;
    }
    if (newParent == parent_) return;
    if (newParent != nullptr) {
        if (!newParent->IsAlive()) {
            LOG_ERROR("SetParent: \"", newParent->name_, "\" is destroyed; \"", name_, "\" stays where it is");
            return;
        }
        // Such a move would make the object its own ancestor, cutting the loop off from the roots
        // and leaving upward walks such as Root without an end.
        if (newParent->transform_->IsChildOf(*transform_)) {
            LOG_ERROR("SetParent: \"", newParent->name_, "\" is \"", name_, "\" or below it");
            return;
        }
    }
    // Read while the old parent still applies; after the move the same calls would answer relative
    // to the new one.
    const glm::vec3 worldPosition = transform_->Position();
    const glm::quat worldRotation = transform_->Rotation();
    const glm::vec3 worldScale = transform_->LossyScale();

    transform_->LeaveParentCleanList();
    // Must be fetched before parent_ changes, because SiblingList picks the list from it.
    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    (newParent != nullptr ? newParent->children_ : World::Get().roots).push_back(std::move(self));
    transform_->MarkDirty();

    if (keepWorld) {
        transform_->SetPosition(worldPosition);
        transform_->SetRotation(worldRotation);
        // World scale 6 under a parent of scale 2 needs a local scale of 3, worked out for each
        // axis. Without keepWorld the local values stay and the world placement shifts.
        const glm::vec3 parentScale = newParent != nullptr ? newParent->transform_->LossyScale() : glm::vec3(1.f);
        transform_->SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                                   SafeDivide(worldScale.z, parentScale.z)});
    }
    transform_->OnParentChanged();
    // Comes last, so that whatever reacts to a change of active state finds the move finished.
    World::Get().UpdateActive(*this);
}

// [SECTION] Components

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.sceneObject_ = this;
    components_.push_back(std::move(component));
    // Registration happens for a dying owner too, before the component is marked dead.
    World::Get().Register(c);
    if (!IsAlive()) {
        c.MarkDead();  // added to a dying object: it goes with it, without hooks
        return;
    }
    // On an inactive object the component is just stored.
    if (activeInHierarchy_) World::Get().EnableComponent(c);
}

Component* SceneObject::AddComponentInstance(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (component->sceneObject_ != nullptr) {
        LOG_ERROR("AddComponentInstance: the component already belongs to \"", component->sceneObject_->name_, "\"");
        return nullptr;
    }
    Component* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

// Returns a separate list of pointers, so a caller can add components while walking it.
std::vector<Component*> SceneObject::AllComponents() const {
    std::vector<Component*> out;
    for (const auto& c : components_) {
        if (c->IsAlive()) out.push_back(c.get());
    }
    return out;
}

}  // namespace engine
