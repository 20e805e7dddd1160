#pragma once

namespace core::db {
class Connection;
}

namespace handheldtest {

// The new report's code lists: report types EL, MECH and EWO (asks for the
// EWO analysis), resolution type R1, analysis type A, maintenance workers
// 101 (Novak's own), 102 (in Novak's worker rights) and 103, three workers
// the list never shows, the EWO "Kdy" texts, the operators' request
// "XX;Seřídit stroj" and the worker filter on; the tables the report's save
// and its notification write or read, empty.
void seedReportLists(core::db::Connection &c);

} // namespace handheldtest
