#pragma once

#include <QCoreApplication>
#include <QString>

namespace shell {

// The main window's texts that other modules show, in the active language.
// UpdateStrings reloads them; the shell calls it at creation and after every
// language switch.
class SharedTexts
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    SharedTexts() { UpdateStrings(); }

    void UpdateStrings();

    QString strSDelConfirm;
    QString strSCommitUpdates;
    QString strSErrStartTran;
    QString strSErrAccesUIS;
    QString strSErrAccesNoUIS;
    QString strsErrNullEvidCis;
    QString strsErrNullKod;
    QString strsErrNullNazev;
    QString strsErrNullJmeno;
    QString strsErrPass;
    QString strsFindServerInfo;
};

} // namespace shell
