// How the window shows where the editor differs from its baseline: a frame in the change colour
// around each changed field, and its section's node in the tree in bold and that colour. The
// colour is one that the editor's own states (the active colour of a restore code, the greys of
// disabled controls) never use.
#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

class QTreeWidget;

namespace changemarks
{
// Dark orange: apart from the light green of an active row and the greys of the window.
inline const QColor Colour{214, 110, 0};
constexpr int FrameWidth = 2;
} // namespace changemarks

// The frame around one field: a sibling drawn over the control's edge, following it as it moves,
// resizes, shows or hides; mouse clicks go through it.
class ChangeFrame : public QWidget
{
public:
    explicit ChangeFrame(QWidget& control);
    void setMarked(bool marked);
    bool marked() const { return marked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    QWidget& control_;
    bool marked_ = false;
};

// Marks the tree's section nodes that hold a change.
void markTreeNodes(QTreeWidget& tree, const std::vector<bool>& nodeChanged);
