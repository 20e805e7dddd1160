#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace handheld::scanning {
class PhotoView;
}

namespace handheld::maintenance {

// TabKartaStroje: the current machine's master data, note and photo (a
// double tap turns it on screen), its parts and its documents; read-only.
class KartaStrojePage : public QWidget
{
    Q_OBJECT

public:
    enum Field { EvidCislo, Nazev, JineEvidCislo, NaklStredisko, BodOdstavky, Umisteni, Riziko,
                 Stav, FieldCount };

    explicit KartaStrojePage(QWidget *parent = nullptr);

    QLineEdit *field(Field field) const { return m_fields.at(field); }
    QCheckBox *ksJeNastroj() const { return m_tool; }
    QCheckBox *ksStop() const { return m_stop; }
    QCheckBox *ksVystraha() const { return m_warning; }
    QPlainTextEdit *ksPoznamka() const { return m_note; }
    scanning::PhotoView *ksFoto() const { return m_photo; }
    QTableView *GridDily() const { return m_parts; }
    QTableView *GridDokumenty() const { return m_documents; }

private:
    QList<QLineEdit *> m_fields;
    QCheckBox *m_tool;
    QCheckBox *m_stop;
    QCheckBox *m_warning;
    QPlainTextEdit *m_note;
    scanning::PhotoView *m_photo;
    QTableView *m_parts;
    QTableView *m_documents;
};

} // namespace handheld::maintenance
