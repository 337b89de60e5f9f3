/*
 * Runs the mob reset dialog over a MobResetDialogModel. build creates the widgets once,
 * load_fields fills them from the model's loaded fields, and fields reads them back. store_fields
 * checks the typed list entries, the Latin-1 text and the model's refusal before the model applies
 * and stores its working copy. OK and browsing both go through it, so a placement is stored before
 * the next one loads. The inventory buttons change the model's copy and append its newest line,
 * choosing through replaceable callbacks.
 */
#include "app/dialogs/mob_reset_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app/qt_text.h"
#include "app/app/system_beep.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/object_list_dialog.h"
#include "app/dialogs/random_dialog.h"
#include "app/dialogs/record_choice_model.h"
#include "app/dialogs/record_fields.h"
#include "app/dialogs/tilde_notice.h"
#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

// The help topic that the Help button passes to show_help_topic.
constexpr int kTopicMobReset = 23004;
// These are the limits on typing. set_field raises a limit when a loaded value is longer.
constexpr int kCommentLength = 254;
constexpr int kNumberLength = 15;

// A text field that never cuts what it is given.
void set_field(QLineEdit* field, const std::string& text, int max_length) {
  const QString shown = to_qt(text);
  // Raising the limit to the text's length keeps a stored value whole. Example: a 20-character
  // count in a field limited to 15 gets a limit of 20.
  field->setMaxLength(std::max(max_length, int(shown.size())));
  field->setText(shown);
  // Shows the start of a long value rather than its end.
  field->setCursorPosition(0);
}

bool is_latin1(const QString& text) {
  // Every character must fit in one byte (code point at most 0xFF). An empty text passes.
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xff; });
}

QLabel* label_for(QWidget* parent, const char* text, QWidget* buddy) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// The choice models are children of the dialog. A single object line set is shared by every wear
// model.
TMobResetDialog::TMobResetDialog(thornApp& app, TAreaDocument& doc, TMobReset& mob_reset, long position,
                                 bool room_changeable, QWidget* parent)
    : QDialog(parent),
      app_(&app),
      model_(doc, mob_reset, position),
      object_lines_(RecordLines::objects(doc)),
      mobiles_(new RecordChoiceModel(RecordLines::mobiles(doc), this)),
      rooms_(new RecordChoiceModel(RecordLines::rooms(doc), this)) {
  setWindowTitle(QStringLiteral("Mob Reset"));
  // The default chooser runs the Objects dialog modally. Cancel gives no vnum.
  choose_object = [this]() -> std::optional<int> {
    TObjectListDialog objects(*app_, model_.doc(), this);
    if (objects.exec() != QDialog::Accepted) return std::nullopt;
    return objects.chosen_vnum();
  };
  // The default random chooser lets the Random Object dialog change command, class and quality in
  // place. The result tells OK from Cancel.
  choose_random = [this](char& command, int& object_class, int& quality) {
    TRandomDialog random(*app_, command, object_class, quality, this);
    return random.exec() == QDialog::Accepted;
  };
  // The widgets must exist before load_fields fills them.
  build(room_changeable);
  load_fields();
}

TMobResetDialog::~TMobResetDialog() = default;

void TMobResetDialog::build(bool room_changeable) {
  const AreaFormat format = app_->settings().file_format();

  mobile_ = new_choice_list(mobiles_, this);
  location_ = new_choice_list(rooms_, this);
  // The room list, like the browse buttons below, follows room_changeable. Room count can be
  // edited only in dialects that have it.
  location_->setEnabled(room_changeable);
  count_ = new QLineEdit(this);
  room_count_ = new QLineEdit(this);
  room_count_->setEnabled(has_room_count(format));
  comment_ = new QLineEdit(this);

  auto* top = new QGridLayout;
  top->addWidget(label_for(this, "&Mobile:", mobile_), 0, 0);
  top->addWidget(mobile_, 0, 1, 1, 3);
  top->addWidget(label_for(this, "&Location:", location_), 1, 0);
  top->addWidget(location_, 1, 1, 1, 3);
  top->addWidget(label_for(this, "&Count:", count_), 2, 0);
  top->addWidget(count_, 2, 1);
  top->addWidget(label_for(this, "&Room Count:", room_count_), 2, 2);
  top->addWidget(room_count_, 2, 3);
  top->addWidget(label_for(this, "C&omment:", comment_), 3, 0);
  top->addWidget(comment_, 3, 1, 1, 3);
  top->setColumnStretch(1, 1);
  top->setColumnStretch(3, 1);

  // Nineteen rows in two columns, all sharing the object lines.
  auto* equipment = new QGridLayout;
  // Rounds up. With 19 locations that gives 10 rows: locations 0 to 9 fill grid columns 0 and 1,
  // and 10 to 18 fill columns 2 and 3. Example: location 12 lands at grid row 2, column 2.
  const int rows_per_column = (kWearLocationCount + 1) / 2;
  for (int location = 0; location < kWearLocationCount; ++location) {
    const WearRow row = wear_row(format, location);
    // Each wear list has its own model over the shared lines, so each one can be narrowed to
    // different objects.
    wear_models_[size_t(location)] = new RecordChoiceModel(object_lines_, this);
    QComboBox* list = new_choice_list(wear_models_[size_t(location)], this);
    // A disabled row still gets a list, so the wear arrays stay full for fields and load_fields.
    list->setEnabled(row.enabled);
    auto* label = new QLabel(QString::fromLatin1(row.label), this);
    label->setBuddy(list);
    wear_[size_t(location)] = list;
    wear_labels_[size_t(location)] = label;
    const int grid_row = location % rows_per_column;
    const int grid_column = 2 * (location / rows_per_column);
    equipment->addWidget(label, grid_row, grid_column);
    equipment->addWidget(list, grid_row, grid_column + 1);
  }
  equipment->setColumnStretch(1, 1);
  equipment->setColumnStretch(3, 1);

  inventory_ = new QListWidget(this);
  inventory_->setUniformItemSizes(true);
  auto* add = new QPushButton(QStringLiteral("Add"), this);
  connect(add, &QPushButton::clicked, this, &TMobResetDialog::add_inventory);
  auto* del = new QPushButton(QStringLiteral("Del"), this);
  connect(del, &QPushButton::clicked, this, &TMobResetDialog::delete_inventory);
  random_ = new QPushButton(QStringLiteral("TFC Random"), this);
  random_->setEnabled(has_random_objects(format));
  connect(random_, &QPushButton::clicked, this, &TMobResetDialog::add_random_object);
  // Not auto-default, so that these buttons do not become the default button when they take focus.
  for (QPushButton* button : {add, del, random_}) button->setAutoDefault(false);
  auto* inventory_buttons = new QVBoxLayout;
  inventory_buttons->addWidget(add);
  inventory_buttons->addWidget(del);
  inventory_buttons->addWidget(random_);
  inventory_buttons->addStretch(1);
  auto* inventory_row = new QHBoxLayout;
  auto* inventory_column = new QVBoxLayout;
  inventory_column->addWidget(label_for(this, "&Inventory:", inventory_));
  inventory_column->addWidget(inventory_, 1);
  inventory_row->addLayout(inventory_column, 1);
  inventory_row->addLayout(inventory_buttons);

  auto* browse = new QGroupBox(QStringLiteral(" Browse "), this);
  previous_ = new QPushButton(QStringLiteral("&<<"), browse);
  next_ = new QPushButton(QStringLiteral("&>>"), browse);
  for (QPushButton* button : {previous_, next_}) {
    button->setAutoDefault(false);
    button->setEnabled(room_changeable);
  }
  connect(previous_, &QPushButton::clicked, this, [this] { this->browse(-1); });
  connect(next_, &QPushButton::clicked, this, [this] { this->browse(+1); });
  auto* browse_layout = new QHBoxLayout(browse);
  browse_layout->addWidget(previous_);
  browse_layout->addWidget(next_);
  inventory_row->addWidget(browse, 0, Qt::AlignBottom);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TMobResetDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopicMobReset); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(equipment);
  layout->addLayout(inventory_row, 1);
  layout->addWidget(buttons);
}

bool TMobResetDialog::select_vnum(QComboBox* list, int vnum) {
  // Lines carry their vnum as UserRole data. A vnum the list does not offer leaves the selection
  // unchanged.
  const int row = list->findData(vnum, Qt::UserRole);
  if (row < 0) return false;
  list->setCurrentIndex(row);
  return true;
}

void TMobResetDialog::load_fields() {
  const MobResetFields& loaded = model_.loaded();
  const TAreaDocument& doc = model_.doc();

  // Each list shows the value the placement holds, offered or not.
  auto show = [](QComboBox* list, RecordChoiceModel* choices, std::optional<int> vnum) {
    const QSignalBlocker block(list);
    // Blocking signals keeps this load from running change handlers. A missing vnum clears the
    // selection.
    list->setCurrentIndex(vnum ? choices->row_for(*vnum) : -1);
  };
  // The mobile and room lists take every record. Each wear list is narrowed to the objects its row
  // accepts.
  mobiles_->set_rows(false);
  show(mobile_, mobiles_, loaded.mobile);
  rooms_->set_rows(false);
  show(location_, rooms_, loaded.room);

  const AreaFormat format = app_->settings().file_format();
  for (int location = 0; location < kWearLocationCount; ++location) {
    const WearRow row = wear_row(format, location);
    RecordChoiceModel* choices = wear_models_[size_t(location)];
    choices->set_rows(true, [&](int line) { return wear_row_offers(row, doc.objects[size_t(line)]); });
    show(wear_[size_t(location)], choices, loaded.wear[size_t(location)]);
  }

  set_field(count_, loaded.count, kNumberLength);
  set_field(room_count_, loaded.room_count, kNumberLength);
  take_only_numbers(count_, kCountField);
  take_only_numbers(room_count_, kRoomCountField);
  set_field(comment_, loaded.comment, kCommentLength);

  // Cleared first, because load_fields runs again after each browse.
  inventory_->clear();
  for (const std::string& line : model_.inventory_lines()) inventory_->addItem(to_qt(line));
}

MobResetFields TMobResetDialog::fields() const {
  MobResetFields fields;
  fields.mobile = chosen_vnum(mobile_);
  fields.room = chosen_vnum(location_);
  fields.count = from_qt(count_->text());
  fields.room_count = from_qt(room_count_->text());
  fields.comment = from_qt(comment_->text());
  for (int location = 0; location < kWearLocationCount; ++location)
    fields.wear[size_t(location)] = chosen_vnum(wear_[size_t(location)]);
  return fields;
}

bool TMobResetDialog::store_fields() {
  UserInteraction& ui = app_->ui();
  // Each list's typed text must resolve before anything else is checked. The first failure stops
  // the store.
  if (!take_typed_row(mobile_, ui, kCaptionApp) || !take_typed_row(location_, ui, kCaptionApp)) return false;
  for (QComboBox* list : wear_)
    if (!take_typed_row(list, ui, kCaptionApp)) return false;
  const std::pair<QLineEdit*, const char*> texts[] = {
      {count_, "The count"}, {room_count_, "The room count"}, {comment_, "The comment"}};
  for (const auto& [field, name] : texts) {
    // Only the first field holding a character outside Latin-1 is reported, and it gets the focus.
    if (is_latin1(field->text())) continue;
    ui.error(kCaptionApp, std::string(name) + " holds a character that an area file cannot hold.");
    field->setFocus();
    return false;
  }
  const MobResetFields chosen = fields();
  using Field = MobResetDialogModel::Field;
  // refusal sets focus only when it refuses. by_field is indexed by int(focus), so its order must
  // follow Field's values.
  Field focus = Field::Mobile;
  const std::string refusal = model_.refusal(chosen, &focus);
  if (!refusal.empty()) {
    // A missing mobile or room cannot be stored at all.
    if (focus == Field::Mobile || focus == Field::Room) system_beep();
    ui.error(kCaptionApp, refusal);
    QWidget* const by_field[] = {mobile_, location_, count_, room_count_};
    by_field[int(focus)]->setFocus();
    return false;
  }
  // The watch covers apply and store, and tell reports afterwards what it saw.
  TildeWatch tildes;
  model_.apply(chosen);
  model_.store();
  tildes.tell(this, ui, kCaptionApp);
  return true;
}

void TMobResetDialog::accept() {
  // The dialog closes only when the placement was stored. A refusal keeps it open with the field
  // focused.
  if (store_fields()) QDialog::accept();
}

void TMobResetDialog::browse(int step) {
  // With no placement in that direction, nothing is stored and the dialog stays where it is.
  if (!model_.neighbour(step)) {
    system_beep();
    return;
  }
  // A refused store keeps the current placement shown.
  if (!store_fields()) return;
  model_.load_neighbour(step);
  load_fields();
}

void TMobResetDialog::add_inventory() {
  const std::optional<int> vnum = choose_object ? choose_object() : std::nullopt;
  // Neither a missing choice nor -1 adds anything.
  if (!vnum || *vnum == -1) return;
  model_.add_inventory_object(*vnum);
  // The model's last line is the object just added, so the list stays in the model's order.
  inventory_->addItem(to_qt(model_.inventory_lines().back()));
  inventory_->setCurrentRow(inventory_->count() - 1);
}

void TMobResetDialog::delete_inventory() {
  const int row = inventory_->currentRow();
  // Requires a current row that is also selected and that the model can remove. Any failure beeps.
  if (row < 0 || !inventory_->item(row)->isSelected() || !model_.remove_inventory(row)) {
    system_beep();
    return;
  }
  // takeItem detaches the item and delete frees it, keeping the list's rows aligned with the
  // model's inventory.
  delete inventory_->takeItem(row);
}

void TMobResetDialog::add_random_object() {
  // Starting values for the chooser, which may change them before they go to the model.
  char command = 'C';
  int object_class = 0;
  int quality = 0;
  if (!choose_random || !choose_random(command, object_class, quality)) return;
  model_.add_random_object(command, object_class, quality);
  inventory_->addItem(to_qt(model_.inventory_lines().back()));
  inventory_->setCurrentRow(inventory_->count() - 1);
}

}  // namespace brg::app
