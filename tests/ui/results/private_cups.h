#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <chrono>

namespace corvane::test {

// A CUPS scheduler of the test's own: configuration, spool, socket and one PDF queue in a
// temporary folder, reached through CUPS_SERVER and made that scheduler's default. The
// machine's own printers and defaults are never touched. The scheduler stops with this object,
// and with the test process should it die.
class PrivateCups {
public:
    // The one scheduler of the test process, started on first use: the printing library keeps
    // talking to the first server it reached, so every test of a process shares it.
    static PrivateCups& Shared();

    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Empty when the scheduler runs with its default queue; otherwise why it does not.
    const QString& failure() const { return failure_; }

    // Removes the queue's file, so that the next job's output can be told from the last one's.
    void ClearOutput();

    // Waits (bounded) until the queue has no job left and its file is written; the PDF, or
    // empty with failure() saying why.
    QString WaitForOutput(std::chrono::seconds limit = std::chrono::seconds(60));

private:
    bool Run(const QString& program, const QStringList& arguments);

    QTemporaryDir folder_;
    QProcess scheduler_;
    QString output_;
    QString failure_;
};

// The number of pages of a PDF (poppler's pdfinfo), 0 when it cannot be read.
int PdfPageCount(const QString& pdf);

} // namespace corvane::test
