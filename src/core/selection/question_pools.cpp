/*
 * Builds a test's question pools from its link file. BuildPools runs the steps in a fixed order
 * over the composer's link tables, all indexed by link number. It reads the link records, then
 * each link's level and points, sums the points per level, loads the disabled list and fills the
 * pools; each step reads what the one before wrote. Available points count every link with a
 * level, including disabled ones and those past kPooledLinks that no pool receives.
 */
#include "question_pools.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/bank/field_reader.h"
#include "core/bank/number_text.h"
#include "selection_tables.h"

#include <limits>

namespace corvane {

namespace {

using bank_paths::QuestionFile;

void EmptyLinks(ComposerTables& composer) {
    // Emptied because each reader fills from index 0 and the later steps stop at the first empty
    // set name or level. A shorter file must therefore not leave older links behind it.
    composer.LinkUnused1.fill(0);
    composer.LinkSetName.fill(std::string());
    composer.LinkBankNo.fill(0);
    composer.LinkUnused2.fill(0);
    // Emptied here too, so that a composition after a failed one does not see the levels of
    // the links that one read.
    composer.LinkLevel.fill(std::string());
    composer.LinkPoints.fill(std::string());
}

void ReadLinks(ComposerTables& composer, const DataRoot& root, std::string_view area,
               std::string_view testName) {
    FieldReader reader = FieldReader::Open(root, bank_paths::QuestionLinkFile(area, testName));
    // Each record is four fields: a number, the set name, the bank number and another number.
    for (std::size_t i = 0; !reader.AtEnd(); ++i) {
        if (i >= kLinkCapacity) {
            throw BankError("more than " + std::to_string(kLinkCapacity) + " links", reader.path());
        }
        composer.LinkUnused1[i] = reader.ReadInt16();
        composer.LinkSetName[i] = reader.ReadText();
        composer.LinkBankNo[i] = reader.ReadInt16();
        composer.LinkUnused2[i] = reader.ReadInt16();
    }
}

std::string FirstField(const DataRoot& root, QuestionFile file, const std::string& setName,
                       int bankNo) {
    return FieldReader::Open(root, bank_paths::QuestionFilePath(file, setName, bankNo)).ReadText();
}

void ReadLevelsAndPoints(ComposerTables& composer, const DataRoot& root) {
    // Stops at the first link without a set name. The level table is shorter than the link table,
    // so a further named link throws.
    for (std::size_t i = 0; i < kLinkCapacity && !composer.LinkSetName[i].empty(); ++i) {
        const std::string& setName = composer.LinkSetName[i];
        const int bankNo = composer.LinkBankNo[i];
        if (i >= kLinkLevelCapacity) {
            throw BankError("more than " + std::to_string(kMostComposedLinks) +
                                " links have no room for their levels",
                            bank_paths::QuestionFilePath(QuestionFile::Level, setName, bankNo));
        }
        // Only the first field of each file is kept, as text; the points are parsed later.
        composer.LinkLevel[i] = FirstField(root, QuestionFile::Level, setName, bankNo);
        composer.LinkPoints[i] = FirstField(root, QuestionFile::Points, setName, bankNo);
    }
}

int16_t& AvailableOf(ComposerTables& composer, Level level) {
    return OfLevel(level, composer.HighAvailable, composer.MediumAvailable, composer.LowAvailable);
}

// Each sum is a 16-bit whole number, rounded half to even after every addition. A level text
// that names no level counts as Low here, though it enters no pool.
void SumAvailablePoints(ComposerTables& composer) {
    for (const Level level : kLevels) {
        AvailableOf(composer, level) = 0;
    }
    for (std::size_t i = 0; i < kLinkCapacity; ++i) {
        // Reaching kLinkLevelCapacity means every level entry is filled, so there is no empty
        // entry to stop at.
        if (i >= kLinkLevelCapacity) {
            // The list of levels needs an empty entry behind the last link.
            throw BankError("more than " + std::to_string(kMostComposedLinks) +
                            " links: no empty level behind the last one");
        }
        const std::string& level = composer.LinkLevel[i];
        if (level.empty()) {
            break;
        }
        int16_t& sum = AvailableOf(composer, LevelNamed(level).value_or(Level::Low));
        // ToInt16 gives nothing when the sum leaves the 16-bit range, for example 32760 plus a
        // link worth 10 points.
        const auto total = ToInt16(sum + LeadingNumber(composer.LinkPoints[i]));
        if (!total) {
            throw BankError("the points available at one level exceed " +
                                std::to_string(std::numeric_limits<int16_t>::max()),
                            bank_paths::QuestionFilePath(QuestionFile::Points,
                                                         composer.LinkSetName[i],
                                                         composer.LinkBankNo[i]));
        }
        sum = *total;
    }
}

bool IsDisabled(const ComposerTables& composer, std::size_t link) {
    // Scans at most kConsultedDisabled entries and stops early at kDisabledListEnd. A link is
    // disabled only when both its bank number and its set name match.
    for (std::size_t v = 0;
         v < kConsultedDisabled && composer.DisabledBankNo[v] != kDisabledListEnd; ++v) {
        if (composer.DisabledBankNo[v] == composer.LinkBankNo[link] &&
            composer.DisabledSetName[v] == composer.LinkSetName[link]) {
            return true;
        }
    }
    return false;
}

void FillPools(ComposerTables& composer) {
    for (const Level level : kLevels) {
        // Counts restart at zero; entries past a count are overwritten later rather than cleared.
        PoolOf(composer, level).count = 0;
    }
    for (std::size_t i = 0; i < kPooledLinks; ++i) {
        const auto level = LevelNamed(composer.LinkLevel[i]);
        // Links with an unknown level or on the disabled list enter no pool, though their points
        // were already counted as available.
        if (!level || IsDisabled(composer, i)) {
            continue;
        }
        // No more links are looked at than a pool holds, so a pool cannot overflow.
        QuestionPool& pool = PoolOf(composer, *level);
        PoolEntry& entry = pool.entries[static_cast<std::size_t>(pool.count++)];
        entry.Level = composer.LinkLevel[i];
        entry.Points = composer.LinkPoints[i];
        entry.SetName = composer.LinkSetName[i];
        entry.BankNo = composer.LinkBankNo[i];
    }
}

} // namespace

void BuildPools(ComposerTables& composer, const DataRoot& root, std::string_view area,
                std::string_view testName) {
    EmptyLinks(composer);
    ReadLinks(composer, root, area, testName);
    ReadLevelsAndPoints(composer, root);
    SumAvailablePoints(composer);
    // Loaded before FillPools, which consults it; the sums above are made without it.
    LoadDisabledList(composer, root);
    FillPools(composer);
}

void LoadDisabledList(ComposerTables& composer, const DataRoot& root) {
    try {
        FieldReader reader = FieldReader::Open(root, bank_paths::DisabledList());
        for (std::size_t i = 0; i < kDisabledCapacity && !reader.AtEnd(); ++i) {
            // Both fields are read before either is stored, so a record that fails halfway changes
            // neither table.
            const int16_t bankNo = reader.ReadInt16();
            std::string setName = reader.ReadText();
            composer.DisabledBankNo[i] = bankNo;
            composer.DisabledSetName[i] = std::move(setName);
        }
    } catch (const BankError&) {
        // An optional file: what was read stays, the rest disables nothing new.
    }
}

} // namespace corvane
