#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace core::data {
class Dataset;
}

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// The internal message about a new purchase request that some installations
// want: the workstation settings name the installation and its recipient
// (Czech: Purchasing/NewRequestNoticeInstallation, recipient
// Purchasing/NewRequestNoticeRecipient, 51 unless set; Slovak: the same names
// with "Slovak", recipient 8 unless set).
class RequestNotice
{
    Q_DECLARE_TR_FUNCTIONS(TDMobj)

public:
    explicit RequestNotice(TDMobj &dm);

    struct Text
    {
        QString subject;
        QString body;
    };
    // The subject and text of the notice in Czech or Slovak.
    static Text compose(bool slovak, const QString &issuer, const QDateTime &when,
                        const QString &shortText);

    // Writes the message and its delivery for a request being inserted, when
    // this installation wants one; runs in the caller's transaction.
    void write(const data::Dataset &request);

private:
    TDMobj &m_dm;
};

} // namespace core::modules::tdmobj
