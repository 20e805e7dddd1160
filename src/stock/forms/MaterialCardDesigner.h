#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QMenu;
class QWidget;

namespace core {
struct AppContext;
}
namespace ui::overrides {
class DesignOverlay;
}

namespace stock {

// The run-time designer of the material card for administrators: Insert
// (on the list, with Param.FormEditor and Param.feMatCis) opens the form
// editor on "frmCisMat", whose overlay designs the card; while it does, the
// popup of a control with an override row offers "Visible", which switches
// the row and has the editor read its rows again.
class MaterialCardDesigner : public QObject
{
    Q_OBJECT

public:
    static inline const QString formName = QStringLiteral("frmCisMat");

    // listShown: the card shows its list, where the designer starts.
    MaterialCardDesigner(core::AppContext &context, QWidget &card, bool administrator,
                         std::function<bool()> listShown);

    bool mayStart() const;
    // Insert: the editor on the card, the card at its designing size.
    void start();

    // The designer's popup for a control, "Visible" ticked as its row says;
    // none when the control has no override row.
    QMenu *popupFor(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ui::overrides::DesignOverlay *activeOverlay() const;
    void toggleVisible(const QString &name, bool visible);

    core::AppContext &m_context;
    QWidget &m_card;
    bool m_administrator;
    std::function<bool()> m_listShown;
    QPointer<QMenu> m_popup;
};

} // namespace stock
