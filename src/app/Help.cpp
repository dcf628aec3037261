/*
 * Turns a request for help into a section of the manual. An F1 press caught by the
 * application-wide filter is traced from the focused widget up to a context number; showHelp turns
 * that number into an anchor, finds the manual and shows it in a help window belonging to the
 * asking window. Contexts live on the widgets as a dynamic property, except for a few dialogs
 * known by object name.
 */
#include "app/Help.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <array>

#include "BuildInfo.h"
#include "app/HelpWindow.h"
#include "base/Messages.h"
#include "base/Prompts.h"

namespace help
{

namespace
{

constexpr const char* ContextProperty = "helpContext";
QStringList replacedFolders;

struct Anchor {
    int context;
    const char* id;
};

// The size is written by hand: one entry too many fails to compile, while too large a size leaves
// entries with context 0 and no anchor, which contexts() would list as Contents again.
constexpr std::array<Anchor, 10> Anchors{{
    {Contents, "spis-tresci"},
    {MainWindow, "okno-programu"},
    {Lines, "linie-dozorowe"},
    {ObjectData, "dane-obiektu"},
    {Reports, "meldunki-techniczne"},
    {Gprs, "tor-gprs"},
    {Sms, "tor-sms"},
    {AccessCode, "kod-dostepu"},
    {RemoteConnect, "polaczenie-zdalne"},
    {Service, "serwis"},
}};

constexpr std::array<int, Anchors.size()> AllContexts = [] {
    std::array<int, Anchors.size()> all{};
    for (std::size_t i = 0; i < Anchors.size(); ++i)
        all[i] = Anchors[i].context;
    return all;
}();

struct DialogContext {
    const char* windowName;
    int context;
};

// The dialogs carry no context of their own; they are known by their window's name.
constexpr std::array<DialogContext, 3> DialogContexts{{
    {"TPasswordDlg", AccessCode},
    {"TConnectForm", RemoteConnect},
    {"TAboutBox", Contents},
}};

// No match is -1 because 0 is a real context: TAboutBox gives Contents, which is 0. Callers must
// test for 0 or more.
int dialogContext(const QWidget& window)
{
    for (const DialogContext& dialog : DialogContexts)
        if (window.objectName() == QLatin1String(dialog.windowName)) return dialog.context;
    return -1;
}

class F1Filter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        // A held key's repeats are swallowed below without asking for help again.
        if (!key->isAutoRepeat()) {
            // The receiver of a key press is the focus widget, or its window when none has it.
            const QWidget* target = qobject_cast<const QWidget*>(watched);
            // The application filter also meets the press on its way to the native window object,
            // which is not a QWidget, so the focus widget stands in for it.
            if (!target) target = QApplication::focusWidget();
            if (!target) target = QApplication::activeWindow();
            showHelp(contextOf(target), const_cast<QWidget*>(target));
        }
        return true;
    }
};

} // namespace

QStringList manualFolders()
{
    if (!replacedFolders.isEmpty()) return replacedFolders;
    // The build tree keeps a copy beside the program; an installation keeps it in the program's
    // data folder, found from the executable wherever the installation was moved.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.path(),
            QDir::cleanPath(programFolder.filePath(QLatin1String(program::DataFolderFromProgram))),
            QLatin1String(program::InstalledDataFolder)};
}

void setManualFolders(const QStringList& folders)
{
    replacedFolders = folders;
}

QString manualPath()
{
    for (const QString& folder : manualFolders()) {
        const QString path = QDir(folder).filePath(QLatin1String(ManualFile));
        // The first folder with the file wins. The canonical path is absolute, so a relative
        // folder still gives a usable file URL.
        if (QFileInfo::exists(path)) return QFileInfo(path).canonicalFilePath();
    }
    return {};
}

void showHelp(int context, QWidget* asking)
{
    const QString path = manualPath();
    if (path.isEmpty()) {
        // A copy is filled in, so the shared message keeps its placeholder for the next time.
        Message missing = messages::ManualMissing;
        missing.text = missing.text.arg(QLatin1String(ManualFile));
        prompts().message(missing);
        return;
    }
    QUrl url = QUrl::fromLocalFile(path);
    const QString anchor = anchorOf(context);
    if (!anchor.isEmpty()) url.setFragment(anchor);

    // The help window belongs to the window that asks: a modal dialog's own child window is not
    // blocked by it, and the help window goes with its window.
    QWidget* owner = asking ? asking->window() : QApplication::activeWindow();
    // A request from inside the help window goes to that window's parent, so the same window is
    // found again instead of a second one being nested in it.
    if (auto* own = qobject_cast<HelpWindow*>(owner)) owner = own->parentWidget();
    HelpWindow* window =
        owner ? owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window) {
        window = new HelpWindow(owner);
        // With an owner the closed window stays as its child for reuse; without one nothing else
        // would delete it.
        if (!owner) window->setAttribute(Qt::WA_DeleteOnClose);
        // Without its own context, F1 in the help window would walk up to its owner's context.
        setContext(*window, Contents);
    }
    window->showPage(url);
}

int contextOf(const QWidget* widget)
{
    // The walk goes on past a window to its parent. An edit without a context inside TConnectForm
    // gives 1700 once the walk reaches that dialog. Validity is tested, not the number, since 0 is
    // a context.
    for (; widget; widget = widget->parentWidget()) {
        const QVariant context = widget->property(ContextProperty);
        if (context.isValid()) return context.toInt();
        if (widget->isWindow()) {
            const int dialog = dialogContext(*widget);
            if (dialog >= 0) return dialog;
        }
    }
    return MainWindow;
}

void setContext(QWidget& widget, int context)
{
    widget.setProperty(ContextProperty, context);
}

std::span<const int> contexts()
{
    return AllContexts;
}

QString anchorOf(int context)
{
    for (const Anchor& anchor : Anchors)
        if (anchor.context == context) return QLatin1String(anchor.id);
    return {};
}

void handleF1(QObject& owner)
{
    // The filter is a child of owner, and Qt drops a destroyed filter from the application by
    // itself.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new F1Filter(&owner));
}

} // namespace help
