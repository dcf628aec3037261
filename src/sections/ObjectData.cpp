#include "sections/ObjectData.h"

#include <QCheckBox>
#include <QProgressBar>
#include <array>

#include "base/FieldText.h"
#include "editor/MaskEdit.h"
#include "editor/RadioGroup.h"
#include "image/CellAccess.h"
#include "image/CellMap.h"
#include "image/Codecs.h"
#include "sections/SectionForm.h"

namespace cells = cellmap::object;

namespace
{

struct PathBit {
    QCheckBox& box;
    int bit;
};

// In the order the boxes are set: SMS, GPRS, mobile phone.
std::array<PathBit, 3> pathBits(const ObjectDataFields& f)
{
    return {{{f.opc1_0, cells::PathSmsBit},
             {f.opc1_1, cells::PathGprsBit},
             {f.opc1_2, cells::PathPhoneBit}}};
}

} // namespace

int readObjectData(SectionForm& form)
{
    const ObjectDataFields f = form.objectDataFields();

    const int objectNumber = readAsciiNumber(cells::ObjectNumber.start, cells::ObjectNumber.count);
    if (objectNumber == -1) return -1;
    f.nob.setText(QString::number(objectNumber));

    const int paths = readCell(cells::Paths);
    if (paths < 0) return -1;
    // Each box changes through its normal state change, so its click handler runs.
    for (const PathBit& path : pathBits(f))
        path.box.setChecked((paths & path.bit) != 0);

    const int mode = readCell(cells::WorkingMode);
    if (mode < 0) return -1;
    f.CFG1_RG.setItemIndex(qMin(mode, static_cast<int>(f.CFG1_RG.items().size()) - 1));

    const int outputTime = readCell(cells::OutputTime);
    if (outputTime < 0) return -1;
    f.tw1_ME.setText(QString::number(outputTime));

    const int code = readDigitNumber(cells::InstallerCode.start, cells::InstallerCode.count);
    if (code == -1) return -1;
    f.szi.setText(QString::number(code));

    form.progressBar().setValue(ObjectDataProgress);
    return 0;
}

int writeObjectData(SectionForm& form)
{
    const ObjectDataFields f = form.objectDataFields();

    if (writeAsciiNumber(f.nob.text(), cells::ObjectNumber.start, cells::ObjectNumber.count) != 0)
        return -1;

    int paths = 0;
    for (const PathBit& path : pathBits(f))
        if (path.box.isChecked()) paths |= path.bit;
    if (writeCell(cells::Paths, paths) != 0) return -1;

    if (writeCell(cells::WorkingMode, qMax(f.CFG1_RG.itemIndex(), 0)) != 0) return -1;

    if (writeCell(cells::OutputTime, strToInt(f.tw1_ME.text())) != 0) return -1;

    if (writeDigitNumber(f.szi.text(), cells::InstallerCode.start, cells::InstallerCode.count) != 0)
        return -1;

    form.progressBar().setValue(ObjectDataProgress);
    return 0;
}
