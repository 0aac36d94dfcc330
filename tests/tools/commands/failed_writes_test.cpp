// Every command that writes, run as a program on a disk that fails it: a file size limit, a full
// file system, a folder without write permission, a read-only file system. Each must say which
// file it could not write and the system's reason, and leave every file as it was and nothing
// new behind. Each case runs in a child process of its own, which can limit its file size, take
// an ordinary user's rights or mount a small file system in a mount namespace of its own.
#include "tests/support/bank_snapshot.h"
#include "tests/support/case_name.h"
#include "tests/tools/exchange_fixture.h"
#include "tests/tools/tool_fixture.h"
#include "tools/corvane-bank/common/tool_text.h"

#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

enum class Fault {
    SizeLimit, // no file may grow past the case's bytes (RLIMIT_FSIZE)
    FullDisk,  // a small file system with the case's bytes left
    NoRights,  // the case's folder without write permission, for an ordinary user
    ReadOnly,  // the case's folder on a read-only file system
};

// What the system says of each fault, in the order above.
constexpr const char* kReasons[] = {"File too large", "No space left on device",
                                    "Permission denied", "Read-only file system"};

const char* ReasonOf(Fault fault) {
    return kReasons[static_cast<std::size_t>(fault)];
}

// A command line run in the room, which holds source/ (the fixture source), bank/ (built from
// it, with figure wind found unmasked) and exported.xml (an earlier export); "@" in an argument
// stands for the room.
struct Command {
    std::vector<std::string> arguments;
    const char* afterwards; // how its message ends

    std::vector<std::string> In(const fs::path& room) const {
        std::vector<std::string> line;
        for (const std::string& argument : arguments) {
            line.push_back(argument.starts_with("@") ? room.string() + argument.substr(1)
                                                     : argument);
        }
        return line;
    }
};

std::vector<std::string> ImportInto(const char* source, const char* set) {
    return {"import",         "moodle-xml", ExchangeFixture("moodle_20.xml"),
            source,           "--set",      set,
            "--skip-refused", "--comment",  "The reason."};
}

const Command kImportNewSet{ImportInto("@/source", "Nav"), ", nothing written\n"};
const Command kImportExistingSet{ImportInto("@/source", "AirLaw"), ", nothing written\n"};
const Command kImportNewSource{ImportInto("@/new/source", "Nav"), ", nothing written\n"};
const Command kBuildOverBank{{"build", "@/source", "@/bank"}, ", nothing written\n"};
const Command kBuildNewBank{{"build", "@/source", "@/new/bank"}, ", nothing written\n"};
const Command kExport{{"export", "moodle-xml", "@/source", "@/exported.xml"},
                      ", nothing written\n"};
const Command kExtract{{"extract", "@/bank", "@/new/source"}, ", nothing written\n"};
const Command kMask{{"mask", "@/bank"}, ", no figure masked\n"};

struct FailedWrite {
    const char* name;
    const Command* command;
    Fault fault;
    std::size_t bytes;  // SizeLimit: the largest file; FullDisk: the room left
    const char* folder; // NoRights, ReadOnly: the folder under the room ("" the room itself)
    const char* named;  // the file the message names, under the room
};

void PrintTo(const FailedWrite& c, std::ostream* out) {
    *out << c.name;
}

constexpr std::size_t kPage = 4096;

const FailedWrite kFailedWrites[] = {
    // A set file too large after its figure is written: the figure goes again.
    {"ImportNewSetTooLarge", &kImportNewSet, Fault::SizeLimit, kPage, "", "source/sets/Nav.yaml"},
    {"ImportExistingSetTooLarge", &kImportExistingSet, Fault::SizeLimit, kPage, "",
     "source/sets/AirLaw.yaml"},
    {"ImportNewSourceTooLarge", &kImportNewSource, Fault::SizeLimit, kPage, "",
     "new/source/sets/Nav.yaml"},
    {"BuildOverABankTooLarge", &kBuildOverBank, Fault::SizeLimit, 512, "",
     "bank/TestSets/PPL Aeroplane/Air Law PaperSet/QuestionLink.txt"},
    {"BuildNewBankTooLarge", &kBuildNewBank, Fault::SizeLimit, 512, "",
     "new/bank/TestSets/PPL Aeroplane/Air Law PaperSet/QuestionLink.txt"},
    {"ExportTooLarge", &kExport, Fault::SizeLimit, kPage, "", "exported.xml"},
    {"ExtractTooLarge", &kExtract, Fault::SizeLimit, 512, "", "new/source/figures/gauge.jpg"},
    {"MaskTooLarge", &kMask, Fault::SizeLimit, 512, "", "bank/FigFiles/wind.jpg"},

    {"ImportNewSetDiskFull", &kImportNewSet, Fault::FullDisk, kPage, "", "source/sets/Nav.yaml"},
    {"ImportExistingSetDiskFull", &kImportExistingSet, Fault::FullDisk, kPage, "",
     "source/sets/AirLaw.yaml"},
    {"BuildOverABankDiskFull", &kBuildOverBank, Fault::FullDisk, 64 * kPage, "", "bank/"},
    {"ExportDiskFull", &kExport, Fault::FullDisk, 0, "", "exported.xml"},
    {"ExtractDiskFull", &kExtract, Fault::FullDisk, kPage, "", "new/source/figures/"},
    {"MaskDiskFull", &kMask, Fault::FullDisk, 0, "", "bank/FigFiles/wind.jpg"},

    // The figure is written into figures/, the set file cannot be: the figure goes again.
    {"ImportWithSetsUnwritable", &kImportNewSet, Fault::NoRights, 0, "source/sets",
     "source/sets/Nav.yaml"},
    {"BuildIntoAnUnwritableBank", &kBuildOverBank, Fault::NoRights, 0, "bank",
     "bank/TestSets/Categories/Primary.txt"},
    {"ExportIntoAnUnwritableFolder", &kExport, Fault::NoRights, 0, "", "exported.xml"},
    {"ExtractIntoAnUnwritableFolder", &kExtract, Fault::NoRights, 0, "",
     "new/source/figures/gauge.jpg"},
    {"MaskInAnUnwritableFolder", &kMask, Fault::NoRights, 0, "bank/FigFiles",
     "bank/FigFiles/wind.jpg"},

    {"ImportIntoAReadOnlySource", &kImportExistingSet, Fault::ReadOnly, 0, "source",
     "source/figures/chart extract.png"},
    {"BuildOverAReadOnlyBank", &kBuildOverBank, Fault::ReadOnly, 0, "bank",
     "bank/TestSets/Categories/Primary.txt"},
    {"ExportIntoAReadOnlyFolder", &kExport, Fault::ReadOnly, 0, "", "exported.xml"},
};

// What a case's child process found.
struct Outcome {
    std::string skipped; // why this machine does not allow the case
    std::string problem; // a step of the set-up that failed
    int exitCode = -1;
    std::string output;  // standard output and error as printed
    std::string changes; // what differs under the room afterwards, a line each
};

std::string SystemSays(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Each field as its length, a line break and its bytes.
std::string Serialized(const Outcome& outcome) {
    std::string bytes;
    for (const std::string& field :
         {outcome.skipped, outcome.problem, std::to_string(outcome.exitCode), outcome.output,
          outcome.changes}) {
        bytes += std::to_string(field.size()) + "\n" + field;
    }
    return bytes;
}

Outcome Deserialized(const std::string& bytes) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find('\n', at);
        const std::size_t size = std::stoul(bytes.substr(at, end - at));
        fields.push_back(bytes.substr(end + 1, size));
        at = end + 1 + size;
    }
    if (fields.size() != 5) {
        return {"", "the child process ended without an outcome", -1, "", ""};
    }
    return {fields[0], fields[1], std::stoi(fields[2]), fields[3], fields[4]};
}

std::string ReadAll(int fd) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            return bytes;
        }
    }
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put <= 0 && errno != EINTR) {
            return;
        }
        bytes.remove_prefix(put > 0 ? static_cast<std::size_t>(put) : 0);
    }
}

bool WriteProcFile(const char* file, const std::string& line) {
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    return written;
}

// A mount namespace of this process's own, whose mounts nobody else sees: as root directly,
// otherwise inside a user namespace where this user is root. Empty when entered, else why not.
std::string EnterPrivateMounts() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return SystemSays("this machine gives no user namespace");
        }
        if (!WriteProcFile("/proc/self/setgroups", "deny") ||
            !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return SystemSays("the user namespace takes no user map");
        }
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return SystemSays("this machine gives no mount namespace");
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return SystemSays("the mounts cannot be made private");
    }
    return {};
}

constexpr uid_t kNobody = 65534;

// Hands folder and all it holds to the ordinary user, who reaches it through top.
bool HandToNobody(const fs::path& top, const fs::path& folder) {
    bool done = ::chmod(top.c_str(), 0755) == 0 && ::chown(folder.c_str(), kNobody, kNobody) == 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        done = done && ::lchown(entry.path().c_str(), kNobody, kNobody) == 0;
    }
    return done;
}

std::string ChangesBetween(const BankSnapshot& before, const BankSnapshot& after) {
    std::string changes;
    for (const auto& [name, bytes] : before) {
        const auto now = after.find(name);
        changes += now == after.end()     ? "gone " + name + "\n"
                   : now->second != bytes ? "changed " + name + "\n"
                                          : "";
    }
    for (const auto& [name, bytes] : after) {
        changes += before.contains(name) ? "" : "new " + name + "\n";
    }
    return changes;
}

// Runs corvane-bank with the fault applied to this process only; its output comes back
// through a pipe (a file would meet the size limit).
void RunTheTool(const FailedWrite& c, const std::vector<std::string>& arguments, Outcome& outcome) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        outcome.problem = SystemSays("pipe");
        return;
    }
    const pid_t tool = ::fork();
    if (tool == 0) {
        ::dup2(pipe[1], STDOUT_FILENO);
        ::dup2(pipe[1], STDERR_FILENO);
        if (c.fault == Fault::SizeLimit) {
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
            const rlimit limit{c.bytes, c.bytes};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (c.fault == Fault::NoRights && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(126);
        }
        std::vector<char*> argv{const_cast<char*>(CORVANE_BANK_EXE)};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(CORVANE_BANK_EXE, argv.data());
        ::_exit(127);
    }
    ::close(pipe[1]);
    outcome.output = ReadAll(pipe[0]);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(tool, &status, 0);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// In the case's child process: the room made from the stage, the fault applied, the tool run.
Outcome RunWithFault(const FailedWrite& c, const fs::path& top, const fs::path& stage) {
    Outcome outcome;
    const fs::path mount = top / "mount";
    const fs::path room = mount / "room";
    const fs::path folder = room / c.folder;
    if (c.fault == Fault::FullDisk || c.fault == Fault::ReadOnly) {
        outcome.skipped = EnterPrivateMounts();
        if (outcome.skipped.empty() &&
            ::mount("corvane-test", mount.c_str(), "tmpfs", 0, "size=64m") != 0) {
            outcome.skipped = SystemSays("no tmpfs can be mounted here");
        }
        if (!outcome.skipped.empty()) {
            return outcome;
        }
    }
    std::error_code error;
    fs::copy(stage, room, fs::copy_options::recursive, error);
    if (error) {
        outcome.problem = "cannot copy the stage: " + error.message();
        return outcome;
    }
    if (c.fault == Fault::FullDisk) {
        struct statvfs disk {};
        if (::statvfs(mount.c_str(), &disk) != 0) {
            outcome.problem = SystemSays("statvfs");
            return outcome;
        }
        const std::size_t used = (disk.f_blocks - disk.f_bfree) * disk.f_frsize;
        const std::string size = "size=" + std::to_string(used + c.bytes);
        if (::mount(nullptr, mount.c_str(), nullptr, MS_REMOUNT, size.c_str()) != 0) {
            outcome.problem = SystemSays("the tmpfs cannot be made smaller");
            return outcome;
        }
    } else if (c.fault == Fault::ReadOnly) {
        if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
                0) {
            outcome.skipped = SystemSays("no read-only bind mount here");
            return outcome;
        }
    } else if (c.fault == Fault::NoRights) {
        // Root writes whatever the permissions say: the tool then runs as an ordinary user.
        if ((::geteuid() == 0 && !HandToNobody(top, mount)) || ::chmod(folder.c_str(), 0555) != 0) {
            outcome.problem = SystemSays("the folder cannot be made unwritable");
            return outcome;
        }
    }
    const BankSnapshot before = SnapshotOf(room);
    RunTheTool(c, c.command->In(room), outcome);
    if (c.fault == Fault::NoRights) {
        ::chmod(folder.c_str(), 0755); // so that the temporary folder can be removed
    }
    outcome.changes = ChangesBetween(before, SnapshotOf(room));
    return outcome;
}

Outcome InChildProcess(const FailedWrite& c, const fs::path& top, const fs::path& stage) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        return {"", SystemSays("pipe"), -1, "", ""};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        WriteAll(pipe[1], Serialized(RunWithFault(c, top, stage)));
        ::_exit(0);
    }
    ::close(pipe[1]);
    const std::string bytes = ReadAll(pipe[0]);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return Deserialized(bytes);
}

class FailedWrites : public ::testing::TestWithParam<FailedWrite> {
protected:
    // The stage every case's room is copied from.
    static void SetUpTestSuite() {
        workspace_ = new ToolWorkspace;
        const fs::path stage = workspace_->Folder("stage");
        fs::create_directories(stage);
        fs::copy(workspace_->source(), stage / "source", fs::copy_options::recursive);
        ASSERT_EQ(workspace_->Build("stage/bank").exitCode, 0);
        const fs::path wind = stage / "bank" / "FigFiles" / "wind.jpg";
        std::string unmasked = Bytes(wind);
        unmasked.replace(0, 4, "\xFF\xD8\xFF\xE0");
        std::ofstream(wind, std::ios::binary | std::ios::trunc) << unmasked;
        std::ofstream(stage / "exported.xml", std::ios::binary) << "an earlier export\n";
    }

    static void TearDownTestSuite() {
        delete workspace_;
        workspace_ = nullptr;
    }

    static ToolWorkspace* workspace_;
};

ToolWorkspace* FailedWrites::workspace_ = nullptr;

TEST_P(FailedWrites, NameTheFileAndTheReasonAndLeaveEveryFileAsItWas) {
    const FailedWrite& c = GetParam();
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    const fs::path mount = tool::NativePath(top.path()) / "mount";
    fs::create_directory(mount);

    const Outcome outcome = InChildProcess(c, mount.parent_path(), workspace_->Folder("stage"));
    if (!outcome.skipped.empty()) {
        GTEST_SKIP() << outcome.skipped;
    }
    ASSERT_EQ(outcome.problem, "");
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    const std::string named = "cannot write " + tool::ShownPath(mount / "room" / c.named);
    const auto at = outcome.output.find(named);
    ASSERT_NE(at, std::string::npos) << named << "\n" << outcome.output;
    const std::string line = outcome.output.substr(at, outcome.output.find('\n', at) + 1 - at);
    const std::string ending = std::string(": ") + ReasonOf(c.fault) + c.command->afterwards;
    EXPECT_TRUE(line.ends_with(ending)) << line << "does not end in " << ending;
    EXPECT_EQ(outcome.changes, "");
}

INSTANTIATE_TEST_SUITE_P(EveryWritingCommand, FailedWrites, ::testing::ValuesIn(kFailedWrites),
                         CaseName());

} // namespace
} // namespace corvane::test
