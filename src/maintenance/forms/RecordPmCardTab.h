#pragma once

#include "core/modules/tdmdiag/MaintenanceRegisterMarks.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QMenu;
class QStackedLayout;

namespace core {
struct AppContext;
}

namespace maintenance::entry {
class PmCardPage;
}

namespace maintenance {

// The register's tab "PM karta" (tabPMcard) for the installation that keeps
// PM cards: the record's card on the entry's card page, shown only for a
// record that has one (BoolSAP); "Vyplnit PM kartu" in its menu makes one for
// a user with the right to edit cards. "Dokončeno?" is set only on a complete
// card (the first missing entry turns red); the finishing questions, stamp
// and number are the data layer's, the post one transaction.
class RecordPmCardTab : public QWidget, public core::modules::tdmdiag::MaintenanceRegisterMarks
{
    Q_OBJECT

public:
    explicit RecordPmCardTab(core::AppContext &context, QWidget *parent = nullptr);
    ~RecordPmCardTab() override;

    // JvPageControl1Change onto the tab, and each change of record while it shows.
    void shown();
    entry::PmCardPage *card() const { return m_card; }
    QCheckBox *finishedBox() const { return m_finished; }
    // "Vyplnit PM kartu": offered while no card shows, to a user with the right.
    QMenu *menu() const { return m_menu; }
    void VyplnitPMkartuClick();
    // DBCheckBox33MouseDown: false (the box stays) when the card is incomplete.
    bool finishingAllowed();

    // tdmdiag::MaintenanceRegisterMarks.
    void markAnalysisAnswerMissing() override;
    void markAnalysisEndDateMissing() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finishedClicked();
    bool mayEdit() const;

    core::AppContext &m_context;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_empty = nullptr;
    QWidget *m_shown = nullptr;
    entry::PmCardPage *m_card = nullptr;
    QCheckBox *m_finished = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_fill = nullptr;
};

} // namespace maintenance
