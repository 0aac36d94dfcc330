#include "tools/corvane-bank/commands/tool_output.h"

#include "tools/corvane-bank/common/tool_text.h"

#include <QSaveFile>

namespace corvane::tool {

bool ReplaceFile(const QString& file, const std::string& content, ToolOutput& output) {
    QSaveFile save(file);
    if (!save.open(QIODevice::WriteOnly) ||
        save.write(content.data(), static_cast<qint64>(content.size())) !=
            static_cast<qint64>(content.size()) ||
        !save.commit()) {
        output.err << "corvane-bank: cannot write " << file.toStdString() << ": "
                   << save.errorString().toStdString() << "\n";
        return false;
    }
    return true;
}

void PrintSourceMistakes(const std::vector<std::string>& mistakes, const std::string& command,
                         ToolOutput& output) {
    for (const std::string& mistake : mistakes) {
        output.err << mistake << "\n";
    }
    output.err << "corvane-bank " << command << ": "
               << Count(mistakes.size(), "mistake", "mistakes")
               << " in the source, nothing written\n";
}

} // namespace corvane::tool
