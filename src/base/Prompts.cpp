#include "base/Prompts.h"

#include <QtGlobal>

namespace
{

// Before the program installs its boxes: nothing waits for an answer that no one can give; a
// message goes to standard error rather than nowhere.
class UnattendedPrompts : public Prompts
{
public:
    void message(const Message& message) override { qWarning("%s", qUtf8Printable(message.text)); }
    void failure(const Message& message, const QString& cause) override
    {
        qWarning("%s: %s", qUtf8Printable(message.text), qUtf8Printable(cause));
    }
    bool ask(const Message& question) override
    {
        qWarning("%s", qUtf8Printable(question.text));
        return false;
    }
    void exceptionBox(const QString& text) override { qWarning("%s", qUtf8Printable(text)); }
    int exec(QDialog&) override { return 0; }
    QString openFileName(const FileDialog&) override { return {}; }
    QString saveFileName(const FileDialog&) override { return {}; }
    bool choosePrinter(QPrinter&) override { return false; }
};

Prompts* installed = nullptr;
Prompts* standard = nullptr;

} // namespace

Prompts& prompts()
{
    static UnattendedPrompts unattended;
    if (installed) return *installed;
    return standard ? *standard : unattended;
}

void setPrompts(Prompts* replacement)
{
    installed = replacement;
}

void setStandardPrompts(Prompts* boxes)
{
    standard = boxes;
}
