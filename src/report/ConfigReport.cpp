/*
 * Turns a flat, ordered list of fields into one HTML string, loads it into a text document and
 * paints that document on a paged device. Grouping looks only at neighbours: adjacent fields with
 * the same section share a table, those with the same key part before the dot share a row group,
 * and check boxes under one caption can share a line, so the list's order decides the layout.
 * Captions and values are escaped before they enter the markup. Printing lays out a clone, so the
 * report's own document stays as it was built.
 */
#include "report/ConfigReport.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>

#include "BuildInfo.h"
#include "base/Messages.h"

namespace
{

const QString CaptionJoint = QStringLiteral(" / ");
// The margin, the font family and the body size also stand as literals in Styles for a browser, so
// a change here has to be repeated there.
constexpr double MarginMm = 15;
constexpr double FooterMm = 8; // the page number's band at the foot of the body
constexpr int BodyPoints = 9;
constexpr int FooterPoints = 8;
const QString FontFamily = QStringLiteral("DejaVu Sans");

// The styles both QTextDocument and a browser understand; @page is the browser's alone.
const QString Styles =
    QStringLiteral("@page { size: A4; margin: 15mm; }\n"
                   "body { font-family: 'DejaVu Sans', sans-serif; font-size: 9pt; }\n"
                   "h1 { font-size: 14pt; margin-bottom: 4pt; }\n"
                   "h2 { font-size: 11pt; margin-top: 16px; margin-bottom: 4px; }\n"
                   "table { border-collapse: collapse; }\n"
                   "td { padding: 2px 4px; border: 1px solid #999999; vertical-align: top; }\n"
                   "td.row { background-color: #e6e6e6; font-weight: bold; }\n"
                   "td.off { color: #8c8c8c; }\n"
                   "p.note { color: #555555; }\n");

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// "Dane obiektu / Numer obiektu" gives "Dane obiektu". A caption without the joint gives an empty
// parent, whose size of 0 keeps a check box out of the merging in fields().
QString captionParent(const QString& caption)
{
    const qsizetype cut = caption.lastIndexOf(CaptionJoint);
    return cut < 0 ? QString() : caption.left(cut);
}

// A caption without the joint is its own last part and comes back whole.
QString captionLast(const QString& caption)
{
    const qsizetype cut = caption.lastIndexOf(CaptionJoint);
    return cut < 0 ? caption : caption.mid(cut + CaptionJoint.size());
}

// A value as the installer reads it on paper: check boxes as tak/nie, the fixed form of an
// address without its blanks, padding trimmed, the installer code masked.
QString reportValue(const ReportField& f)
{
    // Masking comes first, so everything below works on the asterisks alone: "1234" prints as
    // "****", one for each character held, blanks included.
    const QString value = f.secret ? QString(f.value.size(), u'*') : f.value;
    if (f.flag) return value == u'1' ? texts::ReportYes : texts::ReportNo;
    static const QRegularExpression address(
        QStringLiteral("^[ 0-9]{3}\\.[ 0-9]{3}\\.[ 0-9]{3}\\.[ 0-9]{3}$"));
    QString text = address.match(value).hasMatch() ? QString(value).remove(u' ') : value;
    text = text.trimmed();
    return text.isEmpty() ? texts::ReportEmptyValue : text;
}

// The key of the line or report a field belongs to ("line3"); empty for the other fields.
QString rowKey(const ReportField& f)
{
    // The first dot counts: "line3.alarm_text" gives "line3", while "nob" has no dot and gives an
    // empty key.
    const qsizetype dot = f.key.indexOf(u'.');
    return dot < 0 ? QString() : f.key.left(dot);
}

// Collects the markup in one growing string. section() opens the table and closes it again;
// cells() and rowHeading() add bare table rows, so they belong between those two points.
class HtmlWriter
{
public:
    QString html;

    void cells(const QString& caption, const QString& value, const QString& valueClass = {})
    {
        // The three texts are filled in by a single arg() call, so a "%1" typed into a caption or
        // value is not taken for a placeholder. The class name goes in unescaped and has to be a
        // plain literal.
        html += QStringLiteral("<tr><td width=\"55%\">%1</td><td%2>%3</td></tr>\n")
                    .arg(escaped(caption),
                         valueClass.isEmpty() ? QString()
                                              : QStringLiteral(" class=\"%1\"").arg(valueClass),
                         escaped(value));
    }

    void rowHeading(const QString& caption, const QString& state)
    {
        html += QStringLiteral("<tr><td class=\"row\" width=\"55%\">%1</td><td class=\"row\">%2"
                               "</td></tr>\n")
                    .arg(escaped(caption), escaped(state));
    }

    // The fields [from, to): a run of two or more check boxes under one caption, alike greyed,
    // shows as one line naming the ones checked; `strip` characters of each caption are the row
    // heading's.
    void fields(const std::vector<ReportField>& all, std::size_t from, std::size_t to,
                qsizetype strip)
    {
        // The loop has no increment of its own: each pass moves i past one field or past a whole
        // run of check boxes.
        for (std::size_t i = from; i < to;) {
            const ReportField& f = all[i];
            const QString parent = captionParent(f.caption);
            std::size_t end = i + 1;
            // The parent must reach beyond the part cut off as heading. With a heading of 15
            // characters strip is 18, so a box directly below it (parent of 15) is listed alone,
            // while boxes one level deeper can merge.
            if (f.flag && parent.size() > strip)
                while (end < to && all[end].flag && captionParent(all[end].caption) == parent &&
                       all[end].enabled == f.enabled)
                    ++end;
            const QString grey = f.enabled ? QString() : QStringLiteral("off");
            // A check box without a partner keeps its full caption and shows yes or no, as
            // reportValue words it.
            if (end - i < 2) {
                cells(f.caption.mid(strip), reportValue(f), grey);
                ++i;
                continue;
            }
            QStringList checked;
            for (std::size_t j = i; j < end; ++j)
                if (all[j].value == u'1') checked << captionLast(all[j].caption);
            // One grey state serves the whole line, because the run above ended at the first box
            // whose enabled state differed.
            cells(parent.mid(strip),
                  checked.isEmpty() ? texts::ReportNoneChecked : checked.join(QStringLiteral(", ")),
                  grey);
            i = end;
        }
    }

    // A line or report: its heading, then its settings while it is active; an inactive one is
    // listed as such alone, since the editor stores none of its settings.
    void rowGroup(const std::vector<ReportField>& all, std::size_t from, std::size_t to)
    {
        // The first two caption levels name the row. They are taken from its first field only, so
        // the other fields must begin with the same two levels for the cut in fields() to fit
        // them.
        const QStringList parts = all[from].caption.split(CaptionJoint);
        const QString heading = parts.mid(0, 2).join(CaptionJoint);
        bool active = true;
        // A single field that is not stored makes the whole row inactive.
        for (std::size_t i = from; i < to; ++i)
            active = active && all[i].stored;
        if (!active) {
            const bool line = rowKey(all[from]).startsWith(QLatin1String("line"));
            rowHeading(heading, line ? texts::ReportLineInactive : texts::ReportRowInactive);
            return;
        }
        rowHeading(heading, QString());
        // The cut covers the heading and the joint after it, leaving just the part of each caption
        // that the heading does not already say.
        fields(all, from, to, heading.size() + CaptionJoint.size());
    }

    // Expects a range that is not empty and lies within one section, since the title comes from
    // the first field.
    void section(const std::vector<ReportField>& all, std::size_t from, std::size_t to)
    {
        html += QStringLiteral("<h2>%1</h2>\n<table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                               "cellpadding=\"3\">\n")
                    .arg(escaped(texts::ReportSection.arg(all[from].section)));
        for (std::size_t i = from; i < to;) {
            const QString row = rowKey(all[i]);
            std::size_t end = i + 1;
            // Fields without a dot share the empty key and so form a run too. The keys "nob",
            // "line3.a", "line3.b" give one plain field with its full caption, then one group for
            // line3.
            while (end < to && rowKey(all[end]) == row)
                ++end;
            if (row.isEmpty())
                fields(all, i, end, 0);
            else
                rowGroup(all, i, end);
            i = end;
        }
        html += QStringLiteral("</table>\n");
    }
};

// The first match, or null when the list has no such key. The pointer leads into the caller's
// vector and holds only while that vector is unchanged.
const ReportField* fieldByKey(const std::vector<ReportField>& fields, const char* key)
{
    for (const ReportField& f : fields)
        if (f.key == QLatin1String(key)) return &f;
    return nullptr;
}

QString reportHtml(const std::vector<ReportField>& fields, const ReportInfo& info)
{
    const ReportField* object = fieldByKey(fields, "nob");
    const QString title = texts::ReportTitle;
    HtmlWriter w;
    w.html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>%1</title>\n<style>\n%2</style>\n</head>\n<body>\n<h1>%1</h1>\n"
                       "<table cellspacing=\"0\" cellpadding=\"2\">\n")
            .arg(escaped(title), Styles);
    auto infoLine = [&w](const QString& caption, const QString& value) {
        w.html += QStringLiteral("<tr><td style=\"border: none\"><b>%1:</b></td>"
                                 "<td style=\"border: none\">%2</td></tr>\n")
                      .arg(escaped(caption), escaped(value));
    };
    // A list without the object number simply yields a heading without that line.
    if (object) infoLine(captionLast(object->caption), object->value.trimmed());
    infoLine(texts::ReportDate, info.made.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    infoLine(texts::ReportProgram,
             texts::ReportProgramVersion.arg(QLatin1String(program::Version)));
    if (!info.terminalVersion.isEmpty()) infoLine(texts::ReportTerminal, info.terminalVersion);
    if (!info.fileName.isEmpty()) infoLine(texts::ReportFile, info.fileName);
    w.html +=
        QStringLiteral("</table>\n<p class=\"note\">%1</p>\n").arg(escaped(texts::ReportGreyNote));

    // Only adjacent fields are compared, so a section whose fields were scattered through the list
    // would get several tables.
    for (std::size_t i = 0; i < fields.size();) {
        std::size_t end = i + 1;
        while (end < fields.size() && fields[end].section == fields[i].section)
            ++end;
        w.section(fields, i, end);
        i = end;
    }
    w.html += QStringLiteral("</body>\n</html>\n");
    return w.html;
}

// The report's font travels in a fonts folder beside the program where the system has none of
// its own (Windows); once per process.
void loadShippedFonts()
{
    // The static's initialiser runs on the first call alone. It needs the application object to
    // exist for its folder path; a missing fonts folder lists no files and adds nothing.
    static const bool loaded = [] {
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        for (const QString& name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(folder.filePath(name));
        return true;
    }();
    (void)loaded;
}

} // namespace

// The fields are used up here: the object keeps the finished HTML and document, not the list, so
// later edits need a new report.
ConfigReport::ConfigReport(const std::vector<ReportField>& fields, const ReportInfo& info)
    : html_(reportHtml(fields, info)), document_(std::make_unique<QTextDocument>())
{
    // The fonts are registered before the first QFont that may need them, and the default font is
    // set before the HTML is laid into the document.
    loadShippedFonts();
    QFont font(FontFamily, BodyPoints);
    font.setStyleStrategy(QFont::PreferNoShaping);
    document_->setDefaultFont(font);
    document_->setHtml(html_);
}

// Defined here, where QTextDocument is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
ConfigReport::~ConfigReport() = default;

// print() reads the page back from the device instead of these constants, so a layout the user
// chose is followed as well.
void setReportPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
}

int ConfigReport::print(QPagedPaintDevice& device) const
{
    // QTextDocument::print numbers pages only in its own layout (fixed margins); this one keeps
    // the device's page and paints the numbers itself.
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    const int dpi = device.logicalDpiY();
    const QRectF body = device.pageLayout().paintRectPixels(dpi);
    // Millimetres to device pixels by way of the inch: at 300 dpi the 8 mm band is about 94
    // pixels.
    const double footer = FooterMm / 25.4 * dpi;
    const QSizeF pageSize(body.width(), body.height() - footer);

    // The paint device and page size are set on a copy, which keeps this method const in effect
    // and lets it run again for another device.
    const std::unique_ptr<QTextDocument> laid(document_->clone());
    // Set before the pages are counted, so that text is measured at the device's resolution;
    // otherwise the breaks would not fit what is painted.
    laid->documentLayout()->setPaintDevice(&device);
    laid->setPageSize(pageSize);
    const int pages = laid->pageCount();
    painter.setFont(QFont(FontFamily, FooterPoints));
    for (int page = 0; page < pages; ++page) {
        // The painter starts on the first page, so a new one is asked for only between pages.
        if (page > 0) device.newPage();
        // The laid-out document is one tall strip. With a page height of 1000, the second page
        // shows the slice from 1000 to 2000, moved up by 1000 to the top of the paper.
        const QRectF content(0, page * pageSize.height(), pageSize.width(), pageSize.height());
        painter.save();
        painter.translate(0, -content.top());
        laid->drawContents(&painter, content);
        painter.restore();
        // Drawn after restore(), in the page's own coordinates, in the band that the reduced page
        // height left free.
        painter.drawText(QRectF(0, pageSize.height(), pageSize.width(), footer),
                         Qt::AlignRight | Qt::AlignBottom,
                         texts::ReportPage.arg(page + 1).arg(pages));
    }
    painter.end();
    return pages;
}
