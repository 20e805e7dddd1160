#pragma once

#include <QGroupBox>
#include <QStringList>

#include <functional>

class QDateEdit;
class QLineEdit;

namespace core {
class AppContext;
}

namespace machines {

// "Přepočet poruch" of the MTBF tab: the period, "Přepočet", and the
// period's failure time, intensity, MTBF (hours and minutes) and MTTR with
// the number of failures as its hint. The question and the closing message
// come before and after the same recomputation the weekly overview runs.
class FailureRecountBox : public QGroupBox
{
    Q_OBJECT

public:
    struct Target
    {
        QStringList machines;
        QString questionPrefix; // the subtree's node before each question
        bool settled = true;    // pending rows stored (false: refused, already shown)
    };

    FailureRecountBox(core::AppContext &context, std::function<Target()> target,
                      QWidget *parent = nullptr);

    QDateEdit *PrepOD() const { return m_from; }
    QDateEdit *PrepDO() const { return m_to; }
    QLineEdit *eDobaPoruchCelkem() const { return m_failureHours; }
    QLineEdit *eIntenzitaPoruch() const { return m_intensity; }
    QLineEdit *eMTBF() const { return m_mtbf; }
    QLineEdit *eMTBFmin() const { return m_mtbfMinutes; }
    QLineEdit *eMTTR() const { return m_mttr; }

    void clearResults();
    // "Přepočet": asks first, tells when done; the rows shown are read again.
    void btnPrepocetClick();

Q_SIGNALS:
    void recomputed();

private:
    QLineEdit *resultField(const QString &name);

    core::AppContext &m_context;
    std::function<Target()> m_target;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QLineEdit *m_failureHours = nullptr;
    QLineEdit *m_intensity = nullptr;
    QLineEdit *m_mtbf = nullptr;
    QLineEdit *m_mtbfMinutes = nullptr;
    QLineEdit *m_mttr = nullptr;
};

} // namespace machines
