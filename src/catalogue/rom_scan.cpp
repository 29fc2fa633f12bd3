#include "catalogue/rom_scan.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/data_file.h"
#include "catalogue/record_cut.h"
#include "platform/code_page.h"
#include "platform/path.h"
#include "platform/text_file.h"

namespace arvok {

namespace {

// FoldCase by table: every name of a folder and every zip asked for is folded.
const std::array<unsigned char, 256> kFolded = [] {
    std::array<unsigned char, 256> folded{};
    for (size_t c = 0; c < folded.size(); ++c)
        folded[c] = static_cast<unsigned char>(FoldCase(static_cast<char>(c)));
    return folded;
}();

// The zip files present in the folders, by their names without ".zip", folded to lower case. A
// full collection is tens of thousands of names and as many look-ups, so the names stand one
// after the other in one string, each after a byte holding its length, found through an
// open-addressing table of their hashes, not in one allocated node each. The table is larger
// than the processor's nearest caches: a look-up first asks for its slot to be fetched
// (prefetch) and is made once the slot has had the time to arrive.
class ZipIndex {
public:
    explicit ZipIndex(const std::vector<std::string>& folders) {
        // The names are folded and kept as the folders are read, then entered in the table.
        std::vector<std::pair<uint32_t, uint32_t>> kept; // hash, place in stems_
        for (const std::string& folder : folders)
            if (!folder.empty())
                ForEachPresentFile(folder, [&](std::string_view name) {
                    if (!IsZip(name))
                        return;
                    const std::string_view stem = name.substr(0, name.size() - kZip.size());
                    kept.emplace_back(Hash(stem), static_cast<uint32_t>(stems_.size()));
                    stems_ += static_cast<char>(stem.size());
                    for (char c : stem)
                        stems_ += static_cast<char>(kFolded[static_cast<unsigned char>(c)]);
                });
        size_t size = 64;
        while (size < 2 * kept.size())
            size *= 2;
        slots_.assign(size, Slot{});
        for (size_t i = 0; i < kept.size(); ++i) {
            if (i + kAhead < kept.size())
                prefetch(kept[i + kAhead].first);
            const auto [hash, start] = kept[i];
            Slot& slot = find(stem(start), hash);
            if (slot.start == kEmpty)
                slot = {hash, start};
        }
    }
    // How many look-ups ahead a slot is fetched.
    static constexpr size_t kAhead = 16;
    // The hash of a zip name without ".zip", letter case ignored.
    static uint32_t Hash(std::string_view name) {
        // FNV-1a: set names are short, and a hash of few steps a byte costs less than a look-up.
        uint64_t hash = 0xcbf29ce484222325ull;
        for (char c : name)
            hash = (hash ^ kFolded[static_cast<unsigned char>(c)]) * 0x100000001b3ull;
        return static_cast<uint32_t>(hash ^ (hash >> 32));
    }
    // Has the slot of a name of this hash fetched, for a look-up soon after.
    void prefetch(uint32_t hash) const { __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]); }
    bool has(std::string_view zip, uint32_t hash) { return find(zip, hash).start != kEmpty; }

private:
    static constexpr std::string_view kZip = ".zip";
    // Whether "name" ends in ".zip", letter case ignored. A file name holds at most 255 bytes,
    // so that what stands before fits a length byte.
    static bool IsZip(std::string_view name) {
        if (name.size() < kZip.size())
            return false;
        for (size_t i = 0; i < kZip.size(); ++i)
            if (kFolded[static_cast<unsigned char>(name[name.size() - kZip.size() + i])] !=
                static_cast<unsigned char>(kZip[i]))
                return false;
        return true;
    }
    static constexpr uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        uint32_t hash = 0;
        uint32_t start = kEmpty; // where the name's length byte stands in stems_
    };
    // The folded name kept at "start".
    std::string_view stem(uint32_t start) const {
        return std::string_view(stems_).substr(start + 1,
                                               static_cast<unsigned char>(stems_[start]));
    }
    // Whether the folded name at "start" is "name" with letter case ignored.
    bool holds(uint32_t start, std::string_view name) const {
        if (static_cast<unsigned char>(stems_[start]) != name.size())
            return false;
        const char* stem = stems_.data() + start + 1;
        for (size_t i = 0; i < name.size(); ++i)
            if (static_cast<unsigned char>(stem[i]) != kFolded[static_cast<unsigned char>(name[i])])
                return false;
        return true;
    }
    // The slot holding "name", or the empty slot where it would go.
    Slot& find(std::string_view name, uint32_t hash) {
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.start == kEmpty || (slot.hash == hash && holds(slot.start, name)))
                return slot;
        }
    }

    std::string stems_;       // each name's length in a byte, then the name
    std::vector<Slot> slots_; // a power of two in size, at most half full
};

// The zip that stands for a record, or nothing when the record is not scanned.
std::optional<std::string_view> ChosenZip(std::string_view record, std::string_view name,
                                          bool merged) {
    RecordCut fields(record, name);
    std::string_view set = fields.field(kSet);
    if (!merged)
        return set;
    std::string_view type = fields.field(kType);
    if (type == "O")
        return set;
    std::string_view parent = fields.field(kParent);
    if (IsNeoGeoSet(parent))
        return set;
    if (type == "C")
        return parent;
    return std::nullopt;
}

} // namespace

std::string ScanFilePath(const DataFiles& files, Emu emu) {
    return files.path("Cfg", std::string(Section(emu).baseName) + ".scn");
}

ScanResult ScanRoms(DataFiles& files, Emu emu, const ScanRequest& request) {
    ScanResult result;
    if (!Section(emu).hasScan)
        return result;
    const bool altFolder = Section(emu).hasAltRomPath;
    std::shared_ptr<const RecordLines> records = files.records(files.dataFilePath(emu));
    if (!records->ok()) {
        result.dataFileUnreadable = true;
        return result;
    }
    std::vector<std::string> folders{request.romPath};
    if (altFolder)
        folders.push_back(request.altRomPath);
    ZipIndex zips(folders);
    bool merged = altFolder && request.merged;

    // The zip of each record and its hash first, so that each look-up can have its slot fetched
    // a few records ahead.
    struct Wanted {
        std::string_view name;
        std::string_view zip;
        uint32_t hash;
    };
    std::vector<Wanted> wanted;
    wanted.reserve(records->lines().size());
    for (size_t i = 0; i < records->lines().size(); ++i) {
        const std::string_view name = records->names()[i];
        if (std::optional<std::string_view> zip = ChosenZip(records->lines()[i], name, merged))
            wanted.push_back({name, *zip, ZipIndex::Hash(*zip)});
    }
    std::string bytes;
    bytes.reserve(records->lines().size() * 40);
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (i + ZipIndex::kAhead < wanted.size())
            zips.prefetch(wanted[i + ZipIndex::kAhead].hash);
        const bool present = zips.has(wanted[i].zip, wanted[i].hash);
        result.found += present ? 1 : 0;
        bytes += '"';
        bytes += wanted[i].name;
        bytes += present ? ";Y\"\r\n" : ";N\"\r\n";
    }
    std::string path = ScanFilePath(files, emu);
    result.written = WriteFileAtomically(path, bytes, Durability::Replaceable).saved;
    if (!result.written) {
        result.found = 0;
        result.notWritten = path;
    }
    return result;
}

} // namespace arvok
