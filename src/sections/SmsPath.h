// Section 50, the SMS path: the PIN, the base, user and SMS-centre phones, send attempts and the
// message form.
#pragma once

class CellOwners;
class CellPort;
class SectionForm;
struct SectionTable;

inline constexpr int PinProgress = 85;
inline constexpr int PhonesProgress = 91; // reading only
inline constexpr int SmsPathProgress = 100;

const SectionTable& smsPathTable();

// 0, or -1 at the first failing cell read; a failing read of the attempts cell only leaves the
// list as it was.
int readSmsPath(SectionForm& form, CellPort& port);
// 0, or -1 at the first failing cell write. An attempts list without a selection raises
// EConvertError.
int writeSmsPath(SectionForm& form, CellPort& port, CellOwners* owners = nullptr);
