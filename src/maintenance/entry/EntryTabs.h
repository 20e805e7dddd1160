#pragma once

#include <QString>

namespace maintenance::entry {

// The maintenance entry's tabs by their component names: the form builds
// them under these names, a refused save and the user's tab rights point at
// them by these names.
struct EntryTabs
{
    static inline const QString Main = QStringLiteral("TabSheet1");
    static inline const QString Workers = QStringLiteral("TabSheet2");
    static inline const QString Material = QStringLiteral("TabSheet3");
    static inline const QString Documents = QStringLiteral("TabSheet6");
    static inline const QString InvoiceLines = QStringLiteral("TabSheet7");
    static inline const QString Ewo = QStringLiteral("TabSheet8");
    static inline const QString Tasks = QStringLiteral("TabSheet11");
    static inline const QString AllWorkers = QStringLiteral("TabSheet17");
    // The pages inside the EWO tab.
    static inline const QString EwoDescription = QStringLiteral("TabSheet9");
    static inline const QString EwoCountermeasures = QStringLiteral("TabSheet10");
    static inline const QString EwoSketch = QStringLiteral("TabSheet18");
    // The translation context the form and its pages share.
    static constexpr const char *translationContext = "maintenance::entry::TfrmZapisUdrzby";
    // A tab of the stored rights setting this form does not build.
    static inline const QString Unbuilt = QStringLiteral("TabSheet16");
};

} // namespace maintenance::entry
