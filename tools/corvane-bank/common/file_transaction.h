#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

// How every command that writes files writes them: all of them or none. Each file is written
// beside its final name (or into a new folder beside the folder it replaces) and flushed to the
// disk; only when everything is written are they put in place, each by a rename. On a failure,
// or without a commit, everything written is removed again and what was there stays as it was.
namespace corvane::tool {

// A file that cannot be written, named with the system's reason:
// "cannot write source/sets/AirLaw.yaml: No space left on device".
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileTransaction {
public:
    // What a replaced folder that is found in place at the commit may hold.
    enum class OldFolder {
        Replaced,    // anything: it is removed with all it holds once the new one is in place
        MustBeEmpty, // nothing: the commit fails when something has been put there meanwhile
    };

    FileTransaction();
    // Without a commit, removes everything written and every folder made.
    ~FileTransaction();
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;

    // The folder will be replaced as a whole. Files written below it from now on go into a new
    // folder beside it, which takes its place at the commit; when none is written, the folder is
    // removed at the commit.
    void ReplaceFolder(const std::filesystem::path& folder, OldFolder old = OldFolder::Replaced);

    // Writes the file's new bytes now; they take its place at the commit. Below a replaced folder
    // the file goes straight into the new folder. Any other file is written beside its final
    // name (beside the file a link leads to, for a link), with the permissions of the file it
    // replaces, and flushed. Folders it needs are made. Writing a file twice keeps the second.
    // Throws WriteError naming file.
    void Write(const std::filesystem::path& file, std::string_view bytes);

    // Flushes the new folders, then puts everything in place in the order it was first written
    // or replaced and removes what it replaced. Throws WriteError when something cannot be put
    // in place; what was put in place already is then put back, so everything is as before.
    void Commit();

private:
    // A file or folder that the commit puts in place.
    struct Placement {
        std::filesystem::path target; // as the command named it, for messages
        std::filesystem::path final;  // where it goes: the target, or the file its link leads to
        std::filesystem::path staged; // the new file or folder beside it; empty: nothing written
        bool folder = false;
        OldFolder old = OldFolder::Replaced;
        // Filled by the commit: what was in place before, and where it waits until the end.
        bool existed = false;
        std::filesystem::path previous;
        bool placed = false;
    };

    Placement* ReplacedFolderOf(const std::filesystem::path& file);
    void WriteIntoNewFolder(Placement& folder, const std::filesystem::path& file,
                            std::string_view bytes);
    void WriteBeside(const std::filesystem::path& file, std::string_view bytes);
    // Makes folder and the folders above it that are missing, remembering each one made; the
    // file is the one they are made for, named in the message when one cannot be made.
    void MakeFolders(const std::filesystem::path& folder, const std::filesystem::path& file);
    // A name beside path that nothing has yet: ".<name>.<random>.<kind>".
    std::filesystem::path FreshNameBeside(const std::filesystem::path& path, const char* kind);
    void Place(Placement& placement);
    // Moves what is in the placement's place out of the way; RestoreOld puts it back.
    std::error_code TakeAside(Placement& placement);
    static void RestoreOld(Placement& placement) noexcept;
    static void PutBack(Placement& placement) noexcept;
    void RemoveWritten() noexcept;

    std::vector<Placement> placements_;
    std::vector<std::filesystem::path> madeFolders_;
    std::mt19937 names_;
    bool committed_ = false;
};

} // namespace corvane::tool
