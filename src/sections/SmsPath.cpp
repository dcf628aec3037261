#include "sections/SmsPath.h"

#include <QComboBox>
#include <QLineEdit>

#include "editor/MaskEdit.h"
#include "image/CellMap.h"
#include "sections/FieldSteps.h"
#include "sections/SectionForm.h"

namespace cells = cellmap::sms;

namespace
{

FieldSteps sectionSteps(EditorSectionForm& form)
{
    using namespace steps;
    const SmsPathFields f = form.smsPathFields();
    QProgressBar& bar = form.progressBar();
    return {
        asciiDigits(f.pbx_pin, cells::Pin),
        progress(bar, PinProgress),
        fixedText(f.pbx1, cells::basePhone(1)),
        fixedText(f.pbx2, cells::basePhone(2)),
        fixedText(f.pbx3, cells::basePhone(3)),
        fixedText(f.tl_1, cells::userPhone(1)),
        fixedText(f.tl_2, cells::userPhone(2)),
        fixedText(f.tl_3, cells::userPhone(3)),
        fixedText(*f.pbxc.lineEdit(), cells::Centre),
        readOnly(progress(bar, PhonesProgress)),
        readMayFail(itemNumber(f.ilp_sgm, cells::SendAttempts)),
        itemIndex(f.typ_txt, cells::TextType),
        progress(bar, SmsPathProgress),
    };
}

} // namespace

int readSmsPath(EditorSectionForm& form)
{
    return runReads(sectionSteps(form));
}

int writeSmsPath(EditorSectionForm& form)
{
    return runWrites(sectionSteps(form));
}
