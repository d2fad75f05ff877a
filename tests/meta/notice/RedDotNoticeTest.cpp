// The red dots follow their notice: a free tavern draw (Recruit), three copies of one hero at one star
// (Ascend), looked at when the dot starts and after each event of its own type only.
#include "meta/notice/RedDotNotice.h"

#include "data/records/HeroStore.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "tests/meta/tavern/TavernFixture.h"

namespace {

constexpr int kMonday = 1767571200;  // 2026-01-05 00:00 UTC

class RedDotNoticeTest : public TavernFixture {
protected:
    // A notice on a fresh object with its dot (shown or hidden to begin with), started by one frame.
    RedDotNotice* Make(NoticeType type, AppEventType eventType, bool dotShown) {
        engine::SceneObject* button = engine::SceneObject::Create("button");
        engine::SceneObject* dot = engine::SceneObject::Create("redDot", button);
        dot->SetActive(dotShown);
        auto* notice = button->AddComponent<RedDotNotice>();
        notice->type = type;
        notice->eventType = eventType;
        notice->redDot = engine::Ref<engine::SceneObject>(dot);
        engine::Engine::Tick(1.f / 60.f);
        return notice;
    }
    static bool Shown(const RedDotNotice& notice) { return notice.redDot->ActiveSelf(); }
    static void Raise(AppEventType type) { EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, type); }
    void AddCopies(int heroId, int copies) {
        for (int i = 0; i < copies; ++i) AccountRecord::Instance().GetHeroStore().AddHero(heroId, HeroQuality::Common, 1);
    }
};

TEST_F(RedDotNoticeTest, TheRecruitDotShowsAfterTheEventThatFollowsAFreeDrawComingBack) {
    clock.now = kMonday;
    RedDotNotice* notice = Make(NoticeType::Recruit, AppEventType::RecruitHero, true);
    EXPECT_FALSE(Shown(*notice)) << "both pools on their paid draws";

    ASSERT_TRUE(DrawCardManager::Instance().AddFreeCount(CardPoolType::Super, 1));  // the super pool's free draw is back
    EXPECT_TRUE(RedDotNotice::HasFreeRecruit());
    Raise(AppEventType::UPDATE_CURRENCY);
    EXPECT_FALSE(Shown(*notice)) << "an event of another type does not look again";
    Raise(AppEventType::RecruitHero);
    EXPECT_TRUE(Shown(*notice));

    engine::SceneObject::Destroy(notice->GetSceneObject());
    engine::Engine::Tick(1.f / 60.f);
    Raise(AppEventType::RecruitHero);  // a destroyed notice is no longer listening
}

TEST_F(RedDotNoticeTest, TheAscendDotFollowsGroupsOfThreeCopiesAtOneStar) {
    AddStandardHeroes();
    struct Step {
        const char* what;
        int heroId;
        int copies;
        bool shown;
    };
    const Step steps[] = {
        {"an empty collection", 0, 0, false},
        {"two copies", 2, 2, false},
        {"one more of another hero", 3, 1, false},
        {"a third copy", 2, 1, true},
    };
    RedDotNotice* notice = nullptr;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.copies > 0) AddCopies(step.heroId, step.copies);
        if (notice == nullptr) {
            notice = Make(NoticeType::Ascend, AppEventType::UPDATE_HERO_DATA, true);
        } else {
            Raise(AppEventType::UPDATE_HERO_DATA);
        }
        EXPECT_EQ(Shown(*notice), step.shown);
        EXPECT_EQ(RedDotNotice::IsContainsAscendable(), step.shown);
    }
}

TEST_F(RedDotNoticeTest, ANoticeOfTypeNoneNeverChangesItsDot) {
    AddStandardHeroes();
    AddCopies(1, 3);
    clock.now = kMonday;
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        RedDotNotice* notice = Make(NoticeType::None, AppEventType::RecruitHero, shown);
        Raise(AppEventType::RecruitHero);
        EXPECT_EQ(Shown(*notice), shown);
    }
}

}  // namespace

// The home page's merge button carries an Ascend dot that looks again on new cards: adding the third
// copy (which sends GET_NEW_CARD itself) shows it without any other call.
TEST_F(RedDotNoticeTest, ADotAddedToAButtonStartsHiddenAndFollowsNewCards) {
    AddStandardHeroes();
    engine::SceneObject* button = engine::SceneObject::Create("homeMergeBtn");
    RedDotNotice* notice = RedDotNotice::AddTo(*button, NoticeType::Ascend, AppEventType::GET_NEW_CARD);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->redDot);
    EXPECT_EQ(notice->redDot->Parent(), button);
    EXPECT_FALSE(Shown(*notice));
    engine::Engine::Tick(1.f / 60.f);
    AddCopies(2, 2);
    EXPECT_FALSE(Shown(*notice));
    AddCopies(2, 1);
    EXPECT_TRUE(Shown(*notice));
}
