// The main window's "Drukuj raport…": the editor's present values printed as the configuration
// report, on the printer (or PDF file) chosen in the print dialog. Nothing is read or written.
#include <QPrinter>

#include "app/FieldCatalogue.h"
#include "app/FieldValue.h"
#include "app/TForm1.h"
#include "base/Messages.h"
#include "editor/LeaveCheck.h"
#include "report/ConfigReport.h"

void TForm1::Drukujraport1Click()
{
    if (!mayLeaveFocusedField()) return;
    const ConfigReport report(reportFields(fieldCatalogue(*this)),
                              {QDateTime::currentDateTime(), terminalVersion_, QString(), QString(),
                               QString(), QString()});
    QPrinter printer(QPrinter::HighResolution);
    setReportPage(printer);
    printer.setDocName(texts::ReportTitle);
    if (!prompts().choosePrinter(printer)) return; // a cancelled dialog prints nothing
    if (report.print(printer) == 0) prompts().message(messages::ReportPrintFailed);
}
