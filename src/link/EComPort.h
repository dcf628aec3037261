// The serial-port failure: an operating-system error on open, read or write.
#pragma once

#include <stdexcept>
#include <string>

class EComPort : public std::runtime_error
{
public:
    explicit EComPort(const std::string& what) : std::runtime_error(what) {}
};
