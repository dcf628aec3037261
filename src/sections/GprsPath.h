// Section 40, the GPRS path: terminal and base addresses, APN choices and names, ping period and
// send attempts.
#pragma once

class CellOwners;
class CellPort;
class SectionForm;
struct SectionTable;

inline constexpr int GprsPathProgress = 75;

const SectionTable& gprsPathTable();

// 0, or -1 at the first failing cell read (fields set before it keep their new contents).
int readGprsPath(SectionForm& form, CellPort& port);
// 0, or -1 at the first failing cell write. An emptied ping period or an attempts list without a
// selection raises EConvertError.
int writeGprsPath(SectionForm& form, CellPort& port, CellOwners* owners = nullptr);
