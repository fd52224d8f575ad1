/*
 * Reads whole files and replaces them atomically through POSIX calls. A replacement keeps a fixed
 * order: temporary file, write, mode, flush, close, rename, folder sync. Until the rename the old
 * file is untouched, so a failure only has to remove the temporary file. The reason for a failure
 * travels in errno to the helper that builds the message.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace engine {

namespace {

bool fail(std::string* error, std::string what) {
    if (error) *error = std::move(what) + ": " + std::strerror(errno);
    return false;
}

// A single write() may take only part of the bytes: if 4 of 10 are accepted, the next round sends
// the other 6. A call interrupted by a signal is repeated.
bool write_all(int fd, std::string_view content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing for readers.
void sync_folder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> read_file(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

bool write_file_atomic(const fs::path& path, std::string_view content, std::string* error) {
    // rename() cannot cross file systems, so the temporary file must share the target's folder. A
    // bare file name has an empty parent, which becomes ".".
    fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::string name = path.filename().string();
    name.insert(0, 1, '.');
    name += ".tmp-XXXXXX";
    std::string temp = (dir / name).string();
    // mkostemp fills in the X's in place, so `temp` holds the real name from here on.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail(error, "cannot create a file in " + dir.string());

    // mkostemp creates the file with mode 0600, hence the fchmod. The flush comes before the
    // rename, or a crash could leave the new name on incomplete content.
    bool written = write_all(fd, content) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    // close() and unlink() can overwrite errno, so the value of the first failure is kept for the
    // message.
    int saved_errno = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        saved_errno = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        errno = saved_errno;
        return fail(error, "cannot write " + path.string());
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        saved_errno = errno;
        ::unlink(temp.c_str());
        errno = saved_errno;
        return fail(error, "cannot replace " + path.string());
    }
    sync_folder(dir);
    return true;
}

}  // namespace engine
