/*
 * Projects the scene's renderers to screen space and appends them to a DrawList as textured
 * triangles. For each camera, CollectCamera queues the clear, filters renderers by culling mask,
 * the caller's predicate and depth range, and builds a two-triangle quad for each one that
 * remains. The quads wait as Items until their sort keys are compared, and only then go to the
 * list. Sorting is per camera, so one camera's quads are never mixed with another's.
 */
#include "engine/render/WorldDrawing.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// A finished command with its sort keys. The index, counted over the items kept for this camera,
// settles ties in the order of Renderer::All.
struct Item {
    int layer;
    int order;
    float distance;
    int index;
    DrawCommand command;
};

// Pixels per world unit at `depth` units in front of the camera.
float PixelsPerUnit(const Camera& camera, float depth) {
    const float height = camera.PixelHeight();
    // With a height of 1080, an orthographic size of 5 gives 108 pixels per unit at any depth. In
    // perspective, a 90 degree field of view at depth 10 shows 20 units, so 54 pixels each.
    if (camera.Orthographic()) return height / (2.f * camera.OrthographicSize());
    const float viewHeight = 2.f * depth * std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    // A view without height gives 0, which makes the quad empty, and CollectCamera then skips it.
    return viewHeight > 0.f ? height / viewHeight : 0.f;
}

void SortKey(const Renderer& renderer, int& layer, int& order) {
    layer = SortingLayer::ValueOf(renderer.SortingLayerName());
    order = renderer.SortingOrder();
    // Walks from the renderer's own object up to the root and overwrites the keys at each enabled
    // group, so the outermost group wins. Renderers under it then tie on layer and order, and
    // distance and index decide between them.
    for (SceneObject* o = renderer.GetSceneObject(); o != nullptr; o = o->Parent()) {
        if (SortingGroup* group = o->GetComponent<SortingGroup>(); group != nullptr && group->Enabled()) {
            layer = SortingLayer::ValueOf(group->SortingLayerName());
            order = group->SortingOrder();
        }
    }
}

// A renderer follows the ambient colour unless its material is of the ambient-aware shader with the
// keyword "_Handle_Ambient" switched off (a unit releasing its skill stays lit while the scene dims).
bool FollowsAmbient(const Renderer& renderer) {
    const std::shared_ptr<Material> material = renderer.SharedMaterial();
    if (!material || material->ShaderName() != WorldDrawing::AMBIENT_SHADER) return true;
    return material->IsKeywordEnabled(WorldDrawing::AMBIENT_KEYWORD);
}

}  // namespace

void WorldDrawing::Collect(DrawList& out, const DrawnElsewhere& drawnElsewhere) {
    for (Camera* camera : Camera::AllCameras()) CollectCamera(*camera, out, drawnElsewhere);
}

void WorldDrawing::CollectCamera(const Camera& camera, DrawList& out, const DrawnElsewhere& drawnElsewhere) {
    const glm::vec4 rect = camera.PixelRect();
    DrawClip clip{true, rect};
    if (camera.ClearFlags() == CameraClearFlags::SolidColor || camera.ClearFlags() == CameraClearFlags::Skybox) {
        glm::vec4 background = camera.BackgroundColor();
        // The clear is opaque whatever alpha the background colour carries.
        background.a = 1.f;
        out.Clear(background, clip);
    }
    const glm::vec4 ambient = RenderSettings::AmbientSkyColor();
    // Ambient alpha is replaced by 1, so the tint changes brightness and hue but not transparency.
    const glm::vec4 ambientTint(glm::vec3(ambient), 1.f);
    std::vector<Item> items;
    int index = 0;
    for (Renderer* renderer : Renderer::All()) {
        SceneObject* object = renderer->GetSceneObject();
        // The object's layer is a bit number in the mask: layer 3 is tested against 8.
        if ((camera.CullingMask() & (1u << object->Layer())) == 0) continue;
        if (drawnElsewhere && drawnElsewhere(*renderer)) continue;
        const glm::vec4 tint = FollowsAmbient(*renderer) ? ambientTint : glm::vec4(1.f);
        const Transform& t = object->GetTransform();
        const glm::vec3 screen = camera.WorldToScreenPoint(t.Position());
        // Tests only the object's position, not its extent: a large sprite disappears as soon as
        // its origin leaves the depth range.
        if (screen.z < camera.NearClipPlane() || screen.z > camera.FarClipPlane()) continue;
        const float ppu = PixelsPerUnit(camera, screen.z);
        const glm::vec3 scale = t.LossyScale();

        DrawCommand command;
        command.kind = DrawCommandKind::Triangles;
        command.clip = clip;
        if (auto* flat = dynamic_cast<SpriteRenderer*>(renderer); flat != nullptr && flat->FlatOnGround()) {
            if (flat->Sprite().empty()) continue;
            glm::vec2 flatPivot(0.5f);
            if (std::optional<SpriteInfo> info = SpriteManifest::Find(flat->Sprite())) flatPivot = info->pivot;
            // The pivot is a fraction of the size, placed at the object's origin. Size (4, 2) with
            // pivot (0.5, 0.5) runs from (-2, -1) to (2, 1) in local x and z; the matrix then adds
            // rotation and scale.
            const glm::vec2 lo = -flat->Size() * flatPivot;
            const glm::vec2 hi = lo + flat->Size();
            const glm::mat4 toWorld = t.LocalToWorldMatrix();
            const glm::vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
            const glm::vec2 uvs[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
            DrawVertex v[4];
            bool visible = true;
            const glm::vec4 flatColor = flat->Color() * tint;
            for (int i = 0; i < 4; ++i) {
                const glm::vec3 world = glm::vec3(toWorld * glm::vec4(corners[i].x, 0.f, corners[i].y, 1.f));
                const glm::vec3 p = camera.WorldToScreenPoint(world);
                // Quads are not cut at the near plane. One corner in front of it drops the whole
                // sprite, since a projected point that close to or behind the camera would distort
                // the quad.
                if (p.z < camera.NearClipPlane()) visible = false;
                v[i] = DrawVertex{{p.x, p.y}, uvs[i], flatColor};
            }
            if (!visible) continue;
            command.sprite = flat->Sprite();
            command.vertices = {v[0], v[1], v[2], v[0], v[2], v[3]};
            // Layer and order are placeholders that SortKey fills in; the command is moved from
            // here on.
            Item item{0, 0, screen.z, index++, std::move(command)};
            SortKey(*renderer, item.layer, item.order);
            items.push_back(std::move(item));
            continue;
        }
        glm::vec2 size(0.f), pivot(0.5f);
        glm::vec4 color(1.f);
        bool flipX = false, flipY = false;
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer)) {
            if (sprite->Sprite().empty()) continue;
            command.sprite = sprite->Sprite();
            size = sprite->Size();
            if (std::optional<SpriteInfo> info = SpriteManifest::Find(sprite->Sprite())) pivot = info->pivot;
            color = sprite->Color();
            flipX = sprite->FlipX();
            flipY = sprite->FlipY();
        } else if (dynamic_cast<MeshRenderer*>(renderer) != nullptr) {
            // A mesh becomes a flat rectangle from its bounds' x and y, centred on the object;
            // without a material it stays white apart from the ambient tint.
            size = glm::vec2(renderer->LocalBoundsSize());
            if (std::shared_ptr<Material> material = renderer->SharedMaterial()) {
                command.sprite = material->MainTexture();
                color = material->GetColor();
            }
        } else {
            continue;
        }
        // Only the magnitude of the scale sets the size; its sign is handled as mirroring below.
        // The object's rotation is not used for these quads.
        const glm::vec2 pixels = size * glm::vec2(std::fabs(scale.x), std::fabs(scale.y)) * ppu;
        if (pixels.x <= 0.f || pixels.y <= 0.f) continue;
        color *= tint;
        // A quad 100 pixels wide with pivot 0.25 at screen x 400 spans 375 to 475.
        const glm::vec2 lo = glm::vec2(screen) - pixels * pivot;
        const glm::vec2 hi = lo + pixels;
        glm::vec2 uvLo(0.f), uvHi(1.f);
        // A flip and a negative scale cancel each other. Mirroring swaps only the texture
        // coordinates, so the quad stays where the unflipped pivot put it.
        if (flipX != (scale.x < 0.f)) std::swap(uvLo.x, uvHi.x);
        if (flipY != (scale.y < 0.f)) std::swap(uvLo.y, uvHi.y);
        const DrawVertex bl{{lo.x, lo.y}, {uvLo.x, uvLo.y}, color}, br{{hi.x, lo.y}, {uvHi.x, uvLo.y}, color},
            tr{{hi.x, hi.y}, {uvHi.x, uvHi.y}, color}, tl{{lo.x, hi.y}, {uvLo.x, uvHi.y}, color};
        command.vertices = {bl, br, tr, bl, tr, tl};
        Item item{0, 0, screen.z, index++, std::move(command)};
        SortKey(*renderer, item.layer, item.order);
        items.push_back(std::move(item));
    }
    // Later commands paint over earlier ones, so lower layers and orders come first and, within
    // them, the farthest item.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.index < b.index;
    });
    for (Item& item : items) out.Add(std::move(item.command));
}

}  // namespace engine
