#pragma once
// Reading RIFF/WAVE files into AudioClips.
//
// Accepted: uncompressed PCM (format tag 1, or WAVE_FORMAT_EXTENSIBLE with the PCM
// sub-format), 8-bit unsigned or 16-bit signed samples, one or two channels, any sample
// rate. Chunks are walked in any order; unknown chunks (LIST, fact, cue, ...) are skipped,
// honouring the pad byte after odd-sized chunks. 8-bit samples are widened to 16 bits.
// A data chunk whose size is not a whole number of frames loses the partial last frame.
//
// Rejected, with the reason in the error text: no RIFF/WAVE header, a missing fmt or data
// chunk, another encoding, bit depth or channel count, a block size that does not match,
// a sample rate outside 1 … kMaxSampleRate, more frames than an int counts, and a file
// that ends inside a chunk it declares (truncated). LoadWavFile reads only regular files of
// at most kMaxWavFileSize bytes.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace Platform {

constexpr int kMaxSampleRate = 768000;
constexpr std::size_t kMaxWavFileSize = 64 * 1024 * 1024;

struct WavDecodeResult {
    std::unique_ptr<AudioClip> clip;  // null on failure
    std::string error;                // what is wrong, empty on success
};

WavDecodeResult DecodeWav(std::span<const std::uint8_t> bytes, std::string clipName);

// Reads and decodes a file; the clip is named after the file's stem. On failure logs an
// error naming the file and the problem, and returns null.
std::unique_ptr<AudioClip> LoadWavFile(const std::filesystem::path& path);

}  // namespace Platform
