// Section 10, the object data: object number, installer code, paths, working mode, WY1 time.
#pragma once

class CellOwners;
class CellPort;
class SectionForm;
struct SectionTable;

inline constexpr int ObjectDataProgress = 10;

const SectionTable& objectDataTable();

// 0, or -1 at the first failing cell access (fields set before it keep their new values).
int readObjectData(SectionForm& form, CellPort& port);
// 0, or -1 at the first failing cell access. A WY1 time that is no integer raises EConvertError
// after the object number, paths and working mode have been written.
int writeObjectData(SectionForm& form, CellPort& port, CellOwners* owners = nullptr);
