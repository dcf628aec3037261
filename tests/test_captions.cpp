// The fields' captions: what the catalogue composes from the message texts is what the window's
// labels, groups and boxes show, for every field, and the catalogue's fields are the captions'
// keys one for one, in the same order.
#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "AppTestMain.h"
#include "app/FieldCatalogue.h"
#include "app/TForm1.h"
#include "base/Messages.h"
#include "editor/RowGrid.h"
#include "model/FieldCaptions.h"

namespace
{

// The controls whose texts make a field's caption, as the window lays them out: the page's
// title first, the field's own label last. "name#n" takes the n-th part of a text split at '/'.
struct Labelled {
    QString key;
    QStringList names;
    // How many names from the end make the short label: the field's own, or for a row's field
    // all but the page's title.
    int labelParts = 1;
};

using L = QStringList;

// The fields outside the rows, in the editor's order; the rows come after the object's fields.
const QList<Labelled> ObjectFields{
    {"nob", L{"Title1L", "nobL"}},
    {"szi", L{"Title1L", "sziL"}},
    {"opc1_0", L{"Title1L", "PathsGB", "opc1_0"}},
    {"opc1_1", L{"Title1L", "PathsGB", "opc1_1"}},
    {"opc1_2", L{"Title1L", "PathsGB", "opc1_2"}},
    {"CFG1_RG", L{"Title1L", "CFG1_RG"}},
    {"tw1_ME", L{"Title1L", "OutputsGB", "tw1_MEL"}},
};

const QList<Labelled> OtherFields{
    {"lim_a", L{"Title2L", "TabSheet2LimL#0"}},
    {"lim_ta", L{"Title2L", "TabSheet2LimL#1"}},
    {"lim_s", L{"Title3L", "TabSheet3LimL#0"}},
    {"lim_ts", L{"Title3L", "TabSheet3LimL#1"}},
    {"baz_gprs1_CB", L{"Title4L", "ParametryBazGB", "baz_gprs1L"}},
    {"baz_gprs2_CB", L{"Title4L", "ParametryBazGB", "baz_gprs2L"}},
    {"baz_gprs3_CB", L{"Title4L", "ParametryBazGB", "baz_gprs3L"}},
    {"baz_sms1_CB", L{"Title5L", "ParametryStBazowejGB", "baz_sms1L"}},
    {"baz_sms2_CB", L{"Title5L", "ParametryStBazowejGB", "baz_sms2L"}},
    {"baz_sms3_CB", L{"Title5L", "ParametryStBazowejGB", "baz_sms3L"}},
    {"baz_tel1_CB", L{"Title5L", "RozkazyUprTelGB", "baz_tel1L"}},
    {"baz_tel2_CB", L{"Title5L", "RozkazyUprTelGB", "baz_tel2L"}},
    {"baz_tel3_CB", L{"Title5L", "RozkazyUprTelGB", "baz_tel3L"}},
    {"apn_1", L{"Title4L", "ParametryAPNowGB", "apn_1L"}},
    {"apn_2", L{"Title4L", "ParametryAPNowGB", "apn_2L"}},
    {"local1_ip", L{"Title4L", "TerminalGB", "local1_ipL"}},
    {"local2_ip", L{"Title4L", "TerminalGB", "local2_ipL"}},
    {"local_apn", L{"Title4L", "TerminalGB", "local_apnL"}},
    {"dest1_ip", L{"Title4L", "ParametryBazGB", "baz_gprs1L", "ParametryBazIPL"}},
    {"dest1_apn", L{"Title4L", "ParametryBazGB", "baz_gprs1L", "ParametryBazAPNL"}},
    {"dest2_ip", L{"Title4L", "ParametryBazGB", "baz_gprs2L", "ParametryBazIPL"}},
    {"dest2_apn", L{"Title4L", "ParametryBazGB", "baz_gprs2L", "ParametryBazAPNL"}},
    {"dest3_ip", L{"Title4L", "ParametryBazGB", "baz_gprs3L", "ParametryBazIPL"}},
    {"dest3_apn", L{"Title4L", "ParametryBazGB", "baz_gprs3L", "ParametryBazAPNL"}},
    {"ilp_gprs", L{"Title4L", "ParametryOgolneGB", "ilp_gprsL"}},
    {"okr_ping", L{"Title4L", "ParametryOgolneGB", "okr_pingL"}},
    {"pbx_pin", L{"Title1L", "pbx_pinL"}},
    {"pbxc", L{"Title5L", "ParametryObiektuGB", "pbxcL"}},
    {"pbx1", L{"Title5L", "ParametryStBazowejGB", "baz_sms1L"}},
    {"pbx2", L{"Title5L", "ParametryStBazowejGB", "baz_sms2L"}},
    {"pbx3", L{"Title5L", "ParametryStBazowejGB", "baz_sms3L"}},
    {"ilp_sgm", L{"Title5L", "ParametryOgolneSMSGB", "ilp_sgmL"}},
    {"tl_1", L{"Title5L", "RozkazyUprTelGB", "baz_tel1L"}},
    {"tl_2", L{"Title5L", "RozkazyUprTelGB", "baz_tel2L"}},
    {"tl_3", L{"Title5L", "RozkazyUprTelGB", "baz_tel3L"}},
    {"typ_txt", L{"Title5L", "ParametryTelKomGB", "typ_txtL"}},
    {"w_tl_s1_CB", L{"Title8L", "DaneSerwisantowGB", "Programator1L"}},
    {"tl_s1_ME", L{"Title8L", "DaneSerwisantowGB", "Programator1L", "tl_sHeadL"}},
    {"ip_s1_ME", L{"Title8L", "DaneSerwisantowGB", "Programator1L", "ip_sHeadL"}},
    {"w_tl_s2_CB", L{"Title8L", "DaneSerwisantowGB", "Programator2L"}},
    {"tl_s2_ME", L{"Title8L", "DaneSerwisantowGB", "Programator2L", "tl_sHeadL"}},
    {"ip_s2_ME", L{"Title8L", "DaneSerwisantowGB", "Programator2L", "ip_sHeadL"}},
    {"w_tl_s3_CB", L{"Title8L", "DaneSerwisantowGB", "Programator3L"}},
    {"tl_s3_ME", L{"Title8L", "DaneSerwisantowGB", "Programator3L", "tl_sHeadL"}},
    {"ip_s3_ME", L{"Title8L", "DaneSerwisantowGB", "Programator3L", "ip_sHeadL"}},
};

// The header labels of the lines' page and of the reports' page, in the columns' order.
struct RowHeaders {
    const char* keyPrefix;
    const char* title;
    const char* rowName; // %1: the row's number on its page
    L columns;           // active, level, delay, second, subsystem, codes
    L groups;            // the path groups
    L numbers;           // the numbers under each group, group by group
};

const RowHeaders LineHeaders{"line",
                             "Title2L",
                             "Lines18Row%1L",
                             {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"},
                             {"Label7", "Label8", "Label9"},
                             {"Label10", "Label11", "Label12", "Label13", "Label14", "Label15",
                              "Label16", "Label17", "Label18"}};
const RowHeaders ReportHeaders{"report",
                               "Title3L",
                               "TabSheet13Row%1L",
                               {"Label21", "Label22", "Label23", "Label24", "Label25", "Label26"},
                               {"Label27", "Label28", "Label29"},
                               {"Label30", "Label31", "Label32", "Label33", "Label34", "Label35",
                                "Label36", "Label37", "Label38"}};

QList<Labelled> rowFields(int r)
{
    const bool line = RowGrid::isLine(r);
    const RowHeaders& h = line ? LineHeaders : ReportHeaders;
    const int number = line ? r : r - RowGrid::LastLine;
    const QString prefix = QStringLiteral("%1%2.").arg(QLatin1String(h.keyPrefix)).arg(number);
    const L row{QLatin1String(h.title), QString::fromLatin1(h.rowName).arg(number)};
    QList<Labelled> out;
    auto add = [&](const char* key, const L& headers) {
        out.append({prefix + QLatin1String(key), row + headers, int(headers.size()) + 1});
    };
    const L& c = h.columns;
    add("active", {c[0]});
    add("level", {c[1]});
    add("delay", {c[2]});
    add("second", {c[3]});
    add("subsystem", {c[4]});
    add("alarm_code", {c[5], "Label19"});
    add("restore_code", {c[5], "Label20"});
    if (line) {
        add("alarm_text", {"Label57", "Label58"});
        add("restore_text", {"Label57", "Label59"});
    }
    const char* paths[] = {"sms", "gprs", "phone"};
    for (int g = 0; g < RowGrid::PathGroups; ++g)
        for (int b = 0; b < RowGrid::PathNumbers; ++b)
            add(QByteArray(paths[g]).append(QByteArray::number(b + 1)).constData(),
                {h.groups[g], h.numbers[g * RowGrid::PathNumbers + b]});
    return out;
}

// Every field with the controls its caption is read from, in the editor's order.
QList<Labelled> labelledFields()
{
    QList<Labelled> all = ObjectFields;
    for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r)
        all += rowFields(r);
    return all + OtherFields;
}

// A control's text as a caption part: a label's text, a group's title or a box's text, trimmed,
// without its closing colon. Empty when no control of such a class has the name.
QString shownText(const TForm1& form, const QString& name)
{
    const QString object = name.section(u'#', 0, 0);
    const QObject* control = form.findChild<QObject*>(object);
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        text = label->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(control))
        text = group->title();
    else if (const auto* box = qobject_cast<const QCheckBox*>(control))
        text = box->text();
    if (name.contains(u'#')) text = text.split(u'/').value(name.section(u'#', 1).toInt());
    text = text.trimmed();
    if (text.endsWith(u':')) text.chop(1);
    return text.trimmed();
}

QStringList keysOf(const QList<Labelled>& fields)
{
    QStringList keys;
    for (const Labelled& f : fields)
        keys << f.key;
    return keys;
}

} // namespace

class TestCaptions : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<TForm1> form_;

private slots:
    void initTestCase()
    {
        form_ = std::make_unique<TForm1>(dir_.filePath(QStringLiteral("prog_qb7.cfg")));
    }

    // For each field, the window's labels read as the caption and the label that the catalogue
    // gives the field.
    void captionIsWhatTheWindowShows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("labelParts");
        for (const Labelled& f : labelledFields())
            QTest::newRow(qPrintable(f.key)) << f.key << f.names << f.labelParts;
    }

    void captionIsWhatTheWindowShows()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, names);
        QFETCH(int, labelParts);
        QStringList shown;
        for (const QString& name : names) {
            shown << shownText(*form_, name);
            QVERIFY2(!shown.last().isEmpty(), qPrintable(name + " shows no text"));
        }
        const model::FieldCaption* caption = model::fieldCaption(key);
        QVERIFY(caption);
        QCOMPARE(caption->caption, shown.join(" / "));
        QCOMPARE(caption->label, shown.mid(shown.size() - labelParts).join(" / "));
    }

    // The captions' keys are the fields the window's catalogue lists, one for one and in its
    // order, and the catalogue names each field with its caption and label.
    void keysAreTheCatalogueFields()
    {
        const QStringList& keys = model::fieldCaptionKeys();
        QCOMPARE(keys, keysOf(labelledFields()));
        QStringList catalogued;
        for (const CatalogueField& f : fieldCatalogue(*form_)) {
            catalogued << f.key;
            const model::FieldCaption* caption = model::fieldCaption(f.key);
            QVERIFY2(caption, qPrintable(f.key));
            QCOMPARE(f.caption, caption->caption);
            QCOMPARE(f.label, caption->label);
        }
        QCOMPARE(catalogued, keys);
        QVERIFY(!model::fieldCaption(QStringLiteral("line9.active")));
    }

    // Every caption text of the message catalogue is part of some field's caption.
    void everyCaptionTextIsUsed()
    {
        QStringList captions;
        for (const QString& key : model::fieldCaptionKeys())
            captions << model::fieldCaption(key)->caption;
        const QString all = captions.join(u'\n');
        for (const Message* entry : messageCatalogue()) {
            if (entry->kind != MessageKind::FieldCaption) continue;
            QString pattern = QRegularExpression::escape(entry->text);
            pattern.replace(QRegularExpression::escape(QStringLiteral("%1")),
                            QStringLiteral("[0-9]+"));
            const QRegularExpression part(QStringLiteral("(^| / )%1( / |$)").arg(pattern),
                                          QRegularExpression::MultilineOption);
            QVERIFY2(all.contains(part), entry->name);
        }
    }
};

QB7_APP_TEST_MAIN(TestCaptions)
#include "test_captions.moc"
