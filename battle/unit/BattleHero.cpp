/*
 * Builds a unit's battle stats from its hero record, the hero row and the equipment worn. Two
 * constructors go through Init, which loads what is absent from the database and then calculates;
 * the third takes equipment and skills ready-made and calculates at once. Without a record or hero
 * row the calculation is skipped and an error is logged.
 */
#include "battle/unit/BattleHero.h"

#include <sstream>

#include "battle/unit/AscensionRules.h"
#include "data/DatabaseHelper.h"
#include "data/records/HeroData.h"
#include "engine/core/Log.h"

BattleHero::BattleHero(std::shared_ptr<HeroData> heroData) : heroData(std::move(heroData)) {
    // Read through `this->` because the parameter of the same name has already been moved from.
    if (this->heroData) Quality = this->heroData->Quality;
    Init();
}

BattleHero::BattleHero(std::shared_ptr<HeroData> heroData, std::optional<std::vector<EquipmentData>> equipmentDataList)
    : heroData(std::move(heroData)), equipmentDataList(std::move(equipmentDataList)) {
    Init();
}

BattleHero::BattleHero(std::shared_ptr<HeroData> heroData, std::vector<EquipmentData> equipmentDataList,
                       std::vector<Skill> skills)
    : heroData(std::move(heroData)), equipmentDataList(std::move(equipmentDataList)), skills(std::move(skills)) {
    if (this->heroData) Quality = this->heroData->Quality;
    // No database lookup happens on this path, so the caller's record must already carry its hero
    // row.
    if (!this->heroData || !this->heroData->Hero) {
        LOG_ERROR("BattleHero: the record has no hero row; the sheet stays empty");
        return;
    }
    Calculate();
    Name = this->heroData->Hero->Name;
}

BattleHero::~BattleHero() = default;

const BattleHero& BattleHero::BeginFightingAttribute() {
    // The copy is taken on the first call and returned by later ones, so that first call has to
    // come before the fight changes any stat.
    if (!beginFightingAttribute.copy) beginFightingAttribute.copy = std::make_unique<BattleHero>(*this);
    return *beginFightingAttribute.copy;
}

void BattleHero::Init() {
    QueryData();
    if (!heroData || !heroData->Hero) {
        LOG_ERROR("BattleHero: hero ", heroData ? heroData->HeroId : 0, " has no hero row; the sheet stays empty");
        return;
    }
    Calculate();
    Name = heroData->Hero->Name;
}

void BattleHero::QueryData() {
    if (!heroData) return;
    DatabaseHelper& db = DatabaseHelper::Instance();
    // Stored in the shared record, so other holders of the same record see the row too.
    if (!heroData->Hero) heroData->Hero = db.GetHeroById(heroData->HeroId);
    // Only an absent list is loaded; an empty one counts as "no equipment" and is kept. Skills, by
    // contrast, are read anew on each call.
    if (!equipmentDataList) equipmentDataList = db.GetUserHeroEquipmentData(*heroData);
    skills = db.GetUserHeroSkills(*heroData);
}

void BattleHero::Calculate() {
    if (!heroData || !heroData->Hero) return;
    // The order matters: this step assigns the stats, the next adds to them, and MaxHp is copied
    // last so that it includes equipment. With 237 hit points from the hero and 65 from an item,
    // both Hp and MaxHp end at 302.
    CalculateHeroAttr();
    CalculateEquipmentsAttr();
    MaxHp = Hp;
}

void BattleHero::CalculateHeroAttr() {
    const Hero& row = *heroData->Hero;
    const int star = heroData->Star;
    const int lv = heroData->Lv;
    Hp = static_cast<float>(AscensionRules::CalculateCurrentAttr(row.Hp, star, lv));
    Atk = static_cast<float>(AscensionRules::CalculateCurrentAttr(row.Atk, star, lv));
    Def = static_cast<float>(AscensionRules::CalculateCurrentAttr(row.Def, star, lv));
    CritRating = row.CritRating;
    Accuracy = row.Accuracy;
    Dodge = row.Dodge;
    Haste = row.Haste;
    Recovery = row.Recovery;
    MagicResist = row.MagicResist;
    PhysicalResist = row.PhysicalResist;
    LifeLeech = row.LifeLeech;
    AtkSpeed = row.AtkSpeed;
    MoveSpeed = row.MoveSpeed;
    AtkRange = row.AtkRange;
}

void BattleHero::CalculateEquipmentsAttr() {
    if (!equipmentDataList) return;
    for (const EquipmentData& item : *equipmentDataList) {
        if (!item.Equipment) {
            LOG_WARN("BattleHero: equipment item ", item.Id, " has no equipment row; it adds nothing");
            continue;
        }
        const Equipment& row = *item.Equipment;
        // The item's level serves as the grade, so an item at level 0 still adds its plain row
        // values. AtkRange gets nothing from equipment and stays at the hero row's value.
        const int grade = item.Lv;
        Hp += AscensionRules::CalculateEquipmentAttr(row.Hp, grade);
        Atk += AscensionRules::CalculateEquipmentAttr(row.Atk, grade);
        Def += AscensionRules::CalculateEquipmentAttr(row.Def, grade);
        CritRating += AscensionRules::CalculateEquipmentAttr(row.CritRating, grade);
        Accuracy += AscensionRules::CalculateEquipmentAttr(row.Accuracy, grade);
        Dodge += AscensionRules::CalculateEquipmentAttr(row.Dodge, grade);
        Haste += AscensionRules::CalculateEquipmentAttr(row.Haste, grade);
        Recovery += AscensionRules::CalculateEquipmentAttr(row.Recovery, grade);
        MagicResist += AscensionRules::CalculateEquipmentAttr(row.MagicResist, grade);
        PhysicalResist += AscensionRules::CalculateEquipmentAttr(row.PhysicalResist, grade);
        LifeLeech += AscensionRules::CalculateEquipmentAttr(row.LifeLeech, grade);
        AtkSpeed += AscensionRules::CalculateEquipmentAttr(row.AtkSpeed, grade);
        MoveSpeed += AscensionRules::CalculateEquipmentAttr(row.MoveSpeed, grade);
    }
}

std::string BattleHero::ToString() const {
    std::ostringstream out;
    out << "atk : " << Atk << " \n"
        << "def : " << Def << " \n"
        << "hp : " << Hp << " \n"
        << "crit : " << CritRating << " \n"
        << "atkSpeed : " << AtkSpeed;
    return out.str();
}
