/*
 * Scrambles and restores lines by XOR with small whole numbers from a seeded generator.
 * ParseStreamKeys turns the two text keys into a seed and a range, and StreamTransform draws one
 * number for each byte from a DrawSequence of its own. Reading and writing both go through that
 * same transform, so the keys and the order of the lines must match for the text to come back.
 */
#include "scramble/stream_scheme.h"

#include <cmath>

#include "scramble/text_lines.h"

namespace scramble {

namespace {

constexpr uint32_t kStateMask = 0xFFFFFF;
constexpr uint32_t kStartState = 0x2A5F31;
constexpr uint32_t kMultiplier = 0x43FD43FD;
constexpr uint32_t kIncrement = 0xC39EC3;

basic::ErrorInfo Refused(std::string description) {
    return {basic::err::InvalidCall, std::move(description)};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void DrawSequence::Restart() {
    state_ = kStartState;
}

// Builds on the state already held, so Restart must come first for a seed to give a repeatable
// sequence. A negative seed enters as its low 16 bits: -1 becomes 0xFFFF.
void DrawSequence::Seed(int32_t seed) {
    // The 16 bits of the seed replace the middle bits of the state, so that every seed in the
    // signed 16-bit range starts its own sequence.
    const uint32_t bits = static_cast<uint32_t>(seed) & 0xFFFF;
    state_ = ((state_ & 0xFF00FF) ^ (bits << 4)) & kStateMask;
}

float DrawSequence::Next() {
    // The product may overflow 32 bits without harm: unsigned arithmetic wraps, and only the low
    // 24 bits are kept.
    state_ = (state_ * kMultiplier + kIncrement) & kStateMask;
    // A 24-bit state fits a float exactly, so no rounding can lift the result to 1.
    return static_cast<float>(state_) / 16777216.0f;
}

bool ParseStreamKeys(const std::string& seedKey, const std::string& rangeKey, int32_t& seed, int32_t& range) {
    if (seedKey.size() != 5 || rangeKey.size() != 1) return false;
    // A sign uses up one of the five characters: "-1234" gives -1234 and "00042" gives 42, while
    // "1234" is too short.
    std::size_t first = (seedKey[0] == '-' || seedKey[0] == '+') ? 1 : 0;
    int32_t value = 0;
    for (std::size_t i = first; i < seedKey.size(); ++i) {
        if (!IsDigit(seedKey[i])) return false;
        value = value * 10 + (seedKey[i] - '0');
    }
    if (first == 1 && seedKey[0] == '-') value = -value;
    if (value < -32768 || value > 32767) return false;
    if (!IsDigit(rangeKey[0]) || rangeKey[0] == '0') return false;
    // Both results are set only after all checks have passed, so a refusal leaves the caller's
    // values alone.
    seed = value;
    range = rangeKey[0] - '0';
    return true;
}

std::vector<std::string> StreamTransform(const std::vector<std::string>& lines, int32_t seed, int32_t range) {
    DrawSequence draws;
    draws.Seed(seed);
    const float scale = static_cast<float>(range);
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const std::string& line : lines) {
        std::string result = line;
        for (char& c : result) {
            // The number runs from 0 to range inclusive: with range 7, a draw of 0.95 gives 6.65
            // and so 7. As it is at most 9, the XOR changes only the low four bits of a byte.
            const auto n = static_cast<unsigned>(std::nearbyint(draws.Next() * scale));
            c = static_cast<char>(static_cast<unsigned char>(c) ^ n);
        }
        out.push_back(std::move(result));
    }
    return out;
}

basic::ErrorInfo ReadStreamFile(const std::filesystem::path& path, const std::string& seedKey,
                                const std::string& rangeKey, std::vector<std::string>& lines) {
    lines.clear();
    int32_t seed = 0, range = 0;
    // Only the form of the keys is checked; well-formed but different keys yield other text and no
    // error.
    if (!ParseStreamKeys(seedKey, rangeKey, seed, range)) return Refused("The file keys are not valid");
    std::vector<std::string> stored;
    if (basic::ErrorInfo failure = ReadTextLines(path, stored); failure.number != 0) return failure;
    // This means a file of no bytes; a file holding just a line end counts as one empty line and
    // is read.
    if (stored.empty()) return {basic::err::InputPastEnd, basic::errorDescription(basic::err::InputPastEnd)};
    lines = StreamTransform(stored, seed, range);
    return {};
}

basic::ErrorInfo WriteStreamFile(const std::filesystem::path& path, const std::string& seedKey,
                                 const std::string& rangeKey, const std::vector<std::string>& lines) {
    int32_t seed = 0, range = 0;
    if (!ParseStreamKeys(seedKey, rangeKey, seed, range)) return Refused("The file keys are not valid");
    if (lines.empty()) return Refused("There are no lines to write");
    const std::vector<std::string> stored = StreamTransform(lines, seed, range);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The combined form needs its own check, since a byte below 16 can turn into CR or LF: a
        // tab (9) combined with 4 gives 13.
        if (HoldsLineBreak(lines[i]) || HoldsLineBreak(stored[i]))
            return Refused("Line " + std::to_string(i + 1) + " holds a character that cannot be stored");
    }
    return ReplaceWithLines(path, stored);
}

}  // namespace scramble
