// The model's typing rules against the window: for every field, typed values of every sort and
// random ones give the same refusal, the same text in the field, the same completeness and the
// same saved cells (or the same field that does not convert) as typing them into the window's
// control and saving, on opened configurations and on a new one, under either modem type.
#include <QCheckBox>
#include <QLineEdit>
#include <QRandomGenerator>

#include "AppTestMain.h"
#include "ScriptedPrompts.h"
#include "Workbench.h"
#include "app/FieldValue.h"
#include "base/Messages.h"
#include "base/QuotedText.h"
#include "editor/MaskEdit.h"
#include "model/EditorTexts.h"
#include "model/Enabling.h"
#include "model/FieldTable.h"
#include "model/FieldText.h"
#include "model/Typing.h"
#include "sim/SampleConfig.h"

namespace
{

QByteArray bytesOf(const model::Cells& cells)
{
    return QByteArray(reinterpret_cast<const char*>(cells.data()), qsizetype(cells.size()));
}

model::Cells withSampleCode(model::Cells cells)
{
    const QByteArray code(sim::SampleAccessCode);
    for (int i = 0; i < code.size(); ++i)
        cells[std::size_t(i)] = static_cast<std::uint8_t>(code[i] - '0');
    return cells;
}

model::Cells filled(std::uint8_t byte)
{
    model::Cells cells;
    cells.fill(byte);
    return withSampleCode(cells);
}

model::Cells randomCells(quint32 seed)
{
    QRandomGenerator random(seed);
    model::Cells cells;
    for (auto& c : cells)
        c = static_cast<std::uint8_t>(random.bounded(256));
    // Section 10 reads only when the object number's digits do not come to -1.
    cells[5] = '1';
    return withSampleCode(cells);
}

// Typed values of every sort for an edit: numbers padded and not, in and out of range, codes,
// addresses in their fixed and dotted forms, texts too long or with characters a message cannot
// hold, list items, zero characters and characters beyond the cells' code page.
QStringList editValues()
{
    QStringList values{
        "", " ", "   ", "0", "1", "2", "5", "05", "007", "0010", "00000000000005", "10", "11",
        "011", "12", "99", "100", "255", "0255", "256", "300", "999", "1000", "65536", "-1", "+5",
        " 1", "1 ", "1 3", "12a4", "abc", "ABC", "5a", "5A", "FF", "ff", "0x1F", "$1F", "G1",
        "1234", "4321", "12345", "13579", "123456", "0012", "432", "24680", "601202303", "6012",
        "48601000310", "48000000000", "486010003101", "12345678901234567890",
        // Digits beyond ASCII: numbers to the masks, no digits to the cells.
        "\u00B2", "12\u00B24", "\u0663", "\uFF11\uFF12",
        // Addresses.
        "300.1.1.1", "91.200.10.5", "255.255.255.255", "256.0.0.0", "0.0.0.0", "1.2.3", "1.2.3.4.5",
        "01.002.3.4", "192.168.  1. 10", "300.1  .1  .1  ", "255.1  .1  .1  ", "   .   .   .   ",
        "1..2.3", ".1.2.3", "a.b.c.d", " 1.2.3.4 ", "1.2.3.4 ", "\u0661.\u0662.\u0663.\u0664",
        "999.999.999.999", "1  .2  .3  .4  ", "1.2.3.04",
        // Texts.
        "Drzwi ty\u0142", "\u0105\u017C\u017A\u0107\u0119\u0142\u0144\u00F3\u015B", "\u20AC",
        "\u0436", "\U0001F600", "a\"b", "a'b", "[x]", "a\\b", "\u02D9", "a\u02D9b", "a b c",
        "www.plusgsm.pl", "internet", "a\tb", "a\nb", "\x7F", "\u00A0", QString(QChar()),
        QStringLiteral("a") + QChar() + QStringLiteral("b"), QString(22, u'x'), QString(23, u'x'),
        QString(24, u'x'), QString(31, u'x'), QString(32, u'x'), QString(33, u'x'),
        QString(40, u'x'),
        // Items.
        "Terminal", "Centralka", "terminal", "z numerem obiektu", "Z numerem obiektu",
        "bez numeru obiektu", "3", "15", "16", "7"};
    return values;
}

// For a check box, a group of choices or a list: their own values, numbers, items otherwise
// written, and what no key types.
QStringList choiceValues(const model::Field& field)
{
    QStringList values{"",  " ",  "0",  "1",   "2",   "00", "01", " 1", "1 ",  "3",
                       "7", "15", "16", "255", "256", "-1", "+5", "05", "abc", QString(QChar())};
    for (const QString& item : field.items)
        values << item.toUpper() << item + u' ' << item;
    return values;
}

QStringList valuesFor(int field)
{
    static const QStringList edit = editValues();
    const model::Field& f = model::fields()[std::size_t(field)];
    switch (model::typingRules(field).control) {
    case model::Control::CheckBox:
    case model::Control::RadioGroup:
    case model::Control::List:
        return choiceValues(f);
    default:
        return QStringList(edit) << f.items;
    }
}

// The fields a run types into: every one, those outside the rows and in the first and last line
// and report, or the object data with its path switches.
enum Run { EveryField, FirstAndLastRows, ObjectData };

bool typedInRun(const model::Field& field, int run)
{
    switch (run) {
    case FirstAndLastRows:
        return field.row == 0 || field.row == 1 || field.row == 8 || field.row == 9 ||
               field.row == 15;
    case ObjectData:
        return field.section == QLatin1String("10");
    default:
        return true;
    }
}

// Random texts from the characters typing meets: digits, letters, dots, spaces and others.
QStringList randomValues(QRandomGenerator& random, int count)
{
    static const QString alphabet = QStringLiteral("0123456789012345.. aAfFzZ\u0105\"'[]-+_\u20AC");
    QStringList out;
    for (int n = 0; n < count; ++n) {
        QString value;
        const int length = int(random.bounded(18));
        for (int i = 0; i < length; ++i)
            value += alphabet[qsizetype(random.bounded(int(alphabet.size())))];
        out << value;
    }
    return out;
}

struct Outcome {
    QString typed;
    QString warnings; // the window's messages meanwhile
    QString refusal;
    QString text;
    QString incomplete;
    QString saved; // the cells in hex, or the field that does not convert and why
};

QString describe(const Outcome& o)
{
    return QStringLiteral("typed %1, refusal \"%2\", text %3, incomplete \"%4\", warnings \"%5\"")
        .arg(quotedValue(o.typed), o.refusal, quotedValue(o.text), o.incomplete, o.warnings);
}

// Where two saves differ, cell by cell.
QString cellDifference(const QString& a, const QString& b)
{
    if (a.startsWith(u'!') || b.startsWith(u'!')) return a + QStringLiteral(" / ") + b;
    QStringList cells;
    for (qsizetype c = 0; c + 1 < a.size() && c + 1 < b.size() && cells.size() < 8; c += 2)
        if (a.mid(c, 2) != b.mid(c, 2))
            cells << QStringLiteral("cell %1: %2/%3").arg(c / 2).arg(a.mid(c, 2), b.mid(c, 2));
    return cells.join(QStringLiteral(", "));
}

// The window's editor holding a configuration, typed into through its controls (setFieldValue,
// typingRefusal, then the editor encoded): the reference the model is held to.
class WindowSide
{
public:
    WindowSide(Workbench& bench, ScriptedPrompts& prompts, const QByteArray& base)
        : bench_(bench), prompts_(prompts), base_(base)
    {
        for (const FieldState& s : bench_.states())
            snapshot_.push_back(s.value);
        unchangedSave_ = saved();
    }

    Outcome type(std::size_t index, const QString& value)
    {
        const CatalogueField& field = bench_.fields()[index];
        // Only a switch changes other fields (the path switches under "Enfora").
        const bool aSwitch = qobject_cast<const QCheckBox*>(field.control) != nullptr;
        Outcome o;
        // The form a person types is the command line's rule, not a control's.
        o.typed = model::typedForm(int(index), value);
        const qsizetype shown = prompts_.messages.size();
        o.refusal = bench_.set(field, o.typed);
        for (qsizetype m = shown; m < prompts_.messages.size(); ++m)
            o.warnings += prompts_.messages[m].second;
        o.text = fieldValue(field);
        if (o.refusal.isEmpty()) {
            o.incomplete = model::typingRules(model::fieldIndex(field.key)).mayBeEmpty &&
                                   o.typed.trimmed().isEmpty()
                               ? QString()
                               : typingRefusal(field);
            const bool unchanged = aSwitch ? changedFields().empty() : o.text == snapshot_[index];
            o.saved = unchanged ? unchangedSave_ : saved();
        }
        if (aSwitch && o.refusal.isEmpty()) {
            setFieldValues(bench_.fields(), snapshot_);
        } else if (fieldValue(field) != snapshot_[index]) {
            // A text typing refuses (a character no key types) goes back into its edit as such.
            if (auto* masked = qobject_cast<MaskEdit*>(field.control))
                masked->setText(snapshot_[index]);
            else if (auto* edit = qobject_cast<QLineEdit*>(field.control))
                edit->setText(snapshot_[index]);
            else
                bench_.set(field, snapshot_[index]);
        }
        restored = fieldValue(field) == snapshot_[index];
        return o;
    }
    const std::vector<QString>& snapshot() const { return snapshot_; }
    bool restored = true; // the field holds the configuration's text again

private:
    QString saved()
    {
        try {
            return QString::fromLatin1(bench_.encode(base_).toHex());
        } catch (const EConvertError& e) {
            const CatalogueField* f = bench_.fieldOf(e);
            return QStringLiteral("!%1: %2").arg(f ? f->key : QStringLiteral("?"),
                                                 QString::fromUtf8(e.what()));
        }
    }
    std::vector<std::size_t> changedFields() const
    {
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < snapshot_.size(); ++i)
            if (fieldValue(bench_.fields()[i]) != snapshot_[i]) changed.push_back(i);
        return changed;
    }

    Workbench& bench_;
    ScriptedPrompts& prompts_;
    QByteArray base_;
    std::vector<QString> snapshot_;
    QString unchangedSave_; // what the editor saves holding the configuration's own texts
};

Outcome modelOutcome(const model::EditorTexts& editor, const model::Cells& base, int field,
                     const QString& value)
{
    model::EditorTexts typing = editor;
    Outcome o;
    o.typed = model::typedForm(field, value);
    const model::Typed typed = typing.type(field, o.typed);
    for (const Message* warning : typing.takeWarnings())
        o.warnings += warning->text;
    o.refusal = typed.refusal;
    o.text = typing.text(field);
    if (o.refusal.isEmpty()) {
        o.incomplete = model::incompleteness(field, o.typed, typed, {});
        const model::EditorTexts::Saved saved = typing.save(base);
        o.saved = saved.unconverted >= 0
                      ? QStringLiteral("!%1: %2").arg(
                            model::fields()[std::size_t(saved.unconverted)].key, saved.conversion)
                      : QString::fromLatin1(bytesOf(saved.cells).toHex());
    }
    return o;
}

// One field of an opened configuration set on its own: the window's refusal, or its
// completeness test unless the value is the configuration's own, and the field's cells as the
// window saves them. A row's parameter counts only while its row stores it.
bool setTypedIsTheWindows(const model::Cells& cells, int field, const QString& value,
                          const Outcome& window)
{
    model::Configuration config = model::Configuration::decode(cells);
    if (!config.stored(field)) return true;
    const bool own = value == model::shownText(config, field, model::Unlisted::AsNumber);
    QString refusal;
    try {
        refusal = model::setTyped(config, field, value);
    } catch (const EConvertError&) {
        return window.saved.startsWith(u'!');
    }
    const QString expected = !window.refusal.isEmpty() ? window.refusal
                             : own                     ? QString()
                                                       : window.incomplete;
    if (refusal != expected) return false;
    if (!refusal.isEmpty() || window.saved.startsWith(u'!')) return true;
    const QByteArray saved = QByteArray::fromHex(window.saved.toLatin1());
    for (const int cell : model::coveredCells(config, field))
        if (config.cells()[std::size_t(cell)] != static_cast<std::uint8_t>(saved[cell]))
            return false;
    return true;
}

} // namespace

Q_DECLARE_METATYPE(model::Cells)

class TestModelTyping : public QObject
{
    Q_OBJECT

    static void columns()
    {
        QTest::addColumn<bool>("opened"); // else a new configuration
        QTest::addColumn<model::Cells>("cells");
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("randomPerField");
    }

    // Every field of the configuration, or of the shorter run, typed into with its values.
    static void compareTyping(int modem)
    {
        QFETCH(bool, opened);
        QFETCH(model::Cells, cells);
        QFETCH(int, run);
        QFETCH(int, randomPerField);
        QTemporaryDir folder;
        ScopedScriptedPrompts prompts;
        Workbench bench(folder.filePath(QStringLiteral("prog_qb7.cfg")));
        if (modem == model::SimcomModem) bench.keepPathsAsStored();
        model::Cells erased;
        erased.fill(0xFF);
        const model::Cells base = opened ? cells : erased;
        if (opened) QCOMPARE(bench.decode(bytesOf(cells), QStringLiteral("x.qb7")), 0);
        model::EditorTexts editor =
            opened ? model::EditorTexts::opened(model::Configuration::decode(cells), modem)
                   : model::EditorTexts::started(QStringLiteral("24680"), modem);
        QStringList warned;
        for (const Message* warning : editor.takeWarnings())
            warned << warning->text;
        QStringList shown;
        for (const auto& [title, text] : (*prompts).messages)
            shown << text;
        QCOMPARE(warned, shown);

        WindowSide window(bench, *prompts, bytesOf(base));
        const auto& fields = model::fields();
        QCOMPARE(bench.fields().size(), fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            QVERIFY2(
                window.snapshot()[i] == editor.text(int(i)),
                qPrintable(QStringLiteral("%1: window \"%2\", model \"%3\"")
                               .arg(fields[i].key, window.snapshot()[i], editor.text(int(i)))));

        QRandomGenerator random(quint32(modem * 1000 + randomPerField));
        int compared = 0;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!typedInRun(fields[i], run)) continue;
            const QStringList values = valuesFor(int(i)) << editor.text(int(i))
                                                         << randomValues(random, randomPerField);
            for (const QString& value : values) {
                const Outcome w = window.type(i, value);
                const Outcome m = modelOutcome(editor, base, int(i), value);
                const auto where = [&] {
                    return QStringLiteral("%1 = %2: ").arg(fields[i].key, quotedValue(value));
                };
                if (m.typed != w.typed || m.refusal != w.refusal || m.text != w.text ||
                    m.incomplete != w.incomplete || m.warnings != w.warnings)
                    QFAIL(qPrintable(where() + QStringLiteral("\n  window ") + describe(w) +
                                     QStringLiteral("\n  model  ") + describe(m)));
                if (m.saved != w.saved)
                    QFAIL(qPrintable(where() + QStringLiteral("saved: window / model: ") +
                                     cellDifference(w.saved, m.saved)));
                if (!window.restored) QFAIL(qPrintable(where() + QStringLiteral("not restored")));
                if (opened && modem == model::SimcomModem &&
                    !setTypedIsTheWindows(cells, int(i), value, w))
                    QFAIL(qPrintable(where() + QStringLiteral("setTyped")));
                ++compared;
            }
        }
        QVERIFY(compared > 100);
    }

private slots:
    // Under the modem type that allows every path, as the command line's import types: every
    // field of the sample and of a new configuration.
    void typingIsTheWindows_data()
    {
        columns();
        QTest::newRow("sample") << true << model::Cells(sim::sampleCells()) << int(EveryField) << 4;
        QTest::newRow("new configuration") << false << model::Cells{} << int(EveryField) << 2;
    }
    void typingIsTheWindows() { compareTyping(model::SimcomModem); }

    // The same on configurations no one typed, in the first and last line and report.
    void typingIntoOddConfigurationsIsTheWindows_data()
    {
        columns();
        QTest::newRow("erased") << true << filled(0xFF) << int(FirstAndLastRows) << 2;
        QTest::newRow("zeros") << true << filled(0x00) << int(FirstAndLastRows) << 2;
        QTest::newRow("random") << true << randomCells(7) << int(FirstAndLastRows) << 2;
    }
    void typingIntoOddConfigurationsIsTheWindows() { compareTyping(model::SimcomModem); }

    // Under "Enfora", as a programming's --set types: GPRS switched on turns the phone path off,
    // the phone path is not let on beside GPRS.
    void pathSwitchesAreTheWindows_data()
    {
        columns();
        model::Cells allPaths = sim::sampleCells();
        allPaths[cellmap::object::Paths] = 0x0E;
        model::Cells gprsOnly = sim::sampleCells();
        gprsOnly[cellmap::object::Paths] = 0x04;
        model::Cells phoneOnly = sim::sampleCells();
        phoneOnly[cellmap::object::Paths] = 0x08;
        QTest::newRow("all paths") << true << allPaths << int(ObjectData) << 0;
        QTest::newRow("GPRS only") << true << gprsOnly << int(ObjectData) << 0;
        QTest::newRow("phone only") << true << phoneOnly << int(ObjectData) << 0;
        QTest::newRow("new configuration") << false << model::Cells{} << int(ObjectData) << 0;
    }
    void pathSwitchesAreTheWindows() { compareTyping(model::EnforaModem); }

    // The window opens a configuration unless a number's digits in its cells come to -1, which
    // fails the section's read with its message.
    void openingIsTheWindows()
    {
        QTemporaryDir folder;
        Workbench bench(folder.filePath(QStringLiteral("prog_qb7.cfg")));
        bench.keepPathsAsStored();
        std::vector<model::Cells> images{sim::sampleCells(), filled(0xFF), filled(0x00)};
        // "000/", "00/9" and "0/99" come to -1.
        for (const char* number : {"000/", "00/9", "1000", "0/99"}) {
            model::Cells cells = sim::sampleCells();
            for (std::size_t i = 0; i < 4; ++i)
                cells.at(std::size_t{cellmap::object::ObjectNumber.start} + i) =
                    static_cast<std::uint8_t>(number[i]);
            images.push_back(cells);
        }
        int refused = 0;
        for (const model::Cells& cells : images) {
            ScopedScriptedPrompts prompts;
            const bool opens = bench.decode(bytesOf(cells), QStringLiteral("x.qb7")) == 0;
            const QString section = model::unreadSection(model::Configuration::decode(cells));
            QCOMPARE(section.isEmpty(), opens);
            if (opens) continue;
            ++refused;
            QCOMPARE(section, QStringLiteral("10"));
            QCOMPARE((*prompts).messages.last().second, texts::ReadFailed10);
        }
        QCOMPARE(refused, 3);
    }
};

QB7_APP_TEST_MAIN(TestModelTyping)
#include "test_model_typing.moc"
