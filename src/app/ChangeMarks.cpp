/*
 * Marks changes with a sibling widget framing the field and with bold, coloured tree nodes.
 * setMarked() and the event filter both end in follow(), which alone decides whether the frame
 * shows and where. markTreeNodes() keeps no state of its own: a node's bold font tells whether it
 * is already marked.
 */
#include "app/ChangeMarks.h"

#include <QEvent>
#include <QPainter>
#include <QTreeWidget>

ChangeFrame::ChangeFrame(QWidget& control) : QWidget(control.parentWidget()), control_(control)
{
    setObjectName(control.objectName() + QStringLiteral("_changed"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    control.installEventFilter(this);
    hide();
}

void ChangeFrame::setMarked(bool marked)
{
    marked_ = marked;
    follow();
}

void ChangeFrame::follow()
{
    // A control that its row kind hides stays without a frame.
    const bool shown = marked_ && !control_.isHidden();
    if (shown) {
        const int w = changemarks::FrameWidth;
        // A field at (10, 10) sized 100x20 gets a frame at (8, 8) sized 104x24, so the line runs
        // just outside the field.
        setGeometry(control_.geometry().adjusted(-w, -w, w, w));
        raise();
    }
    setVisible(shown);
}

bool ChangeFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
        // setParent() hides the frame, so follow() has to come after it, to show it again with the
        // geometry it has in the new parent.
        if (event->type() == QEvent::ParentChange && parentWidget() != control_.parentWidget())
            setParent(control_.parentWidget());
        follow();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ChangeFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = changemarks::FrameWidth;
    QPen pen(changemarks::Colour, w);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen is centred on its path; without the inset of half a width, the outer half of the
    // line would be clipped.
    painter.drawRect(QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
}

void markTreeNodes(QTreeWidget& tree, const std::vector<bool>& nodeChanged)
{
    for (int n = 0; n < tree.topLevelItemCount(); ++n) {
        QTreeWidgetItem* item = tree.topLevelItem(n);
        const bool changed = std::size_t(n) < nodeChanged.size() && nodeChanged[std::size_t(n)];
        QFont font = item->font(0);
        if (font.bold() == changed) continue;
        font.setBold(changed);
        item->setFont(0, font);
        if (changed)
            item->setForeground(0, changemarks::Colour);
        else
            item->setData(0, Qt::ForegroundRole, QVariant());
    }
}
