#include "sections/GprsPath.h"

#include "editor/Validators.h"
#include "image/CellMap.h"
#include "sections/FieldTable.h"

namespace cells = cellmap::gprs;

namespace
{

constexpr int ApnTerminator = 0xFF;

} // namespace

const SectionTable& gprsPathTable()
{
    using namespace tableSteps;
    using L = QStringList;
    using F = TableField;
    static const SectionTable table{
        "40",
        {
            {"apn_1", L{"Title4L", "ParametryAPNowGB", "apn_1L"}},
            {"apn_2", L{"Title4L", "ParametryAPNowGB", "apn_2L"}},
            F{"local1_ip", L{"Title4L", "TerminalGB", "local1_ipL"}}.address(),
            F{"local2_ip", L{"Title4L", "TerminalGB", "local2_ipL"}}.address(),
            {"local_apn", L{"Title4L", "TerminalGB", "local_apnL"}},
            F{"dest1_ip", L{"Title4L", "ParametryBazGB", "baz_gprs1L", "ParametryBazIPL"}}
                .address(),
            {"dest1_apn", L{"Title4L", "ParametryBazGB", "baz_gprs1L", "ParametryBazAPNL"}},
            F{"dest2_ip", L{"Title4L", "ParametryBazGB", "baz_gprs2L", "ParametryBazIPL"}}
                .address(),
            {"dest2_apn", L{"Title4L", "ParametryBazGB", "baz_gprs2L", "ParametryBazAPNL"}},
            F{"dest3_ip", L{"Title4L", "ParametryBazGB", "baz_gprs3L", "ParametryBazIPL"}}
                .address(),
            {"dest3_apn", L{"Title4L", "ParametryBazGB", "baz_gprs3L", "ParametryBazAPNL"}},
            {"ilp_gprs", L{"Title4L", "ParametryOgolneGB", "ilp_gprsL"}},
            F{"okr_ping", L{"Title4L", "ParametryOgolneGB", "okr_pingL"}}
                .onChange(okr_pingChange)
                .asNumber(),
        },
        {
            ipAddress("local1_ip", cells::terminalIp(1)),
            ipAddress("local2_ip", cells::terminalIp(2)),
            ipAddress("dest1_ip", cells::baseIp(1)),
            ipAddress("dest2_ip", cells::baseIp(2)),
            ipAddress("dest3_ip", cells::baseIp(3)),
            itemIndex("local_apn", cells::TerminalApnChoice),
            itemIndex("dest1_apn", cells::baseApnChoice(1)),
            itemIndex("dest2_apn", cells::baseApnChoice(2)),
            itemIndex("dest3_apn", cells::baseApnChoice(3)),
            compactText("apn_1", cells::Apn1.start, cells::ApnMaxLength, ApnTerminator),
            compactText("apn_2", cells::Apn2.start, cells::ApnMaxLength, ApnTerminator),
            decimalByte("okr_ping", cells::PingPeriod),
            itemNumber("ilp_gprs", cells::SendAttempts),
            progress(GprsPathProgress),
        }};
    return table;
}

int readGprsPath(SectionForm& form, CellPort& port)
{
    return runReads(stepsOf(gprsPathTable(), form), port);
}

int writeGprsPath(SectionForm& form, CellPort& port, CellOwners* owners)
{
    return runWrites(stepsOf(gprsPathTable(), form), port, owners);
}
