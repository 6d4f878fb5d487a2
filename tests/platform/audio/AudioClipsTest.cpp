/*
 * Runs the AudioClips cache against real WAV files in a temporary folder. The fixture adds an
 * AudioSystem to the engine and makes that folder the load root; tests write files with Write,
 * load them by path, then compare the returned pointers and the captured log. The root is static
 * state that outlives a test, so TearDown sets it back to "assets". The final test skips the
 * fixture to cover an engine that has no AudioSystem.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "helpers/EngineFixture.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavBuilder.h"
#include "platform/core/GameObject.h"

using namespace Platform;
using namespace AudioTestSupport;

class AudioClipLoading : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        engine.AddSystem<AudioSystem>();
        // Leftovers of a run that ended before TearDown would otherwise make a file exist that a
        // test expects to be missing.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "sfx");
        AudioClips::SetRoot(root);
    }
    void TearDown() override {
        AudioClips::SetRoot("assets");
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& name, const Bytes& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a test loads it. Opening truncates, so writing a name again replaces its content.
        std::ofstream(root / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    // One folder per test, so that tests run in parallel processes do not share it.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 (std::string("brisa-audioclips-") +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(AudioClipLoading, LoadsEachPathOnceUnderTheRootUntilCleared) {
    Write("sfx/coin.wav", SilentWav(4000, 8000));
    AudioClip* coin = AudioClips::Load("sfx/coin.wav");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "coin");
    EXPECT_FLOAT_EQ(coin->length(), 0.5f);
    EXPECT_EQ(AudioClips::Load("sfx/coin.wav"), coin);
    EXPECT_EQ(AudioClips::Load((root / "sfx/coin.wav").string()), coin)
        << "an absolute path ignores the root and names the same file";

    // After Clear the raw pointer dangles, so only the Ref may be asked about the clip. The file
    // is rewritten first with twice the frames: 8000 at 8000 Hz is 1 s instead of 0.5 s, which
    // proves that the next Load reads the disk again.
    Ref<AudioClip> held(coin);
    Write("sfx/coin.wav", SilentWav(8000, 8000));
    AudioClips::Clear();
    EXPECT_FALSE(held) << "clearing frees the clip";
    EXPECT_FLOAT_EQ(AudioClips::Load("sfx/coin.wav")->length(), 1.0f);
}

TEST_F(AudioClipLoading, BadOrMissingFileIsNullWithOneErrorNamingIt) {
    Write("sfx/broken.wav", Bytes{'R', 'I', 'F', 'F', 0, 0});
    EXPECT_EQ(AudioClips::Load("sfx/broken.wav"), nullptr);
    // The failure is remembered too: a second Load of the same path returns null without adding to
    // the error count.
    EXPECT_EQ(AudioClips::Load("sfx/broken.wav"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "sfx/broken.wav"));
    EXPECT_TRUE(log.Contains(LogType::Error, "too short"));

    EXPECT_EQ(AudioClips::Load("sfx/missing.wav"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "sfx/missing.wav' cannot be opened"));
}

TEST_F(AudioClipLoading, LoadIfPresentIsSilentOnlyWhenThereIsNoFile) {
    EXPECT_EQ(AudioClips::LoadIfPresent("sfx/missing.wav"), nullptr);
    EXPECT_EQ(AudioClips::LoadIfPresent(""), nullptr);
    // Has to come before the broken file below, which does log an error.
    EXPECT_TRUE(log.Entries().empty());
    Write("sfx/coin.wav", SilentWav(4000, 8000));
    EXPECT_EQ(AudioClips::LoadIfPresent("sfx/coin.wav"), AudioClips::Load("sfx/coin.wav"));
    Write("sfx/broken.wav", Bytes{'R', 'I', 'F', 'F', 0, 0});
    EXPECT_EQ(AudioClips::LoadIfPresent("sfx/broken.wav"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "sfx/broken.wav"))
        << "a broken clip is still reported";
}

TEST_F(AudioClipLoading, SourceLoadsTheClipNamedInItsDataAndSaysWhenItFails) {
    Write("sfx/horn.wav", SilentWav(8000, 8000));
    auto& horn = Create("Horn").AddComponent<AudioSource>();
    horn.SetClipPath("sfx/horn.wav");
    horn.Play();
    EXPECT_TRUE(horn.IsPlaying());
    EXPECT_EQ(horn.GetClip(), AudioClips::Load("sfx/horn.wav"));

    auto& mute = Create("Mute").AddComponent<AudioSource>();
    mute.SetClipPath("sfx/none.wav");
    mute.Play();
    EXPECT_FALSE(mute.IsPlaying());
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "'Mute': Play without a clip ('sfx/none.wav' did not load)"));
}

TEST(AudioClipLoadingWithoutSystem, LoadIsRefusedWithAnError) {
    ScopedLogCapture log;
    Engine engine;
    EXPECT_EQ(AudioClips::Load("sfx/a.wav"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "'sfx/a.wav' cannot be loaded: the engine has no AudioSystem"));
}
