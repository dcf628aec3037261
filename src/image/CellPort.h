// Where section routines reach cells: a configuration image, or a terminal over its link. Every
// run is handed its port, so the same routines serve files and terminals.
#pragma once

#include <functional>
#include <utility>

class ConfigImage;
class TerminalLink;

class CellPort
{
public:
    // Told of every access that succeeds: the address, and true for a write.
    using Observer = std::function<void(int address, bool write)>;

    CellPort() = default;
    virtual ~CellPort() = default;
    CellPort(const CellPort&) = delete;
    CellPort& operator=(const CellPort&) = delete;

    // 0..255, or -1 (failure) / -2 (the terminal refused). An address outside 0..1023 raises
    // std::out_of_range before anything is reached.
    [[nodiscard]] int read(int address);
    // 0, or -1 (failure) / -2 (the terminal refused). Only the low 8 bits of value are stored.
    [[nodiscard]] int write(int address, int value);

    // Replaces the observer; an empty one tells nobody.
    void setObserver(Observer observer) { observer_ = std::move(observer); }

protected:
    // The access itself, the address already checked.
    virtual int readAt(int address) = 0;
    virtual int writeAt(int address, int value) = 0;

private:
    int observed(int address, bool write, int result) const;

    Observer observer_;
};

// The cells of an image: no access fails, nothing goes to a port.
class ImagePort final : public CellPort
{
public:
    explicit ImagePort(ConfigImage& image) : image_(image) {}

protected:
    int readAt(int address) override;
    int writeAt(int address, int value) override;

private:
    ConfigImage& image_;
};

// The cells of the terminal on a link, one exchange per access. A cell read also lands in the
// image, which so holds what the terminal gave; a write leaves the image as it is.
class TerminalPort final : public CellPort
{
public:
    TerminalPort(TerminalLink& link, ConfigImage& image) : link_(link), image_(image) {}
    ConfigImage& image() const { return image_; }

protected:
    int readAt(int address) override;
    int writeAt(int address, int value) override;

private:
    TerminalLink& link_;
    ConfigImage& image_;
};
