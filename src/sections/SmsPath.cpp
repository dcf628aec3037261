/*
 * Maps the SMS path's controls to cells through one table whose step order serves both directions.
 * Reading and writing differ in two steps: one progress mark is for reading only, and one cell may
 * fail to read without ending the run.
 */
#include "sections/SmsPath.h"

#include "image/CellMap.h"
#include "sections/FieldTable.h"

namespace cells = cellmap::sms;

const SectionTable& smsPathTable()
{
    using namespace tableSteps;
    // The bar goes 85, 91, 100 while reading and 85, 100 while writing. The attempts step
    // tolerates only a failed read; a failed write of that cell still ends the run with -1.
    static const SectionTable table{
        "50",
        {
            {"pbx_pin"},
            TableField{"pbxc"}.asPhone(),
            TableField{"pbx1"}.asPhone(),
            TableField{"pbx2"}.asPhone(),
            TableField{"pbx3"}.asPhone(),
            {"ilp_sgm"},
            TableField{"tl_1"}.asPhone(),
            TableField{"tl_2"}.asPhone(),
            TableField{"tl_3"}.asPhone(),
            {"typ_txt"},
        },
        {
            asciiDigits("pbx_pin", cells::Pin),
            progress(PinProgress),
            fixedText("pbx1", cells::basePhone(1)),
            fixedText("pbx2", cells::basePhone(2)),
            fixedText("pbx3", cells::basePhone(3)),
            fixedText("tl_1", cells::userPhone(1)),
            fixedText("tl_2", cells::userPhone(2)),
            fixedText("tl_3", cells::userPhone(3)),
            listText("pbxc", cells::Centre),
            readOnly(progress(PhonesProgress)),
            readMayFail(itemNumber("ilp_sgm", cells::SendAttempts)),
            itemIndex("typ_txt", cells::TextType),
            progress(SmsPathProgress),
        },
    };
    return table;
}

int readSmsPath(SectionForm& form, CellPort& port)
{
    return runReads(stepsOf(smsPathTable(), form), port);
}

int writeSmsPath(SectionForm& form, CellPort& port, CellOwners* owners)
{
    return runWrites(stepsOf(smsPathTable(), form), port, owners);
}
