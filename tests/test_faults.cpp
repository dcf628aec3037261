// Read and program through the main window against a simulated terminal that misbehaves from a
// chosen cell frame on: each run ends with the right messages, leaves files and the editor
// sound, and the next command logs in again and succeeds.
#include <QtTest>

#include <QTemporaryDir>
#include <atomic>
#include <memory>

#include "AppTestMain.h"
#include "DialogAnswers.h"
#include "FileHelpers.h"
#include "ScriptedPrompts.h"
#include "app/TForm1.h"
#include "app/TPasswordDlg.h"
#include "base/Guard.h"
#include "base/Messages.h"
#include "editor/MaskEdit.h"
#include "editor/RowGrid.h"
#include "image/ConfigImage.h"
#include "sim/SampleConfig.h"
#include "sim/TerminalSimulator.h"
#include "ui_TForm1.h"

using Messages = QList<QPair<QString, QString>>;
using Command = void (TForm1::*)();

namespace
{

const QString Code = QString::fromLatin1(sim::SampleAccessCode);

enum class Fault { Silence, Refusal, LateStatus, Garbage, HangUp, PortGone };

// Where a fault starts: after this many cell frames were answered. A full read of the sample
// takes ReadCellFrames, a full program WriteCellFrames.
constexpr int ReadCellFrames = 834;
constexpr int WriteCellFrames = 818;

// Past the short read time-out the tests use where a reply is missing.
constexpr int LateStatusMs = 450;

QByteArray bytesOf(const sim::Cells& cells)
{
    return QByteArray(reinterpret_cast<const char*>(cells.data()), qsizetype(cells.size()));
}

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

// The fields compared: object number, line 1's alarm text, the first APN, service phone 1.
QStringList fields(TForm1& form)
{
    return {form.ui->nob->fixedText(), form.rowGrid().alarmText(1)->text(), form.ui->apn_1->text(),
            form.ui->tl_s1_ME->fixedText()};
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ScopedScriptedPrompts> prompts_;
    std::unique_ptr<sim::TerminalSimulator> sim_;
    std::unique_ptr<TPasswordDlg> password_;
    std::unique_ptr<TForm1> form_;
    std::atomic<bool> stopWanted_{false};
    QStringList terminalFields_; // the fields as a read of the sample shows them

    ScriptedPrompts& prompts() { return **prompts_; }
    QString path(const char* name) const { return dir_->filePath(QString::fromLatin1(name)); }

    void run(Command command)
    {
        prompts().answers << typeCode(Code);
        runGuarded([&] { (form_.get()->*command)(); });
    }

    void open(const sim::Cells& cells)
    {
        writeFile(path("open.qb7"), bytesOf(cells));
        prompts().fileAnswers << path("open.qb7");
        runGuarded([&] { form_->Otwrz1Click(); });
    }

    // Counts the cell frames and sets the fault on once `after` of them were answered.
    void armFault(Fault fault, int after)
    {
        sim::TerminalSimulator* terminal = sim_.get();
        auto count = std::make_shared<int>(0);
        sim_->setObserver([=, this](const sim::FrameAnswer& exchange) {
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
                return;
            }
            terminal->setFaults(faults);
        });
    }

private slots:
    void initTestCase()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        prompts_ = std::make_unique<ScopedScriptedPrompts>();
        form_ = std::make_unique<TForm1>(path("prog_qb7.cfg"));
        open(sim::sampleCells());
        terminalFields_ = fields(*form_);
        form_.reset();
        prompts_.reset();
    }

    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        prompts_ = std::make_unique<ScopedScriptedPrompts>();
        sim_ = std::make_unique<sim::TerminalSimulator>(sim::Unit{sim::sampleCells()});
        form_ = std::make_unique<TForm1>(path("prog_qb7.cfg"));
        password_ = std::make_unique<TPasswordDlg>();
        form_->PasswordDlg = password_.get();
        form_->session.ComPort1.setPort(sim_->slavePath());
        stopWanted_ = false;
        // In place of the window's own hook, which only keeps it painting: the place where the
        // terminal can vanish safely, between two exchanges on the window's thread.
        form_->session.link.setBetweenExchanges([this] {
            if (stopWanted_.exchange(false)) sim_->stop();
        });
        configImage().fill(0);
    }

    void cleanup()
    {
        form_.reset();
        password_.reset();
        sim_.reset();
        prompts_.reset();
        dir_.reset();
        setImageMode(false);
    }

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
                const int total = reading ? ReadCellFrames : WriteCellFrames;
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

        open(oldCells());
        const QStringList before = fields(*form_);
        QCOMPARE_NE(before, terminalFields_);
        writeFile(path("kept.qb7"), bytesOf(oldCells()));
        prompts().fileAnswers << path("saved.qb7");
        runGuarded([&] { form_->Zapisz1Click(); });
        const QByteArray saved = fileBytes(path("saved.qb7"));
        QCOMPARE(saved.size(), 1024);

        // Only a missing reply costs a time-out; a short one keeps those rows quick.
        if (fault == Fault::Silence || fault == Fault::LateStatus)
            form_->session.ComPort1.setReadTimeout(150);
        armFault(fault, after);
        prompts().messages.clear();
        prompts().dialogsShown = 0;
        run(command);
        QCOMPARE(prompts().dialogsShown, 1);
        QCOMPARE(prompts().messages, expected);

        const QStringList now = fields(*form_);
        for (int i = 0; i < now.size(); ++i)
            QVERIFY2(now[i] == before[i] || now[i] == terminalFields_[i], qPrintable(now[i]));
        QCOMPARE(fileBytes(path("saved.qb7")), saved);
        QCOMPARE(fileBytes(path("kept.qb7")), bytesOf(oldCells()));

        // The program is usable again: with the fault cleared (on a fresh terminal where the
        // line was lost), the next command asks for the code, logs in and succeeds. It reads a
        // nearly blank terminal, which keeps the matrix quick.
        sim_->setObserver({});
        // After a late status the terminal's late replies may still be on their way, and the
        // program takes every byte that comes as the next reply: a fresh line keeps them from
        // being taken as the next login's replies.
        const bool freshLine =
            fault == Fault::HangUp || fault == Fault::PortGone || fault == Fault::LateStatus;
        if (freshLine) {
            sim_ = std::make_unique<sim::TerminalSimulator>(sim::Unit{smallCells()});
            form_->session.ComPort1.setPort(sim_->slavePath());
        } else {
            sim_->setFaults({});
            const sim::Cells small = smallCells();
            for (int c = 0; c < cellmap::CellCount; ++c)
                sim_->setCell(c, small[std::size_t(c)]);
        }
        form_->session.ComPort1.setReadTimeout(TComPort::DefaultReadTimeoutMs);
        prompts().messages.clear();
        prompts().dialogsShown = 0;
        run(&TForm1::Odczyt1Click);
        QCOMPARE(prompts().dialogsShown, 1);
        QCOMPARE(prompts().messages, (Messages{{texts::InformationTitle, texts::ReadDone}}));
        QCOMPARE(form_->ui->nob->fixedText(), QString::fromLatin1(SmallObjectNumber));
    }
};

QB7_APP_TEST_MAIN(TestFaults)
#include "test_faults.moc"
