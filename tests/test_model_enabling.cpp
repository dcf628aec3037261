// Which fields the model says can be edited against the window: for every field, the enabled state
// of the window's control once it has opened (or read) the configuration, under either modem type.
#include <QCheckBox>
#include <QRandomGenerator>

#include "AppTestMain.h"
#include "ModelImages.h"
#include "WindowFixture.h"
#include "app/FieldCatalogue.h"
#include "editor/RadioGroup.h"
#include "image/CellMap.h"
#include "model/Configuration.h"
#include "model/Enabling.h"
#include "model/FieldTable.h"

namespace
{

namespace object = cellmap::object;
using namespace images;

// The sample configuration with only the paths cell replaced, so any change in the enabled fields
// between these rows comes from the paths.
sim::Cells sampleWithPaths(std::uint8_t paths)
{
    sim::Cells cells = sim::sampleCells();
    cells[object::Paths] = paths;
    return cells;
}

// Builds the row name in a fixed order: the SMS and GPRS bits together give "paths sms+gprs", 0
// gives "paths none". Other bits are ignored.
QString pathsName(int bits)
{
    QStringList on;
    if (bits & object::PathSmsBit) on << QStringLiteral("sms");
    if (bits & object::PathGprsBit) on << QStringLiteral("gprs");
    if (bits & object::PathPhoneBit) on << QStringLiteral("phone");
    return QStringLiteral("paths %1").arg(on.isEmpty() ? QStringLiteral("none") : on.join(u'+'));
}

} // namespace

// Lets the cell array be used as a test data column and fetched with QFETCH.
Q_DECLARE_METATYPE(sim::Cells)

class TestModelEnabling : public QObject
{
    Q_OBJECT

private slots:
    // Builds 4 + 7 + 12 = 23 images, each opened under both modem types, plus two that are read
    // over the wire: 48 rows.
    void enabledFieldsAreTheWindows_data()
    {
        QTest::addColumn<sim::Cells>("cells");
        QTest::addColumn<int>("modem");
        QTest::addColumn<bool>("fromTerminal"); // read over the wire rather than opened
        QList<QPair<QString, sim::Cells>> images{
            {QStringLiteral("sample"), sim::sampleCells()},
            {QStringLiteral("erased"), filled(0xFF)},
            {QStringLiteral("zeros"), filled(0x00)},
            {QStringLiteral("all paths on"), sampleWithPaths(0x0E)},
        };
        const int sms = object::PathSmsBit;
        const int gprs = object::PathGprsBit;
        const int phone = object::PathPhoneBit;
        for (const int bits : {0, sms, gprs, phone, sms | gprs, sms | phone, gprs | phone})
            images.append({pathsName(bits), sampleWithPaths(std::uint8_t(bits))});
        // The seed is part of the row name, so the image of a failing row can be generated again.
        for (quint32 seed = 1; seed <= 12; ++seed)
            images.append({QStringLiteral("random %1").arg(seed), randomCells(seed, true)});
        for (const auto& [name, cells] : images)
            for (const int modem : {model::EnforaModem, model::SimcomModem}) {
                const QString row =
                    name + (modem == model::EnforaModem ? QStringLiteral(", Enfora")
                                                        : QStringLiteral(", Simcom"));
                QTest::newRow(qPrintable(row)) << cells << modem << false;
            }
        // The two read rows repeat images that are also opened above, so both ways into the window
        // are held to the same model result.
        QTest::newRow("all paths on, Enfora, read")
            << sampleWithPaths(0x0E) << model::EnforaModem << true;
        QTest::newRow("random 3, Simcom, read")
            << randomCells(3, true) << model::SimcomModem << true;
    }

    // Where the modem type makes the window switch the phone path off, the window is compared
    // as it stands after that: its phone switch unticked, the phone fields and flags greyed.
    void enabledFieldsAreTheWindows()
    {
        QFETCH(sim::Cells, cells);
        QFETCH(int, modem);
        QFETCH(bool, fromTerminal);
        WindowFixture fx(cells);
        // Chosen before the cells are loaded, because the window decides on the phone path while
        // loading. The same number serves as the item index and as the model's modem argument, so
        // the two must stay in step.
        fx.form.named<RadioGroup>(QStringLiteral("ModemType_RG"))->setItemIndex(modem);
        if (fromTerminal)
            fx.runWithCode(&TForm1::Odczyt1Click);
        else
            fx.open(cells);

        const model::Configuration config = model::Configuration::decode(cells);
        const bool turnsOff = model::windowTurnsPhonePathOff(config, modem);
        Messages expected;
        // The order counts, as the whole list is compared: a read that also turns the phone path
        // off must show the warning first and the completion message second.
        if (turnsOff) expected << qMakePair(texts::WarningTitle, texts::GprsFirst);
        if (fromTerminal) expected << qMakePair(texts::InformationTitle, texts::ReadDone);
        QCOMPARE(fx.prompts().messages, expected);
        // Taken from the raw cell and not from the decoded configuration, so the check does not
        // depend on the model's decoding.
        const bool phoneStored = (cells[object::Paths] & object::PathPhoneBit) != 0;
        QCOMPARE(fx.form.named<QCheckBox>(QStringLiteral("opc1_2"))->isChecked(),
                 phoneStored && !turnsOff);

        const std::vector<bool> enabled = model::enabledFields(config, modem);
        // Equal sizes here and for the catalogue below, together with the lookup by key, keep a
        // field known to one side only from passing unnoticed.
        QCOMPARE(enabled.size(), model::fields().size());
        const std::vector<CatalogueField> catalogue = fieldCatalogue(fx.form);
        QCOMPARE(catalogue.size(), model::fields().size());
        QStringList differing;
        for (const CatalogueField& f : catalogue) {
            // Looked up by key, so the catalogue's order does not matter. The check for a negative
            // index must come before the cast to size_t, which would turn it into a huge position.
            const int i = model::fieldIndex(f.key);
            QVERIFY2(i >= 0, qPrintable(f.key));
            // Differences are collected and not reported one at a time, so one run lists every
            // wrong field. The label gives the window's state; the model said the opposite.
            if (enabled[std::size_t(i)] != f.enabled())
                differing << f.key + (f.enabled() ? QStringLiteral(" (editable in the window)")
                                                  : QStringLiteral(" (greyed in the window)"));
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral(", "))));
    }
};

QB7_APP_TEST_MAIN(TestModelEnabling)
#include "test_model_enabling.moc"
