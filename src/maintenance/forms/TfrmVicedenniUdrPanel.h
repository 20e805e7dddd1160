#pragma once

#include "maintenance/workpanel/WorkBooking.h"
#include "maintenance/workpanel/WorkerIdentity.h"

#include <QFrame>

#include <functional>
#include <memory>
#include <optional>

namespace core {
struct AppContext;
}

namespace maintenance {

class WorkPanelControls;

// "Panel+": the shop-floor panel of the multi-day list, where a worker
// identified by his card starts, interrupts and ends his work on the record
// the list stands on.
class TfrmVicedenniUdrPanel : public QFrame
{
    Q_OBJECT

public:
    // What the panel needs of the list it sits on.
    struct Host
    {
        std::function<std::optional<workpanel::PanelRecord>()> current;
        // OdskokProvUdr: the record in the register, on its main tab or the
        // named page of its detail.
        std::function<void(const QString &page)> showInRegister;
        std::function<void(const workpanel::RecordKey &)> moveTo;
        std::function<void()> refresh;
    };

    TfrmVicedenniUdrPanel(core::AppContext &context, Host host, QWidget *parent);
    ~TfrmVicedenniUdrPanel() override;

    // Identification by the reader's text (the Enter the reader types ends it).
    void MemoSnimacHlaseniKeyUp();
    void btnRFIDClick();
    void btnZacatekPraceClick();
    void btnPreruseniPraceClick();
    // Also run by the register when a multi-day record is ticked as done.
    void btnKonecPraceClick();
    void btnEditaceOpravyClick();

    static bool installationA(core::AppContext &context);

protected:
    void showEvent(QShowEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void showWorker();
    void focusNote();
    void readyReader();

    core::AppContext &m_context;
    Host m_host;
    bool m_installationA = false;
    workpanel::WorkerIdentity m_identity;
    WorkPanelControls *m_controls = nullptr;
};

} // namespace maintenance
