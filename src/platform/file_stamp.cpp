/*
 * Reads file stamps with stat and estimates each file system's clock by timing a probe file, once
 * per device. It also derives the time step in which a stamp's times were kept.
 */
#include "platform/file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <mutex>
#include <unordered_map>

#include "platform/path.h"

namespace arvok {

namespace {

FileTime TimeOf(const timespec& time) {
    return {static_cast<int64_t>(time.tv_sec), static_cast<int64_t>(time.tv_nsec)};
}

} // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileStamp{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                     static_cast<int64_t>(info.st_size), TimeOf(info.st_mtim),
                     TimeOf(info.st_ctim)};
}

FileTime FileClockNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return TimeOf(now);
}

namespace {

constexpr int64_t kBillion = 1000000000;

int64_t Nanoseconds(const FileTime& time) {
    return time.seconds * kBillion + time.nanoseconds;
}

// How far the clock of the file system holding "dir" runs ahead of the program's, in
// nanoseconds: the change time of a file made there less the program's time just after; 0 when
// none can be made there.
int64_t ClockOffset(const std::string& dir) {
    const std::string probe = JoinPath(dir, ".arvok.clock." + std::to_string(getpid()));
    // The probe is named by process id and opened with O_EXCL and O_NOFOLLOW, so an existing file
    // or link is not reused; if it cannot be made, the offset is 0.
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return 0;
    struct stat info {};
    const bool stamped = fstat(fd, &info) == 0;
    // The clock is read after fstat, so the offset compares the probe's change time with a moment
    // just after it.
    const FileTime after = FileClockNow();
    close(fd);
    unlink(probe.c_str());
    return stamped ? Nanoseconds(TimeOf(info.st_ctim)) - Nanoseconds(after) : 0;
}

} // namespace

FileTime FileSystemNow(const std::string& path, uint64_t device) {
    static std::mutex guard;
    // The mutex serialises lookups and the first measurement for each device; that offset is then
    // reused for the rest of the run.
    static std::unordered_map<uint64_t, int64_t> offsets;
    int64_t offset = 0;
    {
        std::lock_guard<std::mutex> lock(guard);
        auto at = offsets.find(device);
        if (at == offsets.end())
            at = offsets.emplace(device, ClockOffset(IsDirectory(path) ? path : DirName(path)))
                     .first;
        offset = at->second;
    }
    const int64_t now = Nanoseconds(FileClockNow()) + offset;
    // This is floor division: now = -1 ns gives seconds -1 and nanoseconds 999999999, keeping the
    // fraction in 0..999999999.
    const int64_t seconds = now / kBillion - (now % kBillion < 0 ? 1 : 0);
    return {seconds, now - seconds * kBillion};
}

FileTime TimeResolution(const FileStamp& stamp) {
    FileTime coarsest{0, 1};
    for (const FileTime& time : {stamp.modified, stamp.changed}) {
        if (time.nanoseconds == 0)
            return {2, 0};
        int64_t step = 1;
        // For example, a fraction of 123400000 ns divides by 100000 but not by 1000000, so the
        // step is 100000 ns. The loop stops at 100000000.
        while (step < 100000000 && time.nanoseconds % (step * 10) == 0)
            step *= 10;
        coarsest.nanoseconds = std::max(coarsest.nanoseconds, step);
    }
    return coarsest;
}

} // namespace arvok
