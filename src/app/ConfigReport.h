// The printed configuration report: every field of a form's catalogue as the installer checks it
// on paper (A4, Polish), built as HTML into one document that prints page by page with its page
// numbers, or is saved as that HTML.
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

#include "app/FieldCatalogue.h"

class QPagedPaintDevice;
class QTextDocument;

struct ReportInfo {
    QDateTime made;          // the date in the heading
    QString terminalVersion; // as the tool bar shows it after a read; empty: not from a terminal
    QString fileName;        // the configuration file it was made from; empty: none
};

class ConfigReport
{
public:
    // Reads the fields' present values; the form is left as it was.
    ConfigReport(const std::vector<CatalogueField>& fields, const ReportInfo& info);
    ~ConfigReport();
    ConfigReport(const ConfigReport&) = delete;
    ConfigReport& operator=(const ConfigReport&) = delete;

    // The document's source, a page of its own (UTF-8, with its styles).
    const QString& html() const { return html_; }
    const QTextDocument& document() const { return *document_; }

    // Lays the report out on the device's pages and paints them, "Strona N z M" at each foot.
    // The number of pages, or 0 when the device could not be painted on (a file not writable).
    int print(QPagedPaintDevice& device) const;

private:
    QString html_;
    std::unique_ptr<QTextDocument> document_;
};

// A4 portrait with the report's margins: what a report is printed on unless the user chose
// otherwise.
void setReportPage(QPagedPaintDevice& device);
