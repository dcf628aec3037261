/*
 * Flattens a configuration into the list a report is built from, one entry per field of the
 * model's table, in table order.
 */
#include "report/ReportFields.h"

#include "model/Enabling.h"
#include "model/FieldCaptions.h"
#include "model/FieldStates.h"
#include "model/FieldTable.h"

std::vector<ReportField> reportFields(const model::Configuration& config)
{
    const std::vector<model::FieldState> states = model::describe(config, model::SimcomModem);
    std::vector<ReportField> fields;
    // The states are matched to the fields by position, so both lists must keep the same order.
    for (std::size_t i = 0; i < model::fields().size(); ++i) {
        const model::Field& f = model::fields()[i];
        const model::FieldCaption* caption = model::fieldCaption(f.key);
        fields.push_back(
            {f.section, f.key, caption ? caption->caption : f.key, states[i].value,
             f.kind == model::FieldKind::Flag || f.kind == model::FieldKind::NonZeroFlag, f.secret,
             states[i].stored, states[i].enabled});
    }
    return fields;
}
