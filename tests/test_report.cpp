// The window's "Drukuj raport…": the editor's present values printed through the print dialog
// (answered with a PDF file), the terminal's version after a read and none after a file, nothing
// sent to the terminal; a cancelled dialog prints nothing.
#include <QtTest>

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "AppTestMain.h"
#include "PdfText.h"
#include "WindowFixture.h"
#include "base/Messages.h"

namespace
{

int framesSeen(const sim::TerminalSimulator& terminal)
{
    int count = 0;
    for (const frames::FrameRow& row : frames::Table)
        count += terminal.frameCount(row.frame);
    return count;
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void printsTheEditorAsItIs()
    {
        WindowFixture w;
        QAction* print = w.form.named<QAction>(QStringLiteral("Drukujraport1"));
        QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(w.form.actions().contains(print));
        const QList<QAction*> fileMenu =
            w.form.named<QToolButton>(QStringLiteral("ToolButton1"))->menu()->actions();
        QVERIFY(fileMenu.indexOf(print) >
                fileMenu.indexOf(w.form.named<QAction>(QStringLiteral("Zapisz1"))));

        w.runWithCode(&TForm1::Odczyt1Click);
        w.prompts().messages.clear();
        // A change not saved anywhere is what the report shows.
        w.form.named<QLineEdit>(QStringLiteral("nob"))->setText(QStringLiteral("4321"));
        const int frames = framesSeen(*w.sim);
        w.prompts().printAnswers << w.path("read.pdf");
        print->trigger();
        QCOMPARE(w.prompts().printDialogsShown, 1);
        QCOMPARE(w.prompts().messages, Messages{});
        QCOMPARE(framesSeen(*w.sim), frames);
        const QString read = pdfText(w.path("read.pdf"));
        QVERIFY2(!read.isEmpty(), "pdftotext (poppler-utils) reads the report");
        QVERIFY(read.contains(QRegularExpression(QStringLiteral("Numer obiektu:\\s+4321"))));
        QVERIFY(read.contains(
            QRegularExpression(texts::ReportTerminal + QStringLiteral(":\\s+Wersja v.2.14 w.07"))));
        QVERIFY(read.contains(QString::fromUtf8("Włamanie - wejście główne")));
        QVERIFY(read.contains(QStringLiteral("*****")));
        QVERIFY(pagesNumbered(read));

        // After opening a file the report names no terminal. The edit above is dropped.
        w.prompts().questionAnswers << true;
        w.open(sim::sampleCells());
        w.prompts().messages.clear();
        w.prompts().printAnswers << w.path("file.pdf");
        print->trigger();
        const QString file = pdfText(w.path("file.pdf"));
        QVERIFY(file.contains(QRegularExpression(QStringLiteral("Numer obiektu:\\s+1234"))));
        QVERIFY(!file.contains(texts::ReportTerminal + u':'));

        // Cancelled: nothing printed, nothing said.
        print->trigger();
        QCOMPARE(w.prompts().printDialogsShown, 3);
        QCOMPARE(w.prompts().messages, Messages{});
    }

    // A printer that cannot be painted on (its PDF file cannot be written) is said as a failure.
    void unwritableTargetIsSaid()
    {
        WindowFixture w;
        w.prompts().printAnswers << w.path("no/such/folder/report.pdf");
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        w.form.named<QAction>(QStringLiteral("Drukujraport1"))->trigger();
        QCOMPARE(w.prompts().messages, (Messages{{texts::ErrorTitle, texts::ReportPrintFailed}}));
    }
};

QB7_APP_TEST_MAIN(TestReport)
#include "test_report.moc"
