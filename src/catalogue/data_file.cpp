#include "catalogue/data_file.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/path.h"

namespace arvok {

std::string DataFiles::path(std::string_view a, std::string_view b) const {
    return ResolvePath(dirInst_, {a, b});
}

std::string DataFiles::dataFilePath(Emu emu) const {
    return path("Data", std::string(Section(emu).baseName) + ".dat");
}

namespace {

// Where the first ";" of a record line stands; npos for a line that is no record.
size_t NameEnd(std::string_view line) {
    if (line.empty() || line[0] == '#' || line[0] == '*')
        return std::string_view::npos;
    return line.find(';');
}

} // namespace

bool IsRecordLine(std::string_view line) {
    return NameEnd(line) != std::string_view::npos;
}

bool ListOrder(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) < 0;
}

std::string_view RecordField(std::string_view line, int number) {
    size_t start = 0;
    for (int i = 1; i < number; ++i) {
        size_t semi = line.find(';', start);
        if (semi == std::string_view::npos)
            return {};
        start = semi + 1;
    }
    size_t end = line.find(';', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

GameRecord SplitRecord(std::string_view line) {
    GameRecord record;
    size_t start = 0;
    for (int i = 0; i < kRecordFields && start <= line.size(); ++i) {
        size_t end = line.find(';', start);
        if (end == std::string_view::npos) {
            record.fields[i] = std::string(line.substr(start));
            break;
        }
        record.fields[i] = std::string(line.substr(start, end - start));
        start = end + 1;
    }
    return record;
}

std::optional<GameRecord> DataFiles::find(const std::string& path, int number,
                                          std::string_view value) {
    if (value.empty())
        return GameRecord{};
    std::shared_ptr<const RecordLines> records = this->records(path);
    for (std::string_view line : records->lines())
        if (RecordField(line, number) == value)
            return SplitRecord(line);
    return std::nullopt;
}

std::optional<GameRecord> DataFiles::findGame(Emu emu, std::string_view value, int number) {
    if (value.empty())
        return std::nullopt;
    return find(dataFilePath(emu), number, value);
}

namespace {

// The first byte from "at" on that is one of "a", "b", "c" and NUL, or "end". Thirty-two bytes are
// looked at together, so that a line is passed over once whatever bytes are searched for in it.
const char* FindAny(const char* at, const char* end, char a, char b, char c) {
#if defined(__SSE2__)
    const __m128i x = _mm_set1_epi8(a);
    const __m128i y = _mm_set1_epi8(b);
    const __m128i z = _mm_set1_epi8(c);
    const __m128i nul = _mm_setzero_si128();
    const auto marks = [&](const char* from) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        return static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, x), _mm_cmpeq_epi8(v, y)),
                         _mm_or_si128(_mm_cmpeq_epi8(v, z), _mm_cmpeq_epi8(v, nul)))));
    };
    for (; end - at >= 32; at += 32) {
        const unsigned found = marks(at) | marks(at + 16) << 16;
        if (found != 0)
            return at + __builtin_ctz(found);
    }
#endif
    for (; at < end; ++at)
        if (*at == a || *at == b || *at == c || *at == '\0')
            return at;
    return end;
}

} // namespace

RecordLines::RecordLines(const std::string& path) {
    // The file is text (IsText) when it has no NUL byte, which the search for the lines' ends
    // finds as well: the bytes are passed over once.
    if (!ReadFileBytes(path, bytes_) || !IsText(bytes_.view(), bytes_.size())) {
        bytes_ = FileBytes();
        return;
    }
    const std::string_view bytes = bytes_.view();
    const char* const end = bytes.data() + bytes.size();
    // Lines as LineSplitter cuts them, each searched once: up to its first ";" together with its
    // end, then on to its end.
    for (const char* at = bytes.data() + TextStart(bytes); at < end;) {
        // A comment or a line of the header block.
        const bool comment = *at == '#' || *at == '*';
        const char* semi = comment ? at : FindAny(at, end, ';', '\n', '\r');
        const bool record = !comment && semi < end && *semi == ';';
        const char* eol = record || comment ? FindAny(semi, end, '\n', '\r', '\n') : semi;
        if (eol < end && *eol == '\0') {
            lines_.clear();
            names_.clear();
            sorted_ = true;
            bytes_ = FileBytes();
            return;
        }
        const std::string_view line(at, static_cast<size_t>(eol - at));
        at = eol == end ? end : eol + (eol + 1 < end && eol[0] == '\r' && eol[1] == '\n' ? 2 : 1);
        if (!record)
            continue;
        const std::string_view name(line.data(), static_cast<size_t>(semi - line.data()));
        // While the line is at hand, rather than in a pass of its own over all the names.
        sorted_ = sorted_ && (names_.empty() || !ListOrder(name, names_.back()));
        if (names_.size() == kRecordsToEstimate)
            reserve(static_cast<size_t>(eol - bytes.data()), bytes.size());
        lines_.push_back(line);
        names_.push_back(name);
    }
    ok_ = true;
}

void RecordLines::reserve(size_t read, size_t size) {
    // A tenth more than the records so far foretell, so that the vectors grow at most once.
    const size_t estimate = names_.size() * size / read;
    lines_.reserve(estimate + estimate / 10);
    names_.reserve(estimate + estimate / 10);
}

ScanLines::ScanLines(const std::string& path) {
    if (!ReadTextFile(path, bytes_))
        return;
    bool broken = false;
    ForEachLine(bytes_.view(), [&](std::string_view line) {
        const std::string_view inner =
            line.size() < 2 ? std::string_view() : line.substr(1, line.size() - 2);
        const size_t semi = inner.find(';');
        broken = semi == std::string_view::npos;
        if (!broken)
            entries_.push_back({inner.substr(0, semi), inner.back()});
        return broken;
    });
    ok_ = !broken;
}

} // namespace arvok
