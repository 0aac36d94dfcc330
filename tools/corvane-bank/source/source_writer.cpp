#include "tools/corvane-bank/source/source_writer.h"

#include "core/bank/bank_rules.h"
#include "core/bank/code_page.h"
#include "core/bank/read_whole_file.h"
#include "tools/corvane-bank/common/tool_text.h"

#include <QString>
#include <algorithm>
#include <yaml-cpp/yaml.h>

namespace corvane::tool {

namespace {

namespace fs = std::filesystem;

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// The C1 control characters U+0080 to U+009F, which YAML wants escaped, start with this byte
// in UTF-8.
constexpr unsigned char kC1Lead = 0xC2;
constexpr unsigned char kC1First = 0x80;
constexpr unsigned char kC1Last = 0x9F;

bool IsC1At(const std::string& utf8, std::size_t i) {
    if (i + 1 >= utf8.size() || static_cast<unsigned char>(utf8[i]) != kC1Lead) {
        return false;
    }
    const auto next = static_cast<unsigned char>(utf8[i + 1]);
    return next >= kC1First && next <= kC1Last;
}

bool HasControl(const std::string& utf8, char allowed) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((utf8[i] != allowed && IsControl(static_cast<unsigned char>(utf8[i]))) ||
            IsC1At(utf8, i)) {
            return true;
        }
    }
    return false;
}

// A text of several lines that a literal block ("|-") gives back unchanged: lines broken by
// "\n" only, no other control character, a first line that is not empty and does not start with
// a blank (the block's indentation is taken from it), no blank at the end of any line, no line
// break at the end.
bool FitsLiteralBlock(const std::string& utf8) {
    if (utf8.find('\n') == std::string::npos || utf8.front() == ' ' || utf8.front() == '\n' ||
        utf8.back() == '\n' || HasControl(utf8, '\n')) {
        return false;
    }
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
        if (utf8[i + 1] == '\n' && utf8[i] == ' ') {
            return false;
        }
    }
    return utf8.back() != ' ';
}

// A text that reads back the same unquoted, inside a flow list too: no indicator at its start,
// nothing that starts a comment, ends a key or separates flow items, no blank at either end,
// not a null.
bool FitsPlain(const std::string& utf8) {
    constexpr std::string_view kIndicators = "-?:,[]{}#&*!|>'\"%@`";
    if (utf8.empty() || YAML::IsNullString(utf8) || utf8.front() == ' ' || utf8.back() == ' ' ||
        kIndicators.find(utf8.front()) != std::string_view::npos || utf8.back() == ':' ||
        utf8.find_first_of(",[]{}") != std::string::npos || utf8.find(": ") != std::string::npos ||
        utf8.find(" #") != std::string::npos || HasControl(utf8, ' ')) {
        return false;
    }
    return true;
}

std::string DoubleQuoted(const std::string& utf8) {
    std::string quoted = "\"";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        auto hex = [&](unsigned value) {
            constexpr std::string_view kDigits = "0123456789ABCDEF";
            quoted += "\\x";
            quoted += kDigits[value >> 4];
            quoted += kDigits[value & 0xF];
        };
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (IsControl(byte)) {
            hex(byte);
        } else if (IsC1At(utf8, i)) {
            hex(static_cast<unsigned char>(utf8[++i]));
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// Writes the source's YAML line by line: the shapes of bank.yaml and the set files are fixed,
// so each value is written in the plainest form that reads back byte for byte.
class YamlText {
public:
    // "key: value" at indent (a "- " first when item), the value a bank text.
    void Text(int indent, std::string_view key, const std::string& bankText, bool item = false) {
        Start(indent, key, item);
        const std::string utf8 = BankTextToUtf8(bankText);
        if (FitsLiteralBlock(utf8)) {
            text_ += "|-\n";
            const std::string margin(static_cast<std::size_t>(indent + 2), ' ');
            std::size_t from = 0;
            while (from <= utf8.size()) {
                const std::size_t end = std::min(utf8.find('\n', from), utf8.size());
                if (end > from) {
                    text_ += margin + utf8.substr(from, end - from);
                }
                text_ += "\n";
                from = end + 1;
            }
            return;
        }
        text_ += Scalar(bankText) + "\n";
    }

    void Number(int indent, std::string_view key, int value, bool item = false) {
        Start(indent, key, item);
        text_ += std::to_string(value) + "\n";
    }

    // "key:" opening a nested mapping or list.
    void Open(int indent, std::string_view key, bool item = false) {
        Start(indent, key, item);
        text_.back() = '\n';
    }

    // "key: [a, b]"; nothing when names is empty.
    void Names(int indent, std::string_view key, const std::vector<std::string>& names) {
        if (names.empty()) {
            return;
        }
        Start(indent, key, false);
        text_ += "[";
        for (std::size_t i = 0; i < names.size(); ++i) {
            text_ += (i ? ", " : "") + Scalar(names[i]);
        }
        text_ += "]\n";
    }

    // "key: {items}" or "key: [items]" at indent: a flow mapping or sequence written whole.
    void Flow(int indent, std::string_view key, char open, std::string_view items, char close) {
        text_.append(static_cast<std::size_t>(indent), ' ');
        text_ += key;
        text_ += ": ";
        text_ += open;
        text_ += items;
        text_ += close;
        text_ += '\n';
    }

    void Raw(std::string_view line) {
        text_ += line;
        text_ += '\n';
    }

    static std::string Scalar(const std::string& bankText) {
        const std::string utf8 = BankTextToUtf8(bankText);
        return FitsPlain(utf8) ? utf8 : DoubleQuoted(utf8);
    }

    const std::string& text() const { return text_; }

private:
    void Start(int indent, std::string_view key, bool item) {
        text_ += std::string(static_cast<std::size_t>(item ? indent - 2 : indent), ' ');
        text_ += item ? "- " : "";
        text_ += key;
        text_ += ": ";
    }

    std::string text_;
};

void WriteQuestion(YamlText& out, const SourceQuestion& question) {
    constexpr int kIndent = 4;
    const QuestionSource& texts = question.texts;
    out.Number(kIndent, "number", question.number, true);
    out.Text(kIndent, "level", texts.level);
    out.Text(kIndent, "points", texts.points);
    out.Text(kIndent, "area", question.refs.area);
    out.Text(kIndent, "question", texts.question);
    out.Open(kIndent, "answers");
    const std::string* answers[] = {&texts.answerA, &texts.answerB, &texts.answerC, &texts.answerD};
    for (std::size_t i = 0; i < kAnswerBoxCount; ++i) {
        if (i < kFewestAnswers || !answers[i]->empty()) {
            out.Text(kIndent + 2, AnswerLetter(i), *answers[i]);
        }
    }
    out.Text(kIndent, "correct", texts.correct);
    out.Text(kIndent, "comment", question.refs.comments);
    out.Names(kIndent, "figures", question.refs.figures);
    out.Names(kIndent, "answer_figures", question.refs.answerFigures);
}

const SourceSet* FindSet(const BankSource& bank, const std::string& name) {
    for (const SourceSet& set : bank.sets) {
        if (set.name == name) {
            return &set;
        }
    }
    return nullptr;
}

// Whether links[from, from + count) are every question of set, in bank-number order.
bool LinksWholeSet(const std::vector<QuestionLink>& links, std::size_t from, std::size_t count,
                   const SourceSet* set) {
    if (!set || set->questions.size() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (links[from + i].bankNo != set->questions[i].number) {
            return false;
        }
    }
    return true;
}

// Runs of links to one set: "set: S" alone where the run is the whole set in order, otherwise
// with its numbers.
void WriteLinks(YamlText& out, const BankSource& bank, const std::vector<QuestionLink>& links) {
    constexpr int kIndent = 12;
    out.Open(kIndent - 4, "links");
    std::size_t from = 0;
    while (from < links.size()) {
        std::size_t end = from + 1;
        while (end < links.size() && links[end].setName == links[from].setName) {
            ++end;
        }
        const std::string& setName = links[from].setName;
        out.Text(kIndent, "set", setName, true);
        if (!LinksWholeSet(links, from, end - from, FindSet(bank, setName))) {
            std::string numbers;
            for (std::size_t i = from; i < end; ++i) {
                numbers += (i > from ? ", " : "") + std::to_string(links[i].bankNo);
            }
            out.Flow(kIndent, "numbers", '[', numbers, ']');
        }
        from = end;
    }
}

void WriteTest(YamlText& out, const BankSource& bank, const SourceTest& test) {
    constexpr int kIndent = 8;
    const TestDefinition& definition = test.definition;
    out.Text(kIndent, "name", test.name, true);
    out.Text(kIndent, "label", definition.label);
    std::string percent;
    for (const Level level : kLevels) {
        percent += (percent.empty() ? "" : ", ") + LowerCaseLevelName(level) + ": " +
                   YamlText::Scalar(OfLevel(level, definition.highPercent, definition.mediumPercent,
                                            definition.lowPercent));
    }
    out.Flow(kIndent, "percent", '{', percent, '}');
    out.Text(kIndent, "duration", definition.durationCode);
    out.Number(kIndent, "pass_mark", definition.passMark);
    WriteLinks(out, bank, test.links);
}

} // namespace

fs::path SourceFile(const fs::path& folder, const std::string& utf8) {
    return folder / NativePath(QString::fromStdString(utf8));
}

std::string SetFileText(const SourceSet& set) {
    YamlText out;
    out.Text(0, "set", set.name);
    out.Open(0, "questions");
    for (const SourceQuestion& question : set.questions) {
        WriteQuestion(out, question);
    }
    return out.text();
}

void WriteSetFile(const fs::path& folder, const SourceSet& set, FileTransaction& transaction) {
    transaction.Write(SourceFile(folder, "sets/" + BankTextToUtf8(set.name) + ".yaml"),
                      SetFileText(set));
}

std::string BankFileText(const BankSource& bank) {
    YamlText out;
    out.Open(0, "areas");
    for (const SourceArea& area : bank.areas) {
        out.Text(4, "name", area.name, true);
        out.Open(4, "tests");
        for (const SourceTest& test : area.tests) {
            WriteTest(out, bank, test);
        }
    }
    if (!bank.disabled.empty()) {
        out.Open(0, "disabled");
        for (const DisabledQuestion& question : bank.disabled) {
            out.Raw("  - {set: " + YamlText::Scalar(question.setName) +
                    ", number: " + std::to_string(question.bankNo) + "}");
        }
    }
    return out.text();
}

void WriteBankSource(const BankSource& bank, const fs::path& folder, FileTransaction& transaction) {
    transaction.Write(folder / "bank.yaml", BankFileText(bank));
    for (const SourceSet& set : bank.sets) {
        WriteSetFile(folder, set, transaction);
    }
    for (const auto& [name, file] : bank.figures) {
        const fs::path target =
            SourceFile(folder, "figures/" + BankTextToUtf8(name)).concat(file.extension().native());
        std::error_code error;
        if (file.lexically_normal() == target.lexically_normal() ||
            fs::equivalent(file, target, error)) {
            continue;
        }
        transaction.Write(target, ReadWholeNativeFile(file, ShownPath(file)));
    }
}

} // namespace corvane::tool
