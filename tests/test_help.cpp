// Help: the manual has a section for every context the program asks for, no broken internal
// link, and every message with the text the program shows (test_helpwindow: Pomoc and F1 open
// it there, from any window).
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "AppTestMain.h"
#include "app/Help.h"
#include "app/TForm1.h"
#include "base/Messages.h"

namespace
{

QSet<QString> matches(const QString& text, const QString& pattern)
{
    QSet<QString> found;
    const QRegularExpression re(pattern);
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1));
    return found;
}

// Whether the manual must show a text of this kind. The box titles are checked with their messages;
// the help texts and console lines belong to --help and the manual pages; the filter and suffix of
// the file dialogs never show as they are written (the dialog splits and appends them); a
// diagnostic's words come from the system, after the message the manual explains. A caption's
// parts are the form's own labels, which the manual describes as the form lays them out.
bool documented(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Title:
    case MessageKind::FieldCaption:
    case MessageKind::FileFilter:
    case MessageKind::Diagnostic:
    case MessageKind::Usage:
    case MessageKind::Console:
        return false;
    default:
        return true;
    }
}

// The text as the manual marks a quoted text, each %1..%9 standing for one or more characters.
QRegularExpression quotedPattern(const QString& text)
{
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QRegularExpression(QStringLiteral("\\\\?%[1-9]")), QStringLiteral(".+?"));
    return QRegularExpression(QStringLiteral("<span class=\"k\">") + pattern +
                              QStringLiteral("</span>"));
}

// The manual's section that lists the messages, up to the next section.
QString messagesSection(const QString& html)
{
    const QString start = QStringLiteral("<h2 id=\"komunikaty\">");
    const qsizetype from = html.indexOf(start);
    if (from < 0) return {};
    return html.mid(from, html.indexOf(QStringLiteral("<h2"), from + start.size()) - from);
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private:
    QString manual;

private slots:
    void initTestCase()
    {
        manual = help::manualPath();
        QVERIFY2(!manual.isEmpty(), "the build puts the manual beside the program");
    }

    void manualHasEveryContextAndNoBrokenLink()
    {
        QFile file(manual);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        const QSet<QString> ids = matches(html, QStringLiteral("\\bid=\"([^\"]*)\""));
        QCOMPARE(html.count(QRegularExpression(QStringLiteral("\\bid=\""))), ids.size());

        // What the main window asks for, page by page, must be among the known contexts.
        QTemporaryDir folder;
        TForm1 form(folder.filePath(QStringLiteral("prog_qb7.cfg")));
        form.show();
        QSet<int> used{help::contextOf(&form)};
        for (const QWidget* widget : form.findChildren<QWidget*>())
            used.insert(help::contextOf(widget));
        const QList<int> known(help::contexts().begin(), help::contexts().end());
        for (int context : used)
            QVERIFY2(known.contains(context), qPrintable(QString::number(context)));

        for (int context : known) {
            const QString anchor = help::anchorOf(context);
            QVERIFY2(!anchor.isEmpty() && ids.contains(anchor), qPrintable(anchor));
        }
        for (const QString& target : matches(html, QStringLiteral("href=\"#([^\"]*)\"")))
            QVERIFY2(ids.contains(target), qPrintable(QStringLiteral("#") + target));
    }

    // The manual's list of messages holds every message of the catalogue and the title of its
    // box; the manual quotes every other text the window shows. Both byte for byte, spaces
    // included; a "%1" stands for whatever the program puts there.
    void manualDocumentsEveryText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("message");
        for (const Message* entry : messageCatalogue()) {
            if (!documented(entry->kind)) continue;
            QTest::newRow(entry->name) << entry->text << isMessage(entry->kind);
            if (isMessage(entry->kind) && !titleOf(entry->kind).isEmpty())
                QTest::addRow("%s: title", entry->name) << titleOf(entry->kind) << true;
        }
    }

    void manualDocumentsEveryText()
    {
        QFETCH(QString, text);
        QFETCH(bool, message);
        QFile file(manual);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        const QString where = message ? messagesSection(html) : html;
        QVERIFY2(!where.isEmpty(), "the manual has a section of messages");
        QVERIFY2(where.contains(quotedPattern(text)), qPrintable(text));
    }
};

QB7_APP_TEST_MAIN(TestHelp)
#include "test_help.moc"
