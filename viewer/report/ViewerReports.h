#pragma once
// A viewer's reports and exports: btnPrint, btnPreview and btnExport with their menus run one
// ReportActions over the current scan record and what the viewer shows at that moment.
#include "viewer/report/ReportWindows.h"

namespace zep::child {
class TfrmChild;
}

namespace zep::report {

// What the viewer shows now, as the report and the export take it: its page, mode and tool, the
// texts of its read-out labels, its bitmap, rulers, A-scan plot, camera picture and screen copy.
ViewerReadouts ReadoutsOf(child::TfrmChild& viewer);

// Enables the viewer's print, preview and export buttons and connects them, their menus and the
// right press on btnExport (the clipboard copy) to a ReportActions that the viewer owns. The
// actions are returned so that a caller can answer their questions.
ReportActions* ConnectReports(child::TfrmChild& viewer, const ViewerContext& context);

}  // namespace zep::report
