#pragma once

#include "ui/forms/RegisterWindow.h"

class QPushButton;

namespace core {
class ScreenRegistry;
}

namespace purchasing {

// "Evidence řádků požadavků": the rows of every purchase request, filtered,
// found and exported, and the jump to the line's request.
class TfrmEvidPozadR : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmEvidPozadR(core::AppContext &context, const core::ScreenRegistry &screens,
                   QWidget *owner = nullptr);

    QPushButton *requestButton() const { return m_request; }
    QPushButton *gridFindButton() const { return m_find; }

    // "Požadavek": the requests on the line's request and its first row of
    // the line's material.
    void jumpToRequest();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void exportLines();

    const core::ScreenRegistry &m_screens;
    QPushButton *m_request = nullptr;
    QPushButton *m_find = nullptr;
};

} // namespace purchasing
