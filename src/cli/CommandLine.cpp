#include "cli/CommandLine.h"

#include "cli/CliHelp.h"
#include "cli/Commands.h"
#include "image/ConfigImage.h"
#include "link/TComPort.h"

namespace
{

// The drivers work on the process-wide image: a run starts from it as a new process has it, and
// whoever runs qb7 inside a longer process finds its own cells and mode again afterwards.
class FreshImage
{
public:
    FreshImage()
    {
        configImage().fill(0);
        setImageMode(false);
    }
    ~FreshImage()
    {
        configImage().replace(cells_);
        setImageMode(mode_);
    }
    FreshImage(const FreshImage&) = delete;
    FreshImage& operator=(const FreshImage&) = delete;

private:
    const QByteArray cells_ = configImage().bytes();
    const bool mode_ = imageMode();
};

} // namespace

int runCommandLine(const QStringList& arguments, const CommandLineIo& io)
{
    Invocation invocation;
    const std::optional<int> early = parseArguments(arguments, invocation, io);
    if (early) return *early;
    // COMn names resolve through the links in the folder qb7 runs in, as the window's do.
    TComPort::setStartFolder(io.startFolder);
    const FreshImage image;
    return runCommand(invocation, io);
}
