/*
 * Fills the designed form with icon, title and version once, at construction.
 */
#include "app/TAboutBox.h"

#include "BuildInfo.h"
#include "app/Icons.h"
#include "base/Messages.h"
#include "ui_TAboutBox.h"

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    ui->ProgramIcon->setPixmap(pictureOf(Picture::Program));
    ui->Version->setText(texts::AboutVersion.arg(QLatin1String(program::Version)));
    setWindowTitle(ui->ProductName->text());
    setFixedSize(size());
}

// Defined here because unique_ptr's deleter needs the complete Ui::TAboutBox, which the header
// only declares.
TAboutBox::~TAboutBox() = default;
