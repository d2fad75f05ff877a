/*
 * Turns the roster into object templates: Register files one builder under PathOf's name for each
 * row whose body kind is known, and the builder carries copies of its row, kind, unit class and
 * skeleton. When a template is built, BuildUnit puts the parts on the root in a set order: agent,
 * model with its animation wrapper, status bar, head picture, then the unit class, and last the
 * fields that class reads. These last steps cast the finished unit to see what it needs, so a
 * class outside the casts gets no extra parts. Units share the bullet templates, one per hero,
 * which hang under the inactive holder in SharedBulletTemplate.
 */
#include "content/HeroTemplates.h"

#include <algorithm>
#include <optional>
#include <cstdio>

#include "battle/anim/AnimHeroAnim.h"
#include "content/HeroClipEvents.h"
#include "content/UnitAnimatorFactory.h"
#include "content/HeroSkeletonTable.h"
#include "content/battle/UnitStatusBarParts.h"
#include "content/UnitBillboard.h"
#include "content/UnitClassRegistry.h"
#include "content/UnitKindTable.h"
#include "data/DatabaseHelper.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ostrel/ObjectPool.h"
#include "skills/bullets/Bullet.h"
#include "battle/services/HeroStatusBar.h"
#include "skills/anim/KelvarHeroAnim.h"
#include "skills/skill/Charged.h"
#include "skills/heroes/AlchemistHero.h"
#include "skills/heroes/AphlloHero.h"
#include "skills/heroes/ArcherHero.h"
#include "skills/heroes/DemonHero.h"
#include "skills/heroes/MachinistHero.h"
#include "skills/heroes/OgreHero.h"
#include "skills/heroes/OxKing.h"
#include "skills/heroes/RobinHoodHero.h"
#include "skills/heroes/SantaGiantHero.h"
#include "skills/heroes/SunWuKong.h"
#include "skills/heroes/TreeManHero.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "skills/units/KelvarHeroBase.h"
#include "skills/units/ShooterAnimHero.h"
#include "skills/units/ShooterAnimSoldier.h"

namespace {

// With a height of 2 the side is 1.5, unless the agent's diameter is larger: radius 0.5 keeps 1.5,
// radius 1 gives 2.
constexpr float HEAD_PER_HEIGHT = 0.75f;  // the head picture's side per unit of agent height

// The head picture of the hero, standing on the ground at the unit's feet.
void BuildBillboard(engine::SceneObject& root, const RosterEntry& entry, const UnitKind& kind) {
    const float side = std::max(2.f * kind.agentRadius, kind.agentHeight * HEAD_PER_HEIGHT);
    engine::SceneObject* body = engine::SceneObject::Create("Body", &root);
    // Half a side up puts the lower edge of the picture at the root's origin, where the unit
    // stands.
    body->GetTransform().SetLocalPosition(glm::vec3(0.f, side * 0.5f, 0.f));
    auto* head = body->AddComponent<engine::SpriteRenderer>();
    char sprite[32];
    // The id is padded to three digits, so hero 7 reads "Sprites/Heads/007". The longest int still
    // fits the 32 bytes.
    std::snprintf(sprite, sizeof(sprite), "Sprites/Heads/%03d", entry.heroId);
    head->SetSprite(sprite);
    head->SetSize(glm::vec2(side, side));
    body->AddComponent<UnitBillboard>()->size = side;
    engine::SceneObject* shadow = engine::SceneObject::Create("Shadow", body);
    // The shadow hangs from the body, so the negative half side cancels the body's own lift: with
    // side 1.5 the body is at 0.75 and the shadow is back at 0, at the feet.
    shadow->GetTransform().SetLocalPosition(glm::vec3(0.f, -side * 0.5f, 0.f));
    auto* ground = shadow->AddComponent<engine::SpriteRenderer>();
    ground->SetSprite(UnitBillboard::SHADOW_SPRITE);
    ground->SetSize(glm::vec2(side * 1.1f, side * 0.45f));
    ground->SetSortingOrder(-1);
}

// The unit's "StatusBar": HP and energy bars, faction icon and level label, as wide as the head picture.
HeroStatusBar* BuildStatusBar(engine::SceneObject& root, const UnitKind& kind) {
    engine::SceneObject* bar = engine::SceneObject::Create("StatusBar", &root);
    bar->GetTransform().SetLocalPosition(glm::vec3(0.f, kind.agentHeight, 0.f));
    // The same width rule as the side in BuildBillboard. Change both together, or the bar and the
    // head picture differ in width.
    return UnitStatusBarParts::BuildUnitBar(*bar, std::max(2.f * kind.agentRadius, kind.agentHeight * HEAD_PER_HEIGHT));
}

// The bullet template of a hero's units. Bullets are pooled by template name across battles, so the
// template outlives every battle scene: one inactive object per hero under a root kept across scene
// loads (made again after the engine was reset, with the pool's stale template forgotten).
Bullet* SharedBulletTemplate(int heroId) {
    // Shared by all calls. The reference tests false once its object is destroyed, which is what
    // makes the next call build a new holder.
    static engine::Ref<engine::SceneObject> holder;
    const std::string name = "Bullet_" + std::to_string(heroId);
    if (!holder) {
        engine::SceneObject* made = engine::SceneObject::Create("BulletTemplates");
        made->SetDontDestroyOnLoad();
        made->SetActive(false);
        holder = engine::Ref<engine::SceneObject>(made);
    }
    // A hero's second unit ends here with the bullet made for the first, so the pool sees one
    // template per name.
    if (engine::Transform* existing = holder->GetTransform().Find(name)) {
        if (Bullet* bullet = existing->GetSceneObject()->GetComponent<Bullet>()) return bullet;
    }
    // The pool still knows the name but its template object is gone, so the entry is cleared
    // before a new template takes the name. A name the pool has not met yet skips this.
    if (Ostrel::ObjectPool<Bullet>::HasObjectPrefab(name) && Ostrel::ObjectPool<Bullet>::GetObjectPrefab(name) == nullptr) {
        Ostrel::ObjectPool<Bullet>::ClearByName(name, true);
    }
    // The holder is inactive, so the template made under it is not active in the scene either,
    // although its own switch is left alone.
    engine::SceneObject* object = engine::SceneObject::Create(name, holder.Get());
    return object->AddComponent<Bullet>();
}

// [SECTION] Per-hero template parts
// The particle systems, transforms, material and effect template the per-hero classes read, as
// placeholders under the model (inactive until a skill shows them), and the animation wrapper's particle
// bundles that the clips' "key ..." events and the skills look up.

engine::ParticleSystem* Particle(engine::SceneObject& model, const char* name) {
    engine::SceneObject* object = engine::SceneObject::Create(name, &model);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    object->SetActive(false);
    return particles;
}

// The key serves twice, as the name looked up in parSys and as the name of the child object. The
// wrapper has to be on the model before this call; a model without AnimHeroAnim gets no bundle and
// no child.
void AddBundle(engine::SceneObject& model, const char* key) {
    auto* wrapper = model.GetComponent<AnimHeroAnim>();
    if (wrapper == nullptr) return;
    Key2Par bundle;
    bundle.key = key;
    bundle.par = engine::Ref<engine::ParticleSystem>(Particle(model, key));
    wrapper->parSys.push_back(bundle);
}

// Chosen by the real class of the unit, not by hero id: a hero that fell back to a base class of
// its kind matches none of the casts and gets no placeholders. The tests are separate ifs, so a
// match does not end the search.
void BuildHeroParts(engine::SceneObject& root, engine::SceneObject& model, HeroBase* unit, const RosterEntry& entry,
                    const UnitKind& kind) {
    if (auto* hero = dynamic_cast<AlchemistHero*>(unit)) hero->alchemyBodyEffect = Particle(model, "alchemyBodyEffect");
    if (auto* hero = dynamic_cast<AphlloHero*>(unit)) hero->skill2Bullet = engine::Ref<Bullet>(SharedBulletTemplate(entry.heroId));
    if (auto* hero = dynamic_cast<ArcherHero*>(unit)) {
        hero->skill2Par = Particle(model, "skill2Par");
        AddBundle(model, HeroSkill::Archer::Charged::PARTICLE_KEY);
    }
    if (auto* hero = dynamic_cast<DemonHero*>(unit)) {
        hero->skill2Par = Particle(model, "skill2Par");
        hero->activeSkillEffect = Particle(model, "activeSkillEffect");
    }
    if (auto* hero = dynamic_cast<MachinistHero*>(unit)) {
        hero->rollEffect = engine::Material::Create("MachinistRoll");
        hero->addDefensePar = Particle(model, "addDefensePar");
    }
    if (auto* hero = dynamic_cast<OgreHero*>(unit)) hero->skill2Par = Particle(model, "skill2Par");
    if (auto* hero = dynamic_cast<OxKing*>(unit)) hero->crashSkillEffect = Particle(model, "crashSkillEffect");
    if (auto* hero = dynamic_cast<RobinHoodHero*>(unit)) {
        engine::SceneObject* up = engine::SceneObject::Create("upPos", &root);
        // Attached to the root and not to the model, at three agent heights: a height of 2 puts it
        // at 6.
        up->GetTransform().SetLocalPosition(glm::vec3(0.f, kind.agentHeight * 3.f, 0.f));
        hero->upPos = engine::Ref<engine::Transform>(&up->GetTransform());
        AddBundle(model, RobinHoodHero::CHARGE_PARTICLE_KEY);
    }
    if (auto* hero = dynamic_cast<SantaGiantHero*>(unit)) {
        engine::SceneObject* fx = engine::SceneObject::Create("skillFx1", &root);
        // One agent diameter ahead of the unit along its local z: radius 0.5 puts the picture 1 in
        // front.
        fx->GetTransform().SetLocalPosition(glm::vec3(0.f, 0.f, kind.agentRadius * 2.f));
        auto* picture = fx->AddComponent<engine::SpriteRenderer>();
        picture->SetSprite("Sprites/Skills/020_1");
        picture->SetSize(glm::vec2(4.f));
        fx->SetActive(false);
        hero->skillFx1 = engine::Ref<engine::SceneObject>(fx);
        hero->skill2Par = Particle(model, "skill2Par");
    }
    if (auto* hero = dynamic_cast<SunWuKong*>(unit)) hero->kingKongSkillEffect = Particle(model, "kingKongSkillEffect");
    if (auto* hero = dynamic_cast<TreeManHero*>(unit)) {
        hero->skillFx1 = Particle(model, "skillFx1");
        hero->skillFx2 = Particle(model, "skillFx2");
    }
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test:
// "Skeletal" and "SkeletalGunman" pass, a kind with the word further in does not.
bool IsSkeletal(const RosterEntry& entry) { return entry.animKind.rfind("Skeletal", 0) == 0; }

// The skeleton and its wrapper on the model; the names of its animations from the hero's skeleton rows.
void BuildSkeletalModel(engine::SceneObject& model, const RosterEntry& entry, const HeroSkeleton* skeleton) {
    auto* animation = model.AddComponent<engine::SkeletonAnimation>();
    KelvarHeroAnim* wrapper = nullptr;
    // The gunman wrapper is a KelvarHeroAnim with an aiming animation added, so the names common
    // to both are filled in once below.
    if (entry.animKind == "SkeletalGunman") {
        auto* gunman = model.AddComponent<GunmanHeroAnim>();
        if (skeleton != nullptr) gunman->AtkAimName = skeleton->Animation("AtkAim");
        wrapper = gunman;
    } else {
        wrapper = model.AddComponent<KelvarHeroAnim>();
    }
    // Set before the test for missing rows, so the wrapper has its skeleton component even when no
    // data follows.
    wrapper->m_skeleton = animation;
    if (skeleton == nullptr) {
        LOG_ERROR("HeroTemplates: skeletal hero ", entry.heroId, " has no skeleton rows; its units stand still");
        return;
    }
    animation->SetSkeletonData(skeleton->data);
    wrapper->ApproachName = skeleton->Animation("Approach");
    wrapper->IdleName = skeleton->Animation("Idle");
    wrapper->RunName = skeleton->Animation("Run");
    wrapper->AtkName = skeleton->Animation("Atk");
    wrapper->SkillName = skeleton->Animation("Skill");
    wrapper->DieName = skeleton->Animation("Die");
    wrapper->WinName = skeleton->Animation("Win");
    wrapper->LoserName = skeleton->Animation("Loser");
    wrapper->InjureName = skeleton->Animation("Injure");
    // The unit starts in its looping idle animation. The skeleton data was set first because the
    // animation names refer to it.
    animation->SetLoop(true);
    animation->SetAnimationName(wrapper->IdleName);
}

// The order matters: the wrapper is on the model before BuildHeroParts looks for it, and the
// status bar exists before it is handed to the unit. The skeleton may be null, and it points into
// the template's own copy.
void BuildUnit(engine::SceneObject& root, const RosterEntry& entry, const UnitKind& kind,
               const UnitClassRegistry::Entry& unitClass, const HeroSkeleton* skeleton) {
    root.SetLayer(engine::LayerMask::NameToLayer("Hero"));
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(kind.agentRadius);
    agent->SetHeight(kind.agentHeight);
    agent->SetAcceleration(HeroTemplates::AGENT_ACCELERATION);
    agent->SetAngularSpeed(HeroTemplates::AGENT_ANGULAR_SPEED);
    agent->SetObstacleAvoidance(HeroTemplates::UNIT_AVOIDANCE);

    engine::SceneObject* model = engine::SceneObject::Create("Model", &root);
    const bool skeletal = IsSkeletal(entry);
    if (skeletal) {
        BuildSkeletalModel(*model, entry, skeleton);
    } else {
        model->AddComponent<engine::Animator>(UnitAnimatorFactory::For(kind, entry.heroId, HeroClipEvents::Game().Find(entry.heroId)));
        model->AddComponent<AnimHeroAnim>();
    }

    HeroStatusBar* statusBar = BuildStatusBar(root, kind);

    BuildBillboard(root, entry, kind);

    HeroBase* unit = unitClass.make(root);
    unit->heroStatusBar = engine::Ref<HeroStatusBar>(statusBar);
    // The parts belong to the AnimHeroAnim road; a skeletal model has no such wrapper to take
    // particle bundles.
    if (!skeletal) BuildHeroParts(root, *model, unit, entry, kind);
    // Without skeleton rows the unit keeps the attack event its class was made with.
    if (auto* kelvar = dynamic_cast<KelvarHeroBase*>(unit); kelvar != nullptr && skeleton != nullptr) {
        kelvar->attackEvent = skeleton->attackEvent;
    }
    if (auto* shooter = dynamic_cast<ShooterHero*>(unit)) {
        engine::SceneObject* point = engine::SceneObject::Create("ShootPoint", &root);
        // Half way up and at the front edge of the agent: height 2 and radius 0.5 give (0, 1,
        // 0.5). BulletPoint below uses the same place.
        point->GetTransform().SetLocalPosition(glm::vec3(0.f, kind.agentHeight * 0.5f, kind.agentRadius));
        shooter->shootPoint = engine::Ref<engine::Transform>(&point->GetTransform());
    }
    // A soldier unit is made with its soldier row (its group's key).
    if (auto* soldierUnit = dynamic_cast<SoldierBase*>(unit)) {
        // The row is moved into a shared, read-only Soldier. If there is no row the unit is still
        // built, only without SetupSolider, and the log names the soldier and the hero.
        if (auto row = DatabaseHelper::Instance().GetSoldierById(entry.soldierId)) {
            soldierUnit->SetupSolider(std::make_shared<const Soldier>(std::move(*row)));
        } else {
            LOG_WARN("HeroTemplates: soldier ", entry.soldierId, " of hero ", entry.heroId, " has no soldier row");
        }
    }
    if (!entry.ranged || skeletal) return;  // skeletal shooters hit at their attack event, without bullets

    engine::SceneObject* point = engine::SceneObject::Create("BulletPoint", &root);
    point->GetTransform().SetLocalPosition(glm::vec3(0.f, kind.agentHeight * 0.5f, kind.agentRadius));
    Bullet* bullet = SharedBulletTemplate(entry.heroId);
    // A hero shooter takes both the start point and the bullet, a soldier shooter only the bullet.
    // For other ranged classes the BulletPoint child is there but no field is set.
    if (auto* shooter = dynamic_cast<ShooterAnimHero*>(unit)) {
        shooter->bulletPoint = engine::Ref<engine::Transform>(&point->GetTransform());
        shooter->bullet = engine::Ref<Bullet>(bullet);
    } else if (auto* soldierShooter = dynamic_cast<ShooterAnimSoldier*>(unit)) {
        soldierShooter->bullet = engine::Ref<Bullet>(bullet);
    }
}

}  // namespace

// Three digits are the least width, not a limit: 7 gives "Prefabs/Hero/007" and 1234 gives
// "Prefabs/Hero/1234".
std::string HeroTemplates::PathOf(int heroId) {
    char path[32];
    std::snprintf(path, sizeof(path), "Prefabs/Hero/%03d", heroId);
    return path;
}

int HeroTemplates::Register(const UnitKindTable& table) {
    return Register(table, UnitClassRegistry::Game(), HeroSkeletonTable::Game());
}

// Returns the number of templates filed, not of rows read: ten rows with one unknown body kind
// give 9.
int HeroTemplates::Register(const UnitKindTable& table, const UnitClassRegistry& classes,
                            const HeroSkeletonTable& skeletons) {
    int count = 0;
    for (const RosterEntry& entry : table.Roster()) {
        const UnitKind* kind = table.FindKind(entry.bodyKind);
        if (kind == nullptr) continue;  // the table refused such rows already
        const HeroSkeleton* found = skeletons.Find(entry.heroId);
        // Copied out of the table, because the builder below runs later and must not depend on the
        // table's rows still being there. Empty means the hero has no skeleton rows.
        std::optional<HeroSkeleton> skeleton;
        if (found != nullptr) skeleton = *found;
        // Everything is captured by value, and the unit class is picked now, so a later change to
        // the tables or the class registry does not reach a template already registered.
        engine::TemplateRegistry::Register(
            PathOf(entry.heroId), [entry, unitKind = *kind, unitClass = classes.For(entry), skeleton](engine::SceneObject& root) {
                BuildUnit(root, entry, unitKind, unitClass, skeleton ? &*skeleton : nullptr);
            });
        ++count;
    }
    return count;
}
