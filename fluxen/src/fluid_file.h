// The library's data folder: one binary file per fluid and an index of the fluid codes.
//
// A fluid file, "<table name in lower case>.flx", holds the fluid's interpolation data ready
// to use (nodes, values in their interpolated form, slopes), so that reading a fluid is
// reading its file into memory once and checking it: nothing is parsed, and the loaded fluid
// no longer depends on the file (which may be replaced or truncated while the program runs).
// Layout, in the machine's byte order (the build writes it for the machine it runs on):
//   header: magic "FLUXENDB", u32 format version, u32 kind (1 refrigerant, 2 brine),
//           u64 payload size in bytes, u64 checksum of the payload, f64 1.0 (byte order check)
//   payload: arrays, each u32 tag, u32 type (1 f64, 2 u32, 3 text), u64 count, then the
//           values, padded to 8 bytes.
// Which tag holds what is up to the classes that compile and read the arrays.
//
// The index, "fluids.idx", is text: a header line "fluxen fluids <version>", then one line
// per code:  <code> <R|B> <file name> <fixed concentration or -> <table name>
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text_tables.h"

namespace fluxen::detail {

inline constexpr std::uint32_t kFormatVersion = 2;
inline constexpr const char* kIndexName = "fluids.idx";
enum class FileKind : std::uint32_t { Refrigerant = 1, Brine = 2 };

// Tagged arrays of compiled data: built in memory, or viewed in a fluid file read into memory.
class DataSet {
  public:
    DataSet() = default;
    ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    void put(std::uint32_t tag, std::vector<double> v);
    void put(std::uint32_t tag, std::vector<std::uint32_t> v);
    void put(std::uint32_t tag, std::string text);

    // The array of that tag; std::runtime_error when it is missing or of another type.
    std::span<const double> f64(std::uint32_t tag) const;
    std::span<const std::uint32_t> u32(std::uint32_t tag) const;
    std::string_view text(std::uint32_t tag) const;
    // An f64 array of exactly n values.
    std::span<const double> f64(std::uint32_t tag, std::size_t n) const;

    // Writes the set as a fluid file (std::runtime_error on failure).
    void write(const std::string& path, FileKind kind) const;
    // Reads a fluid file into memory: RunError DataNotOpenable when it cannot be opened,
    // DataNotReadable when it is not a complete, undamaged file of this format.
    static std::shared_ptr<const DataSet> read(const std::string& path, FileKind& kind);

  private:
    struct Entry {
        std::uint32_t type;
        std::size_t count;
        const void* data;
    };
    const Entry& get(std::uint32_t tag, std::uint32_t type) const;

    std::map<std::uint32_t, Entry> entries_;
    std::deque<std::vector<double>> ownedF64_;
    std::deque<std::vector<std::uint32_t>> ownedU32_;
    std::deque<std::string> ownedText_;
    std::unique_ptr<std::uint64_t[]> file_;  // the file read, 8-byte aligned
};

// Checks of data read from a file, std::runtime_error naming what when they fail: every value
// finite; a count stored as a number, an integer in [lo, hi].
void requireFinite(std::span<const double> values, const std::string& what);
std::size_t requireCount(double stored, std::size_t lo, std::size_t hi, const std::string& what);

// Checksum of a payload of whole 64-bit words, as the header holds it.
std::uint64_t payloadChecksum(const void* payload, std::size_t bytes);

struct IndexEntry {
    bool refrigerant = true;
    std::string file;
    double fixedConcentration = -1;
    std::string table;
};
using FluidIndex = std::map<std::int32_t, IndexEntry>;

std::string fluidFileName(const std::string& tableName);

void writeIndex(const std::string& path, const std::vector<CodeEntry>& codes);
// RunError DataNotOpenable / DataNotReadable as for a fluid file; a code listed twice is an
// error of the index.  Lines may end in CR LF.
FluidIndex readIndex(const std::string& path);

// Writes a file under a temporary name in the same folder and renames it, so that a failure
// never leaves a half-written file.  Throws std::runtime_error.
void writeFileAtomically(const std::string& path, const std::string& content);

}  // namespace fluxen::detail
