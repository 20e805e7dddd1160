/*
 * Builds the choice lists of the repair screens as "[code] name" strings, queried anew on each
 * call, and decides whether a report may be taken over. Nothing here catches a failed query, so
 * the caller has to handle the exception.
 */
#include "handheld/shell/RepairScreenLists.h"

#include "handheld/remote/RemoteDatabase.h"
#include "handheld/shell/HandheldUser.h"

#include "core/app/Prompt.h"

using namespace Qt::StringLiterals;

namespace handheld::shell {

namespace {

QString item(const QVariant &code, const QVariant &name)
{
    return u"["_s + code.toString() + u"] "_s + name.toString();
}

} // namespace

QStringList RepairScreenLists::downtimeTypes(remote::RemoteDatabase &database)
{
    const auto rows = database.query(u"tblTypProstoje"_s);
    QStringList items;
    for (int i = 0; i < rows.count(); ++i)
        items << item(rows.value(i, u"Typ"_s), rows.value(i, u"Nazev"_s));
    return items;
}

QStringList RepairScreenLists::signers(remote::RemoteDatabase &database)
{
    const auto rows = database.query(u"tblUisPodpis"_s);
    QStringList items;
    for (int i = 0; i < rows.count(); ++i) {
        // Skipped rows leave no gap, so an item's index is not its row number: with row 0 blocked,
        // row 1 becomes item 0. Upper-casing makes "Schvalovac" match too.
        if (rows.value(i, u"Blokace"_s).toBool()
            || rows.value(i, u"Group"_s).toString().toUpper() == u"SCHVALOVAC")
            continue;
        items << item(rows.value(i, u"KODUIS"_s), rows.value(i, u"CELEJMENO"_s));
    }
    return items;
}

bool RepairScreenLists::mayTakeOver(bool hasReport, bool takenOver, const HandheldRights &rights,
                                    core::Prompt &prompt)
{
    // These two cases refuse silently; only the missing right is explained to the user.
    if (!hasReport || takenOver)
        return false;
    if (!rights.prevzitHlas) {
        prompt.message(tr("Nemáte právo přebírat hlášení!"));
        return false;
    }
    return true;
}

} // namespace handheld::shell
