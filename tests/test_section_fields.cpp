// Sections 20 to 60: the edge cases of each section in the image, the cells no field covers, the
// stability of a save after a read, and the order of cell accesses over the simulated terminal.
#include <QtTest>

#include "CellHelpers.h"
#include "FakeSectionForm.h"
#include "FieldCells.h"
#include "SessionFixture.h"
#include "WireOrder.h"

#include <QRandomGenerator>
#include <memory>
#include <set>

#include "base/CellText.h"
#include "base/FieldText.h"
#include "editor/Validators.h"
#include "image/CellPort.h"
#include "image/ConfigImage.h"
#include "link/TerminalLink.h"
#include "sections/Drivers.h"
#include "sections/FieldBindings.h"

namespace
{

// A run of cell values from a first address.
struct Run {
    // Address of values[0]; values[i] stands for cell start + i.
    int start;
    QList<int> values;
};

using States = QList<std::pair<QString, QString>>; // field name, its state

// One edge case: the image to read, the fields it shows, what is typed, and the cells written
// over the image as read.
struct Case {
    // Laid over the whole image first, so a cell that cells_ does not name holds this value when
    // the section is read.
    int fill_ = 0;
    QList<Run> cells_;
    States shown_;
    States typed_;
    QList<Run> written_;
    // When set, the save has to throw EConvertError, and written_ then describes the image as the
    // interrupted save left it.
    bool convertError_ = false;

    // The setters return the same Case, so a table row can chain them and stream the result into
    // QTest::newRow as one expression.
    Case& fill(int v) { return fill_ = v, *this; }
    Case& cells(QList<Run> v) { return cells_ = std::move(v), *this; }
    Case& shown(States v) { return shown_ = std::move(v), *this; }
    Case& typed(States v) { return typed_ = std::move(v), *this; }
    Case& written(QList<Run> v) { return written_ = std::move(v), *this; }
    Case& convertError(bool v) { return convertError_ = v, *this; }
};

// Stands for a list that is not editable and has index -1. An item whose own text was "-" could
// not be told apart from it.
constexpr const char* NoSelection = "-";

// The QList constructor takes the count first, the reverse of this helper's arguments. The
// parentheses matter: with braces, the two numbers would become a list of two elements.
QList<int> repeated(int value, int count)
{
    return QList<int>(count, value);
}

// Latin-1 characters as cells, padded with spaces to size.
QList<int> chars(const char* text, int size = 0)
{
    // The text ends at its first zero byte, so a zero cell has to be given as a number. The cast
    // to unsigned char keeps a byte such as \xB9 at 185 where plain char is signed.
    QList<int> out;
    for (const char* c = text; *c; ++c)
        out << static_cast<unsigned char>(*c);
    // Padding only lengthens: a text longer than size stays whole, and the default size of 0 adds
    // nothing. chars("", 32) gives 32 spaces, the cells of an emptied message.
    while (out.size() < size)
        out << ' ';
    return out;
}

// The expected text passes through fromCellText, so it follows the code page conversion instead of
// repeating its result for 0xFF here.
QString erasedText(int length)
{
    return fromCellText(QByteArray(length, '\xFF'));
}

} // namespace

Q_DECLARE_METATYPE(Case)

class TestSectionFields : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeSectionForm> form_;
    // Null until loggedIn() builds it. From then on port_ points into this object, so the two have
    // to be reset together.
    std::unique_ptr<SessionFixture> pty_;
    // Declared ahead of imagePort_, which is constructed from it; members are initialised in the
    // order of their declaration.
    ConfigImage image_;
    ImagePort imagePort_{image_};
    CellPort* port_ = &imagePort_; // the image, or the terminal once logged in

    CellPort& port() { return *port_; }

    // Looks the control up by object name at any depth below the form's root. A misspelt name
    // aborts the whole run through qFatal, so callers can use the result without a null check.
    QWidget* field(const QString& name)
    {
        auto* w = form_->root.findChild<QWidget*>(name);
        if (!w) qFatal("no field %s", qPrintable(name));
        return w;
    }

    // A check box as "1"/"0", a list as its text ("-" without a selection), an edit as its text.
    QString state(const QString& name)
    {
        // The kind of widget decides how its state is read. An editable list gives its text even
        // at index -1, since typed text need not match an item; a fixed list at -1 gives
        // NoSelection. Whatever is neither a check box nor a list has to be a QLineEdit, because
        // the last cast is dereferenced directly.
        QWidget* w = field(name);
        if (auto* box = qobject_cast<QCheckBox*>(w)) return box->isChecked() ? "1" : "0";
        if (auto* list = qobject_cast<QComboBox*>(w))
            return list->isEditable() || list->currentIndex() >= 0 ? list->currentText()
                                                                   : NoSelection;
        return editText(*qobject_cast<QLineEdit*>(w));
    }

    // Sets a field from the same notation that state() returns. For a fixed list, a text that
    // matches no item makes findText return -1, which clears the selection. MaskEdit is tried
    // before QLineEdit because QLineEdit::setText is not virtual: called through the base type, a
    // setText of the masked field itself would not run.
    void type(const QString& name, const QString& value)
    {
        QWidget* w = field(name);
        if (auto* box = qobject_cast<QCheckBox*>(w))
            box->setChecked(value == "1");
        else if (auto* list = qobject_cast<QComboBox*>(w))
            list->isEditable() ? list->setEditText(value)
                               : list->setCurrentIndex(list->findText(value));
        else if (auto* masked = qobject_cast<MaskEdit*>(w))
            masked->setText(value);
        else
            qobject_cast<QLineEdit*>(w)->setText(value);
    }

    // The name is paired with the value so that a failure says which field differs. QCOMPARE
    // returns from this helper only; the caller runs on, with the test already marked as failed.
    void compareStates(const States& states)
    {
        for (const auto& [name, expected] : states)
            QCOMPARE(std::make_pair(name, state(name)), std::make_pair(name, expected));
    }

    // Where runs overlap, the later one wins.
    void put(const QList<Run>& runs)
    {
        for (const Run& run : runs)
            for (int i = 0; i < run.values.size(); ++i)
                image_.setCell(run.start + i, run.values[i]);
    }

    // Looks at the listed addresses and no others, so a case has to name a neighbouring cell to
    // prove that it was left alone. The start address is paired in to identify the run in a
    // failure message.
    void compareCells(const QList<Run>& runs)
    {
        for (const Run& run : runs)
            QCOMPARE(std::make_pair(run.start, cellsAt(image_, run.start, run.values.size())),
                     std::make_pair(run.start, run.values));
    }

    void runCase(int section)
    {
        QFETCH(Case, c);
        image_.fill(c.fill_);
        put(c.cells_);
        QCOMPARE(decodeSection(*form_, section, port()), 0);
        compareStates(c.shown_);
        for (const auto& [name, value] : c.typed_)
            type(name, value);
        if (c.convertError_)
            QVERIFY_THROWS_EXCEPTION(EConvertError, encodeSection(*form_, section, port()));
        else
            QCOMPARE(encodeSection(*form_, section, port()), 0);
        compareCells(c.written_);
    }

    // QFETCH(Case, c) in runCase looks the column up by this name, so the two have to change
    // together.
    static void addCaseColumn() { QTest::addColumn<Case>("c"); }

    // Every section in driver order.
    void readAll()
    {
        QCOMPARE(decodeSection(*form_, ObjectDataSection, port()), 0);
        QCOMPARE(decodeSection(*form_, LinesAndReportsSection, port()), 0);
        QCOMPARE(decodeSection(*form_, GprsPathSection, port()), 0);
        QCOMPARE(decodeSection(*form_, SmsPathSection, port()), 0);
        QCOMPARE(decodeSection(*form_, ServiceDataSection, port()), 0);
    }

    void writeAll()
    {
        QCOMPARE(encodeSection(*form_, ObjectDataSection, port()), 0);
        QCOMPARE(encodeSection(*form_, LinesAndReportsSection, port()), 0);
        QCOMPARE(encodeSection(*form_, GprsPathSection, port()), 0);
        QCOMPARE(encodeSection(*form_, SmsPathSection, port()), 0);
        QCOMPARE(encodeSection(*form_, ServiceDataSection, port()), 0);
    }

private slots:
    // Qt Test runs this before every test function and every data row, so no typed text or cell
    // value carries over from one row to the next.
    void init()
    {
        form_ = std::make_unique<FakeSectionForm>();
        port_ = &imagePort_;
        image_.fill(0);
    }

    // port_ goes back to the image before pty_ is destroyed, because after loggedIn() it points at
    // a member of that fixture.
    void cleanup()
    {
        form_.reset();
        port_ = &imagePort_;
        pty_.reset();
    }

    void linesAndReports_data()
    {
        addCaseColumn();
        // Any nonzero active flag reads as on and is saved as 1, which makes all 15 rows active. A
        // path cell keeps three bits, so 0xFF comes back as 7. A limit is read as tens and units
        // of four bits each: 0xFF is 15 * 10 + 15 = 165, the field keeps "16", and the save stores
        // 0x16. The run from 113 takes in cell 128, between the two code columns, which stays
        // 0xFF.
        QTest::newRow("erased image") << Case()
                                             .fill(0xFF)
                                             .shown({{"ActiveFlag1", "1"},
                                                     {"ActiveFlag15", "1"},
                                                     {"LevelChoice1", "255"},
                                                     {"DelayTime8", "255"},
                                                     {"SecondTime9", "255"},
                                                     {"SubsystemNumber15", "255"},
                                                     {"AlarmCode1", "FF"},
                                                     {"RestoreCode15", "FF"},
                                                     {"PathFlags0.0.1", "1"},
                                                     {"PathFlags2.2.15", "1"},
                                                     {"baz_sms1_CB", "1"},
                                                     {"baz_gprs2_CB", "1"},
                                                     {"baz_tel3_CB", "1"},
                                                     {"AlarmText1", erasedText(32)},
                                                     {"RestoreText8", erasedText(32)},
                                                     // 165 does not fit the two-digit field.
                                                     {"lim_a", "16"},
                                                     {"lim_ts", "16"}})
                                             .written({{33, repeated(1, 15)},
                                                       {49, repeated(0xFF, 15)},
                                                       {113, repeated(0xFF, 31)},
                                                       {160, repeated(7, 48)},
                                                       {512, repeated(0xFF, 512)},
                                                       {24, repeated(0x16, 4)}});
        // Row 3 is inactive: its level, times, subsystem and codes show default values although
        // cells 67, 83 and 99 hold 9, and the save leaves those cells alone. Its paths and texts
        // are shown all the same. Cell 163 holds 0x0D, binary 1101, so bits 0, 1 and 2 give "1",
        // "0", "1". The text at 576 ends at the zero cell behind it and comes back padded to 32
        // cells. The space after \x96 keeps the digit 3 out of the escape.
        QTest::newRow("an active and an inactive row")
            << Case()
                   .cells({{33, {1, 0, 0}},
                           {49, {1, 0, 1}},
                           {65, {10, 0, 9}},
                           {81, {30, 0, 9}},
                           {97, {2, 0, 9}},
                           {113, {0x0A, 0, 0x42}},
                           {129, {0xFF, 0, 0x43}},
                           {161, {0x00, 0, 0x0D}},
                           {177, {0x07, 0, 0x02}},
                           {193, {0x00, 0, 0x0C}},
                           {576, chars("Linia \xB9\xEA\xB3\xF3\x9C\xBF \x96 3")}})
                   .shown({{"ActiveFlag1", "1"},
                           {"LevelChoice1", "1"},
                           {"DelayTime1", "10"},
                           {"SecondTime1", "30"},
                           {"SubsystemNumber1", "2"},
                           {"AlarmCode1", "0A"},
                           {"RestoreCode1", "FF"},
                           {"ActiveFlag3", "0"},
                           {"LevelChoice3", "0"},
                           {"DelayTime3", "020"},
                           {"SecondTime3", "000"},
                           {"SubsystemNumber3", "0"},
                           {"AlarmCode3", "00"},
                           {"RestoreCode3", "00"},
                           {"PathFlags0.0.3", "1"},
                           {"PathFlags0.1.3", "0"},
                           {"PathFlags0.2.3", "1"},
                           {"PathFlags1.1.3", "1"},
                           {"PathFlags2.1.3", "0"},
                           {"PathFlags2.2.3", "1"},
                           {"AlarmText3", QString::fromUtf8("Linia ąęłóśż – 3")}})
                   .written({{33, {1, 0, 0}},
                             {49, {1, 0, 1}},
                             {65, {10, 0, 9}},
                             {81, {30, 0, 9}},
                             {97, {2, 0, 9}},
                             {113, {0x0A, 0, 0x42}},
                             {129, {0xFF, 0, 0x43}},
                             {161, {0x00, 0, 0x0D}},
                             {177, {0x07, 0, 0x02}},
                             {193, {0x00, 0, 0x0C}},
                             {576, chars("Linia \xB9\xEA\xB3\xF3\x9C\xBF \x96 3", 32)}});
        // The low half of 0x1F is no decimal digit, yet it is added as it stands: 1 * 10 + 15 =
        // 25. The save packs the shown "25" as 0x25, so this cell changes while the three proper
        // ones stay.
        QTest::newRow("limits")
            << Case()
                   .cells({{24, {0x12, 0x1F, 0x00, 0x99}}})
                   .shown({{"lim_a", "12"}, {"lim_ta", "25"}, {"lim_s", "0"}, {"lim_ts", "99"}})
                   .written({{24, {0x12, 0x25, 0x00, 0x99}}});
        // Both kinds of quotes and both square brackets are stored as full stops, one cell for one
        // character, so the text keeps its length of 15 before the padding.
        QTest::newRow("quoted text") << Case()
                                            .typed({{"AlarmText1", R"("Alarm" 'A' [1])"}})
                                            .written({{512, chars(".Alarm. .A. .1.", 32)}});
        // 26 letters and 7 digits make 33 characters; the final 6 is dropped. The cells from 800
        // belong to the next text and hold its own 32 spaces, which shows that nothing spills
        // over.
        QTest::newRow("33-character text")
            << Case()
                   .typed({{"RestoreText1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"}})
                   .written(
                       {{768, chars("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")}, {800, chars("", 32)}});
        // The emoji takes two UTF-16 units but has to become a single question mark, or the
        // letters after it would move by one cell.
        QTest::newRow("characters outside the code page")
            << Case()
                   .typed({{"AlarmText2", QString::fromUtf8("a😀bЖc")}})
                   .written({{544, chars("a?b?c", 32)}});
        // Cell 33 has to be 1, since the delay of an inactive row is not stored and the empty text
        // would go unnoticed. The conversion fails before the cell is written, so cell 65 keeps
        // its 7.
        QTest::newRow("emptied delay") << Case()
                                              .cells({{33, {1}}, {65, {7}}})
                                              .typed({{"DelayTime1", ""}})
                                              .written({{33, {1}}, {49, {0}}, {65, {7}}})
                                              .convertError(true);
    }

    void linesAndReports() { runCase(LinesAndReportsSection); }

    void gprsPath_data()
    {
        addCaseColumn();
        // 23 letters fill an APN completely: from 208 they reach cell 230, the end mark sits in
        // 231, and the second APN starts at 232.
        const QList<int> apn23 = chars("abcdefghijklmnopqrstuvw");
        // Cells 374 to 377 hold the APN choices of local, dest1, dest2 and dest3. 255 shows no
        // selection and is saved as 255. The 3 matches no item, so it also shows no selection and
        // turns into 255 on saving.
        QTest::newRow("addresses and APN choices")
            << Case()
                   .cells({{400, {10, 0, 0, 1}},
                           {404, {192, 168, 1, 10}},
                           {396, {255, 255, 255, 255}},
                           {374, {255, 0, 2, 3}},
                           {368, {15}},
                           {370, {15}}})
                   .shown({{"local_apn", NoSelection},
                           {"dest1_apn", "0"},
                           {"dest2_apn", "2"},
                           {"dest3_apn", NoSelection},
                           {"okr_ping", "15"},
                           {"ilp_gprs", "15"}})
                   .written({{400, {10, 0, 0, 1, 192, 168, 1, 10}},
                             {388, {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255}},
                             {374, {255, 0, 2, 255}},
                             {368, {15}},
                             {370, {15}}});
        // Reading stops at the 0xFF, so the x behind it is not shown. Saving drops the spaces:
        // "internet" takes cells 208 to 215 and the end mark 216, while the k in 217 stays, as
        // cells past the mark are not cleared. Cell 370 holds 3 because the save throws when the
        // attempts list has no selection.
        QTest::newRow("APN with spaces")
            << Case()
                   .cells({{208, chars("abc\xFFx")}, {217, chars("k")}, {232, {0xFF}}, {370, {3}}})
                   .shown({{"apn_1", "abc"}, {"apn_2", ""}})
                   .typed({{"apn_1", "in ter net"}})
                   .written({{208, chars("internet\xFFk")}, {232, {0xFF}}});
        // The second APN has an x where its end mark belongs, in cell 255. The read stops after 23
        // characters regardless, and the save puts 0xFF there.
        QTest::newRow("APN of 23 characters")
            << Case()
                   .cells({{208, apn23 + QList<int>{0xFF}}, {232, apn23 + chars("x")}, {370, {3}}})
                   .shown(
                       {{"apn_1", "abcdefghijklmnopqrstuvw"}, {"apn_2", "abcdefghijklmnopqrstuvw"}})
                   .written({{208, apn23 + QList<int>{0xFF} + apn23 + QList<int>{0xFF}}});
        // 2 and 16 lie just outside the attempts items 3 to 15, so the list shows no selection and
        // the save throws on it. The ping period is stored earlier: cell 368 already holds the
        // typed 7, while cell 370 keeps its byte.
        for (int retries : {2, 16})
            QTest::addRow("retries byte %d", retries)
                << Case()
                       .cells({{370, {retries}}})
                       .shown({{"ilp_gprs", NoSelection}})
                       .typed({{"okr_ping", "7"}})
                       .written({{368, {7}}, {370, {retries}}})
                       .convertError(true);
        // Cell 370 is given a valid item, so the empty ping period is what makes the save throw,
        // and cell 368 keeps its 9.
        QTest::newRow("emptied ping period") << Case()
                                                    .cells({{368, {9}}, {370, {5}}})
                                                    .typed({{"okr_ping", ""}})
                                                    .written({{368, {9}}})
                                                    .convertError(true);
    }

    void gprsPath() { runCase(GprsPathSection); }

    void smsPath_data()
    {
        addCaseColumn();
        // A phone takes 12 cells padded with spaces. pbx1 and pbx2 show the number without the
        // padding, pbxc shows it with the padding, and all three are saved to the same cells as
        // before.
        QTest::newRow("phones of 9 and 11 digits")
            << Case()
                   .cells({{304, chars("48600950100 ")},
                           {320, chars("601234567   ")},
                           {352, chars("486010003   ")},
                           {13, {5}},
                           {16, {1}}})
                   .shown({{"pbx1", "48600950100"},
                           {"pbx2", "601234567"},
                           {"pbxc", "486010003   "},
                           {"ilp_sgm", "5"},
                           {"typ_txt", "bez numeru obiektu"}})
                   .written({{304, chars("48600950100 ")},
                             {320, chars("601234567   ")},
                             {352, chars("486010003   ")},
                             {13, {5}},
                             {16, {1}}});
        // A short PIN is filled with zeros on the left, "12" becoming "0012". Cell 13 holds 2, an
        // existing attempts item, because the save would otherwise throw.
        QTest::newRow("PIN of two digits") << Case()
                                                  .cells({{28, chars("0042")}, {13, {2}}})
                                                  .shown({{"pbx_pin", "0042"}})
                                                  .typed({{"pbx_pin", "12"}})
                                                  .written({{28, chars("0012")}});
        // An empty PIN is no error and is stored as four zeros. The centre number typed has 13
        // digits; 11 are kept and the twelfth cell stays a space.
        QTest::newRow("empty PIN, long centre number")
            << Case()
                   .cells({{13, {2}}})
                   .typed({{"pbx_pin", ""}, {"pbxc", "4860100031099"}})
                   .written({{28, chars("0000")}, {352, chars("48601000310 ")}});
        // Unlike the attempts list, a text type without a selection does not make the save throw:
        // 255 is written.
        QTest::newRow("text type 255") << Case()
                                              .cells({{13, {2}}, {16, {255}}})
                                              .shown({{"typ_txt", NoSelection}})
                                              .written({{16, {255}}});
        // 1 and 6 lie just outside the attempts items 2 to 5. The phone tl_3 is stored before the
        // attempts are converted, so its cells change although the save throws.
        for (int retries : {1, 6})
            QTest::addRow("retries byte %d", retries)
                << Case()
                       .cells({{13, {retries}}})
                       .shown({{"ilp_sgm", NoSelection}})
                       .typed({{"tl_3", "48123456789"}})
                       .written({{288, chars("48123456789 ")}, {13, {retries}}})
                       .convertError(true);
    }

    void smsPath() { runCase(SmsPathSection); }

    void serviceData_data()
    {
        addCaseColumn();
        // Being nonzero is not enough to switch a phone on: 2 reads as off, while 255 and 1 read
        // as on. Saving reduces the three cells to 1, 0 and 1.
        QTest::newRow("switch cells 255 and 2")
            << Case()
                   .cells({{431, {255}}, {447, {2}}, {463, {1}}})
                   .shown({{"w_tl_s1_CB", "1"}, {"w_tl_s2_CB", "0"}, {"w_tl_s3_CB", "1"}})
                   .written({{431, {1}}, {447, {0}}, {463, {1}}});
        // A service phone covers 10 cells, so the five k behind it have to survive. An emptied
        // phone is stored as 10 spaces, not skipped, which removes the old number from 432 on.
        QTest::newRow("phone of 9 digits, empty phone")
            << Case()
                   .cells({{416, chars("601234567 kkkkk")}, {432, chars("698765432 kkkkk")}})
                   .shown({{"tl_s1_ME", "601234567"}})
                   .typed({{"tl_s2_ME", ""}})
                   .written({{416, chars("601234567 kkkkk")}, {432, chars("          kkkkk")}});
        QTest::newRow("addresses")
            << Case()
                   .cells({{464, {91, 200, 10, 20, 0, 0, 0, 0, 255, 1, 2, 3}}})
                   .written({{464, {91, 200, 10, 20, 0, 0, 0, 0, 255, 1, 2, 3}}});
    }

    void serviceData() { runCase(ServiceDataSection); }

    // Every byte but the zero that ends a text comes back from a read and a save, apart from the
    // four characters a message cannot hold; the bytes the code page leaves undefined included.
    void everyTextByteSurvives()
    {
        for (int cell = 512; cell < 1024; ++cell)
            image_.setCell(cell, 1 + (cell - 512) % 0xFF);
        const QByteArray before = image_.bytes();
        QCOMPARE(decodeSection(*form_, LinesAndReportsSection, port()), 0);
        image_.fill(0);
        QCOMPARE(encodeSection(*form_, LinesAndReportsSection, port()), 0);
        for (int cell = 512; cell < 1024; ++cell) {
            const char was = before[cell];
            const char expected = QByteArray("\"'[]").contains(was) ? '.' : was;
            QCOMPARE(std::make_pair(cell, int(image_.cell(cell))),
                     std::make_pair(cell, int(static_cast<unsigned char>(expected))));
        }
    }

    void randomImages_data()
    {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds make a failing image reproducible. The u suffix makes the list elements
        // unsigned, matching the column type.
        for (quint32 seed : {1u, 7u, 42u, 2024u, 65537u})
            QTest::addRow("seed %u", seed) << seed;
    }

    // Reading any image and saving it changes no cell outside the fields; a second read and save
    // of the result changes nothing at all.
    void randomImages()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        for (int cell = 0; cell < 1024; ++cell)
            image_.setCell(cell, static_cast<int>(random.bounded(256u)));
        // Both attempts cells get a value that has a list item, 2 to 5 here and 3 to 15 below; any
        // other byte would make the save throw. They are set before the original is copied, so
        // that the copy is the image actually read.
        image_.setCell(13, 2 + static_cast<int>(random.bounded(4u))); // an SMS attempts item
        image_.setCell(370,
                       3 + static_cast<int>(random.bounded(13u))); // a GPRS attempts item
        const QByteArray original = image_.bytes();

        readAll();
        writeAll();
        const QByteArray saved = image_.bytes();
        // Covered cells are not held against the original, since a save may bring them to a
        // standard form: a limit of 0x1F comes back as 0x25. The cells outside this set have to be
        // byte for byte the same.
        const std::set<int> covered = fieldCells();
        for (int cell = 0; cell < 1024; ++cell)
            if (!covered.count(cell))
                QCOMPARE(std::make_pair(cell, saved[cell]), std::make_pair(cell, original[cell]));

        // After the first save the covered cells are in the form that the writers produce, so a
        // second round has to reproduce them exactly. A value that drifted with each save would
        // show up here.
        readAll();
        writeAll();
        QCOMPARE(image_.bytes(), saved);
    }

    // The simulator's sample shows on every page, and opening and saving it changes no byte.
    void sampleConfigurationSavesUnchanged()
    {
        // The sample has to be in saved form already: active flags of 0 or 1, texts padded to 32
        // cells. AlarmText4 shows that padding, 25 characters and 7 spaces.
        const QByteArray sample = bytesOf(sim::sampleCells());
        QVERIFY(image_.replace(sample));
        readAll();
        compareStates(
            {{"ActiveFlag1", "1"},
             {"ActiveFlag8", "0"},
             {"ActiveFlag9", "1"},
             {"AlarmText4", QString::fromUtf8("Napad - przycisk pod ladą") + QString(7, ' ')},
             {"apn_2", "alarm.m2m.pl"},
             {"dest1_apn", "1"},
             {"pbx1", "48600950100"},
             {"tl_s1_ME", "601234567"},
             {"w_tl_s1_CB", "1"}});
        writeAll();
        QCOMPARE(image_.bytes(), sample);
    }

    void cellOrderOverThePort()
    {
        sim::TerminalSimulator& terminal = loggedIn();
        const sim::Cells cells = terminal.cells();
        const auto active = [&cells](int r) { return cells[32 + r] != 0; };
        QVERIFY(active(1) && !active(15)); // a mix of active and inactive rows

        terminal.clearReceived();
        QCOMPARE(decodeSection(*form_, LinesAndReportsSection, port()), 0);
        QCOMPARE(cellFrames(terminal.received(), '1'),
                 wire::linesAndReportsOrder(cells, wire::Access::Read));

        terminal.clearReceived();
        QCOMPARE(encodeSection(*form_, LinesAndReportsSection, port()), 0);
        QCOMPARE(cellFrames(terminal.received(), '2'),
                 wire::linesAndReportsOrder(cells, wire::Access::Write));
        QCOMPARE(bytesOf(terminal.cells()), bytesOf(cells));
    }

    void refusedTextCellFailsTheSection()
    {
        sim::Faults faults;
        faults.refusedCells = {576 + 5}; // inside the alarm text of line 3
        sim::TerminalSimulator& terminal = loggedIn(faults);
        type("AlarmText3", "kept");
        type("baz_sms1_CB", "0");
        QCOMPARE(decodeSection(*form_, LinesAndReportsSection, port()), -1);
        QCOMPARE(state("AlarmText2"), textAt(terminal.cells(), 544));
        QCOMPARE(state("AlarmText3"), QString("kept"));
        QCOMPARE(state("baz_sms1_CB"), QString("0"));
    }

    void refusedAttemptsCellDoesNotStopTheSmsPath()
    {
        sim::Faults faults;
        faults.refusedCells = {13};
        sim::TerminalSimulator& terminal = loggedIn(faults);
        terminal.setCell(16, 1);
        type("ilp_sgm", "4");
        QCOMPARE(decodeSection(*form_, SmsPathSection, port()), 0);
        QCOMPARE(state("ilp_sgm"), QString("4"));
        QCOMPARE(state("typ_txt"), QString("bez numeru obiektu"));
        QCOMPARE(form_->progressBar().value(), 100);
    }

    // A form that does not fit the model is refused, naming the field.
    void misfitFormIsCaught_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("misspelt name") << "rename local1_ip"
                                       << "local1_ip\" has no control on the form";
        QTest::newRow("box where an edit is") << "box apn_1"
                                              << "apn_1\" is a QCheckBox, not a QLineEdit";
        QTest::newRow("list without a text") << "fixed pbxc"
                                             << "pbxc\" is a list without a text to edit";
        QTest::newRow("list with a text") << "editable ilp_gprs"
                                          << "ilp_gprs\" is a list with a text to edit";
        QTest::newRow("list with other items") << "shorten ilp_gprs"
                                               << "ilp_gprs\" has other items";
        QTest::newRow("a row's control gone") << "no row control"
                                              << "line2.delay\" has no control on the form";
    }

    void misfitFormIsCaught()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        const QString name = change.section(u' ', 1);
        if (change.startsWith("rename")) {
            field(name)->setObjectName("renamed");
        } else if (change.startsWith("box")) {
            field(name)->setObjectName("renamed");
            (new QCheckBox(&form_->root))->setObjectName(name);
        } else if (change.startsWith("fixed") || change.startsWith("editable")) {
            qobject_cast<QComboBox*>(field(name))->setEditable(change.startsWith("editable"));
        } else if (change.startsWith("shorten")) {
            qobject_cast<QComboBox*>(field(name))->removeItem(0);
        } else {
            form_->grid.DelayTime[2] = nullptr;
        }
        try {
            FieldBindings bound(*form_);
            QFAIL("no FieldTableError");
        } catch (const FieldTableError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), "field table: field \"" + message);
        }
    }

private:
    // The simulated terminal with its sample configuration, logged in over a pseudo-terminal.
    sim::TerminalSimulator& loggedIn(const sim::Faults& faults = {})
    {
        // The faults are set before the login, and port_ is switched after it, so from here on
        // port() reaches the terminal instead of image_. The returned reference is valid until
        // cleanup() destroys the fixture.
        pty_ = std::make_unique<SessionFixture>();
        pty_->sim.setFaults(faults);
        pty_->logIn();
        port_ = &pty_->cells;
        return pty_->sim;
    }

    static QString textAt(const sim::Cells& cells, int start)
    {
        // A text ends at its first zero cell or after 32 cells. The loop checks the range before
        // it reads the cell.
        QByteArray bytes;
        for (int i = start; i < start + 32 && cells[i] != 0; ++i)
            bytes.append(static_cast<char>(cells[i]));
        return fromCellText(bytes);
    }
};

// The widgets need an application object, which this main creates first. As the class is declared
// in a .cpp file, its moc output has to be included below.
QTEST_MAIN(TestSectionFields)
#include "test_section_fields.moc"
