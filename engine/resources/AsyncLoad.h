#pragma once
// [SECTION] AsyncLoad
// Resource loads that finish on a later frame, so a caller can spread work (a scene template built
// one child per frame) and poll for completion:
//
//     std::shared_ptr<AsyncLoadRequest> request = AsyncLoad::Start("Scenes/Battle", AssetKind::Template);
//     AsyncLoadRequest* pending = request.get();  // `request`, a local of the routine, keeps it alive
//     co_await WaitUntil{[pending] { return pending->IsDone(); }};
//     if (request->Result().kind == AssetKind::Template) SceneObject::Instantiate("Scenes/Battle");
//
// The condition captures a plain pointer, not the shared pointer: our compiler (GCC 12) can free what
// a temporary in a co_await expression owns too early, and the routine then reads a freed request.
//
// Requests are completed by Poll, which the engine runs once per frame in its Input phase (a frame
// hook installed while requests are pending): a request is done at the first poll after its Start,
// which is the next frame's Input phase when it was started during a frame.
// Everything runs on the main thread: "loading" is a lookup of the template and settings-asset
// registries and a read of the text file, made at completion.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class SettingsAsset;

enum class AssetKind {
    Missing,   // nothing under that path (or not of the kind asked for, or a refused path)
    Text,      // a text asset (Resources::LoadText)
    Template,  // an object template (TemplateRegistry); instantiate it by path
    Settings,  // a settings asset (SettingsAssets), loaded and Init-ed
};

struct LoadedAsset {
    AssetKind kind = AssetKind::Missing;
    std::string path;
    std::optional<std::string> text;   // Text: the content
    SettingsAsset* settings = nullptr;  // Settings: owned by SettingsAssets; valid until it is unloaded

    bool Found() const { return kind != AssetKind::Missing; }
};

class AsyncLoadRequest {
public:
    const std::string& Path() const { return path_; }
    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.f : 0.f; }
    const LoadedAsset& Result() const { return result_; }  // kind Missing until done

private:
    friend class AsyncLoad;
    std::string path_;
    AssetKind wanted_ = AssetKind::Missing;
    bool done_ = false;
    LoadedAsset result_;
};

class AsyncLoad {
public:
    // `wanted` Missing means any kind, looked up as template, then settings asset, then text asset.
    static std::shared_ptr<AsyncLoadRequest> Start(std::string path, AssetKind wanted = AssetKind::Missing);

    // Completes every request started before this call. Run by the Input frame hook; callable
    // directly where no engine loop runs (tools, tests).
    static void Poll();
    static std::size_t PendingCount();
    static void Clear();  // forgets pending requests (they never complete)

    // Finds a resource now, the way a request completes.
    static LoadedAsset LoadNow(const std::string& path, AssetKind wanted = AssetKind::Missing);
};

}  // namespace engine
