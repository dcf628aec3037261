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
            {"pbxc", L{"Title5L", "ParametryObiektuGB", "pbxcL"}},
            {"pbx1", L{"Title5L", "ParametryStBazowejGB", "baz_sms1L"}},
            {"pbx2", L{"Title5L", "ParametryStBazowejGB", "baz_sms2L"}},
            {"pbx3", L{"Title5L", "ParametryStBazowejGB", "baz_sms3L"}},
            {"ilp_sgm", L{"Title5L", "ParametryOgolneSMSGB", "ilp_sgmL"}},
            {"tl_1", L{"Title5L", "RozkazyUprTelGB", "baz_tel1L"}},
            {"tl_2", L{"Title5L", "RozkazyUprTelGB", "baz_tel2L"}},
            {"tl_3", L{"Title5L", "RozkazyUprTelGB", "baz_tel3L"}},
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

int readSmsPath(SectionForm& form)
{
    return runReads(stepsOf(smsPathTable(), form));
}

int writeSmsPath(SectionForm& form)
{
    return runWrites(stepsOf(smsPathTable(), form));
}
