// "Rejestr obiektów" over the register the window records in: what the window's own reads and
// programmings left there, found, opened into the editor, compared, saved and printed.
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTreeWidget>

#include "AppTestMain.h"
#include "PdfText.h"
#include "WindowFixture.h"
#include "app/ChangeTracker.h"
#include "app/RegisterSettingsDialog.h"
#include "app/RegisterWindow.h"
#include "app/TChangesForm.h"
#include "base/Messages.h"
#include "editor/MaskEdit.h"
#include "image/CellMap.h"
#include "register/RegisterSettings.h"
#include "register/SiteRegister.h"
#include "sim/SampleConfig.h"

namespace
{

// The list dialog's rows, "caption|a|b" each, the dialog closed.
ScriptedPrompts::DialogAnswer rowsOf(QStringList& rows)
{
    return [&rows](QDialog& dialog) {
        QTreeWidget& list = static_cast<TChangesForm&>(dialog).list();
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list.topLevelItem(i);
            rows << QStringList{item->text(1), item->text(2), item->text(3)}.join(u'|');
        }
        return int(QDialog::Rejected);
    };
}

void choose(QTreeWidget& list, const QString& first, const QString& second = {})
{
    list.clearSelection();
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        if (item->text(0) == first || (!second.isEmpty() && item->text(0) == second)) {
            item->setSelected(true);
            list.setCurrentItem(item, 0, QItemSelectionModel::Select);
        }
    }
}

} // namespace

class TestRegisterWindow : public QObject
{
    Q_OBJECT

private slots:
    void findOpenCompareSavePrint()
    {
        WindowFixture fx;
        const QString file = fx.path("register.sqlite");
        fx.form.setRegister(file, QStringLiteral("Anna Nowak"));
        fx.runWithCode(&TForm1::Odczyt1Click);
        fx.form.named<QLineEdit>(QStringLiteral("nob"))->setText(QStringLiteral("4321"));
        fx.runWithCode(&TForm1::Programowanie1Click);
        // A file of object 4321 brought in later, one of its line texts changed.
        {
            auto store = siteregister::SiteRegister::open(file).store;
            siteregister::Entry fromFile = store->entries(QStringLiteral("4321"), true).front();
            fromFile.uuid.clear(); // another entry, not the same one handed on again
            QByteArray cells = fromFile.cells;
            cells.replace(cellmap::rows::alarmText(1).start, 6, "Pozar!");
            fromFile.kind = siteregister::EntryKind::File;
            fromFile.cells = cells;
            QVERIFY(store->record(fromFile).id > 0);
        }
        fx.prompts().messages.clear();
        fx.prompts().answers.clear(); // the login stayed open: no second code was asked

        QAction* item = fx.form.named<QAction>(QStringLiteral("RegisterItem"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        item->trigger();
        auto* window = fx.form.findChild<RegisterWindow*>();
        QVERIFY(window);
        QCOMPARE(window->objects().topLevelItemCount(), 2);
        window->search().setText(QStringLiteral("43"));
        QCOMPARE(window->objects().topLevelItemCount(), 1);
        QCOMPARE(window->objects().currentItem()->text(0), QString("4321"));
        QCOMPARE(window->objects().currentItem()->text(3), QString("2"));
        QCOMPARE(window->objects().currentItem()->text(5), QString("Anna Nowak"));
        QCOMPARE(window->entries().topLevelItemCount(), 2);
        QCOMPARE(window->entries().topLevelItem(0)->text(2), texts::RegisterKindFile);
        QCOMPARE(window->entries().topLevelItem(1)->text(2), texts::RegisterKindProgram);

        // Two entries compared: the line's text, nothing else.
        choose(window->entries(), window->entries().topLevelItem(0)->text(0),
               window->entries().topLevelItem(1)->text(0));
        QVERIFY(
            window->findChild<QPushButton*>(QStringLiteral("RegisterCompareTwoB"))->isEnabled());
        QStringList rows;
        fx.prompts().answers << rowsOf(rows);
        window->compareEntries();
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows[0].startsWith("Linie dozorowe / Linia 1 / Komunikaty GSM / Alarm|"),
                 qPrintable(rows[0]));
        QVERIFY(rows[0].contains("Pozar!"));

        // A name and an address for the object, found by name afterwards.
        window->findChild<QLineEdit*>(QStringLiteral("RegisterNameE"))->setText("Sklep Pod Lipą");
        window->describeObject();
        window->search().setText(QStringLiteral("lipą"));
        QCOMPARE(window->objects().topLevelItemCount(), 1);
        QCOMPARE(window->objects().currentItem()->text(1), QString("Sklep Pod Lipą"));

        // The read of object 1234: against the editor, then into it.
        window->search().clear();
        choose(window->objects(), QStringLiteral("1234"));
        QCOMPARE(window->entries().topLevelItemCount(), 1);
        choose(window->entries(), window->entries().topLevelItem(0)->text(0));
        rows.clear();
        fx.prompts().answers << rowsOf(rows);
        window->compareWithEditor();
        QVERIFY2(rows.contains("Dane obiektu / Numer obiektu|\"1234\"|\"4321\""),
                 qPrintable(rows.join(u'\n')));
        QVERIFY2(!rows.join(u'\n').contains(QLatin1String(sim::SampleAccessCode)),
                 "the access code stays masked");
        window->openInEditor();
        QCOMPARE(fx.form.named<MaskEdit>(QStringLiteral("nob"))->fixedText(), QString("1234"));

        // Saved as a file, printed as a report.
        fx.prompts().fileAnswers << fx.path("entry.qb7");
        window->saveAs();
        const auto store = siteregister::SiteRegister::open(file).store;
        const qint64 readId = window->entries().topLevelItem(0)->text(0).toLongLong();
        QCOMPARE(fileBytes(fx.path("entry.qb7")), store->entry(readId)->cells);
        fx.prompts().printAnswers << fx.path("entry.pdf");
        window->printReport();
        const QString printed = pdfText(fx.path("entry.pdf"));
        QVERIFY2(printed.contains(QRegularExpression("Numer obiektu:\\s+1234")),
                 qPrintable(printed));
        QVERIFY(printed.contains("Anna Nowak"));
        QCOMPARE(fx.prompts().messages, Messages{});
        window->close();
    }

    // Entries someone put into the register by hand: their object listed though it has no row of
    // its own; one that is not whole shown as what it is, and never opened, compared, saved or
    // printed.
    void damagedEntriesNeverUsed()
    {
        WindowFixture fx;
        const QString file = fx.path("hostile.sqlite");
        fx.form.setRegister(file, QStringLiteral("Anna"));
        QVERIFY(siteregister::SiteRegister::open(file).store);
        const sim::Cells sample = sim::sampleCells("7777");
        const QByteArray whole(reinterpret_cast<const char*>(sample.data()), int(sample.size()));
        const auto insert = [&file](const QString& kind, const QByteArray& cells) {
            qint64 id = 0;
            {
                QSqlDatabase db = siteregister::storeConnection(file, "hostile");
                QSqlQuery q(db);
                if (db.open() &&
                    q.prepare("INSERT INTO entries (recorded, installer, computer, "
                              "program_version, kind, result, failed_section, message, port, "
                              "device, adapter_serial, terminal_version, object, remote_object, "
                              "cells, sha256) VALUES ('2027-01-01T00:00:00.000Z', 'x', '', '', ?, "
                              "'completed', '', '', '', '', '', '', '999', '', ?, ?)")) {
                    q.addBindValue(kind);
                    q.addBindValue(cells);
                    q.addBindValue(siteregister::cellsDigest(cells));
                    if (q.exec()) id = q.lastInsertId().toLongLong();
                }
            }
            QSqlDatabase::removeDatabase("hostile");
            return QString::number(id);
        };
        const QString good = insert("read", whole);
        const QString shortOne = insert("read", "12345");
        const QString unknown = insert("wipe", whole);

        fx.form.named<QAction>(QStringLiteral("RegisterItem"))->trigger();
        auto* window = fx.form.findChild<RegisterWindow*>();
        QVERIFY(window);
        QCOMPARE(window->objects().topLevelItemCount(), 1);
        QCOMPARE(window->objects().topLevelItem(0)->text(0), QString("999"));
        QCOMPARE(window->objects().topLevelItem(0)->text(3), QString("3"));
        QCOMPARE(window->entries().topLevelItemCount(), 3);
        QCOMPARE(window->entries().topLevelItem(0)->text(2), QString("wipe (uszkodzony wpis)"));
        QCOMPARE(window->entries().topLevelItem(1)->text(2), QString("odczyt (uszkodzony wpis)"));
        QCOMPARE(window->entries().topLevelItem(2)->text(2), texts::RegisterKindRead);

        const QString before = fx.form.named<MaskEdit>(QStringLiteral("nob"))->fixedText();
        fx.prompts().fileAnswers << fx.path("short.qb7");
        fx.prompts().printAnswers << fx.path("short.pdf");
        choose(window->entries(), shortOne);
        for (void (RegisterWindow::*use)() :
             {&RegisterWindow::openInEditor, &RegisterWindow::compareWithEditor,
              &RegisterWindow::saveAs, &RegisterWindow::printReport}) {
            fx.prompts().messages.clear();
            fx.prompts().causes.clear();
            (window->*use)();
            QCOMPARE(fx.prompts().messages,
                     (Messages{{texts::ErrorTitle, texts::RegisterEntryDamaged}}));
            QCOMPARE(fx.prompts().causes,
                     QStringList{"wpis " + shortOne + ": 5 bajtów komórek zamiast 1024"});
        }
        QCOMPARE(fx.prompts().fileAnswers.size(), 1);
        QCOMPARE(fx.prompts().printAnswers.size(), 1);
        QCOMPARE(fx.form.named<MaskEdit>(QStringLiteral("nob"))->fixedText(), before);

        choose(window->entries(), good, unknown);
        fx.prompts().causes.clear();
        window->compareEntries();
        QCOMPARE(fx.prompts().causes, QStringList{"wpis " + unknown + ": nieznany rodzaj „wipe”"});

        choose(window->entries(), good);
        window->openInEditor();
        QCOMPARE(fx.form.named<MaskEdit>(QStringLiteral("nob"))->fixedText(), QString("7777"));
        window->close();
    }

    // The register and the installer named once, in the user's settings: the window records there
    // under that name from then on, and so do the next programs (QB7_REGISTER and QB7_INSTALLER
    // win over them).
    void settingsNameTheRegisterAndTheInstaller()
    {
        WindowFixture fx;
        // The user's configuration folder is the test's own, whatever runs beside it.
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(fx.path("config")));
        qunsetenv("QB7_REGISTER");
        qunsetenv("QB7_INSTALLER");
        QVERIFY(siteregister::registerSettingsPath().startsWith(fx.path("config")));
        const QString file = fx.path("team.sqlite");
        fx.prompts().answers << [&file](QDialog& dialog) {
            auto& settings = static_cast<RegisterSettingsDialog&>(dialog);
            settings.installer().setText(QStringLiteral("  Ewa Zielińska "));
            settings.location().setText(file);
            return int(QDialog::Accepted);
        };
        fx.form.named<QAction>(QStringLiteral("RegisterSettingsItem"))->trigger();
        const siteregister::RegisterSettings saved = siteregister::loadRegisterSettings();
        QCOMPARE(saved.installer, QString("Ewa Zielińska"));
        QCOMPARE(saved.location, file);
        QCOMPARE(fx.form.registerLocation(), file);
        QCOMPARE(siteregister::installerName(), QString("Ewa Zielińska"));
        fx.runWithCode(&TForm1::Odczyt1Click);
        QCOMPARE(siteregister::SiteRegister::open(file).store->entries().front().installer,
                 QString("Ewa Zielińska"));
        qputenv("QB7_INSTALLER", "Jan");
        QCOMPARE(siteregister::installerName(), QString("Jan"));
        qunsetenv("QB7_INSTALLER");
        qputenv("XDG_CONFIG_HOME", configHome);
    }

    // A password in the register's URI is shown nowhere and never written by the settings; one an
    // older program wrote there keeps working while the location is left as it was.
    void passwordNeverShownNorSaved()
    {
        WindowFixture fx;
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(fx.path("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(fx.path("data")));
        qunsetenv("QB7_REGISTER");
        // No server there: the entries wait in the queue, and the status bar says so.
        const QString nowhere = QStringLiteral("?host=") + fx.path("no-server");
        const QString older = QStringLiteral("postgresql://jan:tajne@/register") + nowhere;
        QVERIFY(siteregister::saveRegisterSettings({older, QStringLiteral("Jan")}));
        const auto settings = [&fx](const std::function<void(RegisterSettingsDialog&)>& answer) {
            fx.prompts().answers << [answer](QDialog& dialog) {
                answer(static_cast<RegisterSettingsDialog&>(dialog));
                return int(QDialog::Accepted);
            };
            fx.form.named<QAction>(QStringLiteral("RegisterSettingsItem"))->trigger();
        };
        QString shown;
        settings([&shown](RegisterSettingsDialog& dialog) {
            shown = dialog.location().text();
            dialog.installer().setText(QStringLiteral("Jan Kowalski"));
        });
        QCOMPARE(shown, QStringLiteral("postgresql://jan@/register") + nowhere);
        QCOMPARE(siteregister::loadRegisterSettings().location, older);
        QCOMPARE(fx.form.registerLocation(), older);

        fx.runWithCode(&TForm1::Odczyt1Click);
        const QString status =
            fx.form.named<QStatusBar>(QStringLiteral("StatusBar1"))->currentMessage();
        QVERIFY2(status.contains(QStringLiteral("postgresql://jan@/register")), qPrintable(status));
        QVERIFY2(!status.contains(QStringLiteral("tajne")), qPrintable(status));

        // A location given anew keeps no password, wherever the URI holds it.
        settings([](RegisterSettingsDialog& dialog) {
            dialog.location().setText(QStringLiteral(
                "postgresql://ewa:sekret@db.example/team?password=sekret&sslmode=require"));
        });
        QCOMPARE(siteregister::loadRegisterSettings().location,
                 QString("postgresql://ewa@db.example/team?sslmode=require"));
        qputenv("XDG_CONFIG_HOME", configHome);
        qputenv("XDG_DATA_HOME", dataHome);
    }

    // A window without a register says so and shows nothing.
    void noRegisterIsSaid()
    {
        WindowFixture fx;
        fx.form.named<QAction>(QStringLiteral("RegisterItem"))->trigger();
        QVERIFY(!fx.form.findChild<RegisterWindow*>());
        QCOMPARE(fx.prompts().messages,
                 (Messages{{texts::ErrorTitle, texts::RegisterUnavailable}}));
        QCOMPARE(fx.prompts().causes, QStringList{texts::RegisterNone});
    }
};

QB7_APP_TEST_MAIN(TestRegisterWindow)
#include "test_registerwindow.moc"
