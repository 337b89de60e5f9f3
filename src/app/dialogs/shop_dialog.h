#pragma once

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QLineEdit;

namespace brg {
class TAreaDocument;
class TShopData;
}  // namespace brg

namespace brg::app {

class thornApp;

// "Shop": the keeper, the five item types bought, the margins, the hours
// and the comment of a copy of a shop, stored on OK (position -1 adds it).
// Opened from the mobile dialog the keeper is fixed.
class TShopDialog : public QDialog {
  Q_OBJECT

 public:
  TShopDialog(thornApp& app, TAreaDocument& doc, const TShopData& shop, long position, bool keeper_fixed,
              QWidget* parent = nullptr);
  ~TShopDialog() override;

  QComboBox* keeper() const { return keeper_; }
  QComboBox* buys(int which) const { return buys_[which]; }
  QLineEdit* profit_buy() const { return profit_buy_; }
  QLineEdit* profit_sell() const { return profit_sell_; }
  QLineEdit* open_hour() const { return open_hour_; }
  QLineEdit* close_hour() const { return close_hour_; }
  QLineEdit* comment() const { return comment_; }

  void accept() override;

 private:
  bool take_over(TShopData& shop);

  thornApp* app_;
  TAreaDocument* doc_;
  std::unique_ptr<TShopData> copy_;
  long position_;
  QComboBox* keeper_;
  int keeper_filled_ = -1;
  std::array<QComboBox*, 5> buys_{};
  std::array<int, 5> buys_filled_{};
  QLineEdit* profit_buy_;
  QLineEdit* profit_sell_;
  QLineEdit* open_hour_;
  QLineEdit* close_hour_;
  QLineEdit* comment_;
};

}  // namespace brg::app
