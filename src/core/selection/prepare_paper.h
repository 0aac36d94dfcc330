#pragma once

namespace corvane {

class DataRoot;
class RandomSource;
struct ComposerTables;
struct ExamTables;

// The table side of the exam window's start-up, for the paper the composer wrote: resets the
// start flags, empties the composer's link levels and points 0 to 500, computes TotalPoints,
// loads and descrambles the question texts, draws the answer order and puts CurrentQuestion on
// the first question.
//
// Throws PaperRefused, with the message for the candidate, for a paper that cannot be sat: a
// points text that is not a number, no points at all, more questions than the window can
// number, or a question file that cannot be read (the message names it). The text tables are
// then left as they were.
void PreparePaper(ExamTables& exam, ComposerTables& composer, const DataRoot& root,
                  RandomSource& random);

} // namespace corvane
