#pragma once

#include <QObject>

class QMenu;
class QToolButton;
class QWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace failures {

// The archive browser's buttons "Navigace" (the jumps from the archived
// report to the live records carrying its number, within the user's rights),
// "Export" (the list as it shows or with every field) and the print menu (the
// list and the current report with the register's layouts).
class ArchivedReportMenus : public QObject
{
    Q_OBJECT

public:
    ArchivedReportMenus(core::AppContext &context, core::ScreenRegistry &screens, QWidget &form,
                        QWidget *bar);

    QToolButton *navigation() const { return m_navigation; }
    QToolButton *exports() const { return m_exports; }
    QToolButton *prints() const { return m_prints; }

    void Odskoknakartustrojehlen1Click();
    void doPlnu1Click();
    void doHotovchdreb1Click();
    void doObjednvek1Click();
    void doZakzek1Click();

private:
    QToolButton *menuButton(QWidget *bar, const QString &name, const QString &caption);
    void exportList(bool allFields);

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    QWidget &m_form;
    QToolButton *m_navigation = nullptr;
    QToolButton *m_exports = nullptr;
    QToolButton *m_prints = nullptr;
};

} // namespace failures
