#pragma once

#include <QObject>

#include <array>

class QLabel;
class QWidget;

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::modules {
class TDMsklad;
}
namespace ui::forms {
class FieldForm;
}

namespace stock {

// The card's captions "Kategorie1", "2" and "3" for administrators:
// underlined, a click opens the category lists on that list, standing on
// the material's category; OK there while the same list shows sets the
// category and posts the material.
class MaterialCategoryLabels : public QObject
{
    Q_OBJECT

public:
    MaterialCategoryLabels(core::data::Dataset &catalogue, core::modules::TDMsklad &stock,
                           core::Prompt &prompt, const ui::forms::FieldForm &card, QWidget *owner);

    QLabel *label(int list) const { return m_labels.at(list - 1); }
    // The category lists on list 1, 2 or 3, as the click opens them.
    void choose(int list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    core::data::Dataset &m_catalogue;
    core::modules::TDMsklad &m_stock;
    core::Prompt &m_prompt;
    QWidget *m_owner;
    std::array<QLabel *, 3> m_labels{};
};

} // namespace stock
