// Read and program through the main window against a simulated terminal that misbehaves from a
// chosen cell frame on: each run ends with the right messages, leaves files and the editor
// sound, and the next command logs in again and succeeds.
#include <QtTest>

#include <atomic>
#include <memory>

#include "AppTestMain.h"
#include "WindowFixture.h"
#include "base/Messages.h"
#include "editor/MaskEdit.h"
#include "editor/RowGrid.h"

namespace
{

enum class Fault { Silence, Refusal, LateStatus, Garbage, HangUp, PortGone };

// Far past the short read time-out, so that the status is late however loaded the machine is;
// the line is replaced before it would come, so the wait costs nothing.
constexpr int LateStatusMs = 100 * ShortTimeoutMs;

void put(sim::Cells& cells, int at, const char* text)
{
    for (; *text; ++text, ++at)
        cells[std::size_t(at)] = std::uint8_t(*text);
}

// What the editor shows before the run: the sample with other values in the compared fields.
sim::Cells oldCells()
{
    sim::Cells cells = sim::sampleCells(sim::SampleRemoteObjectNumber);
    put(cells, cellmap::rows::alarmText(1).start, "STARY");
    put(cells, cellmap::gprs::Apn1.start, "old");
    put(cells, cellmap::service::phone(1).start, "999");
    return cells;
}

const char* const SmallObjectNumber = "4321";

// A terminal that takes the sample's code and holds little else: a short read.
sim::Cells smallCells()
{
    const sim::Cells sample = sim::sampleCells();
    sim::Cells cells{};
    const cellmap::CellRange code = cellmap::object::InstallerCode;
    for (int i = code.start; i < code.end(); ++i)
        cells[std::size_t(i)] = sample[std::size_t(i)];
    put(cells, cellmap::object::ObjectNumber.start, SmallObjectNumber);
    cells[cellmap::gprs::Apn1.start] = 0xFF;
    cells[cellmap::gprs::Apn2.start] = 0xFF;
    return cells;
}

int framesTaken(const sim::TerminalSimulator& terminal)
{
    int taken = terminal.garbageCount();
    for (const frames::FrameRow& row : frames::Table)
        taken += terminal.frameCount(row.frame);
    return taken;
}

// The fields compared: object number, line 1's alarm text, the first APN, service phone 1.
QStringList fields(TForm1& form)
{
    return {form.named<MaskEdit>(QStringLiteral("nob"))->fixedText(),
            form.rowGrid().alarmText(1)->text(),
            form.named<QLineEdit>(QStringLiteral("apn_1"))->text(),
            form.named<MaskEdit>(QStringLiteral("tl_s1_ME"))->fixedText()};
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;
    std::atomic<bool> faultOn_{false};    // set on the terminal's thread once the fault is on
    std::atomic<bool> stopWanted_{false}; // the terminal is to vanish between two exchanges
    bool faultSilences_ = false;          // from the fault on, replies are missing
    int exchanges_ = 0;                   // frames the window sent
    QStringList terminalFields_;          // the fields as a read of the sample shows them
    // The cell frames of a clean read of the sample and of a clean program of oldCells().
    int readCellFrames_ = 0;
    int writeCellFrames_ = 0;

    TForm1& form() { return fx_->form; }
    ScriptedPrompts& prompts() { return fx_->prompts(); }
    QString path(const char* name) const { return fx_->path(name); }

    // Counts the cell frames and sets the fault on once `after` of them were answered. The
    // reply of that frame goes out only after this, so the window, which reads it before its
    // next exchange, finds the fault on from the next frame on.
    void armFault(Fault fault, int after)
    {
        sim::TerminalSimulator* terminal = fx_->sim.get();
        auto count = std::make_shared<int>(0);
        terminal->setObserver([=, this](const sim::FrameAnswer& exchange) {
            if (!exchange.frame || (*exchange.frame != frames::Frame::ReadCell &&
                                    *exchange.frame != frames::Frame::WriteCell))
                return;
            if (++*count != after) return;
            sim::Faults faults;
            switch (fault) {
            case Fault::Silence:
                faults.silent = true;
                break;
            case Fault::Refusal: // every cell the run asks for next is refused
                for (int c = 0; c < cellmap::CellCount; ++c)
                    faults.refusedCells.insert(c);
                break;
            case Fault::LateStatus:
                faults.lateStatusMs = LateStatusMs;
                break;
            case Fault::Garbage:
                faults.garbage = true;
                break;
            case Fault::HangUp:
                faults.hangUpAfterFrames = 0;
                break;
            case Fault::PortGone:
                // Stopped on the window's thread between two exchanges, not from this one.
                stopWanted_ = true;
                faultOn_ = true;
                return;
            }
            terminal->setFaults(faults);
            faultOn_ = true;
        });
    }

    // On the window's thread between two exchanges: where the terminal can vanish safely, and
    // where the read time-out becomes short once the fault leaves replies missing. Until then
    // every reply keeps a time-out that no loaded machine reaches, so a run fails where its fault
    // was placed, never earlier.
    void betweenExchanges()
    {
        if (faultSilences_ && faultOn_) fx_->setReadTimeout(ShortTimeoutMs);
        if (stopWanted_.exchange(false)) fx_->sim->stop();
    }

private slots:
    // The frames of clean runs, so that the faults below fall at the start, middle and end of
    // a run however many cells the sections hold.
    void initTestCase()
    {
        {
            WindowFixture fx;
            fx.runWithCode(&TForm1::Odczyt1Click);
            QCOMPARE(fx.prompts().messages, (Messages{{texts::InformationTitle, texts::ReadDone}}));
            readCellFrames_ = fx.sim->frameCount(frames::Frame::ReadCell);
            terminalFields_ = fields(fx.form);
        }
        {
            WindowFixture fx;
            fx.open(oldCells());
            fx.runWithCode(&TForm1::Programowanie1Click);
            QCOMPARE(fx.prompts().messages,
                     (Messages{{texts::InformationTitle, texts::ProgramDone}}));
            writeCellFrames_ = fx.sim->frameCount(frames::Frame::WriteCell);
        }
        QVERIFY(readCellFrames_ > 2 && writeCellFrames_ > 2);
    }

    void init()
    {
        fx_ = std::make_unique<WindowFixture>();
        faultOn_ = false;
        stopWanted_ = false;
        faultSilences_ = false;
        exchanges_ = 0;
        fx_->betweenExchanges = [this] { betweenExchanges(); };
        form().session.link.setExchangeObserver([this](const ExchangeRecord&) { ++exchanges_; });
    }

    void cleanup() { fx_.reset(); }

    void faults_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("after");
        QTest::addColumn<Messages>("expected");

        using namespace texts;
        const Messages rs{{ErrorTitle, SerialPortError}};
        const QPair<QString, QString> done{InformationTitle, ProgramDone};
        // The section the fault's first frame falls in, at the start, middle and end of a run.
        const std::array<QString, 3> readFailed{ReadFailed10, ReadFailed20, ReadFailed60};
        const std::array<QString, 3> programFailed{ProgramFailed10, ProgramFailed20,
                                                   ProgramFailed60};
        const std::array<std::pair<const char*, Fault>, 6> faults{{
            {"silence", Fault::Silence},
            {"refused cell", Fault::Refusal},
            {"late status", Fault::LateStatus},
            {"garbage", Fault::Garbage},
            {"hang-up", Fault::HangUp},
            {"port gone", Fault::PortGone},
        }};
        for (const auto& [name, fault] : faults) {
            const bool portFails = fault == Fault::HangUp || fault == Fault::PortGone;
            for (const bool reading : {true, false}) {
                const int total = reading ? readCellFrames_ : writeCellFrames_;
                const std::array<int, 3> at{1, total / 2, total - 1};
                for (std::size_t i = 0; i < at.size(); ++i) {
                    // A port failure ends the command at once; a failed program still ends
                    // programming and says so.
                    const Messages expected = portFails ? rs
                                              : reading
                                                  ? Messages{{ErrorTitle, readFailed[i]}}
                                                  : Messages{{ErrorTitle, programFailed[i]}, done};
                    QTest::addRow("%s %s after %d", reading ? "read" : "program", name, at[i])
                        << (reading ? &TForm1::Odczyt1Click : &TForm1::Programowanie1Click) << fault
                        << at[i] << expected;
                }
            }
        }
    }

    void faults()
    {
        QFETCH(Command, command);
        QFETCH(Fault, fault);
        QFETCH(int, after);
        QFETCH(Messages, expected);

        fx_->open(oldCells());
        const QStringList before = fields(form());
        QCOMPARE_NE(before, terminalFields_);
        writeFile(path("kept.qb7"), bytesOf(oldCells()));
        prompts().fileAnswers << path("saved.qb7");
        fx_->run(&TForm1::Zapisz1Click);
        const QByteArray saved = fileBytes(path("saved.qb7"));
        QCOMPARE(saved.size(), 1024);

        // Only a missing reply costs a time-out; a short one keeps those rows quick.
        faultSilences_ = fault == Fault::Silence || fault == Fault::LateStatus;
        armFault(fault, after);
        prompts().messages.clear();
        prompts().dialogsShown = 0;
        fx_->runWithCode(command);
        QCOMPARE(prompts().dialogsShown, 1);
        QCOMPARE(prompts().messages, expected);

        const QStringList now = fields(form());
        for (int i = 0; i < now.size(); ++i)
            QVERIFY2(now[i] == before[i] || now[i] == terminalFields_[i], qPrintable(now[i]));
        QCOMPARE(fileBytes(path("saved.qb7")), saved);
        QCOMPARE(fileBytes(path("kept.qb7")), bytesOf(oldCells()));

        // The program is usable again: with the fault cleared (on a fresh terminal where the
        // line was lost), the next command asks for the code, logs in and succeeds. It reads a
        // nearly blank terminal, which keeps the matrix quick.
        fx_->sim->setObserver({});
        faultSilences_ = false;
        faultOn_ = false;
        // After a late status the terminal's late replies may still be on their way, and the
        // program takes every byte that comes as the next reply: a fresh line keeps them from
        // being taken as the next login's replies.
        const bool freshLine =
            fault == Fault::HangUp || fault == Fault::PortGone || fault == Fault::LateStatus;
        if (freshLine) {
            fx_->sim = makeTerminal(smallCells());
            fx_->attach(*fx_->sim);
        } else {
            // Every frame the run sent is taken before the faults are cleared: one taken only
            // afterwards would be answered, and its reply taken for the next login's.
            QTRY_COMPARE_WITH_TIMEOUT(framesTaken(*fx_->sim), exchanges_, TerminalWaitMs);
            fx_->sim->setFaults({});
            const sim::Cells small = smallCells();
            for (int c = 0; c < cellmap::CellCount; ++c)
                fx_->sim->setCell(c, small[std::size_t(c)]);
        }
        patientTimeouts(form().session.ComPort1);
        fx_->shortTimeoutIfCodeUnanswered();
        prompts().messages.clear();
        prompts().dialogsShown = 0;
        fx_->runWithCode(&TForm1::Odczyt1Click);
        QCOMPARE(prompts().dialogsShown, 1);
        QCOMPARE(prompts().messages, (Messages{{texts::InformationTitle, texts::ReadDone}}));
        QCOMPARE(form().named<MaskEdit>(QStringLiteral("nob"))->fixedText(),
                 QString::fromLatin1(SmallObjectNumber));
    }
};

QB7_APP_TEST_MAIN(TestFaults)
#include "test_faults.moc"
