// The tables of all sections in the editor's order, and what is done with all of them at once.
#pragma once

#include <array>

class SectionForm;
struct SectionTable;

const std::array<const SectionTable*, 5>& sectionTables();

// Throws FieldTableError, naming the control, at the first table that does not fit the form.
void checkSectionTables(SectionForm& form);
// The handlers every table gives its fields.
void attachSectionHandlers(SectionForm& form);
