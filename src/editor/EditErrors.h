// Exceptions raised while editing: a masked field left incomplete, an address group above 255,
// a value out of range.
#pragma once

#include <stdexcept>
#include <string>

// A masked field with a required position empty was left after a change.
class EDBEditError : public std::runtime_error
{
public:
    explicit EDBEditError(const std::string& what) : std::runtime_error(what) {}
};

// A dotted address with a group above 255 was left after a change.
class EAddressRangeError : public std::runtime_error
{
public:
    explicit EAddressRangeError(const std::string& what) : std::runtime_error(what) {}
};

// A value outside the range its place can hold.
class ERangeError : public std::runtime_error
{
public:
    explicit ERangeError(const std::string& what) : std::runtime_error(what) {}
};
