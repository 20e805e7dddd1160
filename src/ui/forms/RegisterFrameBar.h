#pragma once

#include <QObject>

class QBoxLayout;
class QMenu;

namespace core {
struct AppContext;
}

namespace ui::kit {
struct RegisterFrame;
}

namespace ui::forms {

class RegisterWindow;

// The bar parts of a browse-and-print register, from its declared frame: the
// quick periods ("LMDButton33" with "PopupMenuFiltr": the hidden kinds,
// "Dnes", "Včera", "Měsíc" with the prior and the current month, named for
// the months at each opening), "export" of the listed rows, the jump from the
// current row and "&Zavřít". The prints are the reporting piece's.
class RegisterFrameBar : public QObject
{
    Q_OBJECT

public:
    RegisterFrameBar(RegisterWindow &window, core::AppContext &context, QBoxLayout &row,
                     const char *texts);

    QMenu *periodMenu() const { return m_periods; }

private:
    void addPeriods(QBoxLayout &row, const kit::RegisterFrame &frame);
    void addExport(QBoxLayout &row);
    void addJump(QBoxLayout &row, const kit::RegisterFrame &frame, const char *context);
    void addClose(QBoxLayout &row);

    RegisterWindow &m_window;
    core::AppContext &m_context;
    QMenu *m_periods = nullptr;
};

} // namespace ui::forms
