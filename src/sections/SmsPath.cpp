#include "sections/SmsPath.h"

#include "image/CellMap.h"
#include "sections/FieldTable.h"

namespace cells = cellmap::sms;

const SectionTable& smsPathTable()
{
    using namespace tableSteps;
    using L = QStringList;
    static const SectionTable table{
        "50",
        {
            {"pbx_pin", L{"Title1L", "pbx_pinL"}},
            TableField{"pbxc", L{"Title5L", "ParametryObiektuGB", "pbxcL"}}.asPhone(),
            TableField{"pbx1", L{"Title5L", "ParametryStBazowejGB", "baz_sms1L"}}.asPhone(),
            TableField{"pbx2", L{"Title5L", "ParametryStBazowejGB", "baz_sms2L"}}.asPhone(),
            TableField{"pbx3", L{"Title5L", "ParametryStBazowejGB", "baz_sms3L"}}.asPhone(),
            {"ilp_sgm", L{"Title5L", "ParametryOgolneSMSGB", "ilp_sgmL"}},
            TableField{"tl_1", L{"Title5L", "RozkazyUprTelGB", "baz_tel1L"}}.asPhone(),
            TableField{"tl_2", L{"Title5L", "RozkazyUprTelGB", "baz_tel2L"}}.asPhone(),
            TableField{"tl_3", L{"Title5L", "RozkazyUprTelGB", "baz_tel3L"}}.asPhone(),
            {"typ_txt", L{"Title5L", "ParametryTelKomGB", "typ_txtL"}},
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
        }};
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
