#pragma once

class QPushButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace purchasing {

// "Stavy na místních skladech" on an order's "Přenést skupinu": after the
// store choice, the stock lines ticked of one store (those holding stock) or
// of all stores become order rows of quantity 1 with the partner's offer.
void addStockRowPicker(QPushButton *rowPickers, core::AppContext &context,
                       core::ScreenRegistry &screens);

} // namespace purchasing
