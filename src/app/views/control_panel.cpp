/*
 * Builds the panel's form once, fills it from the model's PanelFields and reads the widgets back
 * into a PanelFields for checking and storing. shown_ holds what the widgets held right after the
 * last fill, so refresh can tell the builder's edits from untouched fields and refill everything
 * only when nothing was edited. OK checks the typed recall row, the model's rules and the OLC
 * header in that order, stores the panel and the header inside one edit step, then closes the
 * child window. Room changes refresh the panel, and mobile changes reach the toughest and weakest
 * fields through a change burst.
 */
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
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>
#include <optional>

#include "app/app/change_burst.h"
#include "app/app/qt_text.h"
#include "app/views/olc_header_fields.h"
#include "core/docops/edit_step.h"
#include "app/dialogs/record_choice_model.h"
#include "app/dialogs/record_fields.h"
#include "app/dialogs/tilde_notice.h"
#include "core/docops/area_ops.h"
#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

// Default longest text for the line fields; set_text_limited raises it to the length of a longer
// stored text, so a 300-character name gets a limit of 300 instead of being cut to 255.
constexpr int kTextLimit = 255;
// Longest input accepted by the renumber prompt, in characters.
constexpr int kRenumberInputLimit = 7;

// Never below what the field already holds, so nothing is cut.
void set_text_limited(QLineEdit* field, const QString& text) {
  field->setMaxLength(qMax(kTextLimit, int(text.size())));
  field->setText(text);
}

QSpinBox* number_box(QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // The int16_t range, -32768 to 32767.
  box->setRange(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
  return box;
}

}  // namespace

TControlPanel::TControlPanel(TAreaDocument& doc, QWidget* parent)
    : TAreaView(doc, QStringLiteral("Control Panel"), parent),
      model_(doc),
      // Each finds its mobile among all of them: a step over every mobile
      // shows them once at its start and once at its end.
      extremes_burst_(new ChangeBurst([this] { show_mobile_extremes(); }, this)) {
  // build must run before fill, which writes into the widgets it creates. Attaching comes last, so
  // no change notice reaches refresh before the widgets exist.
  ensure_open(doc);
  build();
  fill(model_.fields());
  doc.attach(this);
}

// Detaching stops the document from notifying a destroyed panel.
TControlPanel::~TControlPanel() { document().detach(this); }

void TControlPanel::build() {
  // The fields scroll inside the panel rather than squeeze below the size
  // they read at; OK, Cancel and Help stay in view.
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* page = new QWidget(scroll);
  scroll->setWidget(page);

  name_ = new QLineEdit(page);
  credits_ = new QLineEdit(page);
  vnum_low_ = new QSpinBox(page);
  vnum_high_ = new QSpinBox(page);
  // Same int16_t range that number_box gives.
  for (QSpinBox* box : {vnum_low_, vnum_high_})
    box->setRange(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
  // The recall list's rows come from the document's room lines; fill_recall and chosen_recall
  // translate between this model and a RecallChoice.
  recall_rows_ = new RecordChoiceModel(RecordLines::rooms(document()), this);
  recall_ = new_choice_list(recall_rows_, page);
  troll_ = new QCheckBox(QStringLiteral("Use &Troll AREADATA"), page);

  auto* top = new QFormLayout;
  auto* name_label = new QLabel(QStringLiteral("&Name:"), page);
  name_label->setBuddy(name_);
  top->addRow(name_label, name_);
  credits_label_ = new QLabel(QStringLiteral("Cr&edits:"), page);
  credits_label_->setBuddy(credits_);
  top->addRow(credits_label_, credits_);
  vnums_label_ = new QLabel(QStringLiteral("&Vnums:"), page);
  vnums_label_->setBuddy(vnum_low_);
  vnums_ = new QWidget(page);
  auto* vnums = new QHBoxLayout(vnums_);
  vnums->setContentsMargins(0, 0, 0, 0);
  vnums->addWidget(vnum_low_);
  vnums->addWidget(new QLabel(QStringLiteral("to"), vnums_));
  vnums->addWidget(vnum_high_);
  vnums->addStretch();
  top->addRow(vnums_label_, vnums_);
  auto* recall_label = new QLabel(QStringLiteral("Reca&ll Room:"), page);
  recall_label->setBuddy(recall_);
  top->addRow(recall_label, recall_);
  top->addRow(QString(), troll_);
  // The recall field is still filled but greyed out when the document's format dialect has no
  // recall section.
  const bool recall_written = dialect(document().format()).recall_section;
  recall_label->setEnabled(recall_written);
  recall_->setEnabled(recall_written);

  troll_group_ = new QGroupBox(QStringLiteral(" Troll Area Data "), page);
  auto* weather = new QGroupBox(QStringLiteral("&Weather"), troll_group_);
  auto* weather_grid = new QGridLayout(weather);
  const char* const rows[] = {"Temp", "Precip", "Wind", "Magic"};
  // Four rows of Min and Max boxes are stored at row * 2 + side, so Wind Max is weather_[5] and
  // eight entries are filled.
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
  coherence_ = new QCheckBox(QStringLiteral("Ignore Exit Coherence"), troll_group_);
  auto* troll_layout = new QVBoxLayout(troll_group_);
  troll_layout->addWidget(weather);
  auto* troll_form = new QFormLayout;
  troll_form->addRow(QStringLiteral("Max Change:"), max_change_);
  troll_form->addRow(QStringLiteral("Timezone:"), timezone_);
  troll_form->addRow(QStringLiteral("Message:"), repop_);
  troll_form->addRow(QString(), coherence_);
  troll_layout->addLayout(troll_form);

  toughest_ = new QLineEdit(page);
  toughest_->setReadOnly(true);
  weakest_ = new QLineEdit(page);
  weakest_->setReadOnly(true);
  auto* mobs = new QFormLayout;
  mobs->addRow(QStringLiteral("Toughest Mob:"), toughest_);
  mobs->addRow(QStringLiteral("Weakest Mob:"), weakest_);

  stronger_ = new QPushButton(QStringLiteral("Mobs 10% &stronger"), page);
  weaker_ = new QPushButton(QStringLiteral("Mobs 10% weaker"), page);
  renumber_ = new QPushButton(QStringLiteral("&Renumber Zone"), page);
  clipboard_ = new QPushButton(QStringLiteral("&Text to Clipboard"), page);
  auto* actions = new QHBoxLayout;
  for (QPushButton* button : {stronger_, weaker_, renumber_, clipboard_}) {
    // Keeps these action buttons from becoming the default that Enter presses.
    button->setAutoDefault(false);
    actions->addWidget(button);
  }
  actions->addStretch();

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);

  olc_header_ = new OlcHeaderFields(document(), page);

  auto* fields_layout = new QVBoxLayout(page);
  fields_layout->addLayout(top);
  fields_layout->addWidget(olc_header_);
  fields_layout->addWidget(troll_group_);
  fields_layout->addLayout(mobs);
  fields_layout->addLayout(actions);
  fields_layout->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll, 1);
  layout->addWidget(buttons_);

  // Toggling the Troll box greys or enables the whole Troll group.
  connect(troll_, &QCheckBox::toggled, this, &TControlPanel::enable_troll_fields);
  connect(stronger_, &QPushButton::clicked, this, &TControlPanel::stronger);
  connect(weaker_, &QPushButton::clicked, this, &TControlPanel::weaker);
  connect(renumber_, &QPushButton::clicked, this, &TControlPanel::renumber_zone);
  connect(clipboard_, &QPushButton::clicked, this, &TControlPanel::text_to_clipboard);
  connect(buttons_, &QDialogButtonBox::accepted, this, &TControlPanel::ok);
  connect(buttons_, &QDialogButtonBox::rejected, this, &TControlPanel::cancel);
  // Help passes kHelpTopic (23012) to whoever handles help_requested.
  connect(buttons_, &QDialogButtonBox::helpRequested, this, [this] { emit help_requested(kHelpTopic); });
}

void TControlPanel::fill(const PanelFields& fields) {
  set_text_limited(name_, fields.name);
  set_text_limited(credits_, fields.credits);
  vnum_low_->setValue(fields.vnum_low);
  vnum_high_->setValue(fields.vnum_high);
  const bool rom24 = model_.rom24_header();
  // The credits and vnum rows are shown only when the model reports a ROM 2.4 header.
  for (QWidget* row : {static_cast<QWidget*>(credits_label_), static_cast<QWidget*>(credits_),
                       static_cast<QWidget*>(vnums_label_), vnums_})
    row->setVisible(rom24);
  fill_recall(fields.recall);
  troll_->setChecked(fields.troll_areadata);
  for (int i = 0; i < kWeatherFieldCount; ++i) {
    // Each weather box gets a range from weather_range that is computed with the stored value,
    // before that value is set.
    const ValueRange range = weather_range(i, fields.weather[i]);
    weather_[i]->setRange(range.low, range.high);
    weather_[i]->setValue(fields.weather[i]);
  }
  // The range is widened to include the stored value, so 40000 gives a range of -32768 to 40000
  // and is not clamped to 32767.
  max_change_->setRange(qMin(int(std::numeric_limits<int16_t>::min()), fields.max_change),
                        qMax(int(std::numeric_limits<int16_t>::max()), fields.max_change));
  max_change_->setValue(fields.max_change);
  set_text_limited(timezone_, fields.timezone);
  set_text_limited(repop_, fields.repop);
  coherence_->setChecked(fields.ignore_exit_coherence);
  show_mobile_extremes();
  // This is called directly because setChecked emits toggled only when the state actually changes.
  enable_troll_fields();
  // shown_ is read back from the widgets rather than copied from `fields`, so it matches what the
  // widgets really hold and an unedited panel compares equal in refresh.
  shown_ = this->fields();
}

void TControlPanel::fill_recall(const RecallChoice& choice) {
  // Rebuilding the rows and setting the index emit no signals from the combo box.
  const QSignalBlocker blocker(recall_);
  recall_->setCurrentIndex(model_.fill_recall_rows(*recall_rows_, choice));
}

RecallChoice TControlPanel::chosen_recall() const { return model_.recall_at(*recall_rows_, recall_->currentIndex()); }

void TControlPanel::enable_troll_fields() {
  const bool on = troll_->isChecked();
  // findChildren searches recursively, so the weather boxes, their labels and every other group
  // field follow the box. troll_ itself is outside the group and stays enabled.
  for (QWidget* field : troll_group_->findChildren<QWidget*>()) field->setEnabled(on);
}

PanelFields TControlPanel::fields() const {
  PanelFields fields;
  fields.name = name_->text();
  fields.credits = credits_->text();
  fields.vnum_low = vnum_low_->value();
  fields.vnum_high = vnum_high_->value();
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
  int way = 0;  // as the Part has it: the vnums close up
  // way starts at 0 (Close gaps); the prompt sets it to the chosen button's index.
  const std::optional<std::string> text = ui.input_line_with_choice(
      kCaptionApp, "Enter new beginning VNUM", "9900", kRenumberInputLimit, {"Close gaps", "Keep gaps"}, way);
  // No text means the prompt was cancelled.
  if (!text) return;
  // Text that leading_decimal cannot read becomes 0, which renumber_fits then judges like any
  // other first vnum.
  const int64_t first = leading_decimal(*text).value_or(0);
  const RenumberMode mode = way == 1 ? RenumberMode::KeepGaps : RenumberMode::CloseGaps;
  if (!renumber_fits(document(), first, mode)) {
    ui.error(kCaptionApp, "That is not a valid VNUM.");
    return;
  }
  // The injected renumber is used when set; otherwise the plain zone renumbering runs.
  if (renumber)
    renumber(document(), first, mode);
  else
    brg::renumber_zone(document(), first, mode);
}

void TControlPanel::text_to_clipboard() { document().app().clipboard().set_text(area_texts(document())); }

bool TControlPanel::ok() {
  // The checks run in order: typed recall row, then model rules, then OLC header. The first
  // refusal stops OK and leaves the panel open.
  if (!take_typed_row(recall_, document().app().ui(), kCaptionApp)) return false;
  const PanelFields now = fields();
  if (const std::optional<PanelRefusal> refusal = model_.check(now)) {
    document().app().ui().error(kCaptionApp, refusal->message);
    QWidget* field = refused_field(refusal->field);
    field->setFocus();
    // Only the cast that matches the refused widget's type succeeds, so exactly one selectAll runs
    // for a line or spin box.
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
    if (auto* box = qobject_cast<QSpinBox*>(field)) box->selectAll();
    return false;
  }
  if (!olc_header_->check()) return false;
  // A '~' would end the text in the file: it is written as '-' (by the
  // model), and a text the builder edited says so once.
  TildeWatch tildes;
  // Only texts the builder changed from shown_ report a tilde, so an untouched stored text
  // containing '~' gives no notice.
  for (const auto& [typed, shown] : {std::pair{now.name, shown_.name}, std::pair{now.credits, shown_.credits},
                                     std::pair{now.repop, shown_.repop}})
    if (typed != shown && typed.contains(QLatin1Char('~'))) TildeWatch::saw("~");
  bool stored = false;
  {
    // One step for the panel's fields and the OLC header; none when
    // nothing changed.
    EditStep step(document(), "Edit Area Data");
    stored = store_area_settings(document(), model_.settings(now));
    // store() is written before the || so the header is always stored even when the panel's
    // settings already were.
    stored = olc_header_->store() || stored;
  }
  // The signal is emitted only when the step stored something.
  if (stored) emit area_data_stored();
  // The notice comes after the step has closed, at most once for all three texts.
  tildes.tell(this, document().app().ui(), kCaptionApp);
  close_panel();
  return true;
}

QWidget* TControlPanel::refused_field(int field) const {
  switch (field) {
    case PanelRefusal::Name: return name_;
    case PanelRefusal::Credits: return credits_;
    case PanelRefusal::VnumLow: return vnum_low_;
    case PanelRefusal::VnumHigh: return vnum_high_;
    case PanelRefusal::Timezone: return timezone_;
    // Repop and any other refusal code focus the message field.
    default: return repop_;
  }
}

void TControlPanel::cancel() { close_panel(); }

// The panel is a view: it closes with its child window, which asks about
// unsaved changes when it is the document's last view.
void TControlPanel::close_panel() {
  // Closing the MDI frame lets it ask about unsaved changes; without a frame the panel closes
  // itself.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->close();
  else
    close();
}

// The panel shows the document as it is now (after a renumber, an undo, a
// store elsewhere). Fields the builder has begun to edit keep the edits:
// the panel is then refilled only where it merely reports.
void TControlPanel::refresh() {
  // An OLC header the builder has begun to edit keeps its edits.
  if (!olc_header_->edited()) olc_header_->fill();
  // Equality with shown_ means nothing was edited, so the whole panel may follow the document.
  if (fields() == shown_) {
    fill(model_.fields());
    return;
  }
  // Rebuilds the recall rows while keeping the builder's current choice.
  fill_recall(chosen_recall());
  show_mobile_extremes();
}

void TControlPanel::show_mobile_extremes() {
  toughest_->setText(model_.toughest_mobile());
  weakest_->setText(model_.weakest_mobile());
}

// Rooms make the recall list and the derived vnum range; mobiles the
// toughest and weakest. The area data itself changes only in steps that
// come as a revert.
void TControlPanel::document_changed(int, const ChangeHint& hint) {
  if (hint.collection == kRooms) refresh();
  // Goes through extremes_burst_ instead of calling show_mobile_extremes once per mobile.
  if (hint.collection == kMobiles) extremes_burst_->changed();
}

// A revert refreshes like a room change, keeping the builder's edits.
void TControlPanel::document_reverted() { refresh(); }
// The header was read again too: the fields show the file's.
void TControlPanel::document_reloaded() {
  // A reload discards the builder's edits in both the panel and the header.
  fill(model_.fields());
  olc_header_->fill();
}

}  // namespace brg::app
