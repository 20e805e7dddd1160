#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

namespace machines::tools {

// The built-in layouts of the tool movement journal's prints: the list of
// movements ("Deník pohybů nástrojů", key "PohNastr") and the delivery note
// ("Dodací list", key "DL", which users may replace by a layout of their own),
// and the list of movement kinds.
class MovementPrintLayouts
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmPohNastr)

public:
    static inline const QString listKey = QStringLiteral("PohNastr");
    static inline const QString deliveryNoteKey = QStringLiteral("DL");
    static inline const QString kindsKey = QStringLiteral("CisDrPnastr");
    static inline const QString setsKey = QStringLiteral("SestavyNastroju");
    // The data source of the tools under each set.
    static inline const QString setTools = QStringLiteral("StrojeSestavy");
    // The elements a print fills in.
    static inline const QString filterText = QStringLiteral("ppMemoFiltr");
    static inline const QString filterCaption = QStringLiteral("ppLabelFiltr");
    static inline const QString count = QStringLiteral("ppVarPocet");
    static inline const QString supplier = QStringLiteral("ppMemoDodavatel");
    static inline const QString customer = QStringLiteral("ppMemoOdberatel");
    static inline const QString toolNumber = QStringLiteral("ppLabelCisloFormy");
    static inline const QString toolName = QStringLiteral("ppLabelVyrobek");
    static inline const QString toolMaker = QStringLiteral("ppLabelVyrobce");
    static inline const QString toolWeight = QStringLiteral("ppLabelVaha");
    static inline const QString issuedBy = QStringLiteral("ppLabelVydal");

    static reporting::ReportLayout list();
    static reporting::ReportLayout deliveryNote();
    // "Číselník druhů pohybů nástroje": a line per kind with its description
    // under it, and the number of kinds.
    static reporting::ReportLayout kinds();
    // "Sestavy nástrojů": each set with its note and, under it, its tools.
    static reporting::ReportLayout toolSets();
};

} // namespace machines::tools
