// The help window: F1 and "Pomoc" show the manual in the program's own window at the section in
// use, no system opener is asked, and a missing manual is said in the program's words.
#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "AppTestMain.h"
#include "ScriptedPrompts.h"
#include "app/Help.h"
#include "app/HelpWindow.h"
#include "app/TForm1.h"
#include "base/Messages.h"

// Records what would have gone to the system's opener: nothing must.
class OpenerRecorder : public QObject
{
    Q_OBJECT

public:
    // Filled by open() in call order and emptied by init(), so a non-empty list during a test
    // means that test sent something to the system.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this slot by its name, given as "open" in initTestCase(), with the
    // URL as its one argument; renaming it here alone would break the recording.
    void open(const QUrl& url) { opened.append(url); }
};

class TestHelpWindow : public QObject
{
    Q_OBJECT

private:
    // One list serves both to install and to remove the handlers, so each scheme taken over is
    // also given back.
    const QStringList schemes{QStringLiteral("file"), QStringLiteral("http"),
                              QStringLiteral("https")};
    OpenerRecorder opener;
    QString manual;
    QTemporaryDir folder;

    // Looks only at direct children, so the help window must belong to this very window. Gives
    // null when there is none, which missingManualIsSaid() relies on.
    static HelpWindow* helpWindowOf(const QWidget& window)
    {
        return window.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The window shows the manual itself, scrolled to the anchor's section.
    void verifyShowsManualAt(const HelpWindow* help, const QString& anchor)
    {
        // Comes first because the checks below dereference help; a failed check returns from this
        // helper.
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // The help window is a child of the form or dialog, yet must still be a top-level window
        // and not a part of its parent's layout.
        QVERIFY(help->isWindow());
        // toLocalFile() leaves out the fragment, so the path and the anchor are compared
        // separately.
        QCOMPARE(help->source().toLocalFile(), manual);
        QCOMPARE(help->source().fragment(), anchor);
        // The source alone tells which address was asked for; a phrase from the manual proves that
        // its text was loaded.
        QVERIFY(help->browser().document()->toPlainText().contains(QStringLiteral("Spis treści")));
        // Every section but the contents lies below the first screen.
        if (anchor != help::anchorOf(help::Contents))
            QVERIFY(help->browser().verticalScrollBar()->value() > 0);
        QVERIFY(opener.opened.isEmpty());
    }

private slots:
    void initTestCase()
    {
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &opener, "open");
        manual = help::manualPath();
        QVERIFY2(!manual.isEmpty(), "the build puts the manual beside the program");
    }

    // Runs after the last test, while opener still exists, so no handler is left pointing at a
    // destroyed object.
    void cleanupTestCase()
    {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Qt Test runs this before each test function and each data row, so one row's records can't
    // fail the next.
    void init() { opener.opened.clear(); }

    void f1OnAPageOpensItsSection_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("object data") << "TabSheet1"
                                     << "dane-obiektu";
        QTest::newRow("lines") << "TabSheet2"
                               << "linie-dozorowe";
        QTest::newRow("reports") << "TabSheet3"
                                 << "meldunki-techniczne";
        QTest::newRow("gprs") << "TabSheet4"
                              << "tor-gprs";
        QTest::newRow("sms") << "TabSheet5"
                             << "tor-sms";
        // TabSheet6 and TabSheet7 share one section, so both rows expect the same anchor.
        QTest::newRow("lines per row") << "TabSheet6"
                                       << "okno-programu";
        QTest::newRow("reports per row") << "TabSheet7"
                                         << "okno-programu";
        QTest::newRow("service") << "TabSheet8"
                                 << "serwis";
    }

    void f1OnAPageOpensItsSection()
    {
        QFETCH(QString, page);
        QFETCH(QString, anchor);
        TForm1 form(folder.filePath(QStringLiteral("prog_qb7.cfg")));
        form.show();
        auto* sheet = form.findChild<QWidget*>(page);
        QVERIFY(sheet);
        // The key goes to an input field where the page has one, so the section must be found from
        // a widget inside the page; a page without a field gets the key itself.
        QWidget* field = sheet->findChild<QLineEdit*>();
        if (!field) field = sheet;
        QTest::keyClick(field, Qt::Key_F1);
        verifyShowsManualAt(helpWindowOf(form), anchor);
    }

    void f1InADialogOpensItsSectionInAWindowItDoesNotBlock_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("access-code dialog") << "TPasswordDlg"
                                            << "kod-dostepu";
        QTest::newRow("remote dialog") << "TConnectForm"
                                       << "polaczenie-zdalne";
    }

    // The dialog is a plain QDialog that carries only the object name, so the section has to
    // follow from that name.
    void f1InADialogOpensItsSectionInAWindowItDoesNotBlock()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, anchor);
        QDialog dialog;
        dialog.setObjectName(windowName);
        QLineEdit field(&dialog);
        // Declared outside the block because the window belongs to the dialog and outlives owner;
        // the last check still uses it.
        HelpWindow* help = nullptr;
        {
            QObject owner;
            help::handleF1(owner);
            QTest::keyClick(&field, Qt::Key_F1);
            help = helpWindowOf(dialog);
            verifyShowsManualAt(help, anchor);
            help->close();
            // Sent while the window is closed, so a key wrongly taken for F1 would show it again.
            QTest::keyClick(&field, Qt::Key_F2); // only F1 asks for help
            QVERIFY(!help->isVisible());
            // A second request reuses the window.
            QTest::keyClick(&field, Qt::Key_F1);
            QCOMPARE(dialog.findChildren<HelpWindow*>().size(), 1);
            QVERIFY(help->isVisible());
        }
        // Closed before the last F1, so that a handler still alive would be noticed by the window
        // reappearing.
        help->close();
        QTest::keyClick(&field, Qt::Key_F1); // the handling ends with its owner
        QVERIFY(!help->isVisible());
    }

    void pomocOpensTheContentsAndTheWindowFollowsLinks()
    {
        TForm1 form(folder.filePath(QStringLiteral("prog_qb7.cfg")));
        form.show();
        auto* pomoc = form.findChild<QAction*>(QStringLiteral("Pomoc2"));
        QVERIFY(pomoc);
        pomoc->trigger();
        HelpWindow* help = helpWindowOf(form);
        verifyShowsManualAt(help, QStringLiteral("spis-tresci"));

        // A link of the contents leads to its section in the same window, and back returns.
        help->browser().setSource(QUrl(QStringLiteral("#tor-sms")));
        QCOMPARE(help->source().fragment(), QStringLiteral("tor-sms"));
        QVERIFY(help->browser().isBackwardAvailable());
        help->browser().backward();
        QCOMPARE(help->source().fragment(), QStringLiteral("spis-tresci"));
        QVERIFY(opener.opened.isEmpty());
    }

    void missingManualIsSaid()
    {
        QTemporaryDir empty;
        // An empty folder as the only place to search leaves the manual unfound, both for the menu
        // action and for F1.
        help::setManualFolders({empty.path()});
        // Must be in place before the action is triggered, as it collects the messages that are
        // compared below.
        ScopedScriptedPrompts prompts;
        TForm1 form(folder.filePath(QStringLiteral("prog_qb7.cfg")));
        form.show();
        form.findChild<QAction*>(QStringLiteral("Pomoc2"))->trigger();
        auto* field =
            form.findChild<QWidget*>(QStringLiteral("TabSheet4"))->findChild<QLineEdit*>();
        QTest::keyClick(field, Qt::Key_F1);
        // An empty list brings back the usual search, which the last check confirms by finding the
        // same manual again.
        help::setManualFolders({});

        const QPair<QString, QString> said{
            texts::ErrorTitle, texts::ManualMissing.arg(QStringLiteral("prog_qb7.html"))};
        // Two equal entries, one for the menu action and one for F1: each request reports the
        // missing manual once.
        QCOMPARE(prompts->messages, (QList<QPair<QString, QString>>{said, said}));
        // The comparison above takes its text from the catalogue; this one pins the wording and
        // the file name put in place of %1.
        QVERIFY(
            said.second.startsWith(QStringLiteral("Nie znaleziono pliku pomocy prog_qb7.html")));
        QVERIFY(!helpWindowOf(form));
        QVERIFY(opener.opened.isEmpty());
        QCOMPARE(help::manualPath(), manual);
    }
};

QB7_APP_TEST_MAIN(TestHelpWindow)
#include "test_helpwindow.moc"
