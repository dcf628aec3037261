// Help: the manual has a section for every context the program asks for, no broken internal
// link, and Pomoc and F1 open it there, from any window.
#include <QAction>
#include <QDesktopServices>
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

class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class TestHelp : public QObject
{
    Q_OBJECT

private:
    UrlRecorder recorder;
    QString manual;

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        manual = help::manualPath();
        QVERIFY2(!manual.isEmpty(), "the build puts the manual beside the program");
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void init() { recorder.opened.clear(); }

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

    void helpOpensTheManualAtTheContextsSection_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<int>("pageContext"); // -1: the page has none of its own
        QTest::addColumn<QString>("anchor");
        QTest::newRow("page") << "TForm1" << help::Gprs << "tor-gprs";
        QTest::newRow("page without its own") << "TForm1" << -1 << "okno-programu";
        QTest::newRow("access-code dialog") << "TPasswordDlg" << -1 << "kod-dostepu";
        QTest::newRow("remote dialog") << "TConnectForm" << -1 << "polaczenie-zdalne";
    }

    void helpOpensTheManualAtTheContextsSection()
    {
        QFETCH(QString, windowName);
        QFETCH(int, pageContext);
        QFETCH(QString, anchor);
        QDialog window;
        window.setObjectName(windowName);
        if (windowName == QLatin1String("TForm1")) help::setContext(window, help::MainWindow);
        QWidget page(&window);
        if (pageContext >= 0) help::setContext(page, pageContext);
        QLineEdit field(&page);
        {
            QObject owner;
            help::handleF1(owner);
            QTest::keyClick(&field, Qt::Key_F1);
            QTest::keyClick(&field, Qt::Key_F2);
        }
        QTest::keyClick(&field, Qt::Key_F1); // the handling ends with its owner
        QCOMPARE(recorder.opened.size(), 1);
        const QUrl url = recorder.opened.first();
        QCOMPARE(url.toLocalFile(), manual);
        QCOMPARE(url.fragment(), anchor);
    }

    void pomocOpensTheContents()
    {
        QTemporaryDir folder;
        TForm1 form(folder.filePath(QStringLiteral("prog_qb7.cfg")));
        auto* pomoc = form.findChild<QAction*>(QStringLiteral("Pomoc2"));
        QVERIFY(pomoc);
        pomoc->trigger();
        QCOMPARE(recorder.opened.size(), 1);
        QCOMPARE(recorder.opened.first().fragment(), QStringLiteral("spis-tresci"));
    }
};

QB7_APP_TEST_MAIN(TestHelp)
#include "test_help.moc"
