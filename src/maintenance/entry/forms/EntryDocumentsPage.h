#pragma once

#include "maintenance/entry/EntryDocuments.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

namespace core {
struct AppContext;
}
namespace core::services {
class DesktopOpener;
}

namespace maintenance::entry {

// The entry's tab "Dokumenty": the record's attached files, opened from the
// button or by a double click, with the document tools.
class EntryDocumentsPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    EntryDocumentsPage(core::AppContext &context, core::services::DesktopOpener &opener,
                       QWidget *parent);

    // Files dropped on the form while the tab shows: the number attached.
    int attach(const QStringList &paths);

private:
    core::AppContext &m_context;
    EntryDocuments m_documents;
};

} // namespace maintenance::entry
