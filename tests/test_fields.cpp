// The masked fields of the main window and the connect dialog as the user meets them: typing
// into them, the clamp and Esc, leaving them incomplete, and the section tree while one is.
#include <QtTest>

#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "AppTestMain.h"
#include "ScriptedPrompts.h"
#include "app/TConnectForm.h"
#include "app/TForm1.h"
#include "editor/MaskEdit.h"

namespace
{

// How the focus comes into the field before the keys are typed.
enum class Entry {
    Opened,  // the window was just shown: the focus is where it puts it
    Focused, // the program gives it the focus
    Clicked, // a click to the right of everything typed
};

// Keys as text; {Name} is a special key.
void typeKeys(const QString& keys)
{
    static const QHash<QString, Qt::Key> Named{
        {"Home", Qt::Key_Home},   {"End", Qt::Key_End},       {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right}, {"Delete", Qt::Key_Delete}, {"Backspace", Qt::Key_Backspace},
        {"Tab", Qt::Key_Tab},     {"Esc", Qt::Key_Escape},
    };
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        if (keys[i] == u'{') {
            const qsizetype end = keys.indexOf(u'}', i);
            const QString name = keys.mid(i + 1, end - i - 1);
            QVERIFY2(Named.contains(name), qPrintable(name));
            QTest::keyClick(target, Named.value(name));
            i = end;
        } else {
            QTest::keyClicks(target, QString(keys[i]));
        }
    }
}

// Makes every page that holds the widget the current one of its page control.
void showPageOf(QWidget* widget)
{
    for (QWidget* page = widget; page->parentWidget(); page = page->parentWidget())
        for (QWidget* up = page->parentWidget(); up; up = up->parentWidget())
            if (auto* pages = qobject_cast<QTabWidget*>(up); pages && pages->indexOf(page) >= 0)
                pages->setCurrentWidget(page);
}

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

class TestFields : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<TForm1> form_;
    std::array<QString, 3> remoteTexts_{};
    std::unique_ptr<TConnectForm> connectForm_;

    // A window of the program by its class name.
    QWidget* windowNamed(const QString& name)
    {
        if (name == QLatin1String("TConnectForm")) return connectForm_.get();
        return form_.get();
    }

private slots:
    void init()
    {
        form_ = std::make_unique<TForm1>(dir_.filePath("prog_qb7.cfg"));
        remoteTexts_ = {};
        connectForm_ = std::make_unique<TConnectForm>(remoteTexts_, form_->session.link);
    }

    void cleanup()
    {
        connectForm_.reset();
        form_.reset();
    }

    // One row per (field, action): a new field of a page needs only rows of its own.
    void maskedFields_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("start"); // set by the program before the focus comes
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");    // the field's text afterwards
        QTest::addColumn<QString>("message"); // the one message shown, if any
        QTest::addColumn<bool>("focused");    // the field has the focus afterwards

        const QString none;
        const QString incomplete = QStringLiteral("Wpisz wszystkie cyfry lub wciśnij Esc");
        const QString form = QStringLiteral("TForm1");
        const QString connect = QStringLiteral("TConnectForm");
        const Entry opened = Entry::Opened, focused = Entry::Focused, clicked = Entry::Clicked;

        // Typing into an empty field lands, whichever way the focus came.
        for (const auto& [field, digits] :
             {std::pair{"nob", "1234"}, std::pair{"szi", "13579"}, std::pair{"pbx_pin", "4321"},
              std::pair{"tw1_ME", "12"}}) {
            const QString typed = QString::fromLatin1(digits);
            QTest::addRow("%s: typed after a click", field)
                << form << field << "" << clicked << typed << typed << none << true;
            QTest::addRow("%s: typed after the focus", field)
                << form << field << "" << focused << typed << typed << none << true;
            QString withLetters;
            for (const QChar digit : typed)
                withLetters += QStringLiteral("x-") + digit;
            QTest::addRow("%s: letters ignored", field)
                << form << field << "" << clicked << withLetters << typed << none << true;
        }
        QTest::newRow("connect nob: typed on opening") << connect << "nob"
                                                       << "" << opened << "1234"
                                                       << "1234" << none << true;
        QTest::newRow("connect tel: typed after a click") << connect << "tel"
                                                          << "" << clicked << "600700800"
                                                          << "600700800" << none << true;
        QTest::newRow("connect ip: typed after a click") << connect << "ip"
                                                         << "" << clicked << "192168001010"
                                                         << "192.168.001.010" << none << true;
        QTest::newRow("connect nob: letters ignored") << connect << "nob"
                                                      << "" << opened << "x1y2a3b4"
                                                      << "1234" << none << true;
        QTest::newRow("nob: typed after its last digit") << form << "nob"
                                                         << "12" << clicked << "34"
                                                         << "1234" << none << true;

        // The clamp, and Esc back to the text the field had on entry.
        QTest::newRow("tw1_ME: 999") << form << "tw1_ME"
                                     << "" << clicked << "999"
                                     << "255" << none << true;
        QTest::newRow("tw1_ME: Esc after the clamp") << form << "tw1_ME"
                                                     << "7" << clicked << "99{Esc}"
                                                     << "7" << none << true;
        QTest::newRow("tw1_ME: Esc after the clamp of an empty field")
            << form << "tw1_ME"
            << "" << clicked << "999{Esc}"
            << "" << none << true;

        // Leaving with a required digit deleted.
        for (const auto& [window, field, full] :
             {std::tuple{form, "nob", "1234"}, std::tuple{form, "szi", "24680"},
              std::tuple{form, "pbx_pin", "1234"}, std::tuple{connect, "nob", "1234"},
              std::tuple{connect, "tel", "600700800"}}) {
            QString rest = QString::fromLatin1(full);
            rest.back() = u' '; // the emptied position keeps its place
            QTest::addRow("%s %s: last digit deleted, Tab", qPrintable(window), field)
                << window << field << full << focused << "{End}{Backspace}{Tab}" << rest
                << incomplete << true;
            QTest::addRow("%s %s: then Esc and Tab", qPrintable(window), field)
                << window << field << full << focused << "{End}{Backspace}{Tab}{Esc}{Tab}"
                << QString::fromLatin1(full) << incomplete << false;
        }
        // No address group above 255 stands: the field is kept until it is fixed or Esc.
        const QString ipRange = QStringLiteral("Liczby adresu IP muszą być z zakresu 0–255");
        for (const auto& [window, field] :
             {std::pair{form, "local1_ip"}, std::pair{form, "local2_ip"},
              std::pair{form, "dest1_ip"}, std::pair{form, "dest2_ip"}, std::pair{form, "dest3_ip"},
              std::pair{form, "ip_s1_ME"}, std::pair{form, "ip_s2_ME"}, std::pair{form, "ip_s3_ME"},
              std::pair{connect, "ip"}}) {
            const QString start = QStringLiteral("100.100.100.100");
            QTest::addRow("%s %s: 300, Tab", qPrintable(window), field)
                << window << field << start << focused << "{Home}300{Tab}"
                << "300.100.100.100" << ipRange << true;
            QTest::addRow("%s %s: 999 last, Tab, Esc", qPrintable(window), field)
                << window << field << start << focused << "{End}{Left}{Left}{Left}999{Tab}{Esc}"
                << start << ipRange << true;
            QTest::addRow("%s %s: 255, Tab", qPrintable(window), field)
                << window << field << start << focused << "{Home}255{Tab}"
                << "255.100.100.100" << none << false;
        }
        QTest::newRow("szi: a middle digit deleted keeps its place")
            << form << "szi"
            << "24680" << focused << "{Home}{Right}{Right}{Delete}{Tab}"
            << "24 80" << incomplete << true;
        QTest::newRow("tw1_ME: optional digits leave freely")
            << form << "tw1_ME"
            << "123" << focused << "{End}{Backspace}{Tab}"
            << "12" << none << false;
        QTest::newRow("nob: untouched leaves freely") << form << "nob"
                                                      << "" << focused << "{Tab}"
                                                      << "" << none << false;
    }

    void maskedFields()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, start);
        QFETCH(Entry, entry);
        QFETCH(QString, keys);
        QFETCH(QString, message);
        QFETCH(bool, focused);
        ScopedScriptedPrompts prompts;

        QWidget* shown = windowNamed(window);
        auto* edit = shown->findChild<MaskEdit*>(field);
        QVERIFY(edit);
        edit->setText(start);
        showPageOf(edit);
        QVERIFY(showActive(*shown));
        switch (entry) {
        case Entry::Opened:
            QCOMPARE(QApplication::focusWidget(), edit);
            break;
        case Entry::Focused:
            edit->setFocus();
            break;
        case Entry::Clicked:
            QTest::mouseClick(edit, Qt::LeftButton, {},
                              QPoint(edit->width() - 3, edit->height() / 2));
            QCOMPARE(QApplication::focusWidget(), edit);
            break;
        }
        typeKeys(keys);

        QTEST(edit->fixedText(), "text");
        QCoreApplication::processEvents(); // a refusal is reported from a queued call
        QStringList shownMessages;
        for (const auto& [title, text] : prompts->messages)
            shownMessages << title + u'|' + text;
        QCOMPARE(shownMessages, message.isEmpty() ? QStringList()
                                                  : QStringList{QStringLiteral("Błąd|") + message});
        QCOMPARE(edit->hasFocus(), focused);
    }

    // The section tree is no way out of an unfinished field, nor of an address group above 255:
    // the tree and the page stay.
    void treeKeepsARefusedField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("section"); // the tree's item of the field's page
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("message");
        QTest::newRow("nob incomplete") << "nob" << 0 << "1234"
                                        << "{End}{Backspace}"
                                        << "Wpisz wszystkie cyfry lub wciśnij Esc";
        QTest::newRow("ip_s1_ME above 255") << "ip_s1_ME" << 5 << "100.100.100.100"
                                            << "{Home}300"
                                            << "Liczby adresu IP muszą być z zakresu 0–255";
    }

    void treeKeepsARefusedField()
    {
        QFETCH(QString, field);
        QFETCH(int, section);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        ScopedScriptedPrompts prompts;
        QVERIFY(showActive(*form_));
        auto* edit = form_->findChild<MaskEdit*>(field);
        auto* tree = form_->findChild<QTreeWidget*>("TreeView1");
        auto* pages = form_->findChild<QTabWidget*>("PageControl1");
        QTreeWidgetItem* own = tree->topLevelItem(section);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(own).center());
        const int page = pages->currentIndex();
        QVERIFY(pages->currentWidget()->isAncestorOf(edit));
        edit->setText(start);
        edit->setFocus();
        typeKeys(keys);
        QTreeWidgetItem* gprs = tree->topLevelItem(3);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(gprs).center());
        QCoreApplication::processEvents();
        QCOMPARE(tree->currentItem(), own);
        QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*>{own});
        QCOMPARE(pages->currentIndex(), page);
        QVERIFY(edit->hasFocus());
        QCOMPARE(prompts->messages.size(), 1);
        QTEST(prompts->messages[0].second, "message");

        typeKeys("{Esc}"); // the change abandoned, the tree leads on
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(gprs).center());
        QCOMPARE(pages->currentIndex(), 3);
        QCOMPARE(edit->fixedText(), start);
    }
};

QB7_APP_TEST_MAIN(TestFields)
#include "test_fields.moc"
