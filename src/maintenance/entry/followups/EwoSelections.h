#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}

namespace maintenance::entry::followups {

// The field rules of the breakdown analysis and the PM card while the user
// fills them: one fault category at a time, a cause marked as the cause or
// not, the confirmed cause taken into the 5-Why analysis, the phase minutes
// against the time from the takeover to the end of the repair, and the
// limits of the PM card's code groups. Each rule posts the row it changed.
class EwoSelections
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    // analysis: DM2.nxEWO on the record's sheet.
    EwoSelections(core::data::TableDataset &analysis, core::Prompt &prompt);

    // A category box clicked: checked stores its type (the other boxes go
    // off), unchecked clears it.
    void categoryClicked(const QString &type, bool checked);
    // The boxes "je příčinou" (isCause) and "není příčinou" of cause 1 to 6.
    void causeClicked(int cause, bool isCause, bool checked);
    // A phase edit left ("ZacDiagMin", "DemontazMin", "VyskladnenMin",
    // "MontazMin") with the number it shows.
    void phaseLeft(const QString &phase, int typed);

    // A code group's stored text: ";" and the checked items' indices, or empty.
    static QString codeText(QList<int> checked);
    static QList<int> codeItems(const QString &text);
    // The group's limit: 2 ways of repair, 5 of the other groups.
    static int limitOf(const QString &group);
    // A code group's checks changed, the item just clicked being focused:
    // false (with the message) when it must be unticked again.
    static bool allowTick(const QString &group, int checkedCount, core::Prompt &prompt);

private:
    void takeOverCause();
    void set(const QString &field, const QVariant &value);

    core::data::TableDataset &m_analysis;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry::followups
