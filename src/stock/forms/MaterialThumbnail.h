#pragma once

#include <QLabel>

namespace core::data {
class Dataset;
}

namespace stock {

// The small photo of the card's "Karta": the current material's photo
// shrunk into its box. It reads the photo only while it is shown and lets
// go of it when hidden, so browsing the list never loads photos.
class MaterialThumbnail : public QLabel
{
    Q_OBJECT

public:
    explicit MaterialThumbnail(core::data::Dataset &catalogue, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void follow();

    core::data::Dataset &m_catalogue;
};

} // namespace stock
