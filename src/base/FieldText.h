// Reading numbers and addresses out of field texts, and writing addresses back: the one place
// where a field's text becomes a number.
#pragma once

#include <QString>
#include <optional>
#include <stdexcept>
#include <string>

// A field text that is no integer where the program needs one; the failure handler shows it.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const std::string& what) : std::runtime_error(what) {}
};

// A trimmed decimal integer; nullopt when the text is none.
std::optional<int> parseDecimal(const QString& text);

// The platform's string-to-integer conversion: a decimal integer, or a hexadecimal one after
// "0x" or "$"; blanks around it are ignored. A text that is none raises EConvertError.
int strToInt(const QString& text);

// The fixed form of the address fields: four groups of three positions with dots between them
// ("192.168.  1. 10").
inline constexpr int AddressGroups = 4;
// Group 0..3 of such a text, trimmed, as a decimal number; 0 when empty or not a number. Not
// limited to 255.
int addressGroup(const QString& fixedText, int group);
// Four numbers as "a.b.c.d".
QString dottedAddress(int a, int b, int c, int d);

// False for the characters a message text cannot hold: " ' [ ].
bool isMessageChar(QChar c);
// A message text as it is saved: the characters a message cannot hold become '.'.
QString messageForm(const QString& text);
