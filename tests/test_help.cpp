// Help: the manual has a section for every context the program asks for and no broken internal
// link (test_helpwindow: Pomoc and F1 open it there, from any window).
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "AppTestMain.h"
#include "app/AppTexts.h"
#include "app/Help.h"
#include "app/TForm1.h"
#include "editor/EditorTexts.h"
#include "link/LinkTexts.h"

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

    // The manual quotes the program's captions and messages byte for byte, spaces included.
    void manualQuotesTheProgramsTexts()
    {
        QFile file(manual);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        const QStringList quoted{
            texts::InitialCaption, texts::ModelLabel,      texts::OpenHint,
            texts::SaveHint,       texts::ReadHint,        texts::ProgramHint,
            texts::ErrorTitle,     texts::NoCommunication, texts::SerialPortError,
            texts::RangeError,     texts::IncompleteInput, texts::UnknownFailure,
            texts::ConnectButton,  texts::ConnectHint,     texts::DisconnectButton,
            texts::DisconnectHint,
        };
        for (const QString& text : quoted)
            QVERIFY2(html.contains(QStringLiteral("<span class=\"k\">") + text +
                                   QStringLiteral("</span>")),
                     qPrintable(text));
    }
};

QB7_APP_TEST_MAIN(TestHelp)
#include "test_help.moc"
