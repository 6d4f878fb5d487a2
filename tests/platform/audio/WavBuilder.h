#pragma once
// Builds small RIFF/WAVE byte images in memory for the audio tests.

#include <cstdint>
#include <string>
#include <vector>

namespace AudioTestSupport {

using Bytes = std::vector<std::uint8_t>;

inline void PutU16(Bytes& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

inline void PutU32(Bytes& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// A chunk with its header and, after an odd-sized body, the pad byte.
inline Bytes Chunk(const std::string& id, const Bytes& body) {
    Bytes out(id.begin(), id.end());
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2)
        out.push_back(0);
    return out;
}

// A fmt chunk; blockAlign 0 means the right value for the channels and bits.
inline Bytes Fmt(unsigned channels, std::uint32_t rate, unsigned bits, unsigned format = 1,
                 unsigned blockAlign = 0) {
    if (blockAlign == 0)
        blockAlign = channels * bits / 8;
    Bytes body;
    PutU16(body, format);
    PutU16(body, channels);
    PutU32(body, rate);
    PutU32(body, rate * blockAlign);
    PutU16(body, blockAlign);
    PutU16(body, bits);
    return Chunk("fmt ", body);
}

inline Bytes Samples16(const std::vector<std::int16_t>& samples) {
    Bytes out;
    for (std::int16_t sample : samples)
        PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}

inline Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const Bytes& chunk : chunks)
        body.insert(body.end(), chunk.begin(), chunk.end());
    Bytes out{'R', 'I', 'F', 'F'};
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A mono 16-bit file of `frames` silent frames.
inline Bytes SilentWav(int frames, std::uint32_t rate) {
    return Riff({Fmt(1, rate, 16), Chunk("data", Bytes(static_cast<std::size_t>(frames) * 2, 0))});
}

}  // namespace AudioTestSupport
