// Section 60, the service data: three service programmers' switches, phones and addresses.
#pragma once

class CellOwners;
class CellPort;
class SectionForm;
struct SectionTable;

const SectionTable& serviceDataTable();

// 0, or -1 at the first failing cell read (fields set before it keep their new contents).
int readServiceData(SectionForm& form, CellPort& port);
// 0, or -1 at the first failing cell write.
int writeServiceData(SectionForm& form, CellPort& port, CellOwners* owners = nullptr);
