#include "app/Help.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QVariant>
#include <QWidget>

namespace help
{

namespace
{
constexpr const char* HelpFile = "prog_qb7.html";
constexpr const char* ContextProperty = "helpContext";
} // namespace

void showHelp(int context)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(HelpFile);
    if (!QFileInfo::exists(path)) return;
    QUrl url = QUrl::fromLocalFile(path);
    if (context != Contents) url.setFragment(QString::number(context));
    QDesktopServices::openUrl(url);
}

int contextOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QVariant context = widget->property(ContextProperty);
        if (context.isValid()) return context.toInt();
    }
    return MainWindow;
}

void setContext(QWidget& widget, int context)
{
    widget.setProperty(ContextProperty, context);
}

} // namespace help
