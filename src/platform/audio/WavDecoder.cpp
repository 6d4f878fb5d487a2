/*
 * Decodes WAV bytes into a clip, or into an error text that says what is wrong. LoadWavFile reads
 * the file and passes it to DecodeWav, which checks the header and walks the chunks until it has
 * both a format and the sample data. ReadFormat accepts only layouts that ReadSamples can convert,
 * so the conversion itself checks nothing. Failures travel back as text and are logged in
 * LoadWavFile alone, where the path is known.
 */
#include "platform/audio/WavDecoder.h"

#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

namespace Platform {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kMinimumFmtSize = 16;
constexpr std::size_t kExtensibleFmtSize = 40;
constexpr std::size_t kSubFormatOffset = 24;

// WAV numbers are little-endian, so they are put together byte by byte whatever the machine's
// order: 0x44 0xAC gives 0xAC44, or 44100. The caller must make sure that both bytes exist.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Each byte is widened before its shift, since shifting a high top byte as an int would reach
    // the sign bit.
    return static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

bool HasId(std::span<const std::uint8_t> bytes, std::size_t at, const char (&id)[5]) {
    for (int i = 0; i < 4; ++i) {
        if (bytes[at + i] != static_cast<std::uint8_t>(id[i]))
            return false;
    }
    return true;
}

// Makes a chunk id printable for error texts. Bytes above 126 become '?' whether char is signed or
// not.
std::string ChunkName(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::string name;
    for (int i = 0; i < 4; ++i) {
        char c = static_cast<char>(bytes[at + i]);
        name += (c >= 32 && c < 127) ? c : '?';
    }
    return name;
}

struct Format {
    int channels;
    int sampleRate;
    int bitsPerSample;
    int blockAlign;
};

WavDecodeResult Fail(std::string error) {
    return {nullptr, std::move(error)};
}

// Checks a fmt chunk body; returns an error text, or empty when it is usable.
std::string ReadFormat(std::span<const std::uint8_t> body, Format& format) {
    if (body.size() < kMinimumFmtSize)
        return "fmt chunk is " + std::to_string(body.size()) + " bytes, at least 16 are needed";
    std::uint16_t tag = ReadU16(body, 0);
    // An extensible header keeps the real tag in the first two bytes of its sub-format. If the
    // body is too short for that, the tag stays 0xFFFE and is refused below.
    if (tag == kFormatExtensible && body.size() >= kExtensibleFmtSize)
        tag = ReadU16(body, kSubFormatOffset);
    if (tag != kFormatPcm)
        return "format tag " + std::to_string(tag) + " is not uncompressed PCM (1)";
    format.channels = ReadU16(body, 2);
    // A rate above the int range turns negative and fails the check below; the message reads the
    // bytes again to show the unsigned value.
    format.sampleRate = static_cast<int>(ReadU32(body, 4));
    format.blockAlign = ReadU16(body, 12);
    format.bitsPerSample = ReadU16(body, 14);
    if (format.channels != 1 && format.channels != 2)
        return std::to_string(format.channels) + " channels; only mono and stereo are supported";
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        return std::to_string(format.bitsPerSample) + "-bit samples; only 8 and 16 are supported";
    if (format.sampleRate <= 0 || format.sampleRate > kMaxSampleRate)
        return "sample rate " + std::to_string(ReadU32(body, 4)) + " is not from 1 to " +
               std::to_string(kMaxSampleRate);
    // Bytes per frame: 2 channels of 16 bits give 4. Once this matches, blockAlign is 1, 2 or 4,
    // so DecodeWav can divide by it.
    int expectedBlock = format.channels * format.bitsPerSample / 8;
    if (format.blockAlign != expectedBlock)
        return "block align " + std::to_string(format.blockAlign) + " does not match " +
               std::to_string(format.channels) + " channels of " +
               std::to_string(format.bitsPerSample) + " bits";
    return {};
}

// Needs data to hold at least frames × blockAlign bytes, which DecodeWav ensures by deriving
// frames from the data size.
std::vector<std::int16_t> ReadSamples(std::span<const std::uint8_t> data, const Format& format,
                                      int frames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * format.channels);
    if (format.bitsPerSample == 8) {
        // Unsigned 8-bit sound is centred on 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>((data[i] - 128) * 256);
    } else {
        // The cast brings back the sign: 0xFFFF becomes -1.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(ReadU16(data, i * 2));
    }
    return samples;
}

}  // namespace

WavDecodeResult DecodeWav(std::span<const std::uint8_t> bytes, std::string clipName) {
    // The id checks below read up to byte 11, so the length has to be checked first.
    if (bytes.size() < kRiffHeaderSize)
        return Fail("file is " + std::to_string(bytes.size()) +
                    " bytes, too short for a WAV header");
    if (!HasId(bytes, 0, "RIFF") || !HasId(bytes, 8, "WAVE"))
        return Fail("not a RIFF/WAVE file");

    std::optional<Format> format;
    std::optional<std::span<const std::uint8_t>> data;
    // Until both chunks are found, a repeated one replaces the earlier. What follows the pair is
    // not looked at, so damage there does not reject the file.
    std::size_t at = kRiffHeaderSize;
    // The RIFF size field is often wrong in the wild; the bytes present are what counts.
    while (at + kChunkHeaderSize <= bytes.size() && !(format && data)) {
        std::string name = ChunkName(bytes, at);
        std::size_t size = ReadU32(bytes, at + 4);
        std::size_t bodyAt = at + kChunkHeaderSize;
        std::size_t remaining = bytes.size() - bodyAt;
        // Compared with what remains instead of adding size to bodyAt, a sum that could wrap where
        // size_t has 32 bits.
        if (size > remaining)
            return Fail("truncated: chunk '" + name + "' declares " + std::to_string(size) +
                        " bytes but only " + std::to_string(remaining) + " remain");
        auto body = bytes.subspan(bodyAt, size);
        // Ids are compared on the raw bytes, because the printable name may have lost some to '?'.
        if (HasId(bytes, at, "fmt ")) {
            Format read{};
            if (std::string problem = ReadFormat(body, read); !problem.empty())
                return Fail(problem);
            format = read;
        } else if (HasId(bytes, at, "data")) {
            data = body;
        }
        // An odd size is followed by a pad byte: a body of 5 bytes moves on by 6. If the file ends
        // without the pad, at passes the end and the loop stops.
        at = bodyAt + size + (size & 1);
    }
    if (!format)
        return Fail("no fmt chunk");
    if (!data)
        return Fail("no data chunk");

    // Rounds down: 10 bytes at 4 per frame give 2 frames, and the last 2 bytes are left out.
    const std::size_t wholeFrames = data->size() / static_cast<std::size_t>(format->blockAlign);
    if (wholeFrames > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return Fail("data chunk of " + std::to_string(wholeFrames) + " frames is too long");
    const int frames = static_cast<int>(wholeFrames);
    auto clip =
        std::make_unique<AudioClip>(std::move(clipName), frames, format->channels,
                                    format->sampleRate, ReadSamples(*data, *format, frames));
    return {std::move(clip), {}};
}

std::unique_ptr<AudioClip> LoadWavFile(const std::filesystem::path& path) {
    std::string bytes;
    std::string problem = ReadRegularFile(path, kMaxWavFileSize, bytes);
    if (!problem.empty()) {
        Debug::LogError("Audio clip '" + path.string() + "' cannot be opened: it " +
                        (problem == kMissingFile ? "is missing" : problem) + ".");
        return nullptr;
    }
    WavDecodeResult result =
        DecodeWav(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                  path.stem().string());
    if (!result.clip)
        Debug::LogError("Audio clip '" + path.string() +
                        "' is not a usable WAV file: " + result.error + ".");
    // Null after a failed decode, so both outcomes leave through this line.
    return std::move(result.clip);
}

}  // namespace Platform
