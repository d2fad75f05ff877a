#pragma once
// [SECTION] Services
// Seams: a lower layer owns a small interface for what it needs of a higher one (a battle screen
// opening a meta dialog, the UI playing a sound). The composition root (content/GameServices) makes
// every implementation and installs it here; nothing else installs. Each seam names itself:
//
//     class IBattleResultView {
//     public:
//         static constexpr const char* kSeamName = "battle.ResultView";
//         virtual ~IBattleResultView() = default;
//         virtual void ShowResult(bool won, ...) {}        // a body: absent, nothing happens
//     };
//
// Callers ask at use and keep nothing across frames:
//     Services::Get<IBattleResultView>().ShowResult(...);  // the do-nothing default when none
//     if (auto* view = Services::Find<IBattleResultView>()) ...  // null when none
//
// An implementation installed as a stand-in (a part of the game not built yet) is marked so; the boot
// test compares the stand-ins with the composition root's list. ProcessState::ResetAll uninstalls
// everything.
//
// Main thread only.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Services {
public:
    enum class Kind { Real, StandIn };

    template <class I, class Impl>
    static void Install(std::unique_ptr<Impl> impl, Kind kind = Kind::Real) {
        static_assert(std::is_base_of_v<I, Impl>, "Install<I>(impl): impl must implement I");
        std::shared_ptr<I> held(std::move(impl));
        Put(typeid(I), I::kSeamName, std::shared_ptr<void>(held, held.get()), kind);
    }
    // An implementation owned elsewhere that outlives the installation (uninstall before it dies).
    template <class I>
    static void InstallBorrowed(I* impl, Kind kind = Kind::Real) {
        Put(typeid(I), I::kSeamName, std::shared_ptr<void>(std::shared_ptr<void>{}, impl), kind);
    }
    template <class I>
    static void Uninstall() { Drop(typeid(I)); }

    // Null when none is installed.
    template <class I>
    static I* Find() { return static_cast<I*>(Lookup(typeid(I))); }

    // The installed one, or a do-nothing default of I itself (I must be constructible: its methods
    // have bodies that do nothing and answer the neutral value).
    template <class I>
    static I& Get() {
        if (I* installed = Find<I>()) return *installed;
        static I fallback;
        return fallback;
    }

    static std::vector<std::string> InstalledNames();
    static std::vector<std::string> StandInNames();
    static void Clear();

private:
    static void Put(std::type_index type, const char* name, std::shared_ptr<void> impl, Kind kind);
    static void Drop(std::type_index type);
    static void* Lookup(std::type_index type);
};

}  // namespace engine
