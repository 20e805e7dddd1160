#pragma once

#include "admin/archiving/forms/ArchiveSelectionDialog.h"

#include <memory>

class QSpinBox;

namespace core::modules::tdm {
class LookupSources;
}
namespace failures {
class ArchivedReportLook;
}

namespace admin::archiving {

// "Archivace Hlášení": the live failure reports of a range of numbers moved
// with their EWO sheets, document links and material rows into the archive,
// or the current report deleted with its rows.
class TfrmArchivH : public ArchiveSelectionDialog
{
    Q_OBJECT

public:
    explicit TfrmArchivH(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmArchivH() override;

    QSpinBox *fromEdit() const { return rangeFrom(); }
    QSpinBox *toEdit() const { return rangeTo(); }

protected:
    // "OK": the list shows the reports of the range.
    void applySelection() override;
    // After two questions, the listed reports into the archive.
    void archiveSelection() override;
    // The current report deleted, not archived.
    void removeCurrent() override;

private:
    void refreshShared();

    std::unique_ptr<core::modules::tdm::LookupSources> m_sources;
    std::unique_ptr<failures::ArchivedReportLook> m_look;
};

} // namespace admin::archiving
