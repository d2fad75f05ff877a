/*
 * Reads, replaces and removes whole files through POSIX calls, and makes folders. Write and Remove
 * end by flushing the parent folder, found with FolderOf, because the changed directory entry
 * needs its own fsync to survive a crash. Failures are returned as text built from errno, with no
 * exceptions or logging here.
 */
#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Reads errno, so it must run before any further system call, such as the close in the callers'
// error paths, can overwrite it.
std::string ErrnoText(const char* what, const std::string& path) {
    return Log::Concat(what, " ", path, ": ", std::strerror(errno));
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool SyncFolder(const std::string& folder, std::string* error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, ErrnoText("cannot open folder", folder));
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) SetError(error, ErrnoText("cannot flush folder", folder));
    ::close(fd);
    return ok;
}

}  // namespace

std::string AtomicFile::FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool AtomicFile::Write(const std::string& path, std::string_view bytes, unsigned mode, std::string* error) {
    const std::string temp = path + ".tmp";
    // O_TRUNC discards what an interrupted write left behind, and O_NOFOLLOW makes the open fail
    // if the temporary name is a symbolic link.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) {
        SetError(error, ErrnoText("cannot create", temp));
        return false;
    }
    // open applies the umask and ignores mode when the file already exists; fchmod sets the exact
    // bits. With umask 022, a mode of 0660 would otherwise end up as 0640.
    bool ok = ::fchmod(fd, mode) == 0;
    if (!ok) SetError(error, ErrnoText("cannot set permissions of", temp));
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        // write may take only part of the data: if 60000 of 100000 bytes go out, the next round
        // starts at offset 60000 and asks for 40000.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, ErrnoText("cannot write", temp));
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    if (ok && ::fsync(fd) != 0) {
        SetError(error, ErrnoText("cannot flush", temp));
        ok = false;
    }
    // close comes first in the condition so that it runs even after a failure; testing ok then
    // keeps the earlier error text.
    if (::close(fd) != 0 && ok) {
        SetError(error, ErrnoText("cannot close", temp));
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        SetError(error, ErrnoText("cannot replace", path));
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is done by now, so a false from here comes with the new content already in place.
    return SyncFolder(FolderOf(path), error);
}

FileReadResult AtomicFile::Read(const std::string& path, std::size_t maxBytes) {
    FileReadResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            result.exists = true;
            result.error = ErrnoText("cannot open", path);
        }
        return result;
    }
    result.exists = true;
    struct stat info {};
    // Spares reading a file known to be too large. If fstat fails or reports size 0, the limit in
    // the loop below still applies.
    if (::fstat(fd, &info) == 0 && info.st_size > 0 && static_cast<unsigned long long>(info.st_size) > maxBytes) {
        result.error = Log::Concat("refused to read ", path, ": it holds ", static_cast<long long>(info.st_size),
                                   " bytes, more than the ", maxBytes, " allowed");
        ::close(fd);
        return result;
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = ErrnoText("cannot read", path);
            ::close(fd);
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        // With maxBytes 100000, a first block of 65536 fits, but a second of 40000 would make
        // 105536 and is refused. Bytes are cleared so that a failed read never hands out part of a
        // file.
        if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {  // grew while being read
            result.error = Log::Concat("refused to read ", path, ": it holds more than the ", maxBytes, " bytes allowed");
            ::close(fd);
            result.bytes.clear();
            return result;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.ok = true;
    return result;
}

bool AtomicFile::Exists(const std::string& path) {
    struct stat st {};
    // True for folders too; a symbolic link counts only if its target exists.
    return ::stat(path.c_str(), &st) == 0;
}

bool AtomicFile::Remove(const std::string& path, std::string* error) {
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return true;
        SetError(error, ErrnoText("cannot delete", path));
        return false;
    }
    return SyncFolder(FolderOf(path), error);
}

bool AtomicFile::MakeFolders(const std::string& path, std::string* error) {
    if (path.empty()) return true;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 skips a leading slash: "/a/b" makes "/a", then finds no further
        // slash and makes the whole path.
        pos = path.find('/', pos + 1);
        std::string part = path.substr(0, pos);
        if (part.empty()) continue;
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            SetError(error, ErrnoText("cannot create folder", part));
            return false;
        }
    }
    struct stat st {};
    // EEXIST above may also mean a plain file has that name, so the final path is checked to be a
    // folder.
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        SetError(error, Log::Concat("not a folder: ", path));
        return false;
    }
    return true;
}

}  // namespace engine
