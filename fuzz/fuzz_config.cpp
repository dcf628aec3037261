// A configuration file of any length and content: read as a file, decoded into the editor and
// encoded back through every section into an image. No crash, and every cell that no field covers
// comes back exactly as the file had it.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <sys/mman.h>
#include <unistd.h>

#include "FakeSectionForm.h"
#include "FieldCells.h"
#include "FuzzApp.h"
#include "base/FieldText.h"
#include "image/CellPort.h"
#include "image/ConfigFile.h"
#include "image/ConfigImage.h"
#include "sections/Drivers.h"

namespace
{

// An in-memory regular file, so that each input goes through the real file reader quickly.
struct MemoryFile {
    int fd = memfd_create("qb7-fuzz.qb7", 0);
    QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);

    void hold(const std::uint8_t* data, std::size_t size) const
    {
        if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
            std::abort();
    }
};

FakeSectionForm& form()
{
    static auto* f = new FakeSectionForm; // kept for the whole run: building it is the slow part
    return *f;
}

void readAll(CellPort& port)
{
    FakeSectionForm& f = form();
    // An image's port fails no cell access.
    for (int section = 0; section < SectionCount; ++section)
        if (decodeSection(f, section, port) != 0) std::abort();
}

// False when a field's text did not convert (the program shows its conversion message then).
bool writeAll(CellPort& port)
{
    FakeSectionForm& f = form();
    try {
        for (int section = 0; section < SectionCount; ++section)
            if (encodeSection(f, section, port) != 0) std::abort();
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startHeadlessApp();
    form();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const MemoryFile file;
    file.hold(data, size);

    ConfigImage image;
    ImagePort port(image);
    const QByteArray before = image.bytes();
    QByteArray cells;
    const ConfigFileRead result = readConfigFile(file.path, cells);
    const bool whole = size >= static_cast<std::size_t>(cellmap::CellCount);
    if (result != (whole ? ConfigFileRead::Ok : ConfigFileRead::Short)) std::abort();
    if (!whole) {
        // A short file leaves the image untouched.
        const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        if (image.replace(bytes) || image.bytes() != before) std::abort();
        return 0;
    }
    if (cells.size() != cellmap::CellCount ||
        cells != QByteArray::fromRawData(reinterpret_cast<const char*>(data), cellmap::CellCount))
        std::abort();
    if (!image.replace(cells)) std::abort();

    readAll(port);
    const bool encoded = writeAll(port);
    const QByteArray saved = image.bytes();
    static const std::set<int> covered = fieldCells();
    for (int cell = 0; cell < cellmap::CellCount; ++cell)
        if (!covered.count(cell) && saved[cell] != cells[cell]) std::abort();
    // What was saved reads and saves again unchanged.
    if (encoded) {
        readAll(port);
        if (!writeAll(port) || image.bytes() != saved) std::abort();
    }
    return 0;
}
