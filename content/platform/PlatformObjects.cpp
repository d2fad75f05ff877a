#include "content/platform/PlatformObjects.h"

#include "content/dialogs/RateUsDialogTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "platform/ads/AndroidAdBridge.h"
#include "platform/audio/AudioController.h"
#include "platform/audio/SoundConstants.h"
#include "platform/purchase/PaymentController.h"
#include "platform/time/SyncData.h"

void PlatformObjects::RegisterTemplates() {
    RateUsDialogTemplate::Register();
    engine::TemplateRegistry::Register(AudioController::TEMPLATE_PATH, [](engine::SceneObject& root) {
        engine::AudioSource* music = root.AddComponent<engine::AudioSource>();
        music->SetPlayOnAwake(false);
        music->SetLoop(true);
        music->SetClip(engine::AudioClip::Load("Audio/HomeBackground"));
        engine::AudioSource* effects = root.AddComponent<engine::AudioSource>();
        effects->SetPlayOnAwake(false);
        AudioController* controller = root.AddComponent<AudioController>();
        controller->backgroundMusic = engine::Ref<engine::AudioSource>(music);
        controller->soundEffect = engine::Ref<engine::AudioSource>(effects);
        controller->soundInfos = {
            {SoundConstants::HomeBGM, engine::AudioClip::Load("Audio/HomeBackground"), 0.8f},
            {SoundConstants::GameBGM, engine::AudioClip::Load("Audio/GameBackground"), 0.8f},
        };
    });
}

void PlatformObjects::MakeStartObjects() {
    if (AudioController::CachedInstance() == nullptr && engine::FindFirstObjectOfType<AudioController>() == nullptr) {
        if (engine::SceneObject* audio = engine::SceneObject::Instantiate(AudioController::TEMPLATE_PATH)) {
            audio->SetDontDestroyOnLoad();
        }
    }
    if (AndroidAdBridge::Instance() == nullptr) AndroidAdBridge::Create();
    // The server clock asks the host once when it starts.
    SyncData::Instance();
    // The purchase flow lives for the process: made (and subscribed to its events) before the first
    // purchase, so a host answer in the frame after a purchase always finds it listening.
    if (PaymentController::CachedInstance() == nullptr) {
        PaymentController::Instance()->GetSceneObject()->SetDontDestroyOnLoad();
    }
}
