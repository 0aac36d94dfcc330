/*
 * Reads a bank file whole into a string. Each refusal is a BankError carrying the path as the
 * caller wrote it: a missing, non-regular, unreadable or oversized file. ReadWholeFile maps that
 * path to a native one through DataRoot and hands both paths on. ReadWholeNativeFile has a POSIX
 * version that asks everything of one open descriptor, and a Windows version that uses
 * std::filesystem and a C stream.
 */
#include "read_whole_file.h"

#include "bank_error.h"
#include "data_root.h"

#include <cstdio>
#include <memory>

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corvane {

std::string ReadWholeFile(const DataRoot& root, const std::string& windowsPath) {
    return ReadWholeNativeFile(root.Native(windowsPath), windowsPath);
}

#ifndef _WIN32

namespace {

// Closes the descriptor when the read leaves scope, on every throw as well. A negative value from
// a failed open is not closed. Copying is deleted so the descriptor cannot be closed twice.
struct Descriptor {
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

} // namespace

// A bank is thousands of tiny files and this is the hot path: one open, then everything is
// asked of the descriptor, so the path is looked up once. Non-blocking, so that a pipe in the
// place of a file is refused rather than waited on.
std::string ReadWholeNativeFile(const std::filesystem::path& path, const std::string& shownPath) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    const int fd = file.fd;
    if (fd < 0) {
        // errno is read right after the failed open. A missing file, or a path that passes through
        // something that is not a directory, counts as not found. Any other errno counts as cannot
        // be opened.
        throw BankError(errno == ENOENT || errno == ENOTDIR ? "file not found"
                                                            : "file cannot be opened",
                        shownPath);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        throw BankError("file cannot be read", shownPath);
    }
    // Directories, pipes and devices are reported as not found, as if no file were there.
    if (!S_ISREG(info.st_mode)) {
        throw BankError("file not found", shownPath);
    }
    // The size is checked before the buffer is allocated, so an oversized file never gets memory.
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxBankFileBytes) {
        throw BankError("file is too large", shownPath);
    }
    std::string content(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    // read may return fewer bytes than asked, so the loop runs until the size taken from fstat is
    // filled. A call interrupted by a signal is retried.
    while (got < content.size()) {
        const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A return of 0 means the file ended before the size fstat gave, which happens if it
        // shrank in between. This is reported as unreadable instead of returning a short string.
        if (n <= 0) {
            throw BankError("file cannot be read", shownPath);
        }
        got += static_cast<std::size_t>(n);
    }
    return content;
}

#else

std::string ReadWholeNativeFile(const std::filesystem::path& path, const std::string& shownPath) {
    std::error_code error;
    // The error_code overload does not throw. A failed query counts as not found, the same as a
    // file that is not regular.
    if (!std::filesystem::is_regular_file(path, error)) {
        throw BankError("file not found", shownPath);
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        throw BankError("file cannot be read", shownPath);
    }
    if (size > kMaxBankFileBytes) {
        throw BankError("file is too large", shownPath);
    }
    // _wfopen takes the wide native path. The unique_ptr closes the stream on every exit, throws
    // included.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(_wfopen(path.c_str(), L"rb"),
                                                         &std::fclose);
    if (!file) {
        throw BankError("file cannot be opened", shownPath);
    }
    std::string content(static_cast<std::size_t>(size), '\0');
    // A single fread of the size found earlier. A short count, as from a file that shrank, is an
    // error.
    const std::size_t got = std::fread(content.data(), 1, content.size(), file.get());
    if (got != content.size() || std::ferror(file.get())) {
        throw BankError("file cannot be read", shownPath);
    }
    return content;
}

#endif

} // namespace corvane
