// The SDL2_mixer backend on SDL's dummy audio device (no sound card needed).
#include "engine/sdl/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of `seconds` of silence.
void WriteWav(const fs::path& file, int rate, float seconds) {
    // Frames, not bytes: 22050 Hz for 0.5 s gives 11025 samples, and two bytes per sample make
    // 22050 data bytes.
    const uint32_t samples = static_cast<uint32_t>(rate * seconds);
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // The integers go out in the machine's own byte order, which matches the WAV format on a
    // little-endian host.
    const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so 22050 data bytes are announced as 22086
    // in a file of 22094.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The driver variable has to be set before this call, because SDL picks its audio driver
        // here.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // A writable array is needed, since mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/idlehero-audio-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "Audio");
        WriteWav(root / "Audio" / "click.wav", 22050, 0.5f);
        Resources::SetRoot(root);
    }
    void TearDown() override {
        // The resource root is cleared before the folder behind it is deleted.
        Resources::SetRoot({});
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST_F(SdlAudioBackendTest, LoadsClipsByResourcePathAndPlaysThemOnChannels) {
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.Open());
    // The name carries no extension, yet it finds click.wav.
    EXPECT_NEAR(backend.ClipLength("Audio/click"), 0.5f, 0.02f) << "the clip's length in seconds";
    EXPECT_LE(backend.ClipLength("Audio/none"), 0.f) << "a missing clip cannot be played";
    EXPECT_LE(backend.ClipLength("../Audio/click"), 0.f) << "paths outside the resources are refused";

    // The calls up to Close have no expectations of their own; they must simply run through in
    // this order.
    backend.Play(1, "Audio/click", 0.5f, 1.f, true);
    backend.Pause(1);
    backend.Resume(1);
    backend.SetVolume(1, 0.2f);
    backend.SetLoop(1, false);
    backend.Stop(1);
    backend.Stop(1);                           // stopping twice is harmless
    backend.Play(2, "Audio/none", 1.f, 1.f, false);  // nothing to play: ignored
    backend.Close();
    EXPECT_LE(backend.ClipLength("Audio/click"), 0.f) << "closed: nothing plays";
}

}  // namespace
}  // namespace engine
