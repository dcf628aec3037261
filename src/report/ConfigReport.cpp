/*
 * Turns a list of report fields and details about the job into one HTML text, and paints that same
 * text page by page on a paged device. The constructor does the whole conversion once: the head
 * table, then each page's blocks, then the signatures, with the result kept both as HTML and as a
 * text document. Printing works on a copy of that document, laid out anew for the device at hand,
 * so one report can go to several devices. Printing uses the page layout the device already has,
 * so setReportPage() must come first where the report's own margins are wanted.
 */
#include "report/ConfigReport.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

#include "BuildInfo.h"
#include "base/Messages.h"
#include "report/ReportPages.h"

namespace
{

// For paged devices; Styles repeats it as 15mm in @page for browsers, so change the two together.
constexpr double MarginMm = 15;
constexpr double FooterMm = 8; // the page number's band at the foot of the body
// The document's default size, the same as the 9pt of body in Styles.
constexpr int BodyPoints = 9;
// The page number is drawn by the painter, outside the document, so Styles has no effect on it.
constexpr int FooterPoints = 8;
const QString FontFamily = QStringLiteral("DejaVu Sans");

// The styles both QTextDocument and a browser understand; @page is the browser's alone.
const QString Styles =
    QStringLiteral("@page { size: A4; margin: 15mm; }\n"
                   "body { font-family: 'DejaVu Sans', sans-serif; font-size: 9pt; }\n"
                   "h1 { font-size: 14pt; margin-bottom: 4pt; }\n"
                   "h2 { font-size: 11pt; margin-top: 16px; margin-bottom: 4px; }\n"
                   "h3 { font-size: 9pt; margin-top: 8px; margin-bottom: 2px; }\n"
                   "table { border-collapse: collapse; }\n"
                   "td, th { padding: 2px 4px; border: 1px solid #999999; vertical-align: top; }\n"
                   "th { background-color: #e6e6e6; font-weight: bold; text-align: left; }\n"
                   "table.rows { font-size: 8pt; }\n"
                   "td.name { font-weight: bold; white-space: nowrap; }\n"
                   "td.off { color: #8c8c8c; }\n"
                   "td.blank { border: none; border-bottom: 1px solid #000000; }\n"
                   "td.plain { border: none; }\n"
                   "p.note { color: #555555; }\n");

// block() adds a class by replacing the text "<table ", so that text, with its space, must stay
// here exactly once.
const QString TableStart =
    QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");

// Text from fields, job details and captions passes through here before it joins the markup, so
// that a value such as "a<b" shows as typed instead of opening a tag.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The attributes go in as they are: they must be finished markup with a leading space. A grey cell
// gets its own class, so its caller must not pass another.
QString cell(const report::Cell& c, const QString& tag = QStringLiteral("td"),
             const QString& attributes = {})
{
    // One arg() call with all four values fills the places in a single pass, so a cell text
    // containing "%1" is left alone.
    return QStringLiteral("<%1%2%3>%4</%1>")
        .arg(tag, attributes, c.grey ? QStringLiteral(" class=\"off\"") : QString(),
             escaped(c.text));
}

QString block(const report::Block& b)
{
    QString html;
    if (!b.heading.isEmpty()) html += QStringLiteral("<h3>%1</h3>\n").arg(escaped(b.heading));
    // More than one heading row marks a wide table, which gets the smaller 8pt type. The copy is
    // needed because replace() changes the string it is called on.
    html += b.kind == report::Block::Table && b.head.size() > 1
                ? QString(TableStart)
                      .replace(QStringLiteral("<table "), QStringLiteral("<table class=\"rows\" "))
                : TableStart;
    for (const std::vector<report::HeadTitle>& row : b.head) {
        html += QStringLiteral("<tr>");
        for (const report::HeadTitle& t : row) {
            QString span;
            if (t.columns > 1) span += QStringLiteral(" colspan=\"%1\"").arg(t.columns);
            // A tall title also covers the next heading row, which must therefore leave that
            // column out.
            if (t.tall) span += QStringLiteral(" rowspan=\"2\"");
            // A title of one word stays whole; one of several may wrap between them, so that a
            // table of a dozen columns fits the page.
            if (!t.text.contains(u' ')) span += QStringLiteral(" style=\"white-space: nowrap\"");
            html += cell({t.text}, QStringLiteral("th"), span);
        }
        html += QStringLiteral("</tr>\n");
    }
    for (const std::vector<report::Cell>& row : b.rows) {
        html += QStringLiteral("<tr>");
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Lines: the caption takes half the width; tables: a row's name in bold.
            const QString attributes =
                b.kind == report::Block::Lines && c == 0   ? QStringLiteral(" width=\"50%\"")
                : b.kind == report::Block::Table && c == 0 ? QStringLiteral(" class=\"name\"")
                                                           : QString();
            const QString span = row[c].columns > 1
                                     ? QStringLiteral(" colspan=\"%1\"").arg(row[c].columns)
                                     : QString();
            // A grey cell drops the first column's width or class, since its own class would
            // otherwise be a second one in the same tag; its column span is kept. A grey row name
            // is thus grey but not bold.
            html +=
                cell(row[c], QStringLiteral("td"), (row[c].grey ? QString() : attributes) + span);
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

// The head of the document: what it is about and who made it; what is not known yet is a line to
// write on.
QString heading(const std::vector<ReportField>& fields, const ReportInfo& info)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">\n");
    // An empty value becomes a ruled blank, which is how callers ask for a line to fill in by
    // hand.
    const auto line = [&html](const QString& caption, const QString& value) {
        html += QStringLiteral("<tr><td class=\"plain\"><b>%1:</b></td>%2</tr>\n")
                    .arg(escaped(caption),
                         value.isEmpty()
                             ? QStringLiteral("<td class=\"blank\" width=\"300\">&nbsp;</td>")
                             : QStringLiteral("<td class=\"plain\">%1</td>").arg(escaped(value)));
    };
    // A missing field and one holding only spaces both end as a blank line.
    const auto object = std::find_if(fields.begin(), fields.end(),
                                     [](const ReportField& f) { return f.key == u"nob"; });
    line(texts::ReportObjectNumber, object == fields.end() ? QString() : object->value.trimmed());
    line(texts::ReportObjectName, info.objectName);
    line(texts::ReportObjectAddress, info.objectAddress);
    line(texts::ReportInstaller, info.installer);
    line(texts::ReportDate, info.made.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    line(texts::ReportProgram, texts::ReportProgramVersion.arg(QLatin1String(program::Version)));
    // Unlike the lines above, these two are left out when empty: nobody is expected to write them
    // in by hand.
    if (!info.terminalVersion.isEmpty()) line(texts::ReportTerminal, info.terminalVersion);
    if (!info.fileName.isEmpty()) line(texts::ReportFile, info.fileName);
    return html + QStringLiteral("</table>\n<p class=\"note\">%1</p>\n")
                      .arg(escaped(texts::ReportGreyNote));
}

// Where the installer and the customer sign that this is what was left at the site.
QString signatures()
{
    QString html = QStringLiteral("<h2>%1</h2>\n<table width=\"100%\" cellspacing=\"0\" "
                                  "cellpadding=\"3\">\n<tr>")
                       .arg(escaped(texts::ReportSignatures));
    for (const QString& who : {texts::ReportInstallerSignature, texts::ReportCustomerSignature})
        html +=
            QStringLiteral("<td class=\"plain\" width=\"50%\"><b>%1</b></td>").arg(escaped(who));
    html += QStringLiteral("</tr>\n<tr><td class=\"plain\" height=\"60\">&nbsp;</td>"
                           "<td class=\"plain\">&nbsp;</td></tr>\n<tr>");
    // One line under each of the two names above; the count must match that list and the two cells
    // of the gap row.
    for (int i = 0; i < 2; ++i)
        html +=
            QStringLiteral("<td class=\"plain\">%1</td>").arg(escaped(texts::ReportSignatureLine));
    return html + QStringLiteral("</tr>\n</table>\n");
}

QString reportHtml(const std::vector<ReportField>& fields, const ReportInfo& info)
{
    const QString title = texts::ReportTitle;
    // The title fills both places marked %1, the window title and the top heading.
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>%1</title>\n<style>\n%2</style>\n</head>\n<body>\n<h1>%1</h1>\n")
            .arg(escaped(title), Styles);
    html += heading(fields, info);
    for (const report::Page& page : report::reportPages(fields)) {
        html += QStringLiteral("<h2>%1</h2>\n").arg(escaped(page.title));
        for (const report::Block& b : page.blocks)
            html += block(b);
    }
    html += signatures();
    return html + QStringLiteral("</body>\n</html>\n");
}

// The report's font travels in a fonts folder beside the program where the system has none of
// its own (Windows); once per process.
void loadShippedFonts()
{
    // The static's initialiser runs on the first call only. A missing folder lists no files, so
    // nothing is loaded and the system's fonts serve.
    static const bool loaded = [] {
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        for (const QString& name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(folder.filePath(name));
        return true;
    }();
    (void)loaded;
}

} // namespace

ConfigReport::ConfigReport(const std::vector<ReportField>& fields, const ReportInfo& info)
    : html_(reportHtml(fields, info)), document_(std::make_unique<QTextDocument>())
{
    // Before the document gets its font, so that the family can be found when the text is laid
    // out.
    loadShippedFonts();
    QFont font(FontFamily, BodyPoints);
    font.setStyleStrategy(QFont::PreferNoShaping);
    document_->setDefaultFont(font);
    document_->setHtml(html_);
}

// Defined here, where QTextDocument is a complete type, as the unique_ptr needs to delete it.
ConfigReport::~ConfigReport() = default;

// A4 less 15 mm on each side leaves a body of 180 by 267 mm; print() takes 8 mm of that for the
// footer, leaving 259 mm of text a page.
void setReportPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
}

// Returns the number of pages painted, or 0 when the painter cannot start on the device.
int ConfigReport::print(QPagedPaintDevice& device) const
{
    // QTextDocument::print numbers pages only in its own layout (fixed margins); this one keeps
    // the device's page and paints the numbers itself.
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    const int dpi = device.logicalDpiY();
    const QRectF body = device.pageLayout().paintRectPixels(dpi);
    // Millimetres to device pixels: at 1200 dpi, 8 / 25.4 * 1200 is about 378.
    const double footer = FooterMm / 25.4 * dpi;
    const QSizeF pageSize(body.width(), body.height() - footer);

    // The paint device and page size belong to this one printing, so they are set on a copy. Both
    // must be set before pages are counted, because the device's resolution decides text size and
    // line breaks.
    const std::unique_ptr<QTextDocument> laid(document_->clone());
    laid->documentLayout()->setPaintDevice(&device);
    laid->setPageSize(pageSize);
    const int pages = laid->pageCount();
    painter.setFont(QFont(FontFamily, FooterPoints));
    for (int page = 0; page < pages; ++page) {
        // The device starts with a page open, so a new one is asked for only from the second on.
        if (page > 0) device.newPage();
        // The laid-out document is one tall strip, and each page is a slice of it. With a page
        // height of 1000, the second page is the slice from 1000 to 2000, moved up by 1000 to
        // start at the top.
        const QRectF content(0, page * pageSize.height(), pageSize.width(), pageSize.height());
        painter.save();
        painter.translate(0, -content.top());
        laid->drawContents(&painter, content);
        // Undoes the shift, so that the footer is placed from the top of the page and not of the
        // strip.
        painter.restore();
        painter.drawText(QRectF(0, pageSize.height(), pageSize.width(), footer),
                         Qt::AlignRight | Qt::AlignBottom,
                         texts::ReportPage.arg(page + 1).arg(pages));
    }
    painter.end();
    return pages;
}
