#include "sections/GprsPath.h"

#include <QComboBox>
#include <QLineEdit>

#include "editor/MaskEdit.h"
#include "image/CellMap.h"
#include "sections/FieldSteps.h"
#include "sections/SectionForm.h"

namespace cells = cellmap::gprs;

namespace
{

constexpr int ApnTerminator = 0xFF;

FieldSteps sectionSteps(EditorSectionForm& form)
{
    using namespace steps;
    const GprsPathFields f = form.gprsPathFields();
    return {
        ipAddress(f.local1_ip, cells::terminalIp(1)),
        ipAddress(f.local2_ip, cells::terminalIp(2)),
        ipAddress(f.dest1_ip, cells::baseIp(1)),
        ipAddress(f.dest2_ip, cells::baseIp(2)),
        ipAddress(f.dest3_ip, cells::baseIp(3)),
        itemIndex(f.local_apn, cells::TerminalApnChoice),
        itemIndex(f.dest1_apn, cells::baseApnChoice(1)),
        itemIndex(f.dest2_apn, cells::baseApnChoice(2)),
        itemIndex(f.dest3_apn, cells::baseApnChoice(3)),
        compactText(f.apn_1, cells::Apn1.start, cells::ApnMaxLength, ApnTerminator),
        compactText(f.apn_2, cells::Apn2.start, cells::ApnMaxLength, ApnTerminator),
        decimalByte(f.okr_ping, cells::PingPeriod),
        itemNumber(f.ilp_gprs, cells::SendAttempts),
        progress(form.progressBar(), GprsPathProgress),
    };
}

} // namespace

int readGprsPath(EditorSectionForm& form)
{
    return runReads(sectionSteps(form));
}

int writeGprsPath(EditorSectionForm& form)
{
    return runWrites(sectionSteps(form));
}
