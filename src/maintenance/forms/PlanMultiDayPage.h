#pragma once

#include <QCoreApplication>
#include <QObject>

#include <functional>

class QWidget;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance::forms {

class OneRecordEdit;
class PlanMultiDayTab;

// "Vícedenní" of the plan view: the multi-day records on their page, with
// "Plánování pracovníků" in their menu, each opened in the register of
// performed maintenance. A read-only user's register is narrowed to the one
// record, that record alone writable; that is undone on every way back.
class PlanMultiDayPage : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmPlan)

public:
    struct Hooks
    {
        std::function<bool(const QString &right)> hasRight;
        // Param.AdrKod is among the installation codes of a workstation setting.
        std::function<bool(const QString &settingKey)> installationIn;
    };

    PlanMultiDayPage(core::AppContext &context, shell::Shell &shell, QWidget &page, Hooks hooks);

    PlanMultiDayTab *tab() const { return m_tab; }
    // The view is in front again: the narrowed register goes back to its
    // list, and the records are read again after one was opened.
    void backInFront();

private:
    bool openRecord(const QString &machine, const QString &kind, int pc);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    Hooks m_hooks;
    PlanMultiDayTab *m_tab = nullptr;
    bool m_refresh = false;     // JeObnovitVicedenni
    OneRecordEdit *m_oneRecord; // JeEvidUdrzebZuzena: the register narrowed
};

} // namespace maintenance::forms
