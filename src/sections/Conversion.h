// Text-to-number conversion of field texts for the section writers; a text that is no integer
// raises EConvertError, which travels to the application's failure handler.
#pragma once

#include <QString>
#include <stdexcept>
#include <string>

class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const std::string& what) : std::runtime_error(what) {}
};

// A decimal integer, or a hexadecimal one after "0x" or "$"; blanks around it are ignored.
int strToInt(const QString& text);
