#pragma once
// [SECTION] The platform layer's start objects
// The object template "AudioController" (the music and effects sources and the sound table with the
// two music loops) and the objects the platform layer needs from the start: the AudioController and the
// ad bridge ("AndroidAdBridge", where the host's ad callbacks go), both kept across scene loads, and the
// synced server clock ("SyncData"), which asks the host for the server time when it starts, and the
// purchase flow ("PaymentController", kept across scene loads).

class PlatformObjects {
public:
    static void RegisterTemplates();
    // Makes the start objects that are not there yet; the boot calls it.
    static void MakeStartObjects();
};
