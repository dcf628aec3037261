/*
 * Ties the switch, phone and address of three service programmers to their cells through one table
 * that serves both reading and writing. Each call makes fresh steps from the table for its form,
 * and the runner stops at the first cell that fails.
 */
#include "sections/ServiceData.h"

#include "editor/Validators.h"
#include "image/CellMap.h"
#include "sections/FieldTable.h"

namespace cells = cellmap::service;

const SectionTable& serviceDataTable()
{
    using namespace tableSteps;
    using F = TableField;
    // The fields are listed programmer by programmer, but the steps go by kind: all switches, then
    // all phones, then all addresses. A failure at the second phone therefore leaves the three
    // switches and the first phone done and no address touched.
    static const SectionTable table{
        "60",
        {
            {"w_tl_s1_CB"},
            TableField{"tl_s1_ME"}.asPhone(),
            F{"ip_s1_ME"}.address(),
            {"w_tl_s2_CB"},
            TableField{"tl_s2_ME"}.asPhone(),
            F{"ip_s2_ME"}.address(),
            {"w_tl_s3_CB"},
            TableField{"tl_s3_ME"}.asPhone(),
            F{"ip_s3_ME"}.address(),
        },
        {
            switchByte("w_tl_s1_CB", cells::enabled(1)),
            switchByte("w_tl_s2_CB", cells::enabled(2)),
            switchByte("w_tl_s3_CB", cells::enabled(3)),
            fixedText("tl_s1_ME", cells::phone(1)),
            fixedText("tl_s2_ME", cells::phone(2)),
            fixedText("tl_s3_ME", cells::phone(3)),
            ipAddress("ip_s1_ME", cells::ip(1)),
            ipAddress("ip_s2_ME", cells::ip(2)),
            ipAddress("ip_s3_ME", cells::ip(3)),
        },
    };
    return table;
}

int readServiceData(SectionForm& form, CellPort& port)
{
    return runReads(stepsOf(serviceDataTable(), form), port);
}

int writeServiceData(SectionForm& form, CellPort& port, CellOwners* owners)
{
    return runWrites(stepsOf(serviceDataTable(), form), port, owners);
}
