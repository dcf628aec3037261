/*
 * Gathers the five section tables in one fixed order and applies the form check or the handler
 * attachment to each in turn.
 */
#include "sections/SectionTables.h"

#include "sections/FieldTable.h"
#include "sections/GprsPath.h"
#include "sections/LinesAndReports.h"
#include "sections/ObjectData.h"
#include "sections/ServiceData.h"
#include "sections/SmsPath.h"

const std::array<const SectionTable*, 5>& sectionTables()
{
    // The pointers stay valid because each table function returns a reference to a table that
    // outlives the call.
    static const std::array<const SectionTable*, 5> tables{
        &objectDataTable(), &linesAndReportsTable(), &gprsPathTable(), &smsPathTable(),
        &serviceDataTable()};
    return tables;
}

void checkSectionTables(SectionForm& form)
{
    for (const SectionTable* table : sectionTables())
        checkSectionTable(*table, form);
}

void attachSectionHandlers(SectionForm& form)
{
    for (const SectionTable* table : sectionTables())
        attachFieldHandlers(*table, form);
}
