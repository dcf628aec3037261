#include "app/Help.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <array>

namespace help
{

namespace
{

constexpr const char* ContextProperty = "helpContext";
// Relative to the executable's folder: the build tree keeps a copy beside the program, an
// installation keeps it with the package's documents.
constexpr std::array<const char*, 2> ManualFolders{".", "../share/doc/qb7-programmer"};
constexpr const char* InstalledManualFolder = "/usr/share/doc/qb7-programmer";

struct Anchor {
    int context;
    const char* id;
};

constexpr std::array<Anchor, 9> Anchors{{
    {Contents, "spis-tresci"},
    {MainWindow, "okno-programu"},
    {Lines, "linie-dozorowe"},
    {ObjectData, "dane-obiektu"},
    {Reports, "meldunki-techniczne"},
    {Gprs, "tor-gprs"},
    {Sms, "tor-sms"},
    {AccessCode, "kod-dostepu"},
    {RemoteConnect, "polaczenie-zdalne"},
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
        if (!key->isAutoRepeat()) {
            // The receiver of a key press is the focus widget, or its window when none has it.
            const QWidget* target = qobject_cast<const QWidget*>(watched);
            if (!target) target = QApplication::focusWidget();
            if (!target) target = QApplication::activeWindow();
            showHelp(contextOf(target));
        }
        return true;
    }
};

} // namespace

QString manualPath()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const char* folder : ManualFolders) {
        const QString path =
            QDir(programFolder.filePath(QLatin1String(folder))).filePath(QLatin1String(ManualFile));
        if (QFileInfo::exists(path)) return QFileInfo(path).canonicalFilePath();
    }
    const QString installed =
        QDir(QLatin1String(InstalledManualFolder)).filePath(QLatin1String(ManualFile));
    return QFileInfo::exists(installed) ? installed : QString();
}

void showHelp(int context)
{
    const QString path = manualPath();
    if (path.isEmpty()) return;
    QUrl url = QUrl::fromLocalFile(path);
    const QString anchor = anchorOf(context);
    if (!anchor.isEmpty()) url.setFragment(anchor);
    QDesktopServices::openUrl(url);
}

int contextOf(const QWidget* widget)
{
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
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new F1Filter(&owner));
}

} // namespace help
