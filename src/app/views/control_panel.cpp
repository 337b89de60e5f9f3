#include "app/views/control_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>
#include <optional>

#include "app/app/qt_text.h"
#include "app/dialogs/record_fields.h"
#include "core/docops/area_ops.h"
#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

constexpr int kTextLimit = 255;
constexpr int kRenumberInputLimit = 7;

// Never below what the field already holds, so nothing is cut.
void set_text_limited(QLineEdit* field, const QString& text) {
  field->setMaxLength(qMax(kTextLimit, int(text.size())));
  field->setText(text);
}

// A '~' typed or pasted becomes '-' at once.
void keep_tildes_out(QLineEdit* field) {
  QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
    if (!text.contains(QLatin1Char('~'))) return;
    const int cursor = field->cursorPosition();
    field->setText(without_tildes(text));
    field->setCursorPosition(cursor);
  });
}

QSpinBox* number_box(QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
  return box;
}

}  // namespace

TControlPanel::TControlPanel(TAreaDocument& doc, QWidget* parent)
    : TAreaView(doc, QStringLiteral("Control Panel"), parent), model_(doc) {
  ensure_open(doc);
  build();
  fill(model_.fields());
  doc.attach(this);
}

TControlPanel::~TControlPanel() { document().detach(this); }

void TControlPanel::build() {
  name_ = new QLineEdit(this);
  keep_tildes_out(name_);
  recall_ = new QComboBox(this);
  recall_->setMaxVisibleItems(20);
  troll_ = new QCheckBox(QStringLiteral("Use &Troll AREADATA"), this);

  auto* top = new QFormLayout;
  auto* name_label = new QLabel(QStringLiteral("&Name:"), this);
  name_label->setBuddy(name_);
  top->addRow(name_label, name_);
  auto* recall_label = new QLabel(QStringLiteral("Reca&ll Room:"), this);
  recall_label->setBuddy(recall_);
  top->addRow(recall_label, recall_);
  top->addRow(QString(), troll_);
  const bool recall_written = dialect(document().format()).recall_section;
  recall_label->setEnabled(recall_written);
  recall_->setEnabled(recall_written);

  troll_group_ = new QGroupBox(QStringLiteral(" Troll Area Data "), this);
  auto* weather = new QGroupBox(QStringLiteral("&Weather"), troll_group_);
  auto* weather_grid = new QGridLayout(weather);
  const char* const rows[] = {"Temp", "Precip", "Wind", "Magic"};
  for (int row = 0; row < 4; ++row) {
    weather_grid->addWidget(new QLabel(QLatin1String(rows[row]), weather), row, 0);
    for (int side = 0; side < 2; ++side) {
      QSpinBox* box = new QSpinBox(weather);
      weather_[row * 2 + side] = box;
      weather_grid->addWidget(new QLabel(side ? QStringLiteral("Max:") : QStringLiteral("Min:"), weather), row,
                              1 + side * 2);
      weather_grid->addWidget(box, row, 2 + side * 2);
    }
  }
  max_change_ = number_box(troll_group_);
  timezone_ = new QLineEdit(troll_group_);
  timezone_->setMaxLength(kTextLimit);
  take_only_numbers(timezone_, kTimezoneField);
  repop_ = new QLineEdit(troll_group_);
  keep_tildes_out(repop_);
  coherence_ = new QCheckBox(QStringLiteral("Ignore Exit Coherence"), troll_group_);
  auto* troll_layout = new QVBoxLayout(troll_group_);
  troll_layout->addWidget(weather);
  auto* troll_form = new QFormLayout;
  troll_form->addRow(QStringLiteral("Max Change:"), max_change_);
  troll_form->addRow(QStringLiteral("Timezone:"), timezone_);
  troll_form->addRow(QStringLiteral("Message:"), repop_);
  troll_form->addRow(QString(), coherence_);
  troll_layout->addLayout(troll_form);

  toughest_ = new QLineEdit(this);
  toughest_->setReadOnly(true);
  weakest_ = new QLineEdit(this);
  weakest_->setReadOnly(true);
  auto* mobs = new QFormLayout;
  mobs->addRow(QStringLiteral("Toughest Mob:"), toughest_);
  mobs->addRow(QStringLiteral("Weakest Mob:"), weakest_);

  stronger_ = new QPushButton(QStringLiteral("Mobs 10% &stronger"), this);
  weaker_ = new QPushButton(QStringLiteral("Mobs 10% weaker"), this);
  renumber_ = new QPushButton(QStringLiteral("&Renumber Zone"), this);
  clipboard_ = new QPushButton(QStringLiteral("&Text to Clipboard"), this);
  auto* actions = new QHBoxLayout;
  for (QPushButton* button : {stronger_, weaker_, renumber_, clipboard_}) {
    button->setAutoDefault(false);
    actions->addWidget(button);
  }
  actions->addStretch();

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(troll_group_);
  layout->addLayout(mobs);
  layout->addLayout(actions);
  layout->addStretch();
  layout->addWidget(buttons_);

  connect(troll_, &QCheckBox::toggled, this, &TControlPanel::enable_troll_fields);
  connect(stronger_, &QPushButton::clicked, this, &TControlPanel::stronger);
  connect(weaker_, &QPushButton::clicked, this, &TControlPanel::weaker);
  connect(renumber_, &QPushButton::clicked, this, &TControlPanel::renumber_zone);
  connect(clipboard_, &QPushButton::clicked, this, &TControlPanel::text_to_clipboard);
  connect(buttons_, &QDialogButtonBox::accepted, this, &TControlPanel::ok);
  connect(buttons_, &QDialogButtonBox::rejected, this, &TControlPanel::cancel);
  connect(buttons_, &QDialogButtonBox::helpRequested, this, [this] { emit help_requested(kHelpTopic); });
}

void TControlPanel::fill(const PanelFields& fields) {
  set_text_limited(name_, fields.name);
  fill_recall(fields.recall);
  troll_->setChecked(fields.troll_areadata);
  for (int i = 0; i < kWeatherFieldCount; ++i) {
    const ValueRange range = weather_range(i, fields.weather[i]);
    weather_[i]->setRange(range.low, range.high);
    weather_[i]->setValue(fields.weather[i]);
  }
  max_change_->setRange(qMin(int(std::numeric_limits<int16_t>::min()), fields.max_change),
                        qMax(int(std::numeric_limits<int16_t>::max()), fields.max_change));
  max_change_->setValue(fields.max_change);
  set_text_limited(timezone_, fields.timezone);
  set_text_limited(repop_, fields.repop);
  coherence_->setChecked(fields.ignore_exit_coherence);
  toughest_->setText(model_.toughest_mobile());
  weakest_->setText(model_.weakest_mobile());
  enable_troll_fields();
}

void TControlPanel::fill_recall(const RecallChoice& choice) {
  recall_entries_ = model_.recall_list(choice);
  const QSignalBlocker blocker(recall_);
  recall_->clear();
  QStringList texts;
  texts.reserve(qsizetype(recall_entries_.entries.size()));
  for (const RecallEntry& entry : recall_entries_.entries) texts.append(entry.text);
  recall_->addItems(texts);
  recall_->setCurrentIndex(recall_entries_.selected);
}

RecallChoice TControlPanel::chosen_recall() const {
  const int index = recall_->currentIndex();
  if (index < 0 || index >= int(recall_entries_.entries.size())) return {};
  return recall_entries_.entries[size_t(index)].choice;
}

void TControlPanel::enable_troll_fields() {
  const bool on = troll_->isChecked();
  for (QWidget* field : troll_group_->findChildren<QWidget*>()) field->setEnabled(on);
}

PanelFields TControlPanel::fields() const {
  PanelFields fields;
  fields.name = name_->text();
  fields.recall = chosen_recall();
  fields.troll_areadata = troll_->isChecked();
  for (int i = 0; i < kWeatherFieldCount; ++i) fields.weather[i] = weather_[i]->value();
  fields.max_change = max_change_->value();
  fields.timezone = timezone_->text();
  fields.repop = repop_->text();
  fields.ignore_exit_coherence = coherence_->isChecked();
  return fields;
}

void TControlPanel::stronger() { make_mobiles_stronger(document()); }
void TControlPanel::weaker() { make_mobiles_weaker(document()); }

void TControlPanel::renumber_zone() {
  UserInteraction& ui = document().app().ui();
  const std::optional<std::string> text =
      ui.input_line(kCaptionApp, "Enter new beginning VNUM", "9900", kRenumberInputLimit);
  if (!text) return;
  const int64_t first = leading_decimal(*text).value_or(0);
  if (!brg::renumber_zone(document(), first)) ui.error(kCaptionApp, "That is not a valid VNUM.");
}

void TControlPanel::text_to_clipboard() { document().app().clipboard().set_text(area_texts(document())); }

bool TControlPanel::ok() {
  const PanelFields now = fields();
  if (const std::optional<PanelRefusal> refusal = model_.check(now)) {
    document().app().ui().error(kCaptionApp, refusal->message);
    QLineEdit* field = refusal->field == PanelRefusal::Name       ? name_
                       : refusal->field == PanelRefusal::Timezone ? timezone_
                                                                  : repop_;
    field->setFocus();
    field->selectAll();
    return false;
  }
  store_area_settings(document(), model_.settings(now));
  emit area_data_stored();
  close_panel();
  return true;
}

void TControlPanel::cancel() { close_panel(); }

// The panel is a view: it closes with its child window, which asks about
// unsaved changes when it is the document's last view.
void TControlPanel::close_panel() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->close();
  else
    close();
}

void TControlPanel::document_changed(int, const ChangeHint& hint) {
  if (hint.collection == kRooms) fill_recall(chosen_recall());
}

void TControlPanel::document_reverted() { fill_recall(chosen_recall()); }

}  // namespace brg::app
