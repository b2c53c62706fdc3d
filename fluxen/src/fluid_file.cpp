#include "fluid_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "errors.h"

namespace fluxen::detail {

namespace {

constexpr char kMagic[8] = {'F', 'L', 'U', 'X', 'E', 'N', 'D', 'B'};
constexpr std::uint32_t kF64 = 1, kU32 = 2, kText = 3;

struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t kind;
    std::uint64_t payloadBytes;
    std::uint64_t checksum;
    double one;
};
static_assert(sizeof(Header) == 40 && sizeof(Header) % 8 == 0);

// A 64-bit checksum of the payload words, in four independent lanes for speed.
std::uint64_t checksumOfWords(const std::uint64_t* w, std::size_t n) {
    std::uint64_t h[4] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull,
                          0x7f4a7c159e3779b9ull};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; ++k) {
            h[k] = (h[k] ^ w[i + k]) * 0x100000001b3ull;
            h[k] ^= h[k] >> 29;
        }
    for (; i < n; ++i) h[0] = ((h[0] ^ w[i]) * 0x100000001b3ull) ^ (h[0] >> 29);
    return h[0] ^ (h[1] * 3) ^ (h[2] * 5) ^ (h[3] * 7);
}

std::size_t typeSize(std::uint32_t type) {
    return type == kF64 ? 8 : type == kU32 ? 4 : type == kText ? 1 : 0;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::uint64_t payloadChecksum(const void* payload, std::size_t bytes) {
    return checksumOfWords(static_cast<const std::uint64_t*>(payload), bytes / 8);
}

DataSet::~DataSet() = default;

void requireFinite(std::span<const double> values, const std::string& what) {
    for (double v : values)
        if (!std::isfinite(v)) throw std::runtime_error(what + ": a value is not a finite number");
}

std::size_t requireCount(double stored, std::size_t lo, std::size_t hi, const std::string& what) {
    if (!(stored >= static_cast<double>(lo) && stored <= static_cast<double>(hi)) ||
        stored != std::floor(stored))
        throw std::runtime_error(what + ": count " + num(stored) + " outside " + std::to_string(lo) + " .. " +
                                 std::to_string(hi));
    return static_cast<std::size_t>(stored);
}

void DataSet::put(std::uint32_t tag, std::vector<double> v) {
    ownedF64_.push_back(std::move(v));
    entries_[tag] = {kF64, ownedF64_.back().size(), ownedF64_.back().data()};
}

void DataSet::put(std::uint32_t tag, std::vector<std::uint32_t> v) {
    ownedU32_.push_back(std::move(v));
    entries_[tag] = {kU32, ownedU32_.back().size(), ownedU32_.back().data()};
}

void DataSet::put(std::uint32_t tag, std::string text) {
    ownedText_.push_back(std::move(text));
    entries_[tag] = {kText, ownedText_.back().size(), ownedText_.back().data()};
}

const DataSet::Entry& DataSet::get(std::uint32_t tag, std::uint32_t type) const {
    const auto it = entries_.find(tag);
    if (it == entries_.end() || it->second.type != type)
        throw std::runtime_error("array " + std::to_string(tag) + " missing");
    return it->second;
}

std::span<const double> DataSet::f64(std::uint32_t tag) const {
    const Entry& e = get(tag, kF64);
    return {static_cast<const double*>(e.data), e.count};
}

std::span<const double> DataSet::f64(std::uint32_t tag, std::size_t n) const {
    const auto s = f64(tag);
    if (s.size() != n) throw std::runtime_error("array " + std::to_string(tag) + " of the wrong size");
    return s;
}

std::span<const std::uint32_t> DataSet::u32(std::uint32_t tag) const {
    const Entry& e = get(tag, kU32);
    return {static_cast<const std::uint32_t*>(e.data), e.count};
}

std::string_view DataSet::text(std::uint32_t tag) const {
    const Entry& e = get(tag, kText);
    return {static_cast<const char*>(e.data), e.count};
}

void DataSet::write(const std::string& path, FileKind kind) const {
    std::string payload;
    for (const auto& [tag, e] : entries_) {
        const std::uint64_t count = e.count;
        payload.append(reinterpret_cast<const char*>(&tag), 4);
        payload.append(reinterpret_cast<const char*>(&e.type), 4);
        payload.append(reinterpret_cast<const char*>(&count), 8);
        payload.append(static_cast<const char*>(e.data), e.count * typeSize(e.type));
        payload.append((8 - payload.size() % 8) % 8, '\0');
    }
    Header h{};
    std::memcpy(h.magic, kMagic, 8);
    h.version = kFormatVersion;
    h.kind = static_cast<std::uint32_t>(kind);
    h.payloadBytes = payload.size();
    h.checksum = payloadChecksum(payload.data(), payload.size());
    h.one = 1.0;
    writeFileAtomically(path, std::string(reinterpret_cast<const char*>(&h), sizeof h) + payload);
}

std::shared_ptr<const DataSet> DataSet::read(const std::string& path, FileKind& kind) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) failNotOpenable("Fluid data file could not be opened: " + path);
    auto bad = [&](const std::string& what) {
        failNotReadable("Fluid data file is not readable: " + path + " (" + what + ")");
    };
    // The whole file into memory, once: what is loaded never changes with the file.
    struct stat st {};
    const bool sized = fstat(fd, &st) == 0 && st.st_size >= static_cast<off_t>(sizeof(Header)) &&
                       st.st_size % 8 == 0 && static_cast<std::uint64_t>(st.st_size) < (1ull << 40);
    const std::size_t size = sized ? static_cast<std::size_t>(st.st_size) : 0;
    auto set = std::make_shared<DataSet>();
    std::size_t got = 0;
    if (sized) {
        set->file_ = std::make_unique_for_overwrite<std::uint64_t[]>(size / 8);
        char* to = reinterpret_cast<char*>(set->file_.get());
        while (got < size) {
            const ssize_t n = ::read(fd, to + got, size - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
    }
    close(fd);
    if (!sized || got != size) bad("truncated or not a fluid data file");

    const char* base = reinterpret_cast<const char*>(set->file_.get());
    Header h;
    std::memcpy(&h, base, sizeof h);
    if (std::memcmp(h.magic, kMagic, 8) != 0 || h.one != 1.0) bad("not a fluid data file");
    if (h.version != kFormatVersion)
        bad("format " + std::to_string(h.version) + ", not " + std::to_string(kFormatVersion));
    if (h.payloadBytes != size - sizeof h) bad("truncated");
    const char* p = base + sizeof h;
    if (payloadChecksum(p, h.payloadBytes) != h.checksum) bad("damaged");
    if (h.kind != static_cast<std::uint32_t>(FileKind::Refrigerant) &&
        h.kind != static_cast<std::uint32_t>(FileKind::Brine))
        bad("kind " + std::to_string(h.kind));
    std::size_t pos = 0;
    while (pos < h.payloadBytes) {
        if (h.payloadBytes - pos < 16) bad("truncated array");
        std::uint32_t tag, type;
        std::uint64_t count;
        std::memcpy(&tag, p + pos, 4);
        std::memcpy(&type, p + pos + 4, 4);
        std::memcpy(&count, p + pos + 8, 8);
        pos += 16;
        const std::size_t itemSize = typeSize(type);
        if (itemSize == 0 || count > (h.payloadBytes - pos) / itemSize)
            bad("array " + std::to_string(tag) + " beyond the end of the file");
        if (!set->entries_.emplace(tag, Entry{type, static_cast<std::size_t>(count), p + pos}).second)
            bad("array " + std::to_string(tag) + " twice");
        pos += count * itemSize;
        pos += (8 - pos % 8) % 8;
    }
    kind = static_cast<FileKind>(h.kind);
    return set;
}

std::string fluidFileName(const std::string& tableName) {
    return lower(tableName) + ".flx";
}

void writeFileAtomically(const std::string& path, const std::string& content) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + tmp);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out) throw std::runtime_error("cannot write " + tmp);
    }
    std::filesystem::rename(tmp, path);
}

void writeIndex(const std::string& path, const std::vector<CodeEntry>& codes) {
    std::ostringstream out;
    out << "fluxen fluids " << kFormatVersion << "\n";
    char buf[64];
    for (const auto& e : codes) {
        out << e.code << ' ' << (e.refrigerant ? 'R' : 'B') << ' ' << fluidFileName(e.data) << ' ';
        if (e.fixedConcentration >= 0) {
            std::snprintf(buf, sizeof buf, "%.17g", e.fixedConcentration);
            out << buf;
        } else {
            out << '-';
        }
        out << ' ' << e.data << "\n";
    }
    writeFileAtomically(path, out.str());
}

FluidIndex readIndex(const std::string& path) {
    std::ifstream in(path);
    if (!in) failNotOpenable("Fluid index could not be opened: " + path);
    auto bad = [&](const std::string& what) {
        failNotReadable("Fluid index is not readable: " + path + " (" + what + ")");
    };
    std::string line;
    auto next = [&] {
        if (!std::getline(in, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();  // CR LF
        return true;
    };
    if (!next() || line != "fluxen fluids " + std::to_string(kFormatVersion)) bad("header");
    FluidIndex index;
    while (next()) {
        if (line.empty()) continue;
        std::istringstream ls(line);
        std::int32_t code;
        std::string kind, file, fixed, table;
        if (!(ls >> code >> kind >> file >> fixed >> table) || (kind != "R" && kind != "B"))
            bad("line '" + line + "'");
        IndexEntry e;
        e.refrigerant = kind == "R";
        e.file = file;
        e.table = table;
        if (fixed != "-") {
            try {
                e.fixedConcentration = std::stod(fixed);
            } catch (const std::exception&) {
                bad("line '" + line + "'");
            }
            if (!(e.fixedConcentration >= 0 && e.fixedConcentration <= 1)) bad("line '" + line + "'");
        }
        if (!index.emplace(code, e).second) bad("code " + std::to_string(code) + " listed twice");
    }
    return index;
}

}  // namespace fluxen::detail
