#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVariant>

class QSettings;

namespace core::data {
class Dataset;
}

namespace admin::users {

class SessionControls;

// The rules the two screens of per-user parameters share over a `UisParam`
// row: the inactivity minutes, the SMS fields shown per operator, the
// signature and the immediate and deferred writes.
class UserParameters
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmParamUIS)

public:
    static constexpr int maxInactivityMinutes = 1440;
    static constexpr int minReportInterval = 1;
    static constexpr int maxReportInterval = 1000;

    explicit UserParameters(core::data::Dataset &row);

    core::data::Dataset &row() const { return m_row; }

    // Written into the row and posted.
    void writeNow(const QString &field, const QVariant &value);
    // Written into the row, posted by OK (or by the next post).
    void writeLater(const QString &field, const QVariant &value);
    // The spin buttons beside the report interval: one minute up or down,
    // within 1 to 1000 minutes.
    void stepReportInterval(int step);
    void setSignature(const QByteArray &picture);
    void clearSignature();

    // Which SMS edits an operator needs: the registration name (Vodafone and
    // any other), or the corporate gateway.
    struct SmsFields
    {
        bool registrationName = false;
        bool gateway = false;
    };
    static SmsFields smsFields(const QString &smsOperator);
    // The operators offered in the drop-down (not translated).
    static QStringList operators();

private:
    core::data::Dataset &m_row;
};

// The logged user's own parameters ("Uživatelské parametry "): a pending
// edit survives only OK, which also applies the report interval and the
// inactivity minutes to the running program.
class OwnParameters : public UserParameters
{
public:
    OwnParameters(core::data::Dataset &row, SessionControls &session);

    void ok();
    // Closing any other way: the pending edit is cancelled.
    void cancel();
    // The inactivity minutes are stored and applied at once.
    void setInactivityMinutes(int minutes);

private:
    SessionControls &m_session;
};

// Removes this program's stored window sizes and placements (the keys named
// "Geometry" or "Size" in any group); every other setting stays.
void clearWindowPlacements(QSettings &registry);

} // namespace admin::users
