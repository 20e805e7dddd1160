#pragma once

#include <QString>

namespace machines::diagnostics {

// How the machine card opens the reading diary (TfrmDenikDg), the other
// diagnostics' diary (TfrmDenikDgO) or the tool movement form (TfrmPohNastr):
// the entry of the row the card has just inserted into the form's cursor, the
// bulk entry for the attached tools, or the detail of an existing row. The
// form closes itself after its save or cancel. It travels as the screen
// call's argument.
struct DiaryOpening
{
    enum class Mode { Entry, Bulk, Detail };
    Mode mode = Mode::Entry;
    // For an entry: whether the increment (not the state) is typed.
    bool incrementTyped = false;
    // For a detail: the row's PorOdectu or PorPoh.
    qint64 row = 0;

    QString toArgument() const;
    // An empty or unreadable argument is a plain entry.
    static DiaryOpening fromArgument(const QString &argument);
};

} // namespace machines::diagnostics
