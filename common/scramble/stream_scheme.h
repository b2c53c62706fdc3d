// The stream scheme of the release and R&D files: every byte of a line is combined (XOR) with a
// whole number drawn from a seeded pseudo-random sequence; line ends are stored plain.  The
// scheme is its own inverse, so the same transform prepares a file and reads it back.
//
// Keys: the seed key is a text of five characters that reads as a whole number within the signed
// 16-bit range, the range key a text of one digit from 1 to 9.  Draws are taken from the start
// of the sequence for every file and run on from line to line; an empty line draws nothing.
//
// This is a silent core: it shows nothing and returns its failure as error number and
// description (number 0 on success).  The program's own reader and messages sit on top of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "basic/run_error.h"

namespace scramble {

// The pseudo-random sequence of the scheme: a 24-bit linear congruential generator that is put
// back to a fixed start state and then seeded with a whole number; Next() gives 32-bit floats in
// [0, 1).  The same seed always yields the same sequence.
class DrawSequence {
  public:
    DrawSequence() { Restart(); }
    void Restart();
    void Seed(int32_t seed);
    float Next();

  private:
    uint32_t state_ = 0;
};

// The numeric values of the two keys; false (and the values untouched) when a key does not have
// its form.
bool ParseStreamKeys(const std::string& seedKey, const std::string& rangeKey, int32_t& seed, int32_t& range);

// The lines combined with the stream of draws from a restarted sequence seeded with seed: each
// byte's code XOR the draw times range, taken to the nearest whole number with ties to even.
std::vector<std::string> StreamTransform(const std::vector<std::string>& lines, int32_t seed, int32_t range);

// Reads a stored file and gives its plain lines.  Failures: 53 for a missing file, 75 for an
// unreadable one, 62 for a file without lines, 5 for keys without their form.
basic::ErrorInfo ReadStreamFile(const std::filesystem::path& path, const std::string& seedKey,
                                const std::string& rangeKey, std::vector<std::string>& lines);

// Stores plain lines (each followed by CR LF) under a temporary name and renames it over path.
// Refuses, with error 5 and the old file kept, keys without their form, no lines at all, and a
// line that would not read back: one holding CR or LF, plain or once combined.
basic::ErrorInfo WriteStreamFile(const std::filesystem::path& path, const std::string& seedKey,
                                 const std::string& rangeKey, const std::vector<std::string>& lines);

}  // namespace scramble
