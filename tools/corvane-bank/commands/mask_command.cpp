/*
 * Puts the mask back on unmasked figures. It lists the .jpg files directly in ROOT/FigFiles in
 * sorted order, reads each one whole and compares its opening bytes with kMaskedStart and
 * kJpegStart. A JFIF picture gets its opening replaced by the mask and is staged in one
 * FileTransaction. An already masked figure is passed over. A link, an unreadable file or anything
 * else is reported on err and counted as left. The changed files are named on out only after
 * Commit succeeds, so a write failure prints no "masked" line.
 */
#include "tools/corvane-bank/commands/mask_command.h"

#include "core/bank/bank_error.h"
#include "core/bank/read_whole_file.h"
#include "core/figures/figure_masking.h"
#include "tools/corvane-bank/commands/command_line.h"
#include "tools/corvane-bank/common/file_transaction.h"
#include "tools/corvane-bank/common/tool_text.h"

#include <algorithm>
#include <vector>

namespace corvane::tool {

namespace {

// The extension must be exactly ".jpg", and subfolders are not entered. When the folder cannot be
// opened, the error_code form yields an empty listing instead of throwing, so the command reports
// 0 figures masked.
std::vector<std::filesystem::path> FigureFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".jpg") {
            files.push_back(entry.path());
        }
    }
    // Sorting fixes the order of the messages and of the staged writes, whatever order the
    // directory gives.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int MaskCommand(const QStringList& arguments, ToolOutput& output) {
    CommandLine line(
        QStringLiteral("mask"),
        QStringLiteral(
            "Puts the mask back on every figure in ROOT/FigFiles that is found unmasked (a\n"
            "JFIF picture as it is, which the program also shows), and names each file it\n"
            "changed. Masked figures and every other file stay as they are; a figure that is\n"
            "neither masked nor a JFIF picture, or that is a link, is named and left alone.\n"
            "Each masked figure is written beside the old one (with its permissions) and they\n"
            "take their places together at the end: when one cannot be written, none is\n"
            "masked. Exit code 0 when every figure is masked afterwards, 1 otherwise."));
    line.RootArgument(RootFolder::MustExist);
    if (const std::optional<int> done = line.Parse(arguments, output)) {
        return *done;
    }
    const std::filesystem::path root = line.Root();

    FileTransaction transaction;
    std::vector<std::string> masked;
    std::size_t left = 0;
    try {
        for (const std::filesystem::path& file : FigureFiles(root / "FigFiles")) {
            const std::string shown = ShownPath(file.lexically_relative(root));
            // Every file passed to leave raises left, which turns the exit code into 1 while the
            // other figures are still masked.
            const auto leave = [&](const std::string& why) {
                output.err << shown << ": " << why << ", left as it is\n";
                ++left;
            };
            std::error_code error;
            // Checked before reading: reading would follow the link into another bank. When the
            // status cannot be read, this gives false, and the read below reports the problem.
            if (std::filesystem::is_symlink(file, error)) {
                leave("a link (mask the file it leads to in its own bank)");
                continue;
            }
            std::string bytes;
            try {
                bytes = ReadWholeNativeFile(file, shown);
            } catch (const BankError& e) {
                leave(Reason(e));
                continue;
            }
            // substr clamps to the file's size, so a file shorter than the mask gives a shorter
            // view that matches neither start and is reported as neither.
            const std::string_view start = std::string_view(bytes).substr(0, kMaskedStart.size());
            if (start == AsText(kMaskedStart)) {
                continue;
            }
            if (start != AsText(kJpegStart)) {
                leave("neither masked nor a JFIF picture");
                continue;
            }
            // Only the opening bytes change and the file keeps its length. Nothing on disk is
            // replaced yet: Write only stages a hidden copy beside the figure.
            bytes.replace(0, kMaskedStart.size(), AsText(kMaskedStart));
            transaction.Write(file, bytes);
            masked.push_back(shown);
        }
        // A WriteError from Write or Commit lands below. The transaction's destructor removes what
        // was staged, and Commit puts back the figures it already placed.
        transaction.Commit();
    } catch (const WriteError& e) {
        output.err << "corvane-bank mask: " << e.what() << ", no figure masked\n";
        return kFailure;
    }
    for (const std::string& shown : masked) {
        output.out << "masked " << shown << "\n";
    }
    output.out << Count(masked.size(), "figure", "figures") << " masked\n";
    return left == 0 ? kSuccess : kFailure;
}

} // namespace corvane::tool
