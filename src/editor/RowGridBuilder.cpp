/*
 * Creates the controls of the rows inside panels that already exist on the form and records them
 * in the RowGrid. buildRowGrid indexes the panels by number once, then works in stages:
 * parameters, message texts and path flags for the lines, followed by parameters and path flags
 * for the reports. The activity boxes call the shared DependentEnabling on every toggle, so it
 * must outlive them. The enabling already runs while a row is being built, so a row's parameter
 * entries and child order must be complete before its first handler call.
 */
#include "editor/RowGridBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QHash>
#include <QLabel>

#include "base/Messages.h"
#include "editor/DependentEnabling.h"
#include "editor/MaskEdit.h"
#include "editor/RowKinds.h"
#include "editor/Validators.h"

namespace
{

// The form's panel numbers of the first row of each kind of panel.
constexpr int FirstLineParamsPanel = 1;
constexpr int FirstAlarmTextPanel = 9;
constexpr int FirstRestoreTextPanel = 17;
constexpr int FirstLinePathsPanel = 25;
constexpr int FirstReportParamsPanel = 33;
constexpr int FirstReportPathsPanel = 57;

constexpr int EditHeight = 14;
constexpr int FrameInset = 2;
constexpr int EditFontPixels = 11;
constexpr int UnitLabelWidth = 60;
constexpr int LineEditMargin = 2; // the line edit's own space either side of its text
constexpr int BoxSize = 17;
constexpr int ComboWidth = 33;
constexpr int ComboHeight = 17;
constexpr int MessageWidth = 240;
constexpr int MessageLength = 32;
constexpr int PathLeft = 30;
constexpr int PathGroupStep = 170;
constexpr int PathNumberStep = 47;

const QString TimeMask = QStringLiteral("!000;0; ");
const QString HexMask = QStringLiteral("AA;0;");

// Everything buildRowGrid's factories need: the table being filled and the row handlers.
struct Builder {
    RowGrid& grid;
    DependentEnabling& enabling;
    QCompleter noCompleter{};

    MaskEdit* makeFramedEdit(QWidget& panel, int left, int top, int width);
    MaskEdit* makeHexEdit(QWidget& panel, int left, int top, int width);
    QCheckBox* makeRowCheckBox(QWidget& panel, int left, int top, int kind);
    QComboBox* makeNumberCombo(QWidget& panel, int left, int top, int count, int first);
    MaskEdit* makeTimeEdit(QWidget& panel, int left, const QString& text);
    void buildParamsRow(QWidget& panel, int row);
    void buildMessageEdit(QWidget& panel, int row, int which);
    void buildPathFlags(QWidget& panel, int row);
};

void fillWithButtonFace(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    widget.setPalette(palette);
}

// Frame and edit are siblings on the panel, not nested, so both count among its direct children.
// The edit is inset by 2 on each side: a width of 27 leaves 23 for it.
MaskEdit* Builder::makeFramedEdit(QWidget& panel, int left, int top, int width)
{
    auto* frame = new QFrame(&panel);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(left, top, width, EditHeight + 2 * FrameInset);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Dark)); // the outline
    frame->setPalette(palette);
    auto* edit = new MaskEdit(&panel);
    edit->setFrame(false);
    // Three digits must fit the designed 23 pixels: a pixel smaller and no inner margin.
    QFont small;
    small.setPixelSize(EditFontPixels);
    edit->setFont(small);
    edit->setTextMargins(-LineEditMargin, 0, -LineEditMargin, 0);
    edit->setGeometry(left + FrameInset, top + FrameInset, width - 2 * FrameInset, EditHeight);
    fillWithButtonFace(*edit);
    return edit;
}

MaskEdit* Builder::makeHexEdit(QWidget& panel, int left, int top, int width)
{
    MaskEdit* edit = makeFramedEdit(panel, left, top, width);
    // The mask precedes the text, because setText lays characters into the positions of the mask
    // set at that moment.
    edit->setEditMask(HexMask);
    edit->setMaxLength(2);
    edit->setText(QStringLiteral("00"));
    attachKeyFilter(*edit, hex_validate);
    return edit;
}

QCheckBox* Builder::makeRowCheckBox(QWidget& panel, int left, int top, int kind)
{
    auto* box = new QCheckBox(&panel);
    box->setGeometry(left, top, BoxSize, BoxSize);
    DependentEnabling* handlers = &enabling; // outlives the builder
    // The toggled signal also fires when the program changes the state, which buildParamsRow
    // relies on; clicked would not. The box is the context object, so the connection ends with it.
    if (kind == rowkinds::LineKind) {
        QObject::connect(box, &QCheckBox::toggled, box,
                         [handlers, box] { handlers->LineRowClick(*box); });
    } else if (kind > rowkinds::LineKind) {
        QObject::connect(box, &QCheckBox::toggled, box,
                         [handlers, box] { handlers->ReportRowClick(*box); });
    }
    return box;
}

QComboBox* Builder::makeNumberCombo(QWidget& panel, int left, int top, int count, int first)
{
    auto* combo = new QComboBox(&panel);
    // Editable through its own line edit: setEditable() would also build the drop-down's popup
    // for each of the thirty boxes at start-up; this way it is built when first opened. Nor do
    // one-digit lists need the completer the box would make for its edit, the dearest part of
    // the start-up: a line edit that already has one keeps it, and here it is then taken off.
    auto* edit = new QLineEdit(combo);
    edit->setCompleter(&noCompleter);
    combo->setLineEdit(edit);
    // noCompleter lives in the Builder, a local of buildRowGrid, so it must not stay attached to
    // an edit that lives on.
    edit->setCompleter(nullptr);
    combo->setGeometry(left, top, ComboWidth, ComboHeight);
    for (int i = 0; i < count; ++i)
        combo->addItem(QString::number(first + i));
    combo->setCurrentIndex(0);
    return combo;
}

MaskEdit* Builder::makeTimeEdit(QWidget& panel, int left, const QString& text)
{
    MaskEdit* edit = makeFramedEdit(panel, left, 3, 27);
    edit->setEditMask(TimeMask);
    edit->setMaxLength(3);
    edit->setText(text);
    attachChangeHandler(*edit, max_255_validate);
    return edit;
}

void Builder::buildParamsRow(QWidget& panel, int r)
{
    const int kind = rowkinds::kindOfRow(r);
    QCheckBox* box = grid.ActiveFlag[r] = makeRowCheckBox(panel, 16, 2, kind);
    grid.LevelChoice[r] = makeNumberCombo(panel, 72, 2, 2, 0);
    grid.DelayTime[r] = makeTimeEdit(panel, 132, QStringLiteral("020"));
    auto* unit = new QLabel(texts::DelayUnit, &panel);
    QFont bold;
    bold.setFamilies({QStringLiteral("Arial")});
    bold.setBold(true);
    unit->setFont(bold);
    unit->setGeometry(164, 5, UnitLabelWidth, 18); // fixed: measuring would load the bold face now
    grid.DelayUnit[r] = unit;
    grid.SecondTime[r] = makeTimeEdit(panel, 244, QStringLiteral("000"));
    grid.SubsystemNumber[r] = makeNumberCombo(panel, 334, 2, 9, 0);
    grid.AlarmCode[r] = makeHexEdit(panel, 400, 3, 25);
    grid.RestoreCode[r] = makeHexEdit(panel, 434, 3, 25);

    // The windowed controls go after the labels and frames, in the order they were made: the
    // enabling addresses the children by these positions, and the edits lie above their frames.
    for (QWidget* control : std::initializer_list<QWidget*>{
             box, grid.LevelChoice[r], grid.DelayTime[r], grid.SecondTime[r],
             grid.SubsystemNumber[r], grid.AlarmCode[r], grid.RestoreCode[r]})
        control->raise();

    // Called directly because the new box is already unchecked and setChecked(false) would emit
    // nothing. It runs for report rows as well, and at this point the row's text panels and path
    // flags are still null in the grid.
    enabling.LineRowClick(*box);
    if (kind != rowkinds::LineKind) {
        // Each of the two calls changes the state and so emits toggled, which runs the row's
        // handler twice and leaves the box unchecked.
        box->setChecked(true); // applies the report's hidden columns
        box->setChecked(false);
    }
}

void Builder::buildMessageEdit(QWidget& panel, int row, int which)
{
    auto* edit = new QLineEdit(&panel);
    edit->setGeometry(0, 2, MessageWidth, edit->sizeHint().height());
    edit->setMaxLength(MessageLength);
    attachKeyFilter(*edit, msg_validate);
    (which == 0 ? grid.AlarmText : grid.RestoreText)[static_cast<std::size_t>(row - 1)] = edit;
}

void Builder::buildPathFlags(QWidget& panel, int row)
{
    // Flags are made group by group, so on a panel that began empty flag b of group g is child 3 *
    // g + b. Group 2, number 1 starts at 30 + 170 * 2 + 47 = 417.
    for (int g = 0; g < RowGrid::PathGroups; ++g) {
        for (int b = 0; b < RowGrid::PathNumbers; ++b) {
            auto* flag = new QCheckBox(&panel);
            flag->setGeometry(PathLeft + PathGroupStep * g + PathNumberStep * b, 2, BoxSize,
                              BoxSize);
            grid.PathFlags[g][b][row] = flag;
        }
    }
}

// The form's designed row panels by number, gathered in one walk over the form.
QHash<int, QWidget*> designedPanels(const QWidget& form)
{
    static const QString Prefix = QStringLiteral("Panel");
    QHash<int, QWidget*> panels;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        bool isNumber = false;
        const int number = w->objectName().startsWith(Prefix)
                               ? QStringView(w->objectName()).mid(Prefix.size()).toInt(&isNumber)
                               : 0;
        // "Panel12" gives 12; a name without the prefix, or with something other than a number
        // after it, leaves isNumber false and is skipped. If two panels shared a number, the later
        // one found would replace the earlier.
        if (isNumber) panels.insert(number, w);
    }
    return panels;
}

} // namespace

// The list follows the parent's child order, and raise() moves a widget to its end. On a
// parameters panel that began empty, positions 0 to 4 are the four frames and the unit label, and
// 5 to 11 are the seven controls from the activity box to RestoreCode. Adding a control in
// buildParamsRow therefore shifts the positions the enabling uses.
QWidgetList panelChildren(const QWidget& panel)
{
    return panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

void buildRowGrid(QWidget& form, RowGrid& grid, DependentEnabling& enabling)
{
    Builder b{grid, enabling, {}};
    const QHash<int, QWidget*> panels = designedPanels(form);
    const auto designedPanel = [&panels](int number) {
        QWidget* panel = panels.value(number);
        Q_ASSERT(panel);
        return panel;
    };
    const auto eachRow = [](int first, int last, auto&& step) {
        for (int r = first; r <= last; ++r)
            step(r);
    };
    const int line1 = RowGrid::FirstRow;
    const int report1 = RowGrid::FirstReport;

    eachRow(line1, RowGrid::LastLine,
            [&](int r) { grid.ParamsPanel[r] = designedPanel(FirstLineParamsPanel + r - line1); });
    // Each stage finishes all the lines before the next begins, so creation order, which is Qt's
    // default tab order, goes through every line's parameters before the first message edit.
    eachRow(line1, RowGrid::LastLine, [&](int r) { b.buildParamsRow(*grid.ParamsPanel[r], r); });
    eachRow(line1, RowGrid::LastLine, [&](int r) {
        grid.AlarmTextPanel[r] = designedPanel(FirstAlarmTextPanel + r - line1);
        b.buildMessageEdit(*grid.AlarmTextPanel[r], r, 0);
    });
    eachRow(line1, RowGrid::LastLine, [&](int r) {
        grid.RestoreTextPanel[r] = designedPanel(FirstRestoreTextPanel + r - line1);
        b.buildMessageEdit(*grid.RestoreTextPanel[r], r, 1);
    });
    eachRow(line1, RowGrid::LastLine,
            [&](int r) { grid.PathsPanel[r] = designedPanel(FirstLinePathsPanel + r - line1); });
    eachRow(line1, RowGrid::LastLine, [&](int r) { b.buildPathFlags(*grid.PathsPanel[r], r); });
    // Comes after the path flags of all lines are in the grid; the report rows' entries are still
    // null here.
    enabling.RefreshLineRows();

    eachRow(report1, RowGrid::LastRow, [&](int r) {
        grid.ParamsPanel[r] = designedPanel(FirstReportParamsPanel + r - report1);
    });
    eachRow(report1, RowGrid::LastRow, [&](int r) { b.buildParamsRow(*grid.ParamsPanel[r], r); });
    eachRow(report1, RowGrid::LastRow, [&](int r) {
        grid.PathsPanel[r] = designedPanel(FirstReportPathsPanel + r - report1);
    });
    eachRow(report1, RowGrid::LastRow, [&](int r) { b.buildPathFlags(*grid.PathsPanel[r], r); });
    // Runs last, once the report rows' path flags exist; these rows have no entries in the text
    // columns.
    enabling.RefreshReportRows();
}
