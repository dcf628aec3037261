#include "sections/ServiceData.h"

#include <QCheckBox>

#include "editor/MaskEdit.h"
#include "image/CellMap.h"
#include "sections/FieldSteps.h"
#include "sections/SectionForm.h"

namespace cells = cellmap::service;

namespace
{

FieldSteps sectionSteps(EditorSectionForm& form)
{
    using namespace steps;
    const ServiceFields f = form.serviceFields();
    return {
        switchByte(f.w_tl_s1_CB, cells::enabled(1)), switchByte(f.w_tl_s2_CB, cells::enabled(2)),
        switchByte(f.w_tl_s3_CB, cells::enabled(3)), fixedText(f.tl_s1_ME, cells::phone(1)),
        fixedText(f.tl_s2_ME, cells::phone(2)),      fixedText(f.tl_s3_ME, cells::phone(3)),
        ipAddress(f.ip_s1_ME, cells::ip(1)),         ipAddress(f.ip_s2_ME, cells::ip(2)),
        ipAddress(f.ip_s3_ME, cells::ip(3)),
    };
}

} // namespace

int readServiceData(EditorSectionForm& form)
{
    return runReads(sectionSteps(form));
}

int writeServiceData(EditorSectionForm& form)
{
    return runWrites(sectionSteps(form));
}
