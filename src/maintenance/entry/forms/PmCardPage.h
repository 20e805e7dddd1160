#pragma once

#include <QScrollArea>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;

namespace core {
struct AppContext;
}
namespace ui::forms {
class FieldEditor;
}

namespace maintenance::entry {

// The entry's tab "PM karta" (tabPMcard): the record's PM card in its panel
// ScrollBox1, the photo ("Načíst", "Smazat"), "Odstranit PM kartu" and the
// print. The card is made on the page's first visit and checked when it is
// left (the entry's page control asks PmCardCreation and PmCardCheck); a
// control the check names is marked red until the user clicks it.
class PmCardPage : public QScrollArea
{
    Q_OBJECT

public:
    explicit PmCardPage(core::AppContext &context, QWidget *parent = nullptr);
    ~PmCardPage() override;

    // The card read again into the editors (after its first visit).
    void shown();
    // The control a check named, marked red.
    void mark(const QString &control);
    bool isMarked(const QString &control) const;
    // "Načíst" with a chosen file, "Smazat", "Odstranit PM kartu", "Tisk".
    bool loadPhoto(const QString &file);
    void LMDButton6Click();
    bool btnSmazPMcardClick();
    void btnTiskPMcardClick();

Q_SIGNALS:
    // The card went: the form turns to "Hlavní".
    void removed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct CodeGroup
    {
        QString field;
        QString control;
        QGroupBox *box = nullptr;
        std::vector<QCheckBox *> checks;
    };

    QWidget *buildCodeGroup(QWidget *panel, CodeGroup &group);
    // A check of a code group clicked: within the group's limit it is stored,
    // beyond it told and taken back.
    void codeClicked(const CodeGroup &group, QCheckBox *check);
    QWidget *control(const QString &name) const;
    void showPhoto();

    core::AppContext &m_context;
    std::vector<ui::forms::FieldEditor *> m_editors;
    std::vector<std::pair<QString, QButtonGroup *>> m_answers;
    std::vector<CodeGroup> m_groups;
    QLabel *m_number = nullptr;
    QLabel *m_photo = nullptr;
};

} // namespace maintenance::entry
