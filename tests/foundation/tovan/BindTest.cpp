/*
 * Exercises a dependency binder: a type is bound to a class, a ready object or a single kept
 * instance, optionally under a name, and GetInstance makes or returns the match. TypeRegistry
 * descriptions add which constructors may take arguments and which fields InjectObj fills.
 * Requests that cannot be met give null, and some leave their reason in LastError. The bindings
 * are shared by the whole process, so the fixture resets them on both sides of a test.
 */
#include "foundation/tovan/Bind.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

struct Animal {
    virtual ~Animal() = default;
    virtual std::string Sound() const { return "..."; }
};
struct Dog : Animal {
    std::string Sound() const override { return "woof"; }
};
struct Tagged {
    int number = -1;
    std::string text;
    Tagged() = default;
    explicit Tagged(int n) : number(n) {}
    Tagged(std::string t, int n) : number(n), text(std::move(t)) {}
};
struct GeneralHolder {
    std::any value;
    explicit GeneralHolder(std::any v) : value(std::move(v)) {}
};
enum class Slot { Left, Right };
struct Kennel {
    std::shared_ptr<Animal> guard;
    std::shared_ptr<Animal> spare;
    std::shared_ptr<Tagged> tag;
};
// Asks for itself while being made: a circle.
struct Loop {
    Loop();
    std::shared_ptr<Loop> next;
};
// Asks for the next Loop while this one is still being built, so each request runs inside the one
// before it.
Loop::Loop() : next(Tovan::Binder::GetInstance<Loop>()) {}

class BindTest : public ::testing::Test {
protected:
    void SetUp() override { Tovan::Binder::ResetForTests(); }
    void TearDown() override { Tovan::Binder::ResetForTests(); }
};

TEST_F(BindTest, TypesAreMadeOnEveryRequestUnlessSingle) {
    Tovan::Binder::Bind<Animal>().To<Dog>();
    auto first = Tovan::Binder::GetInstance<Animal>();
    auto second = Tovan::Binder::GetInstance<Animal>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Sound(), "woof");
    EXPECT_NE(first, second);
    // Binding again carries on with the same entry: from here on one instance is kept and handed
    // out.
    Tovan::Binder::Bind<Animal>().ToSingleForAll();
    auto kept = Tovan::Binder::GetInstance<Animal>();
    EXPECT_EQ(Tovan::Binder::GetInstance<Animal>(), kept);
    EXPECT_NE(kept, second);
}

TEST_F(BindTest, ObjectsNamesAndUnbinding) {
    auto rex = std::make_shared<Dog>();
    Tovan::Binder::Bind<Animal>().To(rex);
    EXPECT_EQ(Tovan::Binder::GetInstance<Animal>(), rex);
    // A name that was not bound does not fall back to the default object.
    EXPECT_EQ(Tovan::Binder::GetInstance<Animal>("other"), nullptr);
    EXPECT_EQ(Tovan::Binder::GetInstance<Tagged>(), nullptr);  // never registered

    Tovan::Binder::Bind<Animal>().ToName("rex");  // the object moves to the name
    EXPECT_EQ(Tovan::Binder::GetInstance<Animal>(""), nullptr);
    EXPECT_EQ(Tovan::Binder::GetInstance<Animal>("rex"), rex);
    {
        engine::LogCapture log;
        Tovan::Binder::Bind<Animal>().To<Dog>().ToName("rex");  // bound already: refused
        EXPECT_TRUE(log.Contains("bound already", engine::LogLevel::Error));
        EXPECT_EQ(Tovan::Binder::GetInstance<Animal>("rex"), rex);
    }
    // The refused ToName left To<Dog> as the default; it is removed so that the next name has no
    // class to take over.
    Tovan::Binder::Bind<Animal>().UnBind("");
    Tovan::Binder::Bind<Animal>().ToName(Slot::Right);  // without a default binding: Animal itself
    auto plain = Tovan::Binder::GetInstance<Animal>(Slot::Right);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Sound(), "...");

    // Drops the other names too, so Slot::Right finds nothing although only rex is named here.
    Tovan::Binder::UnBind<Animal>("rex");  // the whole binding goes
    EXPECT_EQ(Tovan::Binder::GetBind<Animal>(), nullptr);
    EXPECT_EQ(Tovan::Binder::GetInstance<Animal>(Slot::Right), nullptr);
}

TEST_F(BindTest, ConstructorsMatchArgumentTypesExactly) {
    Tovan::TypeRegistry::Describe<Tagged>().Constructor<>().Constructor<int>().Constructor<std::string, int>();
    Tovan::TypeRegistry::Describe<GeneralHolder>().Constructor<std::any>();
    Tovan::Binder::Bind<Tagged>().To<Tagged>();
    Tovan::Binder::Bind<GeneralHolder>().To<GeneralHolder>();

    EXPECT_EQ(Tovan::Binder::GetInstance<Tagged>()->number, -1);
    EXPECT_EQ(Tovan::Binder::GetInstance<Tagged>("", {7})->number, 7);
    // The text is wrapped in std::string because a bare literal would arrive as const char* and
    // match no constructor.
    auto both = Tovan::Binder::GetInstance<Tagged>("", {std::string("x"), 3});
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->text, "x");

    engine::LogCapture log;
    EXPECT_EQ(Tovan::Binder::GetInstance<Tagged>("", {7L}), nullptr);       // a long is not an int
    // An int would convert to std::any in a plain constructor call, but matching here is by exact
    // type.
    EXPECT_EQ(Tovan::Binder::GetInstance<GeneralHolder>("", {7}), nullptr);  // nor a general value
    ASSERT_TRUE(Tovan::Binder::LastError().has_value());
    EXPECT_NE(Tovan::Binder::LastError()->message.find("GeneralHolder"), std::string::npos);
}

TEST_F(BindTest, InjectionFillsMarkedFieldsByName) {
    Tovan::TypeRegistry::Describe<Kennel>()
        .Inject(&Kennel::guard, Tovan::InjectAttribute("guard"))
        .Inject(&Kennel::tag);
    auto rex = std::make_shared<Dog>();
    Tovan::Binder::Bind<Animal>().To(rex).ToName("guard");
    Tovan::Binder::Bind<Tagged>().To(std::make_shared<Tagged>(5));
    Kennel kennel;
    kennel.spare = std::make_shared<Animal>();
    auto spare = kennel.spare;
    // The caller's object is filled in place: guard gets the object bound under that name, tag the
    // unnamed one, and spare keeps what it had.
    Tovan::Binder::InjectObj(kennel);
    EXPECT_EQ(kennel.guard, rex);
    ASSERT_NE(kennel.tag, nullptr);
    EXPECT_EQ(kennel.tag->number, 5);
    EXPECT_EQ(kennel.spare, spare);  // not marked
}

TEST_F(BindTest, RequestsNestedTooDeepFailInsteadOfLoopingForEver) {
    Tovan::Binder::Bind<Loop>().To<Loop>();
    engine::LogCapture log;
    auto loop = Tovan::Binder::GetInstance<Loop>();
    // The outermost request still succeeds; only the innermost is refused, which leaves a null
    // next at the end of the chain.
    ASSERT_NE(loop, nullptr);
    int depth = 0;
    for (const Loop* p = loop.get(); p; p = p->next.get()) ++depth;
    EXPECT_EQ(depth, Tovan::Binder::LOCK_MAX_COUNT);  // the 101st nested request gives nothing
    ASSERT_TRUE(Tovan::Binder::LastError().has_value());
    EXPECT_NE(Tovan::Binder::LastError()->message.find("100"), std::string::npos);
    // Had the nesting count not gone back down, this request would be refused at once.
    EXPECT_NE(Tovan::Binder::GetInstance<Loop>(), nullptr);  // the count starts again
}

}  // namespace
