/*
 * Checks WAV decoding from memory and WAV loading from disk. The first two tests are tables fed to
 * DecodeWav: one expects a clip with an exact format and samples, the other no clip and an error
 * text that names the fault. The last test puts unsuitable entries in a temporary folder and
 * expects LoadWavFile to return null and log the reason for each. It relies on POSIX, for mkfifo,
 * getpid and /dev/zero.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "platform/audio/WavBuilder.h"
#include "platform/audio/WavDecoder.h"
#include "platform/core/Log.h"

using namespace Platform;
using namespace AudioTestSupport;

TEST(AudioWav, DecodesPcmLayoutsAndSkipsOtherChunks) {
    // Written by hand because Fmt produces only the plain 16-byte body, without the extension
    // fields.
    Bytes extensibleFmt;
    {
        Bytes body;
        PutU16(body, 0xFFFE);
        PutU16(body, 1);
        PutU32(body, 22050);
        // Bytes per second: 22050 frames of 2 bytes each.
        PutU32(body, 44100);
        PutU16(body, 2);
        PutU16(body, 16);
        PutU16(body, 22);  // extension size
        PutU16(body, 16);  // valid bits
        PutU32(body, 4);   // speaker mask
        PutU16(body, 1);   // sub-format GUID begins with the PCM tag
        // The fields above take 26 bytes. Zeros fill the other 14 of the sub-format GUID, so this
        // case passes only while the decoder goes by the leading tag.
        body.resize(40, 0);
        extensibleFmt = Chunk("fmt ", body);
    }
    struct Case {
        const char* what;
        Bytes file;
        int frames, channels, rate;
        // Compared with the clip's whole sample buffer, so it must list every sample, interleaved
        // by channel.
        std::vector<std::int16_t> firstSamples;
    };
    // 8-bit samples are centred on 128 and scaled by 256: 0 becomes -32768 and 255 becomes 127 *
    // 256 = 32512. The 3-byte LIST body is followed by a pad byte, and a reader that forgets it
    // misses the next chunk header. A 16-bit stereo frame takes 4 bytes, so 6 bytes hold one frame
    // and the last 2 are dropped.
    const Case cases[] = {
        {"16-bit mono",
         Riff({Fmt(1, 44100, 16), Chunk("data", Samples16({100, -200, 32767}))}),
         3,
         1,
         44100,
         {100, -200, 32767}},
        {"16-bit stereo at an odd rate",
         Riff({Fmt(2, 11025, 16), Chunk("data", Samples16({1, -1, 2, -2}))}),
         2,
         2,
         11025,
         {1, -1, 2, -2}},
        {"8-bit unsigned widened",
         Riff({Fmt(1, 8000, 8), Chunk("data", {0, 128, 255})}),
         3,
         1,
         8000,
         {-32768, 0, 32512}},
        {"odd LIST chunk before fmt, data before fmt",
         Riff({Chunk("LIST", {1, 2, 3}), Chunk("data", Samples16({7, 8})), Fmt(1, 8000, 16)}),
         2,
         1,
         8000,
         {7, 8}},
        {"partial last frame dropped",
         Riff({Fmt(2, 8000, 16), Chunk("data", {1, 0, 2, 0, 3, 0})}),
         1,
         2,
         8000,
         {1, 2}},
        {"extensible PCM", Riff({extensibleFmt, Chunk("data", Samples16({5}))}), 1, 1, 22050, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WavDecodeResult result = DecodeWav(c.file, "clip");
        // Has to be an ASSERT, since the lines below dereference the clip.
        ASSERT_NE(result.clip, nullptr) << result.error;
        EXPECT_EQ(result.clip->Frames(), c.frames);
        EXPECT_EQ(result.clip->Channels(), c.channels);
        EXPECT_EQ(result.clip->Frequency(), c.rate);
        EXPECT_FLOAT_EQ(result.clip->length(), static_cast<float>(c.frames) / c.rate);
        EXPECT_EQ(result.clip->Samples(), c.firstSamples);
    }
}

TEST(AudioWav, RejectsBadFilesSayingWhatIsWrong) {
    Bytes good = Riff({Fmt(1, 8000, 16), Chunk("data", Samples16({1, 2, 3, 4}))});
    // The data body is the last 8 bytes of the file, so cutting 3 leaves the 5 that the error
    // reports.
    Bytes truncated(good.begin(), good.end() - 3);
    Bytes notWave = good;
    // Byte 8 is the first letter of WAVE, after the RIFF tag and the 4-byte size.
    notWave[8] = 'A';
    struct Case {
        const char* what;
        Bytes file;
        const char* reason;
    };
    // The format cases carry an empty data chunk, so that a missing chunk cannot be the complaint.
    // 0x80000000 is one more than a 32-bit int can hold, while 1000000000 fits but exceeds the
    // 768000 limit. Stereo 16-bit needs a block align of 4, so 3 is refused.
    const Case cases[] = {
        {"empty", {}, "too short"},
        {"not RIFF/WAVE", notWave, "not a RIFF/WAVE"},
        {"truncated data", truncated, "truncated: chunk 'data' declares 8 bytes but only 5"},
        {"no fmt", Riff({Chunk("data", Samples16({1}))}), "no fmt chunk"},
        {"no data", Riff({Fmt(1, 8000, 16)}), "no data chunk"},
        {"float samples", Riff({Fmt(1, 8000, 32, 3), Chunk("data", {})}), "format tag 3"},
        {"24-bit", Riff({Fmt(1, 8000, 24), Chunk("data", {})}), "24-bit"},
        {"surround", Riff({Fmt(6, 8000, 16), Chunk("data", {})}), "6 channels"},
        {"bad block align", Riff({Fmt(2, 8000, 16, 1, 3), Chunk("data", {})}), "block align 3"},
        {"short fmt", Riff({Chunk("fmt ", {1, 0}), Chunk("data", {})}), "fmt chunk is 2 bytes"},
        {"rate beyond int", Riff({Fmt(1, 0x80000000u, 16), Chunk("data", {})}),
         "sample rate 2147483648 is not from 1 to 768000"},
        {"absurd rate", Riff({Fmt(1, 1000000000, 16), Chunk("data", {})}),
         "sample rate 1000000000"},
        {"no rate", Riff({Fmt(1, 0, 16), Chunk("data", {})}), "sample rate 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WavDecodeResult result = DecodeWav(c.file, "clip");
        EXPECT_EQ(result.clip, nullptr);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
}

// A clip file is read only when it is a regular file of sane size: a FIFO would block the
// game and a device be read until memory runs out.
TEST(AudioWav, LoadsOnlyRegularFilesOfSaneSize) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("brisa-wav-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "fifo.wav").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.wav");
    std::ofstream(dir / "huge.wav") << "RIFF";
    // Extends the file to one byte over the limit of 67108864 (64 * 1024 * 1024) without the test
    // writing that much data.
    std::filesystem::resize_file(dir / "huge.wav", Platform::kMaxWavFileSize + 1);
    const std::pair<const char*, const char*> cases[] = {
        {"fifo.wav", "is not a regular file"},
        {"zero.wav", "is not a regular file"},
        {"huge.wav", "more than the 67108864 allowed"},
        {"missing.wav", "is missing"},
    };
    for (const auto& [name, problem] : cases) {
        SCOPED_TRACE(name);
        // A fresh capture for each case, so an error from an earlier file cannot satisfy this
        // check.
        Platform::ScopedLogCapture log;
        EXPECT_EQ(Platform::LoadWavFile(dir / name), nullptr);
        EXPECT_TRUE(log.Contains(Platform::LogType::Error, problem))
            << (log.Entries().empty() ? "" : log.Entries().front().message);
    }
    std::filesystem::remove_all(dir);
}
