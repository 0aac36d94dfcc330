#pragma once

#include <QProcess>
#include <QStringList>
#include <string>

namespace corvane::test {

// What a run of the built corvane-bank ended with.
struct BankToolRun {
    int exitCode = -1; // -1: it crashed or did not end within a minute
    std::string err;   // its standard error
};

// Runs the built corvane-bank with the arguments and waits for it to end.
inline BankToolRun RunBankTool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(CORVANE_BANK_EXE), arguments);
    if (!process.waitForFinished(60000)) {
        return {-1, "corvane-bank did not end within a minute"};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
}

} // namespace corvane::test
