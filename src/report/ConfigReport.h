// The printed configuration report, the document an installer leaves at the site and sends to
// the monitoring station: every field of a configuration grouped and titled as the window's pages
// (report/ReportPages.h), under a head naming the object, the installer and the date, with room
// for both signatures at the end (A4, Polish). Built as HTML into one document that prints page by
// page with its page numbers, or is saved as that HTML.
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

// One field as the report prints it, in the editor's order.
struct ReportField {
    QString section; // "10", "20/30", ...
    QString key;     // "nob", "line3.alarm_text": a row's fields share the part before the dot
    QString caption; // "Dane obiektu / Numer obiektu"
    QString value;   // as the editor holds it: a flag "1" or "0"
    bool flag = false;
    bool secret = false; // printed masked
    bool stored = true;  // false for a row's field while its row is inactive
    bool enabled = true; // false when the editor greys it out
};

struct ReportInfo {
    QDateTime made;          // the date in the heading
    QString terminalVersion; // as the tool bar shows it after a read; empty: not from a terminal
    QString fileName;        // the configuration file it was made from; empty: none
    // Who and where: empty ones print as lines to write on.
    QString objectName;
    QString objectAddress;
    QString installer;
};

class ConfigReport
{
public:
    ConfigReport(const std::vector<ReportField>& fields, const ReportInfo& info);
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
