#include "tools/corvane-bank/common/file_transaction.h"

#include "tools/corvane-bank/common/tool_text.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <system_error>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace corvane::tool {

namespace {

namespace fs = std::filesystem;

// Fresh names are drawn at random; after this many taken ones something else is wrong.
constexpr int kNameAttempts = 100;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

[[noreturn]] void Fail(const fs::path& file, const std::error_code& error) {
    throw WriteError("cannot write " + ShownPath(file) + ": " + error.message());
}

// The few calls that differ between systems: a file descriptor for writing (fresh: the file
// must not exist yet; otherwise it is emptied), writing, flushing and renaming over a file.
#ifdef _WIN32
int OpenForWriting(const fs::path& file, bool fresh) {
    return ::_wopen(file.c_str(),
                    _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT | (fresh ? _O_EXCL : _O_TRUNC),
                    _S_IREAD | _S_IWRITE);
}

long long WriteSome(int fd, std::string_view bytes) {
    constexpr std::size_t kMost = 1u << 30;
    return ::_write(fd, bytes.data(), static_cast<unsigned>(std::min(bytes.size(), kMost)));
}

int FlushFile(int fd) {
    return ::_commit(fd);
}

int CloseFile(int fd) {
    return ::_close(fd);
}

std::error_code Move(const fs::path& from, const fs::path& to) {
    if (::MoveFileExW(from.c_str(), to.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return {};
    }
    return {static_cast<int>(::GetLastError()), std::system_category()};
}
#else
int OpenForWriting(const fs::path& file, bool fresh) {
    constexpr mode_t kReadWrite = 0666; // less the umask, as for any new file
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (fresh ? O_EXCL : O_TRUNC),
                  kReadWrite);
}

long long WriteSome(int fd, std::string_view bytes) {
    return ::write(fd, bytes.data(), bytes.size());
}

int FlushFile(int fd) {
    return ::fsync(fd);
}

int CloseFile(int fd) {
    return ::close(fd);
}

std::error_code Move(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) {
        return {};
    }
    return LastError();
}
#endif

// Writes every byte to a file just opened, flushes it to the disk when asked and closes it.
std::error_code WriteAndClose(int fd, std::string_view bytes, bool flush) {
    std::error_code error;
    while (!bytes.empty() && !error) {
        const long long written = WriteSome(fd, bytes);
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0) {
            error = std::make_error_code(std::errc::io_error);
        } else if (errno != EINTR) {
            error = LastError();
        }
    }
    if (!error && flush && FlushFile(fd) != 0) {
        error = LastError();
    }
    if (CloseFile(fd) != 0 && !error) {
        error = LastError();
    }
    return error;
}

// A new file keeps the permissions of the file it replaces.
std::error_code TakePermissionsOf(int fd, const fs::path& file) {
#ifdef _WIN32
    static_cast<void>(fd);
    static_cast<void>(file);
#else
    constexpr mode_t kPermissionBits = 07777;
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && ::fchmod(fd, info.st_mode & kPermissionBits) != 0) {
        return LastError();
    }
#endif
    return {};
}

// Flushes every file below folder to the disk. On Linux the folder's whole file system is
// flushed at once, which is one wait instead of one for each of thousands of small files.
std::error_code FlushTree(const fs::path& folder) {
#ifdef __linux__
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return LastError();
    }
    std::error_code error;
    if (::syncfs(fd) != 0) {
        error = LastError();
    }
    ::close(fd);
    return error;
#else
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (!entry->is_regular_file(error) || error) {
            continue;
        }
#ifdef _WIN32
        const int fd = ::_wopen(entry->path().c_str(), _O_RDWR | _O_BINARY | _O_NOINHERIT);
#else
        const int fd = ::open(entry->path().c_str(), O_RDONLY | O_CLOEXEC);
#endif
        if (fd < 0) {
            return LastError();
        }
        error = WriteAndClose(fd, {}, true);
    }
    return error;
#endif
}

// Makes the renames in folder last through a power cut, where the system allows it.
void FlushFolder(const fs::path& folder) noexcept {
#ifndef _WIN32
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        if (::fsync(fd) != 0) {
            // Some file systems flush folders otherwise; the renames are done all the same.
        }
        ::close(fd);
    }
#else
    static_cast<void>(folder);
#endif
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Where file lies below folder ("Ques/Question0.txt"); empty when it does not.
fs::path Below(const fs::path& file, const fs::path& folder) {
    const fs::path relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    if (relative.empty() || relative == "." || *relative.begin() == "..") {
        return {};
    }
    return relative;
}

} // namespace

FileTransaction::FileTransaction() : names_(std::random_device{}()) {}

FileTransaction::~FileTransaction() {
    if (!committed_) {
        RemoveWritten();
    }
}

void FileTransaction::ReplaceFolder(const fs::path& folder, OldFolder old) {
    Placement placement;
    placement.target = folder;
    placement.final = folder;
    placement.folder = true;
    placement.old = old;
    placements_.push_back(std::move(placement));
}

void FileTransaction::Write(const fs::path& file, std::string_view bytes) {
    if (Placement* folder = ReplacedFolderOf(file)) {
        WriteIntoNewFolder(*folder, file, bytes);
    } else {
        WriteBeside(file, bytes);
    }
}

FileTransaction::Placement* FileTransaction::ReplacedFolderOf(const fs::path& file) {
    for (Placement& placement : placements_) {
        if (placement.folder && !Below(file, placement.target).empty()) {
            return &placement;
        }
    }
    return nullptr;
}

void FileTransaction::WriteIntoNewFolder(Placement& folder, const fs::path& file,
                                         std::string_view bytes) {
    std::error_code error;
    if (folder.staged.empty()) {
        MakeFolders(folder.target.parent_path(), file);
        for (int attempt = 0; folder.staged.empty(); ++attempt) {
            const fs::path staged = FreshNameBeside(folder.target, "part");
            if (fs::create_directory(staged, error)) {
                folder.staged = staged;
            } else if (error || attempt == kNameAttempts) {
                Fail(file, error ? error : std::make_error_code(std::errc::file_exists));
            }
        }
    }
    const fs::path inside = folder.staged / Below(file, folder.target);
    fs::create_directories(inside.parent_path(), error);
    if (error) {
        Fail(file, error);
    }
    // Flushed with the whole folder at the commit.
    const int fd = OpenForWriting(inside, false);
    if (fd < 0) {
        Fail(file, LastError());
    }
    if (const std::error_code written = WriteAndClose(fd, bytes, false)) {
        Fail(file, written);
    }
}

void FileTransaction::WriteBeside(const fs::path& file, std::string_view bytes) {
    fs::path final = file;
    std::error_code error;
    if (fs::is_symlink(file, error)) {
        fs::path target = fs::canonical(file, error);
        if (!error) {
            final = std::move(target);
        }
    }
    MakeFolders(final.parent_path(), file);
    fs::path staged;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        staged = FreshNameBeside(final, "part");
        fd = OpenForWriting(staged, true);
        if (fd < 0 && (errno != EEXIST || attempt == kNameAttempts)) {
            Fail(file, LastError());
        }
    }
    // Known from here on, so that a failure below removes it.
    const auto same = std::ranges::find_if(placements_, [&](const Placement& placement) {
        return !placement.folder && placement.final == final;
    });
    if (same != placements_.end()) {
        fs::remove(same->staged, error);
        same->staged = staged;
    } else {
        placements_.push_back({file, final, staged, false, OldFolder::Replaced, false, {}, false});
    }
    if (const std::error_code taken = TakePermissionsOf(fd, final)) {
        CloseFile(fd);
        Fail(file, taken);
    }
    if (const std::error_code written = WriteAndClose(fd, bytes, true)) {
        Fail(file, written);
    }
}

void FileTransaction::MakeFolders(const fs::path& folder, const fs::path& file) {
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path above = folder; !above.empty() && !fs::exists(above, error);
         above = above.parent_path()) {
        missing.push_back(above);
        if (above == above.parent_path()) {
            break;
        }
    }
    for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
        if (fs::create_directory(*made, error)) {
            madeFolders_.push_back(*made);
        } else if (error) {
            Fail(file, error);
        }
    }
}

fs::path FileTransaction::FreshNameBeside(const fs::path& path, const char* kind) {
    constexpr std::size_t kLongestKeptName = 100;
    constexpr std::string_view kDigits = "0123456789abcdef";
    const fs::path own = path.filename();
    const bool keep = !own.empty() && own.native().size() <= kLongestKeptName;
    std::string tag = ".";
    for (auto value = names_(); tag.size() <= 8; value >>= 4) {
        tag += kDigits[value & 0xF];
    }
    fs::path name = ".";
    name += keep ? own : fs::path("corvane");
    name += tag + "." + kind;
    return path.parent_path() / name;
}

void FileTransaction::Commit() {
    for (const Placement& placement : placements_) {
        if (placement.folder && !placement.staged.empty()) {
            if (const std::error_code error = FlushTree(placement.staged)) {
                Fail(placement.target, error);
            }
        }
    }
    for (std::size_t i = 0; i < placements_.size(); ++i) {
        try {
            Place(placements_[i]);
        } catch (const WriteError&) {
            for (std::size_t j = i; j-- > 0;) {
                PutBack(placements_[j]);
            }
            throw;
        }
    }
    committed_ = true;
    std::set<fs::path> folders;
    for (const Placement& placement : placements_) {
        folders.insert(placement.final.parent_path());
    }
    for (const fs::path& made : madeFolders_) {
        folders.insert(made.parent_path());
    }
    for (const fs::path& folder : folders) {
        FlushFolder(folder);
    }
    for (const Placement& placement : placements_) {
        std::error_code ignored; // only a hidden name is left over
        if (placement.previous.empty()) {
            continue;
        }
        if (placement.folder) {
            fs::remove_all(placement.previous, ignored);
        } else {
            fs::remove(placement.previous, ignored);
        }
    }
}

void FileTransaction::Place(Placement& placement) {
    placement.existed = Exists(placement.final);
    if (placement.existed) {
        if (const std::error_code error = TakeAside(placement)) {
            Fail(placement.target, error);
        }
    }
    if (!placement.staged.empty()) {
        if (const std::error_code error = Move(placement.staged, placement.final)) {
            RestoreOld(placement);
            Fail(placement.target, error);
        }
    }
    placement.placed = true;
}

// A file is linked under a fresh name, so that it stays in place until the new one is renamed
// over it; where the file system has no links, it is renamed aside. A folder is renamed aside,
// or removed when it must be empty.
std::error_code FileTransaction::TakeAside(Placement& placement) {
    std::error_code error;
    if (placement.folder && placement.old == OldFolder::MustBeEmpty) {
        fs::remove(placement.final, error);
        return error;
    }
    if (!placement.folder && fs::is_directory(fs::symlink_status(placement.final, error))) {
        return std::make_error_code(std::errc::is_a_directory); // a file never takes its place
    }
    for (int attempt = 0;; ++attempt) {
        const fs::path previous = FreshNameBeside(placement.final, "old");
        if (Exists(previous)) {
            if (attempt == kNameAttempts) {
                return std::make_error_code(std::errc::file_exists);
            }
            continue;
        }
        if (!placement.folder) {
            fs::create_hard_link(placement.final, previous, error);
            if (!error) {
                placement.previous = previous;
                return {};
            }
        }
        error = Move(placement.final, previous);
        if (!error) {
            placement.previous = previous;
        }
        return error;
    }
}

void FileTransaction::RestoreOld(Placement& placement) noexcept {
    std::error_code ignored;
    if (!placement.previous.empty()) {
        // Over the new file, or over the old one itself when it was linked and nothing new came:
        // then the rename does nothing and the link goes.
        if (!Move(placement.previous, placement.final)) {
            fs::remove(placement.previous, ignored);
        }
        placement.previous.clear();
    } else if (placement.folder && placement.existed) {
        fs::create_directory(placement.final, ignored); // the empty folder it was
    }
}

void FileTransaction::PutBack(Placement& placement) noexcept {
    if (!placement.placed) {
        return;
    }
    std::error_code ignored;
    if (placement.folder && !placement.staged.empty()) {
        Move(placement.final, placement.staged); // removed with the rest of what was written
    } else if (!placement.folder && placement.previous.empty()) {
        fs::remove(placement.final, ignored); // a new file
    }
    RestoreOld(placement);
    placement.placed = false;
}

void FileTransaction::RemoveWritten() noexcept {
    std::error_code ignored;
    for (const Placement& placement : placements_) {
        if (!placement.staged.empty()) {
            fs::remove_all(placement.staged, ignored);
        }
    }
    for (auto made = madeFolders_.rbegin(); made != madeFolders_.rend(); ++made) {
        fs::remove(*made, ignored); // only when empty: something else may have come in
    }
}

} // namespace corvane::tool
