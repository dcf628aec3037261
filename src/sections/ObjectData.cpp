/*
 * Describes the object data as one table of named fields and ordered steps, which reading and
 * writing both turn into steps for the given form. The field list gives each control its checks
 * and handlers, and the step list decides which cells are reached and when.
 */
#include "sections/ObjectData.h"

#include "editor/Validators.h"
#include "image/CellMap.h"
#include "sections/FieldTable.h"

namespace cells = cellmap::object;

const SectionTable& objectDataTable()
{
    using namespace tableSteps;
    // The installer code comes after the output time, so a time that does not convert stops a
    // write before the code's cell is reached.
    static const SectionTable table{
        "10",
        {
            TableField{"nob"}.asNumber(),
            TableField{"szi"}.onChange(sziChange).hidden(),
            {"opc1_0"},
            {"opc1_1"},
            {"opc1_2"},
            {"CFG1_RG"},
            TableField{"tw1_ME"}.onChange(max_255_validate).asNumber(),
        },
        {
            asciiNumber("nob", cells::ObjectNumber),
            // Each box changes through its normal state change, so its click handler runs.
            flagBits(cells::Paths, {cells::PathSmsBit, cells::PathGprsBit, cells::PathPhoneBit},
                     "opc1_0", "opc1_1", "opc1_2"),
            radioIndex("CFG1_RG", cells::WorkingMode),
            decimalByte("tw1_ME", cells::OutputTime),
            digitNumber("szi", cells::InstallerCode),
            progress(ObjectDataProgress),
        }};
    return table;
}

int readObjectData(SectionForm& form, CellPort& port)
{
    return runReads(stepsOf(objectDataTable(), form), port);
}

int writeObjectData(SectionForm& form, CellPort& port, CellOwners* owners)
{
    return runWrites(stepsOf(objectDataTable(), form), port, owners);
}
