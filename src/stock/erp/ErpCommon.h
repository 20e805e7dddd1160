#pragma once

#include <QString>

namespace core {
class Prompt;
}

namespace stock::erp {

// The line break of the ERP imports' questions and messages: line feed, then
// carriage return, as the users of the imports know them.
inline const QString erpBreak = QStringLiteral("\n\r");

// "Odlišné hodnoty v údaji …" with the stored and the ERP's value: true when
// the user wants the ERP's value. Without values (a memo) only the first line
// and the question are shown.
bool askOverwrite(core::Prompt &prompt, const QString &firstLine, const QString &stored,
                  const QString &theirs, bool showValues = true);

// "KodMat = ?" as the catalogue's key compares the material code: the
// imports find a material as the program's cursors do, and a code the key
// takes for a stored one updates that row instead of failing its insert.
QString materialKey();

} // namespace stock::erp
