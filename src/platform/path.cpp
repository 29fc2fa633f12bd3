/*
 * Path helpers for names that are meant case-insensitively on a case-sensitive file system. They
 * join and split paths, fold and compare case by the Windows-1252 table, and resolve each path
 * part to an existing entry that matches ignoring case. They also list visible regular files and
 * copy and write, retrying interrupted calls. ResolveName underlies ResolvePath and MakeDirectory,
 * and WriteAll underlies CopyFile.
 */
#include "platform/path.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/uio.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace arvok {

std::string JoinPath(std::string_view dir, std::string_view name) {
    std::string out(dir);
    // An empty dir yields the bare name, with no leading slash.
    if (out.empty())
        return std::string(name);
    if (out.back() != '/')
        out += '/';
    out += name;
    return out;
}

std::string DirName(std::string_view path) {
    auto pos = path.find_last_of('/');
    if (pos == std::string_view::npos)
        return {};
    // A path whose only slash is the first keeps the root, so "/x" gives "/"; a name without a
    // slash gives an empty folder.
    return std::string(path.substr(0, pos == 0 ? 1 : pos));
}

std::string BaseName(std::string_view path) {
    auto pos = path.find_last_of('/');
    // A trailing slash gives an empty name: "a/" yields "".
    return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

namespace {

// Lower case of every byte: ASCII letters, the Windows-1252 upper-case letters of the Latin-1
// block and the four in 0x8A..0x9F.
struct FoldTable {
    unsigned char lower[256];
    constexpr FoldTable() : lower() {
        for (int c = 0; c < 256; ++c)
            lower[c] = static_cast<unsigned char>(c);
        for (int c = 'A'; c <= 'Z'; ++c)
            lower[c] = static_cast<unsigned char>(c + 32);
        for (int c = 0xC0; c <= 0xDE; ++c)
            if (c != 0xD7)
                lower[c] = static_cast<unsigned char>(c + 32);
        lower[0x8A] = 0x9A;
        lower[0x8C] = 0x9C;
        lower[0x8E] = 0x9E;
        lower[0x9F] = 0xFF;
    }
};
constexpr FoldTable kFold;

unsigned char Folded(char c) {
    return kFold.lower[static_cast<unsigned char>(c)];
}

} // namespace

char FoldCase(char c) {
    return static_cast<char>(Folded(c));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // Equal bytes are not looked up in the fold table.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && Folded(a[i]) != Folded(b[i]))
            return false;
    return true;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    // Names that are sorted side by side share long beginnings: equal bytes are passed over
    // eight at a time.
    for (uint64_t x = 0, y = 0; i + sizeof x <= n; i += sizeof x) {
        // memcpy reads unaligned words. At the first word that differs, the loop stops and the
        // byte loop below restarts from that word's first byte.
        std::memcpy(&x, a.data() + i, sizeof x);
        std::memcpy(&y, b.data() + i, sizeof y);
        if (x != y)
            break;
    }
    for (; i < n; ++i) {
        if (a[i] == b[i])
            continue;
        unsigned char x = Folded(a[i]);
        unsigned char y = Folded(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When the names are equal ignoring case up to the shorter length, the shorter one comes
    // first.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Ties after folding fall back to comparing bytes, so "ABC" sorts before "abc" and two
    // different names do not compare equal.
    return a.compare(b);
}

std::string ResolveName(std::string_view dir, std::string_view name) {
    std::string exact = JoinPath(dir, name);
    std::error_code ec;
    // symlink_status counts a dangling link as present, so such a link is returned as it is.
    if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec)
        return exact;
    // An empty dir is listed as the current directory, yet a match is joined to the empty dir,
    // which gives the bare entry name.
    fs::directory_iterator it(dir.empty() ? fs::path(".") : fs::path(std::string(dir)), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string entry = it->path().filename().string();
        // When several entries differ only in case, the first one in directory order wins.
        if (EqualsNoCase(entry, name))
            return JoinPath(dir, entry);
    }
    // With no match the exact path is returned, and it need not exist.
    return exact;
}

std::string ResolvePath(std::string_view base, std::initializer_list<std::string_view> parts) {
    std::string path(base);
    // Each part is resolved inside the previous result, so "roms" then "MAME" can match
    // "ROMS/mame".
    for (std::string_view part : parts)
        path = ResolveName(path, part);
    return path;
}

bool IsPresentFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    std::string name = BaseName(path);
    // Names starting with a dot count as absent; is_regular_file follows symlinks.
    return !name.empty() && name[0] != '.';
}

bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

int OpenRegularFile(const std::string& path, size_t* size) {
    // Opened without blocking, a FIFO that no program writes does not hold the open up.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        if (size)
            *size = static_cast<size_t>(info.st_size);
        return fd;
    }
    // Anything that is not a regular file is closed and reported as ENOENT, so a folder or device
    // gives the same error as a missing file; a failed open keeps its own errno.
    if (fd >= 0) {
        close(fd);
        errno = ENOENT;
    }
    return -1;
}

std::vector<std::string> ListPresentFiles(const std::string& dir) {
    std::vector<std::string> names;
    ForEachPresentFile(dir, [&names](std::string_view name) { names.emplace_back(name); });
    return names;
}

void ForEachPresentFile(const std::string& dir,
                        const std::function<void(std::string_view)>& visit) {
    // readdir rather than a directory_iterator: a ROM folder may hold tens of thousands of
    // files, and the entry type it reports spares a stat per file.
    DIR* listing = opendir(dir.c_str());
    if (!listing)
        return;
    while (const dirent* entry = readdir(listing)) {
        // Hidden entries, among them "." and "..", are skipped.
        if (entry->d_name[0] == '.')
            continue;
        bool regular = entry->d_type == DT_REG;
        // For links, and on file systems that report no type, a stat decides whether the entry is
        // a regular file.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            regular = IsPresentFile(JoinPath(dir, entry->d_name));
        if (regular)
            visit(entry->d_name);
    }
    closedir(listing);
}

bool MakeDirectory(std::string_view dir, std::string_view name) {
    // The name is resolved first, so a folder that exists in another case is reused; the result is
    // true whenever a folder stands at that path afterwards, new or not.
    std::string path = ResolveName(dir, name);
    std::error_code ec;
    fs::create_directory(path, ec);
    return fs::is_directory(path, ec);
}

bool RemoveFile(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec) && !ec;
}

bool CopyFile(const std::string& from, const std::string& to, std::string* error) {
    int in = OpenRegularFile(from);
    // O_EXCL makes the copy fail when the destination exists, rather than overwrite it.
    int out = in < 0 ? -1 : open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    bool ok = out >= 0;
    char block[1 << 16];
    while (ok) {
        ssize_t got = read(in, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = WriteAll(out, std::string_view(block, static_cast<size_t>(got)));
    }
    int failure = ok ? 0 : errno;
    // A failed close fails the copy too, but only the first failure's errno is reported.
    if (out >= 0 && close(out) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (in >= 0)
        close(in);
    if (!ok) {
        // A partly written destination is removed; O_EXCL means this call made it.
        if (out >= 0)
            unlink(to.c_str());
        if (error)
            *error = std::strerror(failure);
    }
    return ok;
}

bool WriteAll(int fd, std::string_view bytes) {
    return WriteAll(fd, std::vector<std::string_view>{bytes});
}

bool WriteAll(int fd, const std::vector<std::string_view>& pieces) {
    constexpr size_t kMostAtOnce = 1024; // IOV_MAX on Linux
    size_t at = 0;                       // the first piece not yet written whole
    size_t done = 0;                     // the bytes of it already written
    for (;;) {
        // Finished and empty pieces are skipped before each writev.
        while (at < pieces.size() && done == pieces[at].size()) {
            ++at;
            done = 0;
        }
        if (at == pieces.size())
            return true;
        iovec batch[kMostAtOnce];
        size_t count = 0;
        // The first pending piece starts after its written part, and at most kMostAtOnce pieces go
        // into one call.
        for (size_t next = at; next < pieces.size() && count < kMostAtOnce; ++next, ++count) {
            const size_t skip = next == at ? done : 0;
            batch[count] = {const_cast<char*>(pieces[next].data() + skip),
                            pieces[next].size() - skip};
        }
        ssize_t wrote = writev(fd, batch, static_cast<int>(count));
        if (wrote < 0 && errno == EINTR)
            continue;
        // Writing zero bytes counts as failure and is not retried.
        if (wrote <= 0)
            return false;
        // The bytes written are credited piece by piece: pieces of 3 and 5 bytes with 4 written
        // leave at = 1 and done = 1.
        for (auto left = static_cast<size_t>(wrote); left > 0;) {
            const size_t taken = std::min(left, pieces[at].size() - done);
            done += taken;
            left -= taken;
            if (done == pieces[at].size()) {
                ++at;
                done = 0;
            }
        }
    }
}

std::string CurrentDirectory() {
    std::error_code ec;
    // On failure, the error-code form of current_path returns an empty path, so the result is an
    // empty string.
    return fs::current_path(ec).string();
}

} // namespace arvok
