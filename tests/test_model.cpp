// The model's field table against the window: the cells it reads and writes, in their order, are
// the ones the window's "Odczyt" and "Programowanie" send to a terminal, and a decoded
// configuration encodes back to every cell its fields cover.
#include <QRandomGenerator>

#include "AppTestMain.h"
#include "ModelImages.h"
#include "WindowFixture.h"
#include "Workbench.h"
#include "app/Comparison.h"
#include "app/FieldValue.h"
#include "model/CellWalk.h"
#include "model/Comparison.h"
#include "model/Configuration.h"
#include "model/Enabling.h"
#include "model/FieldStates.h"
#include "model/FieldText.h"

namespace
{

// A port over cells that notes the address of every access.
struct RecordingPort {
    model::Cells cells{};
    QList<int> reads;
    QList<int> writes;
    int read(int address)
    {
        reads << address;
        return cells[std::size_t(address)];
    }
    int write(int address, int value)
    {
        writes << address;
        cells[std::size_t(address)] = static_cast<std::uint8_t>(value);
        return 0;
    }
};

// The two attempt lists hold an item: the window programs only what its lists show.
sim::Cells listed(sim::Cells cells)
{
    cells[370] = 5;
    cells[13] = 3;
    return cells;
}

} // namespace

using namespace images;

Q_DECLARE_METATYPE(sim::Cells)

class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void walkOrderIsTheWindows_data()
    {
        QTest::addColumn<sim::Cells>("cells");
        QTest::addColumn<bool>("programs"); // its lists all show an item
        QTest::newRow("sample") << sim::sampleCells() << true;
        QTest::newRow("erased") << filled(0xFF) << false;
        QTest::newRow("erased, lists set") << listed(filled(0xFF)) << true;
        QTest::newRow("zeros, lists set") << listed(filled(0x00)) << true;
        QTest::newRow("all paths on") << sampleWith({{10, 0x0E}}) << true;
        QTest::newRow("unlisted attempts") << sampleWith({{370, 0xFF}, {13, 16}}) << false;
        QTest::newRow("limits above 0x99") << sampleWith({{24, 0xA5}, {25, 0xFF}}) << true;
        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("random %1").arg(seed)))
                << listed(randomCells(seed)) << true;
    }

    // Over the wire: the window reads, then programs what it read. The model reads the same cells
    // in the same order from the same cells, and writes the cells the window programmed in the
    // order the window sent them.
    void walkOrderIsTheWindows()
    {
        QFETCH(sim::Cells, cells);
        WindowFixture fx(cells);
        fx.sim->clearReceived();
        fx.runWithCode(&TForm1::Odczyt1Click);
        QCOMPARE(fx.prompts().messages.last().second, texts::ReadDone);
        const QList<int> windowReads = cellFrames(fx.sim->received(), '1');

        RecordingPort port;
        port.cells = cells;
        model::Cells read{};
        read.fill(0xFF);
        for (const model::Section& section : model::sections())
            QCOMPARE(model::readSection(section, port, read), 0);
        QCOMPARE(port.reads, windowReads);
        QFETCH(bool, programs);
        if (!programs) return;

        fx.sim->clearReceived();
        fx.run(&TForm1::Programowanie1Click);
        QCOMPARE(fx.prompts().messages.last().second, texts::ProgramDone);
        const QList<int> windowWrites = cellFrames(fx.sim->received(), '2');
        const sim::Cells programmed = fx.sim->cells();
        const model::Configuration config = model::Configuration::decode(programmed);
        RecordingPort target;
        for (const model::Section& section : model::sections())
            QCOMPARE(model::writeSection(section, config, target), 0);
        QCOMPARE(target.writes, windowWrites);
        for (const int address : target.writes)
            QCOMPARE(target.cells[std::size_t(address)], programmed[std::size_t(address)]);
    }

    // Every field the window's catalogue lists is in the table, in the same order, and shows the
    // same text as the window's control once the window has opened the same cells (lists keep a
    // byte no item shows, paths as stored, as the command line describes a file).
    void shownTextIsTheWindows()
    {
        QTemporaryDir folder;
        Workbench bench(folder.filePath(QStringLiteral("prog_qb7.cfg")));
        bench.keepPathsAsStored();
        QCOMPARE(bench.fields().size(), model::fields().size());
        for (std::size_t i = 0; i < bench.fields().size(); ++i)
            QCOMPARE(model::fields()[i].key, bench.fields()[i].key);

        std::vector<sim::Cells> images{sim::sampleCells(), filled(0xFF), filled(0x00)};
        for (quint32 seed = 100; seed < 130; ++seed)
            images.push_back(randomCells(seed));
        int compared = 0;
        openEach(bench, images, [&](std::size_t image, const sim::Cells& cells) {
            const model::Configuration config = model::Configuration::decode(cells);
            for (std::size_t i = 0; i < bench.fields().size(); ++i) {
                if (!config.stored(int(i))) continue; // the window does not read it
                const QString shown = model::shownText(config, int(i), model::Unlisted::AsNumber);
                if (shown != fieldValue(bench.fields()[i]))
                    QFAIL(qPrintable(
                        QStringLiteral("image %4, %1: model \"%2\", window \"%3\"")
                            .arg(bench.fields()[i].key, shown, fieldValue(bench.fields()[i]))
                            .arg(image)));
                ++compared;
            }
        });
        QVERIFY(compared > 5000);
    }

    // The description of a file, field by field, is the one the command line gets from the
    // window's controls: text (an inactive row's as the editor started), stored, enabled.
    void descriptionIsTheWindows()
    {
        QTemporaryDir folder;
        Workbench bench(folder.filePath(QStringLiteral("prog_qb7.cfg")));
        bench.keepPathsAsStored();
        std::vector<sim::Cells> images{sim::sampleCells(), filled(0xFF), filled(0x00),
                                       sampleWith({{10, 0x0E}})};
        for (quint32 seed = 200; seed < 220; ++seed)
            images.push_back(randomCells(seed, true));
        openEach(bench, images, [&](std::size_t image, const sim::Cells& cells) {
            const FieldStates window = bench.states();
            const std::vector<bool> written = bench.writtenCells();
            const std::vector<bool> modelWritten =
                model::writtenCells(model::Configuration::decode(cells));
            for (std::size_t c = 0; c < written.size(); ++c)
                QVERIFY2(modelWritten[c] == written[c],
                         qPrintable(QStringLiteral("image %1: cell %2 written: model %3, window %4")
                                        .arg(image)
                                        .arg(c)
                                        .arg(modelWritten[c])
                                        .arg(written[c])));
            const std::vector<model::FieldState> model =
                model::describe(model::Configuration::decode(cells), model::SimcomModem);
            QCOMPARE(model.size(), window.size());
            for (std::size_t i = 0; i < model.size(); ++i) {
                const QString where =
                    QStringLiteral("image %1, %2").arg(image).arg(model::fields()[i].key);
                QVERIFY2(model[i].value == window[i].value,
                         qPrintable(where + QStringLiteral(": \"%1\" / \"%2\"")
                                                .arg(model[i].value, window[i].value)));
                QVERIFY2(model[i].stored == window[i].stored, qPrintable(where));
                QVERIFY2(model[i].enabled == window[i].enabled, qPrintable(where));
            }
        });
    }

    // Saving what the fields show writes the cells the window's "Zapisz" writes after opening the
    // same cells.
    void savingTheShownTextsIsTheWindows()
    {
        QTemporaryDir folder;
        Workbench bench(folder.filePath(QStringLiteral("prog_qb7.cfg")));
        bench.keepPathsAsStored();
        std::vector<sim::Cells> images{sim::sampleCells(), filled(0xFF), filled(0x00),
                                       sampleWith({{10, 0x0E}, {11, 7}, {33, 9}})};
        for (quint32 seed = 400; seed < 430; ++seed)
            images.push_back(randomCells(seed));
        openEach(bench, images, [&](std::size_t image, const sim::Cells& cells) {
            const QByteArray bytes = bytesOf(cells);
            const QByteArray window = bench.encode(bytes);

            const model::Configuration read = model::Configuration::decode(cells);
            model::Configuration saved = read;
            for (int i = 0; i < int(model::fields().size()); ++i)
                if (read.stored(i))
                    QVERIFY(model::setShownText(
                        saved, i, model::shownText(read, i, model::Unlisted::AsNumber)));
            const QByteArray model = saved.encode(bytes);
            for (int c = 0; c < cellmap::CellCount; ++c)
                QVERIFY2(model[c] == window[c],
                         qPrintable(QStringLiteral("image %1, cell %2: model %3, window %4")
                                        .arg(image)
                                        .arg(c)
                                        .arg(quint8(model[c]))
                                        .arg(quint8(window[c]))));
        });
    }

    // Two configurations compared: the same fields, uncovered and hidden cells as the window's
    // comparison gives.
    void comparisonIsTheWindows()
    {
        QTemporaryDir folder;
        Workbench bench(folder.filePath(QStringLiteral("prog_qb7.cfg")));
        bench.keepPathsAsStored();
        std::vector<std::pair<sim::Cells, sim::Cells>> pairs{
            {sim::sampleCells(), sampleWith({{81, 31}, {600, 'x'}, {1000, 7}})},
            {sim::sampleCells(), sampleWith({{33, 0}, {49, 1}})},
            {sim::sampleCells(), sampleWith({{211, 'q'}, {5, '9'}})},
            {filled(0xFF), filled(0x00)}};
        for (quint32 seed = 300; seed < 310; ++seed)
            pairs.emplace_back(randomCells(seed), randomCells(seed + 50));
        for (const auto& [a, b] : pairs) {
            ScopedScriptedPrompts prompts;
            const std::optional<Comparison> window = compareDecoded(
                bench, bytesOf(a), QStringLiteral("a"), bytesOf(b), QStringLiteral("b"));
            QVERIFY(window);
            const model::Comparison c =
                model::compare(model::Configuration::decode(a), model::Configuration::decode(b),
                               model::SimcomModem);
            QCOMPARE(c.fields.size(), window->fields.size());
            for (std::size_t i = 0; i < c.fields.size(); ++i) {
                QCOMPARE(model::fields()[std::size_t(c.fields[i].field)].key,
                         window->fields[i].field->key);
                QCOMPARE(c.fields[i].a.value, window->fields[i].a.value);
                QCOMPARE(c.fields[i].b.value, window->fields[i].b.value);
            }
            QCOMPARE(c.uncoveredCells, window->uncoveredCells);
            QCOMPARE(c.hiddenCells, window->hiddenCells);
        }
    }

    // Decoding keeps every byte: encoding over any base gives back each cell a stored field
    // covers, and leaves the base's bytes everywhere else.
    void encodeKeepsWhatDecodeRead()
    {
        for (quint32 seed = 10; seed < 40; ++seed) {
            const model::Cells cells = randomCells(seed);
            const model::Cells base = randomCells(seed + 1000);
            const model::Configuration config = model::Configuration::decode(cells);
            const model::Cells out = config.encode(base);
            std::vector<bool> covered(cells.size(), false);
            for (const model::Section& section : model::sections())
                (void)model::walkWrite(section, config, [&](int address, int) {
                    covered[std::size_t(address)] = true;
                    return 0;
                });
            for (std::size_t a = 0; a < cells.size(); ++a)
                QCOMPARE(out[a], covered[a] ? cells[a] : base[a]);
            QVERIFY(model::Configuration::decode(out) == config);
        }
    }

    // A field stored in one configuration and not in the other differs; an inactive row's
    // parameters do not count.
    void comparisonFollowsActivity()
    {
        model::Cells cells = sim::sampleCells();
        const int delay = model::fieldIndex(QStringLiteral("line2.delay"));
        const int active = model::fieldIndex(QStringLiteral("line2.active"));
        QVERIFY(delay >= 0 && active >= 0);
        const int delayCell = model::fields()[std::size_t(delay)].cell;
        const int activeCell = model::fields()[std::size_t(active)].cell;
        cells[std::size_t(activeCell)] = 1;
        const model::Configuration a = model::Configuration::decode(cells);
        cells[std::size_t(delayCell)] ^= 0x01;
        const model::Configuration b = model::Configuration::decode(cells);
        QCOMPARE(model::differingFields(a, b), std::vector<int>{delay});
        cells[std::size_t(activeCell)] = 0;
        model::Cells inactive = a.cells();
        inactive[std::size_t(activeCell)] = 0;
        QCOMPARE(model::differingFields(model::Configuration::decode(inactive),
                                        model::Configuration::decode(cells)),
                 std::vector<int>{});
    }
};

QB7_APP_TEST_MAIN(TestModel)
#include "test_model.moc"
