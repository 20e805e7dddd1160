#pragma once

#include "maintenance/forms/BrcChecklistPrints.h"
#include "maintenance/register/BrcChecklist.h"

#include <QDialog>

#include <functional>
#include <optional>

class QFrame;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::modules {
class TDMdiag;
}
namespace ui::forms {
class DatasetGrid;
class FieldEditor;
class FieldForm;
class FilterButtons;
class TDBFinderEdit;
} // namespace ui::forms

namespace maintenance {

// "Dotazník BRC": the BRC hygiene checklists of the worker rows of
// performed maintenance. The list page ("Údržby") shows every worker row
// (DMdiag.fftUdrzbyPrac) with its mark, filters to the rows with or without
// a fixed checklist, makes a checklist for a row and fills missing checkers;
// the checklist page (Czech, or Slovak by the installation) fixes and
// cancels it. A read-only user and a user without the right "Měnit BRC" only
// look. Opened with "view\t<worker row>" it shows that row's checklist to
// look at only, with "fill\t<worker row>" to fill it, "Uložit" closing it
// with OK; with "own" the list holds the user's own open checklists.
class TfrmDotazBRC : public QDialog
{
    Q_OBJECT

public:
    // screens: where the lubricant's dimensions code list is opened by name.
    TfrmDotazBRC(core::AppContext &context, const core::ScreenRegistry &screens,
                 const QString &argument, QWidget *owner = nullptr);
    ~TfrmDotazBRC() override;

    ui::forms::DatasetGrid *list() const { return m_list; }
    QTabWidget *pages() const { return m_pages; }
    // The checklist's questions 1 to 5 with the worker and times above them.
    ui::forms::FieldForm *checklistForm() const { return m_form; }
    // Its part 5a to 7 (the two-part page's lower part).
    ui::forms::FieldForm *lowerForm() const { return m_lowerForm; }
    QFrame *upperFrame() const { return m_upperFrame; }
    QFrame *lowerFrame() const { return m_lowerFrame; }
    QLabel *stateLabel() const { return m_state; }
    bool slovak() const { return m_slovak; }

    // The list's preset filter, which its own filters narrow.
    void setPresetFilter(const QString &filter);
    // The list on one worker row and the checklist page shown.
    bool standOn(const performed::BrcChecklist::Key &key);

    void btnDotazBRCClick();
    void BitBtn5Click(); // "Uložit"
    void BitBtn4Click(); // "Zrušit zápis"
    // "Tisk" of the checklist page: the checklist the page shows.
    void printChecklist();
    // The two items of the filter menu: rows without or with a fixed checklist.
    void showFixed(bool fixed);
    void Naplnn1a5a1Click();
    // Where "Naplnění 6." shows how far it is: the per cent done, an empty
    // text when it ends (the main window's progress panel).
    using Progress = std::function<void(const QString &percent)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }

protected:
    void done(int result) override;

private:
    void buildList();
    // The list page's pieces: the grid and its title sort, the buttons under
    // it, the locate row, then the grid's menu and the rows' followers.
    void buildListGrid(core::modules::TDMdiag &diag);
    void addListSort(core::modules::TDMdiag &diag);
    QHBoxLayout *buildListButtons(core::modules::TDMdiag &diag);
    QHBoxLayout *buildLocateRow(core::modules::TDMdiag &diag);
    void wireList(core::modules::TDMdiag &diag);
    void buildChecklist();
    ui::forms::FieldForm *buildPart(QFrame *frame, bool lower);
    ui::forms::FieldEditor *editor(const QString &field) const;
    void showChecklist();
    void showList();
    std::optional<performed::BrcChecklist::Key> currentKey() const;
    void applyFilter(const QString &own);
    void reread();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    performed::BrcChecklist m_checklists;
    bool m_slovak = false;
    // The two-part page: the lubricant edit only while a lubricant was used.
    void followLubricant();
    // The Slovak page's lubricant, chosen from the dimensions code list.
    void pickLubricant();

    BrcChecklistPrints::Variant m_variant;
    bool m_mayChange = false;
    bool m_viewOnly = false;
    bool m_fill = false;
    QString m_preset;
    QTabWidget *m_pages = nullptr;
    QWidget *m_listPage = nullptr;
    QWidget *m_checklistPage = nullptr;
    ui::forms::DatasetGrid *m_list = nullptr;
    ui::forms::FilterButtons *m_filters = nullptr;
    ui::forms::FieldForm *m_form = nullptr;
    ui::forms::FieldForm *m_lowerForm = nullptr;
    QFrame *m_upperFrame = nullptr;
    QFrame *m_lowerFrame = nullptr;
    QPushButton *m_filterMenu = nullptr;
    Progress m_progress;
    ui::forms::TDBFinderEdit *m_locate = nullptr;
    QLabel *m_locateLabel = nullptr;
    QLabel *m_caption = nullptr;
    QLabel *m_state = nullptr;
    QPushButton *m_create = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace maintenance
