/*
 * Turns every failing bank read into a recorded problem instead of an exception, so each check can
 * simply stop when it gets an empty optional. OpenFields and ReadText catch BankError, add the
 * path with its Reason to the shared problems, and return nothing. ReadFirstField builds on
 * OpenFields for one-value files. Quoted and CheckPlainName shape the wording of problems about
 * names read from the bank.
 */
#include "tools/corvane-bank/check/check_context.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_rules.h"
#include "core/bank/descramble_text.h"
#include "core/bank/read_whole_file.h"
#include "tools/corvane-bank/common/rule_wording.h"
#include "tools/corvane-bank/common/tool_text.h"

#include <cstdio>

namespace corvane::tool {

// Carriage return and line feed show as \r and \n, every other byte below 0x20 and DEL show as
// \xNN in upper-case hex, so a tab shows as \x09; bytes from 0x80 up pass through unchanged.
std::string Quoted(const std::string& text) {
    std::string shown = "\"";
    for (const char c : text) {
        // Comparing as unsigned keeps bytes from 0x80 up from counting as negative and so below
        // 0x20, which would escape them.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            // Room for the four characters of "\xNN" and the terminator.
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            shown += code;
        } else {
            shown.push_back(c);
        }
    }
    return shown + "\"";
}

// Only BankError is caught; any other exception from opening reaches the caller.
std::optional<FieldReader> CheckContext::OpenFields(const std::string& path) {
    try {
        return FieldReader::Open(root_, path);
    } catch (const BankError& e) {
        Add(path, Reason(e));
        return std::nullopt;
    }
}

void CheckContext::ReportUnclosedQuote(const FieldReader& reader) {
    if (reader.SawUnclosedQuote()) {
        Add(reader.path(), "a quoted field has no closing quote");
    }
}

bool CheckContext::CheckPlainName(const std::string& path, std::size_t line,
                                  const std::string& what, const std::string& name) {
    if (IsPlainName(name)) {
        return true;
    }
    // The problem is placed at "path:line", so the maintainer can find the bad name in the file.
    Add(path + ":" + std::to_string(line), what + " " + Quoted(name) + " is not " +
                                               PlainNameRule() +
                                               ": the program finds no file of that name");
    return false;
}

// Only the first field is read and any later fields are ignored; an unclosed quote is reported but
// the value read is still returned.
std::optional<std::string> CheckContext::ReadFirstField(const std::string& path) {
    auto reader = OpenFields(path);
    if (!reader) {
        return std::nullopt;
    }
    if (reader->AtEnd()) {
        Add(path, "the file is empty");
        return std::nullopt;
    }
    std::string value = reader->ReadText();
    ReportUnclosedQuote(*reader);
    return value;
}

// A BankError from either the whole-file read or the in-place descrambling becomes the problem for
// this path.
std::optional<std::string> CheckContext::ReadText(const std::string& path) {
    try {
        std::string text = ReadWholeFile(root_, path);
        DescrambleText(text);
        return text;
    } catch (const BankError& e) {
        Add(path, Reason(e));
        return std::nullopt;
    }
}

} // namespace corvane::tool
