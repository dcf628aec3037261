// Test helper: the text of a PDF file as pdftotext (poppler-utils) lays it out, one form feed
// after each page; a null text when the file or the tool is missing.
#pragma once

#include <QProcess>
#include <QString>

#include "base/Messages.h"

inline QString pdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every page of the text ends in its number, "Strona N z M", M the number of pages.
inline bool pagesNumbered(const QString& text)
{
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    for (qsizetype n = 0; n < pages.size(); ++n)
        if (!pages[n].trimmed().endsWith(texts::ReportPage.arg(n + 1).arg(pages.size())))
            return false;
    return !pages.isEmpty();
}
