// Section 10, the object data: round trips through the image, the value mappings, the fixed
// order of cell accesses, and a read that fails part-way over the simulated terminal.
#include <QtTest>

#include "CellHelpers.h"
#include "TestTerminal.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QTemporaryDir>

#include "AppTestMain.h"
#include "ScriptedPrompts.h"
#include "app/TForm1.h"
#include "base/FieldText.h"
#include "editor/MaskEdit.h"
#include "editor/RadioGroup.h"
#include "image/CellMap.h"
#include "image/CellPort.h"
#include "image/ConfigImage.h"
#include "sections/Drivers.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"

namespace cells = cellmap::object;

namespace
{

// The window's object-data fields, found by their names.
struct ObjectDataFields {
    // The members are references into the live form, so a value obtained from fields() must not be
    // used after cleanup() has destroyed that form. The initialiser in fields() fills them by
    // position: nob, szi and tw1_ME share one type, so swapping two of them there would still
    // compile.
    MaskEdit& nob;
    MaskEdit& szi;
    QCheckBox& opc1_0;
    QCheckBox& opc1_1;
    QCheckBox& opc1_2;
    RadioGroup& CFG1_RG;
    MaskEdit& tw1_ME;
};

// Box order follows the bits of the Paths cell from low to high: opc1_0 is 0x02, opc1_1 is 0x04
// and opc1_2 is 0x08. For example 0x0A = 0x02 + 0x08 gives {true, false, true}.
QList<bool> paths(const ObjectDataFields& f)
{
    return {f.opc1_0.isChecked(), f.opc1_1.isChecked(), f.opc1_2.isChecked()};
}

} // namespace

// Each test drives decodeSection (cells to form) or encodeSection (form to cells). A section call
// returns 0 on success and -1 when a cell is refused or the access code is incomplete; text that
// cannot be converted raises EConvertError instead.
class TestSections : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ScopedScriptedPrompts> prompts_;
    ConfigImage image_;
    // Initialised from image_, so it has to stay declared after it. It works on that same image:
    // cells a test puts into image_ are what decodeSection reads through the port.
    ImagePort port_{image_};
    // findChild matches on both object name and type, so a renamed control and one of another
    // class both give null. qFatal then aborts the whole run, since there is nothing to bind the
    // reference to.
    template <typename W> W& field(const char* name)
    {
        W* control = form_->findChild<W*>(name);
        if (!control) qFatal("no field %s", name);
        return *control;
    }
    ObjectDataFields fields()
    {
        return {field<MaskEdit>("nob"),     field<MaskEdit>("szi"),
                field<QCheckBox>("opc1_0"), field<QCheckBox>("opc1_1"),
                field<QCheckBox>("opc1_2"), field<RadioGroup>("CFG1_RG"),
                field<MaskEdit>("tw1_ME")};
    }

private slots:
    // QtTest runs this before each test function and again before each data row, so edits to the
    // form and recorded messages do not carry over. The image is a plain member that outlives a
    // test and has to be cleared here.
    void init()
    {
        prompts_ = std::make_unique<ScopedScriptedPrompts>();
        form_ = std::make_unique<TForm1>(dir_.filePath("prog_qb7.cfg"));
        image_.fill(0);
    }

    void cleanup()
    {
        // Reverse of the order in init(): the scripted prompts exist before the form is built and
        // until after it is destroyed.
        form_.reset();
        prompts_.reset();
    }

    void roundTrip()
    {
        putCells(image_, cells::InstallerCode.start, {1, 3, 5, 7, 9});
        putCells(image_, cells::ObjectNumber.start, {'4', '3', '2', '1'});
        putCells(image_, cells::Paths, {0x0A});
        putCells(image_, cells::WorkingMode, {1});
        putCells(image_, cells::OutputTime, {30});
        // Snapshot for the comparison after encoding. It covers the whole image, so an encoder
        // that wrote outside the section's own cells with a nonzero value would fail too.
        const QByteArray before = image_.bytes();

        QCOMPARE(decodeSection(*form_, ObjectDataSection, port_), 0);
        const ObjectDataFields f = fields();
        QCOMPARE(f.nob.fixedText(), QString("4321"));
        QCOMPARE(paths(f), (QList<bool>{true, false, true}));
        QCOMPARE(f.CFG1_RG.itemIndex(), 1);
        QCOMPARE(f.tw1_ME.fixedText(), QString("30"));
        QCOMPARE(f.szi.fixedText(), QString("13579"));
        QCOMPARE(form_->progressBar().value(), SectionProgress[ObjectDataSection]);

        // Clearing the image and the bar means the second half can pass only if encodeSection
        // itself writes the cells and moves the progress, not on what was left from decoding.
        image_.fill(0);
        form_->progressBar().setValue(0);
        QCOMPARE(encodeSection(*form_, ObjectDataSection, port_), 0);
        QCOMPARE(image_.bytes(), before);
        QCOMPARE(form_->progressBar().value(), SectionProgress[ObjectDataSection]);
    }

    // Literal addresses and bytes, not the cell map's names: a moved address fails here.
    void literalCells()
    {
        image_.fill(0xEE);
        putCells(image_, 0, {1, 3, 5, 7, 9, '4', '3', '2', '1'});
        putCells(image_, 10, {0x0A, 1});
        putCells(image_, 23, {30});
        QCOMPARE(decodeSection(*form_, ObjectDataSection, port_), 0);
        const ObjectDataFields f = fields();
        QCOMPARE(f.szi.fixedText(), QString("13579"));
        QCOMPARE(f.nob.fixedText(), QString("4321"));
        QCOMPARE(paths(f), (QList<bool>{true, false, true}));
        QCOMPARE(f.CFG1_RG.itemIndex(), 1);
        QCOMPARE(f.tw1_ME.fixedText(), QString("30"));

        // The filler marks cells that must stay untouched: after encoding, cell 9, cells 12 to 22
        // and the 1000 cells from 24 on must still hold 0xEE.
        image_.fill(0xEE);
        QCOMPARE(encodeSection(*form_, ObjectDataSection, port_), 0);
        QCOMPARE(
            cellsAt(image_, 0, 24),
            (QList<int>{1,    3,    5,    7,    9,    '4',  '3',  '2',  '1',  0xEE, 0x0A, 1,
                        0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 30}));
        QCOMPARE(cellsAt(image_, 24, 1000), QList<int>(1000, 0xEE));
    }

    void pathBits_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QList<bool>>("boxes");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("warnings");
        // With the "Enfora" modem the phone path cannot stay on beside GPRS.
        QTest::newRow("all three") << 0x0E << QList<bool>{true, true, false} << 0x06 << 1;
        // 0xF1 has every bit set except 0x02, 0x04 and 0x08. The other bits are ignored on reading
        // and are not preserved on writing, so the cell comes back as 0x00.
        QTest::newRow("no path bits") << 0xF1 << QList<bool>{false, false, false} << 0x00 << 0;
        QTest::newRow("GPRS only") << 0x04 << QList<bool>{false, true, false} << 0x04 << 0;
    }

    void pathBits()
    {
        QFETCH(int, cell);
        image_.setCell(cells::Paths, cell);
        QCOMPARE(decodeSection(*form_, ObjectDataSection, port_), 0);
        QTEST(paths(fields()), "boxes");
        QCOMPARE(encodeSection(*form_, ObjectDataSection, port_), 0);
        QTEST(static_cast<int>(image_.cell(cells::Paths)), "written");
        // Counts the messages of decoding and encoding together. For 0x0E the phone bit 0x08 is
        // dropped with one warning, leaving 0x06, and encoding adds no second one.
        QTEST(static_cast<int>((*prompts_)->messages.size()), "warnings");
    }

    void workingMode_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("index");
        QTest::newRow("0 Terminal") << 0 << 0;
        QTest::newRow("1 Centralka") << 1 << 1;
        // A cell value beyond the number of items still selects index 1 rather than being used as
        // an index.
        QTest::newRow("0xFF Centralka") << 0xFF << 1;
    }

    void workingMode()
    {
        QFETCH(int, cell);
        image_.setCell(cells::WorkingMode, cell);
        QCOMPARE(decodeSection(*form_, ObjectDataSection, port_), 0);
        QTEST(fields().CFG1_RG.itemIndex(), "index");
    }

    void noWorkingModeSelectedStores0()
    {
        // Index -1 means no item is selected. Stored as a raw byte it would become 0xFF, which
        // reads back as index 1, so it has to be mapped to 0.
        fields().CFG1_RG.setItemIndex(-1);
        image_.setCell(cells::WorkingMode, 0xAA);
        QCOMPARE(encodeSection(*form_, ObjectDataSection, port_), 0);
        QCOMPARE(image_.cell(cells::WorkingMode), 0);
    }

    void outputTime255()
    {
        // Top of the byte range: the cell is unsigned, so 0xFF must show as 255 and not as -1.
        // Zeroing the cell before encoding proves that the value is written back.
        image_.setCell(cells::OutputTime, 0xFF);
        QCOMPARE(decodeSection(*form_, ObjectDataSection, port_), 0);
        QCOMPARE(fields().tw1_ME.fixedText(), QString("255"));
        image_.setCell(cells::OutputTime, 0);
        QCOMPARE(encodeSection(*form_, ObjectDataSection, port_), 0);
        QCOMPARE(image_.cell(cells::OutputTime), 0xFF);
    }

    void numberDigits_data()
    {
        QTest::addColumn<QList<int>>("objectCells");
        QTest::addColumn<QString>("objectText");
        QTest::addColumn<QList<int>>("codeCells");
        QTest::addColumn<QString>("codeText");
        // The object number is kept as character codes and the access code as plain values 0 to 9.
        // Both lose leading zeros on display and regain them on writing: '0','0','4','2' shows as
        // 42, and 0,0,1,2,3 shows as 123.
        QTest::newRow("short numbers")
            << QList<int>{'0', '0', '4', '2'} << "42" << QList<int>{0, 0, 1, 2, 3} << "123";
        QTest::newRow("full numbers")
            << QList<int>{'9', '8', '7', '6'} << "9876" << QList<int>{2, 4, 6, 8, 0} << "24680";
    }

    void numberDigits()
    {
        QFETCH(QList<int>, objectCells);
        QFETCH(QList<int>, codeCells);
        for (int i = 0; i < objectCells.size(); ++i)
            image_.setCell(cells::ObjectNumber.start + i, objectCells[i]);
        for (int i = 0; i < codeCells.size(); ++i)
            image_.setCell(cells::InstallerCode.start + i, codeCells[i]);
        QCOMPARE(decodeSection(*form_, ObjectDataSection, port_), 0);
        QTEST(fields().nob.fixedText(), "objectText");
        QTEST(fields().szi.fixedText(), "codeText");
        image_.fill(0xAA);
        QCOMPARE(encodeSection(*form_, ObjectDataSection, port_), 0);
        QCOMPARE(cellsAt(image_, cells::ObjectNumber.start, cells::ObjectNumber.count),
                 objectCells);
        QCOMPARE(cellsAt(image_, cells::InstallerCode.start, cells::InstallerCode.count),
                 codeCells);
    }

    // The access code as the user left it in its masked field: a code with an emptied position
    // never reaches the cells, neither shifted nor with a blank in it.
    void installerCodeAsEdited_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("codeCells");
        // The filler that the test puts in the image before encoding; finding it again shows that
        // none of the five code cells was written.
        const QList<int> untouched{0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
        QTest::newRow("untouched") << QList<int>{} << 0 << QList<int>{2, 4, 6, 8, 0};
        // Home and two Rights put the cursor before the third digit of 24680, so Delete removes
        // the 6 and leaves a gap in the middle.
        QTest::newRow("the 6 deleted")
            << QList<int>{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Delete} << -1
            << untouched;
        QTest::newRow("the first digit deleted")
            << QList<int>{Qt::Key_Home, Qt::Key_Delete} << -1 << untouched;
        QTest::newRow("the last digit deleted")
            << QList<int>{Qt::Key_End, Qt::Key_Backspace} << -1 << untouched;
        QTest::newRow("the last digit typed again")
            << QList<int>{Qt::Key_End, Qt::Key_Backspace, Qt::Key_1} << 0
            << QList<int>{2, 4, 6, 8, 1};
    }

    void installerCodeAsEdited()
    {
        QFETCH(QList<int>, keys);
        MaskEdit& szi = fields().szi;
        szi.setText("24680");
        for (const int key : keys)
            QTest::keyClick(&szi, Qt::Key(key));
        image_.fill(0xAA);
        QTEST(encodeSection(*form_, ObjectDataSection, port_), "result");
        QTEST(cellsAt(image_, cells::InstallerCode.start, cells::InstallerCode.count), "codeCells");
    }

    void emptyObjectNumberIsWrittenAsZeros()
    {
        // Empty text is padded like a short number, to four '0' characters. These are codes 0x30,
        // so the zero bytes left by init() would not pass for them.
        fields().nob.setText("");
        QCOMPARE(encodeSection(*form_, ObjectDataSection, port_), 0);
        QCOMPARE(cellsAt(image_, cells::ObjectNumber.start, cells::ObjectNumber.count),
                 (QList<int>{'0', '0', '0', '0'}));
    }

    void emptyOutputTimeStopsAfterTheWorkingMode()
    {
        image_.fill(0xAA);
        fields().nob.setText("42");
        fields().tw1_ME.setText("");
        // Encoding runs in the order object number, paths, working mode, output time, access code.
        // The empty time throws at the fourth step; the cells already written keep their new
        // values and the access code is never reached.
        QVERIFY_THROWS_EXCEPTION(EConvertError, encodeSection(*form_, ObjectDataSection, port_));
        QCOMPARE(cellsAt(image_, cells::ObjectNumber.start, cells::ObjectNumber.count),
                 (QList<int>{'0', '0', '4', '2'}));
        // 0x06 is 0x02 + 0x04: a new form starts with the first two path boxes checked, and this
        // test leaves them alone.
        QCOMPARE(image_.cell(cells::Paths), 0x06);
        QCOMPARE(image_.cell(cells::WorkingMode), 0);
        QCOMPARE(image_.cell(cells::OutputTime), 0xAA);
        QCOMPARE(cellsAt(image_, cells::InstallerCode.start, cells::InstallerCode.count),
                 (QList<int>{0xAA, 0xAA, 0xAA, 0xAA, 0xAA}));
    }

    void readFailingAtCell23OverThePort()
    {
        const auto terminal = makeTerminal();
        sim::Faults faults;
        // The terminal refuses cell 23 alone, so the reads before it succeed and the section
        // breaks off in the middle.
        faults.refusedCells = {cells::OutputTime};
        terminal->setFaults(faults);
        const QList<int> objectNumber{'0', '0', '4', '2'};
        for (int i = 0; i < objectNumber.size(); ++i)
            terminal->setCell(cells::ObjectNumber.start + i, objectNumber[i]);
        terminal->setCell(cells::Paths, cells::PathPhoneBit);
        terminal->setCell(cells::WorkingMode, 1);
        form_->session.ComPort1.setPort(terminal->slavePath());
        skipPauses(form_->session.link);
        patientTimeouts(form_->session.ComPort1);
        form_->session.openLink();
        // The link must be open and the access code accepted before the section is read.
        QCOMPARE(form_->session.sendAccessCode(QStringLiteral("24680")), 0);
        TerminalPort port(form_->session.link, image_);

        const ObjectDataFields f = fields();
        // Marker values for the two fields that come at or after the refused cell. Finding them
        // unchanged below shows that a failed read does not clear or overwrite them.
        f.tw1_ME.setText("7");
        f.szi.setText("11111");
        QCOMPARE(decodeSection(*form_, ObjectDataSection, port), -1);
        QCOMPARE(f.nob.fixedText(), QString("42"));
        QCOMPARE(paths(f), (QList<bool>{false, false, true}));
        QCOMPARE(f.CFG1_RG.itemIndex(), 1);
        QCOMPARE(f.tw1_ME.fixedText(), QString("7"));
        QCOMPARE(f.szi.fixedText(), QString("11111"));
        // The bar is not advanced when the section fails, although three of its fields have
        // already been updated.
        QCOMPARE(form_->progressBar().value(), 0);
        // The simulated terminal is local to this test, while the form lives on until cleanup(),
        // so the port is closed before its other end goes away.
        form_->session.ComPort1.close();
    }
};

// The test slots are found through the meta-object. Since the Q_OBJECT class is defined in a .cpp,
// the generated .moc has to be included after it.
QB7_APP_TEST_MAIN(TestSections)
#include "test_sections.moc"
