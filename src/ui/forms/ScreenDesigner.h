#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace core {
struct AppContext;
}
namespace ui::overrides {
class DesignOverlay;
}

namespace ui::forms {

class DatasetGrid;
class RegisterWindow;

// The run-time form designer of a register (FormEditor1Click): the list's
// "Editor formuláře" and the Insert key start it for an administrator while
// Param.FormEditor and the screen's switch are on and the list page shows;
// the screen is set to its smallest size and keeps it while the designer
// works.
class ScreenDesigner : public QObject
{
    Q_OBJECT

public:
    struct Screen
    {
        QString formName;    // the override rows' form ("frmUdrzby")
        QString switchField; // the Param switch of the screen ("feUdrzby"); empty: none
        QString listPage;    // the tab it starts from
        DatasetGrid *list = nullptr;
        std::function<bool()> administrator;
        // The Insert key starts it too; off where Insert adds a row of a grid.
        bool insertKey = true;
        // The screen stores its size again once the designer is off; off
        // where the size the designer set stays unstored until the program
        // ends.
        bool storesSizeAfterDesign = true;
    };

    ScreenDesigner(RegisterWindow &window, core::AppContext &context, Screen screen);

    void start();
    bool designing() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RegisterWindow &m_window;
    core::AppContext &m_context;
    Screen m_screen;
    QPointer<overrides::DesignOverlay> m_overlay;
};

// The designer of a register whose overrides were applied, with the
// designer menu's "Visible" for the register's controls.
ScreenDesigner *addScreenDesigner(RegisterWindow &window, core::AppContext &context,
                                  ScreenDesigner::Screen screen);

} // namespace ui::forms
