#pragma once

#include <QWidget>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace ui::forms {
class FieldEditor;
}

namespace stock {

// The material's description "Popis" on the card; a double click offers to
// remove its marker ("[[" text "]]", every occurrence) and posts.
class MaterialDescription : public QWidget
{
    Q_OBJECT

public:
    MaterialDescription(core::data::Dataset &catalogue, core::Prompt &prompt,
                        QWidget *parent = nullptr);

    ui::forms::FieldEditor *editor() const { return m_editor; }
    void removeMarker();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    core::data::Dataset &m_catalogue;
    core::Prompt &m_prompt;
    ui::forms::FieldEditor *m_editor = nullptr;
};

} // namespace stock
