/*
 * Checks a figure index file's fixed number of fields and each figure file they name.
 * FigureResolves keeps its result per name in checkedFigures, so a figure named by several entries
 * or index files is read, counted and judged once. A figure must begin with the mask, load as a
 * JPEG once unmasked, and pass FigureSizeProblem. Problems with a figure go against its own path,
 * and a missing figure goes against the index entry naming it.
 */
#include "tools/corvane-bank/check/check_figures.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/bank/bank_rules.h"
#include "core/bank/read_whole_file.h"
#include "core/figures/figure_index.h"
#include "core/figures/figure_masking.h"
#include "tools/corvane-bank/common/tool_text.h"
#include "tools/corvane-bank/source/render_figure.h"

#include <QImage>
#include <algorithm>

namespace corvane::tool {

namespace {

// Checks the figure file once; false when there is none.
bool FigureResolves(CheckContext& check, const std::string& name) {
    // emplace stores false before the first look; fresh is false on later calls, which return the
    // stored result without reading again.
    const auto [known, fresh] = check.checkedFigures.emplace(name, false);
    if (!fresh) {
        return known->second;
    }
    const std::string path = bank_paths::FigureFile(name);
    std::string bytes;
    try {
        bytes = ReadWholeFile(check.root(), path);
    } catch (const BankError& e) {
        // An existing but unreadable file gets its read error once; a missing one adds nothing
        // here, and each index entry naming it is reported by the caller.
        if (std::filesystem::exists(check.root().Native(path))) {
            check.Add(path, Reason(e));
        }
        return false;
    }
    // Marked as found before the format checks, so a file that exists but is unmasked or not a
    // JPEG still resolves; those faults are reported only against the figure path.
    known->second = true;
    ++check.counts().figures;
    // A file shorter than the mask prefix gives a shorter substring, which differs, so it is
    // reported as not masked.
    if (bytes.substr(0, kMaskedStart.size()) != AsText(kMaskedStart)) {
        check.Add(path, "not masked: a stored figure begins with \"aaaa\" (corvane-bank mask "
                        "puts the mask back)");
    }
    // What the program shows.
    bytes = UnmaskFigureBytes(std::move(bytes));
    QImage picture;
    // The format is forced to JPG rather than guessed from the bytes.
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                              static_cast<int>(bytes.size()), "JPG")) {
        check.Add(path, "not a JPEG picture once unmasked");
    } else if (const std::string problem = FigureSizeProblem(picture.width(), picture.height());
               !problem.empty()) {
        check.Add(path, problem);
    }
    return true;
}

} // namespace

void CheckFigureIndex(CheckContext& check, const std::string& path) {
    auto reader = check.OpenFields(path);
    if (!reader) {
        return;
    }
    // At most kFigureIndexFields fields are read; reading stops at the first missing one and the
    // count reported is the number actually read.
    for (int entry = 0; entry < kFigureIndexFields; ++entry) {
        if (reader->AtEnd()) {
            check.Add(path, "holds " + std::to_string(entry) + " of the eleven fields");
            break;
        }
        const std::size_t line = reader->Line();
        const std::string name = reader->ReadText();
        // An empty name means no figure for that entry; a name that is not plain is reported by
        // CheckPlainName and never looked up.
        if (name.empty() || !check.CheckPlainName(path, line, "figure name", name)) {
            continue;
        }
        if (!FigureResolves(check, name)) {
            check.Add(path, FigureItemLabel(entry) + " names " + Quoted(name) +
                                ", which is not in FigFiles");
        }
    }
    check.ReportUnclosedQuote(*reader);
}

} // namespace corvane::tool
