#pragma once

#include "ui/forms/CodeListDialog.h"

#include <functional>
#include <memory>

class QTabWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace core::services {
class DesktopOpener;
}

namespace maintenance {

// "Denní / týdenní údržby": the operator's daily and weekly routines
// (CisTPMobsluha) with their heading, description, picture and documents;
// also the machine card's picker of DenPlanOBSL and TydPlanOBSL (opened on
// the machine's entry, OK leaves the chosen entry current).
class TfrmCisTPMobsluha : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisTPMobsluha(core::data::TableDataset &entries, core::AppContext &context,
                      core::services::DesktopOpener &opener, QWidget *owner = nullptr);
    ~TfrmCisTPMobsluha() override;

    static const Definition definition;

    QTabWidget *pages() const { return m_pages; }
    // "Přidat": a picture file into the entry's Foto (posted); "Vymazat".
    bool addPicture(const QString &path);
    void clearPicture();
    void setPictureChooser(std::function<QString()> choose) { m_choosePicture = std::move(choose); }

private:
    core::data::TableDataset &m_entries;
    std::unique_ptr<core::data::TableDataset> m_documents;
    QTabWidget *m_pages = nullptr;
    std::function<QString()> m_choosePicture;
};

} // namespace maintenance
