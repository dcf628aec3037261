/*
 * Describes section 40 as one table and runs it in either direction, so reading and writing use
 * the same cells in the same order. Each call builds the steps anew for the form it is given, then
 * hands them to the port.
 */
#include "sections/GprsPath.h"

#include "editor/Validators.h"
#include "image/CellMap.h"
#include "sections/FieldTable.h"

namespace cells = cellmap::gprs;

namespace
{

// Follows the last character of a name, so a name of ApnMaxLength characters takes one cell more
// than that.
constexpr int ApnTerminator = 0xFF;

} // namespace

const SectionTable& gprsPathTable()
{
    using namespace tableSteps;
    using F = TableField;
    // Built once and shared, since it holds names and no controls. The two lists differ in order
    // on purpose: apn_1 is the first field but the tenth step. A new control needs an entry in
    // both.
    static const SectionTable table{
        "40",
        {
            {"apn_1"},
            {"apn_2"},
            F{"local1_ip"}.address(),
            F{"local2_ip"}.address(),
            {"local_apn"},
            F{"dest1_ip"}.address(),
            {"dest1_apn"},
            F{"dest2_ip"}.address(),
            {"dest2_apn"},
            F{"dest3_ip"}.address(),
            {"dest3_apn"},
            {"ilp_gprs"},
            F{"okr_ping"}.onChange(okr_pingChange).asNumber(),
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
    // All steps are built before the first cell is read, so a misfit throws with no cell touched.
    return runReads(stepsOf(gprsPathTable(), form), port);
}

int writeGprsPath(SectionForm& form, CellPort& port, CellOwners* owners)
{
    // Text in okr_ping that is no number raises its error only after the steps listed before it
    // have run.
    return runWrites(stepsOf(gprsPathTable(), form), port, owners);
}
