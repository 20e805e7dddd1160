#pragma once

#include "purchasing/partners/GradeColours.h"
#include "ui/forms/RegisterWindow.h"

#include <QPointer>

#include <memory>
#include <QVariant>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

namespace core {
class ScreenRegistry;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}
namespace core::services {
class DesktopOpener;
class HttpClient;
} // namespace core::services

namespace purchasing {

// "Partneři": the partner register on the register piece, modal and freed
// when it closes; from the menu a register (OK hidden, a double-click shows
// the card), from another screen a picker whose OK leaves the chosen partner
// current in DM2.fftPartneri. The list hides inactive partners; while the
// register exists partner edits are journalled.
class TfrmPartneri : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmPartneri(core::AppContext &context, shell::Shell &shell,
                 core::services::DesktopOpener &opener, core::services::HttpClient &http,
                 bool fromMenu, QWidget *owner = nullptr);
    ~TfrmPartneri() override;

    // Stands on the caller's partner: the first one when none, the one current
    // before when the caller's is hidden (inactive).
    void positionOn(const QVariant &kod);

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QMenu *listMenu() const { return m_listMenu; }
    QCheckBox *inactiveBox() const { return m_inactive; }
    QLabel *countLabel() const { return m_count; }
    QAction *journalAction() const { return m_journal; }

    // The list's menu items.
    void showInactive();
    void hideInactive();
    void fillShortNames();
    void removeWhiteSpaces();
    void showJournal();
    // "Hromadné hodnocení": the first call ticks every listed partner, the
    // next one evaluates the ticked ones.
    void HromadneHodnoceniClick();
    // A click on the card's inactive box.
    void inactiveClicked(bool ticked);
    // The group button of the card: the group list, its choice stored on OK.
    void chooseGroup();
    // The company-register look-up of the card ("IČ").
    void HledejARES(const QString &ico);
    // The register pages of the "ARES" button's menu and the card's labels.
    void openPage(const QUrl &page);
    QMenu *aresMenu() const { return m_aresMenu; }

    void opened(const core::ScreenCall &call) override;

public Q_SLOTS:
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    core::data::TableDataset &partners() const;
    void buildHeader();
    void buildDetail();
    void buildList();
    void buildListMenu();
    void buildEvaluation();
    void buildTabs();
    ui::forms::DatasetGrid *addListTab(const QString &tab, core::data::TableDataset &rows,
                                       const std::vector<ui::kit::ListColumn> &columns);
    void showRecord();
    void setBaseFilter(void (*filter)(core::data::Dataset &));
    void finished(int result);
    void showProgress(int percent);
    void buildAresMenu(QWidget *parent, QLayout *row);
    QString cardText(const QString &field) const;

    shell::Shell &m_shell;
    core::data::TableDataset *m_material = nullptr; // the window's own cursors
    core::data::TableDataset *m_kinds = nullptr;
    core::services::DesktopOpener &m_opener;
    core::services::HttpClient &m_http;
    QMenu *m_aresMenu = nullptr;
    partners::GradeColours m_colours;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QMenu *m_listMenu = nullptr;
    QCheckBox *m_inactive = nullptr;
    QLabel *m_count = nullptr;
    QAction *m_journal = nullptr;
    QLabel *m_lastEvaluation = nullptr;
    QLabel *m_average = nullptr;
    QCheckBox *m_due = nullptr;
    QVariant m_closingKod;
    bool m_fromMenu = false;
    bool m_walking = false;
    bool m_stopWalk = false;
};

} // namespace purchasing
