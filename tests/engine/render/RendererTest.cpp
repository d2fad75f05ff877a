/*
 * Checks materials, the renderers that hold them, and sorting layers through their public calls. A
 * material lives in a renderer slot as either a shared asset or the renderer's own copy, and most
 * of the material tests follow a slot as it moves between those two states. Scene objects are
 * created by name with no scene passed in, so the fixture resets the engine around a test body. No
 * frame is ticked here: the checked effects show straight after the call.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

class RendererTest : public ::testing::Test {
protected:
    // Renderer::All() takes no scene, so an object left over from another test would turn up in
    // its result. Resetting on both sides keeps the exact list comparisons valid in any test
    // order.
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(RendererTest, KeywordFlagsAndPropertiesOfAMaterial) {
    auto mat = Material::Create("hero", "Unlit/TextureForLight");
    EXPECT_EQ(mat->ShaderName(), "Unlit/TextureForLight");
    EXPECT_FALSE(mat->IsKeywordEnabled("_Handle_Ambient"));
    mat->EnableKeyword("_Handle_Ambient");
    mat->EnableKeyword("_Handle_Ambient");  // twice is one flag
    EXPECT_TRUE(mat->IsKeywordEnabled("_Handle_Ambient"));
    EXPECT_FALSE(mat->IsKeywordEnabled("_handle_ambient"));  // names are case-sensitive
    EXPECT_EQ(mat->Keywords().size(), 1u);
    mat->DisableKeyword("_Handle_Ambient");
    // Disabling a keyword that was never enabled is accepted and changes nothing.
    mat->DisableKeyword("_Never_Set");
    EXPECT_FALSE(mat->IsKeywordEnabled("_Handle_Ambient"));

    // Reads of unset properties return defaults, white for a colour and 0 for a float, and do not
    // create the property: HasProperty is still false after GetFloat. Use HasProperty to tell an
    // unset float from a stored 0.
    EXPECT_EQ(mat->GetColor(), glm::vec4(1.f));  // unset colour reads white
    EXPECT_EQ(mat->GetFloat("_Cutoff"), 0.f);
    EXPECT_FALSE(mat->HasProperty("_Cutoff"));
    mat->SetColor({0.5f, 0.25f, 0, 1});
    mat->SetFloat("_Cutoff", 0.3f);
    mat->SetColor("_RimColor", {0, 0, 1, 1});
    mat->SetMainTexture("Themes/SnowArena");
    // SetColor without a name and COLOR_PROPERTY address the same entry, while "_RimColor" is kept
    // apart from it. SetMainTexture likewise writes the entry read back as "_MainTex".
    EXPECT_EQ(mat->GetColor(Material::COLOR_PROPERTY), glm::vec4(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(mat->GetFloat("_Cutoff"), 0.3f);
    EXPECT_EQ(mat->GetColor("_RimColor"), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(mat->GetTexture("_MainTex"), "Themes/SnowArena");
    EXPECT_TRUE(mat->HasProperty("_Cutoff"));
}

// Two units share one material asset: a change through a unit's own material (GetMaterial) shows on
// that unit only; a change to the shared material shows on every renderer still using it.
TEST_F(RendererTest, InstanceMaterialIsPerRendererSharedMaterialIsForAll) {
    auto shared = Material::Create("hero", "Unlit/TextureForLight");
    shared->EnableKeyword("_Handle_Ambient");
    auto* r1 = SceneObject::Create("u1")->AddComponent<MeshRenderer>();
    auto* r2 = SceneObject::Create("u2")->AddComponent<MeshRenderer>();
    r1->SetSharedMaterial(shared);
    r2->SetSharedMaterial(shared);

    // The first GetMaterial copies the shared material and puts the copy in the slot, so merely
    // calling it detaches r1 from the asset. r2 never calls it and keeps following the shared one.
    auto own = r1->GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(r1->GetMaterial(), own);  // made once
    EXPECT_EQ(r1->SharedMaterial(), own);  // the slot now holds the copy
    EXPECT_TRUE(r1->OwnsMaterial(0));
    EXPECT_EQ(own->Name(), "hero (Instance)");
    EXPECT_EQ(own->ShaderName(), "Unlit/TextureForLight");
    EXPECT_TRUE(own->IsKeywordEnabled("_Handle_Ambient"));  // copied with the keywords

    own->DisableKeyword("_Handle_Ambient");
    EXPECT_TRUE(shared->IsKeywordEnabled("_Handle_Ambient"));
    EXPECT_TRUE(r2->SharedMaterial()->IsKeywordEnabled("_Handle_Ambient"));

    // The colour changes after the copy was made, so own still reads the white default it had at
    // that time.
    shared->SetColor({1, 0, 0, 1});
    EXPECT_EQ(r2->SharedMaterial()->GetColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(own->GetColor(), glm::vec4(1.f));  // the copy no longer follows the asset

    // Assigning a material again makes the slot shared; the next GetMaterial copies anew.
    r1->SetMaterial(shared);
    EXPECT_FALSE(r1->OwnsMaterial(0));
    // The slot was handed back to the shared asset above, so this call has to produce a fresh copy
    // rather than return the asset itself.
    EXPECT_NE(r1->GetMaterial(), shared);
}

TEST_F(RendererTest, GetMaterialsCopiesEverySlotAndEmptyRendererHasNone) {
    auto* r = SceneObject::Create("u")->AddComponent<MeshRenderer>();
    // With no slots filled, both getters return null; GetMaterial does not invent a material to
    // copy.
    EXPECT_EQ(r->GetMaterial(), nullptr);
    EXPECT_EQ(r->SharedMaterial(), nullptr);
    auto a = Material::Create("a");
    auto roll = Material::Create("rollEffect");
    r->SetSharedMaterials({a, roll});
    EXPECT_EQ(r->MaterialCount(), 2);
    // The plural form gives ownership of both slots in one call and keeps slot order, so own[1] is
    // the copy of roll.
    auto own = r->GetMaterials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], a);
    EXPECT_NE(own[1], roll);
    EXPECT_EQ(own[1]->Name(), "rollEffect (Instance)");
}

// A cloned unit gets its own copies of the original's own materials: dimming one never shows on the other.
TEST_F(RendererTest, CloneDoesNotShareTheOriginalsOwnMaterial) {
    auto shared = Material::Create("enemy");
    SceneObject* unit = SceneObject::Create("unit");
    auto* r = unit->AddComponent<SpriteRenderer>();
    r->SetSharedMaterial(shared);
    r->SetSortingLayerName("UI");
    r->SetSortingOrder(12);
    r->SetSprite("Sprites/SharedSprites/Coins");
    r->SetColor({1, 1, 1, 0.5f});
    // Taking the own material before cloning is what matters here: the clone then starts from a
    // slot that holds a copy, not the shared asset.
    auto own = r->GetMaterial();
    own->EnableKeyword("_Handle_Ambient");

    SceneObject* copy = SceneObject::Clone(*unit);
    ASSERT_NE(copy, nullptr);
    auto* rc = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->SortingLayerName(), "UI");
    EXPECT_EQ(rc->SortingOrder(), 12);
    EXPECT_EQ(rc->Sprite(), "Sprites/SharedSprites/Coins");
    EXPECT_EQ(rc->Color(), glm::vec4(1, 1, 1, 0.5f));
    ASSERT_NE(rc->SharedMaterial(), nullptr);
    EXPECT_NE(rc->SharedMaterial(), own);
    // The clone owns its slot already, without having called GetMaterial itself. Its material
    // carries over the keyword set on the original's copy, and the name has a single "(Instance)"
    // suffix, not one per copy.
    EXPECT_TRUE(rc->OwnsMaterial(0));
    EXPECT_TRUE(rc->SharedMaterial()->IsKeywordEnabled("_Handle_Ambient"));
    EXPECT_EQ(rc->SharedMaterial()->Name(), "enemy (Instance)");
    rc->GetMaterial()->DisableKeyword("_Handle_Ambient");
    EXPECT_TRUE(own->IsKeywordEnabled("_Handle_Ambient"));
}

// The centre is the object's position, and the size is the local size times the scale per axis:
// (1, 3, 1) scaled by 2 gives (2, 6, 2).
TEST_F(RendererTest, BoundsFollowPositionAndScale) {
    SceneObject* obj = SceneObject::Create("u");
    obj->GetTransform().SetPosition({1, 2, 3});
    obj->GetTransform().SetLocalScale({2, 2, 2});
    auto* r = obj->AddComponent<MeshRenderer>();
    r->SetLocalBoundsSize({1, 3, 1});
    const Bounds b = r->GetBounds();
    EXPECT_EQ(b.center, glm::vec3(1, 2, 3));
    EXPECT_EQ(b.size, glm::vec3(2, 6, 2));
}

TEST_F(RendererTest, AllListsActiveEnabledRenderersInCreationOrder) {
    auto* a = SceneObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = SceneObject::Create("b")->AddComponent<SpriteRenderer>();
    auto* c = SceneObject::Create("c")->AddComponent<MeshRenderer>();
    auto* d = SceneObject::Create("d")->AddComponent<SpriteRenderer>();
    // Two ways of dropping out of the list: b is switched off as a component, d through its
    // inactive object. Both still exist, but only a and c are listed.
    b->SetEnabled(false);
    d->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Renderer::All(), (std::vector<Renderer*>{a, c}));
    // Destroying the object removes its renderer from the list at once, with no tick in between.
    SceneObject::Destroy(a->GetSceneObject());
    EXPECT_EQ(Renderer::All(), (std::vector<Renderer*>{c}));
}

TEST_F(RendererTest, SortingLayerValuesAndUnknownNames) {
    // Layer names are static state, so the test starts from the built-in list and restores it at
    // the end for whatever runs next.
    SortingLayer::Reset();
    EXPECT_EQ(SortingLayer::ValueOf("Default"), 0);
    EXPECT_EQ(SortingLayer::ValueOf("UI"), 1);
    // An unknown name gets 0, the same value as "Default", so the value alone cannot show that a
    // name was mistyped.
    EXPECT_EQ(SortingLayer::ValueOf("Nowhere"), 0);
    // "Default" is left out of the new list yet still comes first. The given names shift up by
    // one: Background is 1 and UI is 2.
    SortingLayer::SetNames({"Background", "UI"});
    EXPECT_EQ(SortingLayer::Names().front(), "Default");
    EXPECT_EQ(SortingLayer::ValueOf("UI"), 2);
    SortingLayer::Reset();
}

}  // namespace
}  // namespace engine
