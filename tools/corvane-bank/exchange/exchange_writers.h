#pragma once

#include "tools/corvane-bank/exchange/exchange_question.h"
#include "tools/corvane-bank/source/bank_source.h"

#include <functional>
#include <string>
#include <vector>

// The questions of a bank source in the formats learning platforms import.
namespace corvane::tool {

// A figure of the source as it goes into an exchange file: its file name and bytes.
using FigureLookup = std::function<EmbeddedFile(const std::string& figureName)>;

// Moodle XML: a category per set, then its questions as single-answer multiple choice with the
// area of knowledge as the name, the comment as general feedback, the points as default grade,
// the level as a tag, the figures embedded in the question text and the answer figures in the
// general feedback.
std::string WriteMoodleXml(const std::vector<const SourceSet*>& sets, const FigureLookup& figure);

// GIFT: the same, less the points and the figures, which GIFT cannot carry.
struct GiftExport {
    std::string text;
    std::vector<std::string> figuresLeftOut; // "set AirLaw, question 3: figure vfr_chart"
};
GiftExport WriteGift(const std::vector<const SourceSet*>& sets);

} // namespace corvane::tool
