/*
 * Shows a copy of a shop in a dialog and, on OK, stores what was typed as one undoable edit. The
 * constructor fills the keeper list, five item-type lists, four number fields and the comment, and
 * remembers each list's starting row. take_over reads the fields back into a shop in order and
 * stops at the first refusal. It writes a list's value only when its row moved from that start, so
 * untouched values, including types the list lacks, stay as they were. accept runs take_over on a
 * fresh copy, so a refusal leaves the dialog's copy unchanged for the next try.
 */
#include "app/dialogs/shop_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/app/qt_text.h"
#include "app/app/system_beep.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/record_choice_model.h"
#include "app/dialogs/record_fields.h"
#include "app/dialogs/shop_dialog_model.h"
#include "app/dialogs/tilde_notice.h"
#include "core/docops/edit_step.h"
#include "core/docops/record_ops.h"
#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

using namespace shop_rules;

// The help topic the Help button opens.
constexpr int kTopic = 23006;

}  // namespace

TShopDialog::TShopDialog(thornApp& app, TAreaDocument& doc, const TShopData& shop, long position, bool keeper_fixed,
                         QWidget* parent)
    : QDialog(parent), app_(&app), doc_(&doc), copy_(std::make_unique<TShopData>(shop)), position_(position) {
  setWindowTitle(QStringLiteral("Shop"));

  // Every mobile of the area by its line; a keeper from elsewhere is kept
  // as an entry of its own.
  auto* keepers = new RecordChoiceModel(RecordLines::mobiles(doc), this);
  keepers->set_rows(false);
  keeper_ = new_choice_list(keepers, this);
  // The starting row of the keeper list; take_over compares against it, so an untouched list never
  // rewrites the keeper. A shop with keeper -1 starts with no row chosen.
  keeper_filled_ = shop.keeper == -1 ? -1 : keepers->row_for(shop.keeper);
  keeper_->setCurrentIndex(keeper_filled_);
  keeper_->setEnabled(!keeper_fixed);

  QStringList words;
  for (const char* word : shop_rules::buy_words()) words.append(QString::fromLatin1(word));
  auto* buys_row = new QHBoxLayout;
  // Each of the five lists holds the buy_words, whose position is the item type, so a chosen index
  // is stored directly as the type.
  for (int i = 0; i < 5; ++i) {
    QComboBox* combo = new QComboBox(this);
    combo->addItems(words);
    const int type = shop.buy_types[i];
    // A type outside the word list gets its own entry at the end. For example, type 40 with 34
    // words is added as "40" at index 34 and chosen, and buys_filled_ records 34, so the type
    // survives unless another entry is picked.
    if (type >= 0 && type < words.size()) {
      combo->setCurrentIndex(type);
    } else {
      // A type the list lacks stays, shown by its number.
      combo->addItem(QString::number(type));
      combo->setCurrentIndex(combo->count() - 1);
    }
    buys_filled_[i] = combo->currentIndex();
    buys_[i] = combo;
    buys_row->addWidget(combo);
  }

  profit_buy_ = new QLineEdit(this);
  profit_sell_ = new QLineEdit(this);
  open_hour_ = new QLineEdit(this);
  close_hour_ = new QLineEdit(this);
  show_number(profit_buy_, shop.profit_buy, kBuyField);
  show_number(profit_sell_, shop.profit_sell, kSellField);
  show_number(open_hour_, shop.open_hour, kOpenField);
  show_number(close_hour_, shop.close_hour, kCloseField);
  comment_ = new QLineEdit(this);
  show_line(comment_, shop_rules::shown_comment(doc, shop), 254);

  auto* numbers = new QHBoxLayout;
  auto* numbers_form1 = new QFormLayout;
  numbers_form1->addRow(QStringLiteral("&% buy"), profit_buy_);
  numbers_form1->addRow(QStringLiteral("% sell"), profit_sell_);
  auto* numbers_form2 = new QFormLayout;
  numbers_form2->addRow(QStringLiteral("&open hour"), open_hour_);
  numbers_form2->addRow(QStringLiteral("close hour"), close_hour_);
  numbers->addLayout(numbers_form1);
  numbers->addLayout(numbers_form2);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Keeper:"), keeper_);
  auto* buys_label = new QLabel(QStringLiteral("&Buys:"), this);
  buys_label->setBuddy(buys_[0]);
  form->addRow(buys_label, buys_row);
  form->addRow(numbers);
  form->addRow(QStringLiteral("Comment:"), comment_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TShopDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopic); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

TShopDialog::~TShopDialog() = default;

// Fills `shop` from the fields in dialog order; a false return leaves `shop` partly written, which
// is why accept passes it a scratch copy.
bool TShopDialog::take_over(TShopData& shop) {
  UserInteraction& ui = app_->ui();
  if (!take_typed_row(keeper_, ui, kCaptionApp)) return false;
  // currentData holds the chosen mobile's vnum.
  if (keeper_->currentIndex() >= 0 && keeper_->currentIndex() != keeper_filled_)
    shop.keeper = int16_t(keeper_->currentData().toInt());
  for (int i = 0; i < 5; ++i)
    if (buys_[i]->currentIndex() >= 0 && buys_[i]->currentIndex() != buys_filled_[i])
      shop.buy_types[i] = int16_t(buys_[i]->currentIndex());
  // The short-circuit stops at the first refused number, leaving the later fields unread.
  if (!take_number(profit_buy_, kBuyField, shop.profit_buy, ui, kCaptionApp) ||
      !take_number(profit_sell_, kSellField, shop.profit_sell, ui, kCaptionApp) ||
      !take_number(open_hour_, kOpenField, shop.open_hour, ui, kCaptionApp) ||
      !take_number(close_hour_, kCloseField, shop.close_hour, ui, kCaptionApp))
    return false;
  if (!take_line(comment_, shop.shop_comment, ui, kCaptionApp)) return false;
  // A shop line without a keeper stops the servers at boot.
  if (shop.keeper == -1 || shop.keeper == 0) {
    system_beep();
    refuse(keeper_, shop_rules::kNoKeeperMessage, ui, kCaptionApp);
    return false;
  }
  return true;
}

void TShopDialog::accept() {
  TShopData taken(*copy_);
  // The watch is created before any field is read and reports only after the shop is stored.
  TildeWatch tildes;
  if (!take_over(taken)) return;
  {
    // The step's scope closes before the notice and the accept. The label comes from the stored
    // keeper: keeper 3001 at position 2 reads "Edit Shop #3001", and at position -1 reads "Add
    // Shop #3001".
    EditStep step(*doc_, format(position_ < 0 ? "Add Shop #%d" : "Edit Shop #%d", taken.keeper));
    store_shop(*doc_, taken, position_);
  }
  tildes.tell(this, app_->ui(), kCaptionApp);
  QDialog::accept();
}

}  // namespace brg::app
