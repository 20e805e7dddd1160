#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry::followups {

// The PM card of a repair record: made on the first visit of its tab when
// the user wants it, from the record, its failure report and the signed-in
// worker, and its photo, a JPEG reduced to the card's frame.
class PmCardCreation
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    PmCardCreation(core::data::DataModules &modules, core::Prompt &prompt);

    // JvPageControl1Change onto "PM karta": true when the record has a card
    // (made now or before); false when the user answered No (the tab then
    // gives way to "Hlavní" and asks again next time). Card and the record's
    // flag BoolSAP are one transaction.
    bool tabVisited();

    // LMDButton1Click with the chosen file: false (told) when it is no JPEG.
    bool loadPhoto(const QString &path);

    // The photo's stored size: unchanged up to 320 pixels wide, otherwise
    // scaled into 320 wide or, when taller than wide, 240 high.
    static QSize photoSize(const QSize &picture);

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry::followups
