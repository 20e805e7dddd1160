#pragma once

#include <QObject>
#include <QVariantList>

namespace failures {

class TfrmHlaseni;

// The repair button "Oprava" (LMDButton3) and its menu PopupMenuStroj: the
// repair written from the report (výběr opravy, osobní oprava) through
// failures::actions::RepairFromReport and the machine register's repair
// row, and the short repair. An item whose screen is not there is disabled.
class ReportRepairMenu : public QObject
{
    Q_OBJECT

public:
    explicit ReportRepairMenu(TfrmHlaseni &form);

    void LMDButton3Click();
    void MenuItem2Click();
    void Zpisjmennopravyzhlen1Click();
    void Zkrcenzpisopravy1Click();
    // Under UisParam.HlasPopupMenu: a new work order (the work permits), the
    // written repair opened.
    void ZalozitOpravuClick();
    void UpravitOpravuClick();

private:
    void menuShown();
    void repair(bool personal);
    void openRecord(const QVariantList &record);

    TfrmHlaseni &m_form;
};

} // namespace failures
