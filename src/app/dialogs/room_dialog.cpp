/*
 * TRoomDialog is the widget side of a RoomEditModel, which holds the working copy of the room and
 * does the actual editing. The constructor gives the model callbacks that open the sub-dialogs,
 * then builds the window and shows the room. Each action follows one order: pull the current
 * widget state into the model (pull_flag_boxes, pull_door_boxes, or read_fields for the texts and
 * randomize value), call the model, then redraw from it with show_room, show_directions or a list
 * refill. OK and browsing go through read_fields and stop on a refused value; Cancel calls the
 * model's cancel before closing.
 */
#include "app/dialogs/room_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QHash>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app/pictures.h"
#include "app/app/qt_text.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/container_dialog.h"
#include "app/dialogs/exit_dialog.h"
#include "app/dialogs/exit_dialog_model.h"
#include "app/dialogs/extra_dialog.h"
#include "app/dialogs/mob_reset_dialog.h"
#include "app/dialogs/object_list_dialog.h"
#include "app/dialogs/record_fields.h"
#include "app/dialogs/rom_room_dialog.h"
#include "app/dialogs/room_text_fields.h"
#include "app/dialogs/text_page_edit.h"
#include "app/dialogs/tilde_notice.h"
#include "core/settings/app_settings.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

// Help topic opened by the Help button.
constexpr int kRoomTopic = 23000;
// Used as the minimum length of the short description and as the length limit of the randomize
// field.
constexpr int kShortTextLimit = 254;
// Side in pixels of both the sector and the door picture.
constexpr int kPictureSize = 32;

// kSectorLabels and kSectorPictures run in parallel: both are indexed by the sector number that is
// also the radio button id.
constexpr const char* kSectorLabels[] = {"Inside",    "City Streets", "Field",      "Forest",
                                         "Hills",     "Mountain",     "Water/Swim", "Water/Boat",
                                         "Underwater", "Air",         "Desert"};
constexpr const char* kSectorPictures[] = {"inside", "city",       "field",        "forest",     "hills", "mountain",
                                           "water_swim", "water_noswim", "underwater", "air", "desert"};
constexpr int kSectorCount = 11;
// The position of "Underwater" in the tables; its button is enabled only for the envy dialect.
constexpr int kUnderwater = 8;
// Indexed by door state 0 to 3; show_directions uses index 3 for any state outside that range.
constexpr const char* kDoorPictures[] = {"open", "closed", "locked", "not_set"};
constexpr const char* kDirectionLabels[] = {"&N", "&E", "&S", "&W", "&U", "&D"};

// The buttons are made non-auto-default so Enter goes to OK rather than to whichever button has
// focus.
QPushButton* small_button(const char* label, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(label), parent);
  button->setAutoDefault(false);
  return button;
}

// A picture in a label; a missing picture leaves the label empty. Each
// picture is drawn once per pixel ratio: browsing shows them again and again.
void show_picture(QLabel* label, const QString& path) {
  // The cache lives for the whole run and also stores the empty pixmap of a missing file, so a
  // missing picture is looked up only once per pixel ratio.
  static QHash<QString, QPixmap> drawn;
  const qreal ratio = label->devicePixelRatioF();
  // The ratio is part of the key, so one picture shown on screens with ratios 1 and 2 gets two
  // entries.
  const QString key = path + QLatin1Char('@') + QString::number(ratio);
  auto found = drawn.find(key);
  if (found == drawn.end()) {
    const bool exists = QFile::exists(QStringLiteral(":/pictures/") + path + QStringLiteral(".svg"));
    found = drawn.insert(key, exists ? picture(path, kPictureSize, ratio) : QPixmap());
  }
  if (found->isNull())
    label->clear();
  else
    label->setPixmap(*found);
}

// Row of the first selected item, or -1 when nothing is selected.
int selected_row(const QListWidget* list) {
  const QList<QListWidgetItem*> chosen = list->selectedItems();
  return chosen.isEmpty() ? -1 : list->row(chosen.front());
}

void fill_list(QListWidget* list, const ListEntries& entries) {
  // Signals are blocked during the rebuild so selection handlers, such as the one that enables
  // Con, do not run on the half-filled list.
  const QSignalBlocker block(list);
  list->clear();
  for (const ListEntry& entry : entries) {
    list->addItem(to_qt(entry.text));
    // The entry marked selected becomes the current row; if several are marked, the last one wins.
    if (entry.selected) list->setCurrentRow(list->count() - 1);
  }
}

}  // namespace

// The callbacks are installed before build_window and show_room, so they exist before the model
// can be asked to open a sub-dialog.
TRoomDialog::TRoomDialog(thornApp& app, TAreaDocument& doc, TRoom& room, long position, QWidget* parent)
    : QDialog(parent), app_(&app), doc_(&doc), model_(std::make_unique<RoomEditModel>(doc, room, position)) {
  setWindowTitle(QStringLiteral("Room"));
  RoomSubDialogs& sub = model_->sub_dialogs;
  // Each callback that returns bool tells the model whether its sub-dialog was accepted.
  sub.extra = [this](TExtraDescr& extra) { return TExtraDialog(*app_, extra, this).exec() == QDialog::Accepted; };
  sub.exit = [this](ExitEditModel& exit) { return TExitDialog(*app_, exit, this).exec() == QDialog::Accepted; };
  sub.mob_reset = [this](TMobReset& placement, long at) {
    TMobResetDialog(*app_, *doc_, placement, at, false, this).exec();
  };
  sub.object_list = [this] {
    TObjectListDialog list(*app_, *doc_, this);
    // -1 means the object list was cancelled; otherwise the chosen vnum is returned.
    return list.exec() == QDialog::Accepted ? list.chosen_vnum() : -1;
  };
  sub.container = [this](const TObject& container) { TContainerDialog(*app_, *doc_, container, this).exec(); };
  // The ROM dialog is given the room it writes into, and the model learns from the result whether
  // it was accepted.
  sub.rom_properties = [this](TRoom& copy) { return TRomRoomDialog(*app_, copy, this).exec() == QDialog::Accepted; };
  build_window();
  show_room();
}

TRoomDialog::~TRoomDialog() = default;

void TRoomDialog::build_window() {
  const AreaFormat format = doc_->format();
  IniFile& ini = app_->settings().private_file();
  // A flag label is read from the private ini file's profile section under the flag's key, and
  // named_flag_label decides from the format and index how it is used.
  auto label_of = [&](const char* key, int index) {
    return RoomEditModel::named_flag_label(format, index, ini.read_string(kProfileSection, key, ""));
  };

  name_ = new QLineEdit(this);
  auto* description_page = new TextPageEdit(app_->fixed_font(), this);
  description_ = description_page->editor();
  vnum_ = new QLabel(this);
  auto* texts = new QFormLayout;
  texts->addRow(QStringLiteral("Short &Description:"), name_);
  texts->addRow(QStringLiteral("&Long Description:"), description_page);
  texts->addRow(QStringLiteral("Vnum:"), vnum_);

  auto* flags = new QGroupBox(QStringLiteral(" Room Flags "), this);
  auto* flags_layout = new QGridLayout(flags);
  const std::vector<RoomFlagBox> boxes =
      RoomEditModel::flag_boxes(format, label_of("RFlag32768", 0), label_of("RFlag65536", 1),
                                label_of("RFlag131072", 2), label_of("RFlag262144", 3));
  for (const RoomFlagBox& box : boxes) {
    auto* check = new QCheckBox(to_qt(box.label), flags);
    const int index = int(flag_boxes_.size());
    // Boxes fill columns of six: index 7 lands in row 1 of column 1.
    flags_layout->addWidget(check, index % 6, index / 6);
    flag_boxes_.push_back({check, box.bit});
  }

  auto* sectors = new QGroupBox(QStringLiteral(" Sector Type "), this);
  auto* sectors_layout = new QGridLayout(sectors);
  sectors_ = new QButtonGroup(this);
  for (int s = 0; s < kSectorCount; ++s) {
    auto* button = new QRadioButton(QString::fromLatin1(kSectorLabels[s]), sectors);
    // The button id is the sector number, which idClicked passes back and show_room uses to find
    // the button.
    sectors_->addButton(button, s);
    sectors_layout->addWidget(button, s % 6, s / 6);
  }
  sectors_->button(kUnderwater)->setEnabled(dialect(format).envy);
  sector_picture_ = new QLabel(sectors);
  sector_picture_->setFixedSize(kPictureSize, kPictureSize);
  // With eleven sectors laid out six to a column, column 1 uses rows 0 to 4 (sectors 6 to 10), so
  // row 5 of column 1 is free for the picture.
  sectors_layout->addWidget(sector_picture_, 5, 1, Qt::AlignCenter);
  connect(sectors_, &QButtonGroup::idClicked, this, [this](int sector) {
    // A click writes the sector into the working room straight away, so it needs no pull step
    // before other actions.
    model_->working().sector = sector;
    show_sector_picture();
  });

  auto* doors = new QGroupBox(QStringLiteral(" Door(s) "), this);
  auto* doors_layout = new QGridLayout(doors);
  auto* compass = new QHBoxLayout;
  for (int d = 0; d < kDirectionCount; ++d) {
    directions_[size_t(d)] = small_button(kDirectionLabels[d], doors);
    directions_[size_t(d)]->setCheckable(true);
    directions_[size_t(d)]->setMaximumWidth(32);
    compass->addWidget(directions_[size_t(d)]);
    connect(directions_[size_t(d)], &QPushButton::clicked, this, [this, d] {
      // The door boxes are pulled first so that edits made for the current direction reach the
      // model before it switches to another.
      pull_door_boxes();
      model_->click_direction(d);
      show_directions();
    });
  }
  door_picture_ = new QLabel(doors);
  door_picture_->setFixedSize(kPictureSize, kPictureSize);
  compass->addWidget(door_picture_);
  doors_layout->addLayout(compass, 0, 0, 1, 4);
  door_ = new QCheckBox(QStringLiteral("Door"), doors);
  pick_proof_ = new QCheckBox(QStringLiteral("Pick-Proof"), doors);
  bash_proof_ = new QCheckBox(QStringLiteral("Bash-Proof"), doors);
  no_pass_ = new QCheckBox(QStringLiteral("No PASS DOOR"), doors);
  doors_layout->addWidget(door_, 1, 0);
  doors_layout->addWidget(pick_proof_, 1, 1);
  doors_layout->addWidget(bash_proof_, 1, 2);
  doors_layout->addWidget(no_pass_, 1, 3);
  // The door box uses the same pull, model call, redraw order as the direction buttons.
  connect(door_, &QCheckBox::clicked, this, [this](bool checked) {
    pull_door_boxes();
    model_->click_door(checked);
    show_directions();
  });
  int row = 2;
  // Each pair holds the address of the member to fill, so the loop below can create and store all
  // four labels.
  const std::initializer_list<std::pair<const char*, QLabel**>> exit_texts = {
      {"To:", &to_}, {"Key:", &key_}, {"Words:", &words_}, {"Descr:", &descr_}};
  for (auto [text, label] : exit_texts) {
    doors_layout->addWidget(new QLabel(QString::fromLatin1(text), doors), row, 0);
    *label = new QLabel(doors);
    (*label)->setTextFormat(Qt::PlainText);
    // row ends at 6, which is where the row of door buttons goes.
    doors_layout->addWidget(*label, row++, 1, 1, 3);
  }
  go_ = small_button("&Go", doors);
  set_ = small_button("&Set", doors);
  del_ = small_button("Del", doors);
  walk_ = new QRadioButton(QStringLiteral("&Walk"), doors);
  create_ = new QRadioButton(QStringLiteral("&Create"), doors);
  // This is only the starting state; show_directions sets both radio buttons from the model's
  // create mode.
  walk_->setChecked(true);
  auto* door_buttons = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(go_), static_cast<QWidget*>(set_), static_cast<QWidget*>(del_),
                     static_cast<QWidget*>(walk_), static_cast<QWidget*>(create_)})
    door_buttons->addWidget(w);
  doors_layout->addLayout(door_buttons, row, 0, 1, 4);
  connect(go_, &QPushButton::clicked, this, &TRoomDialog::go_or_make);
  connect(set_, &QPushButton::clicked, this, &TRoomDialog::set_exit);
  connect(del_, &QPushButton::clicked, this, &TRoomDialog::delete_exit);
  for (QRadioButton* mode : {walk_, create_})
    connect(mode, &QRadioButton::clicked, this, [this] {
      pull_door_boxes();
      // Both radio buttons use this handler, and the mode comes from create_, so either click
      // gives the model the current choice.
      model_->set_create_mode(create_->isChecked());
      show_directions();
    });

  auto* browse = new QGroupBox(QStringLiteral(" Browse "), this);
  auto* browse_layout = new QHBoxLayout(browse);
  auto* previous = small_button("&<<", browse);
  auto* next = small_button("&>>", browse);
  browse_layout->addWidget(previous);
  browse_layout->addWidget(next);
  connect(previous, &QPushButton::clicked, this, &TRoomDialog::previous_room);
  connect(next, &QPushButton::clicked, this, &TRoomDialog::next_room);

  // Extras.
  extras_ = new QListWidget(this);
  auto* extra_edit = small_button("Edit", this);
  auto* extra_add = small_button("Add", this);
  auto* extra_delete = small_button("Delete", this);
  // Shared by the Edit button and double-click; the list is redrawn only when the model reports a
  // change.
  auto edit_extra = [this] {
    const int row = selected_row(extras_);
    if (model_->edit_extra(row)) show_extras(row);
  };
  connect(extra_edit, &QPushButton::clicked, this, edit_extra);
  connect(extras_, &QListWidget::itemDoubleClicked, this, edit_extra);
  connect(extra_add, &QPushButton::clicked, this, [this] {
    // A new extra is appended, so its row is the last one.
    if (model_->add_extra()) show_extras(int(model_->working().extra_descrs.size()) - 1);
  });
  connect(extra_delete, &QPushButton::clicked, this, [this] {
    const int row = selected_row(extras_);
    model_->delete_extra(row);
    // show_extras clamps the row, so after a delete the next extra is selected, or the last one
    // when the deleted extra ended the list; -1 clamps to 0.
    show_extras(row);
  });
  auto* extras_box = new QVBoxLayout;
  extras_box->addWidget(new QLabel(QStringLiteral("Extras:"), this));
  extras_box->addWidget(extras_);
  auto* extra_buttons = new QHBoxLayout;
  for (QPushButton* b : {extra_edit, extra_add, extra_delete}) extra_buttons->addWidget(b);
  extras_box->addLayout(extra_buttons);

  // Contents.
  auto* contents = new QGroupBox(QStringLiteral("Contents"), this);
  auto* contents_layout = new QGridLayout(contents);
  mobiles_ = new QListWidget(contents);
  objects_ = new QListWidget(contents);
  mobile_add_ = small_button("Add", contents);
  auto* mobile_del = small_button("Del", contents);
  auto* mobile_equ = small_button("Equ", contents);
  object_add_ = small_button("Add", contents);
  container_ = small_button("Con", contents);
  auto* object_del = small_button("Del", contents);
  object_del->setEnabled(false);
  contents_layout->addWidget(new QLabel(QStringLiteral("Mobiles:"), contents), 0, 0);
  contents_layout->addWidget(mobiles_, 1, 0);
  contents_layout->addWidget(new QLabel(QStringLiteral("Objects:"), contents), 0, 1);
  contents_layout->addWidget(objects_, 1, 1);
  auto* mobile_buttons = new QHBoxLayout;
  for (QPushButton* b : {mobile_add_, mobile_del, mobile_equ}) mobile_buttons->addWidget(b);
  auto* object_buttons = new QHBoxLayout;
  for (QPushButton* b : {object_add_, container_, object_del}) object_buttons->addWidget(b);
  contents_layout->addLayout(mobile_buttons, 2, 0);
  contents_layout->addLayout(object_buttons, 2, 1);
  connect(mobile_add_, &QPushButton::clicked, this, [this] {
    // The list is refilled only when add_mobile gives a row of 0 or more.
    if (model_->add_mobile() >= 0) fill_list(mobiles_, model_->mobile_lines());
  });
  auto equip = [this] {
    model_->equip_mobile(selected_row(mobiles_));
    // The selection is read again after equip_mobile and restored after the refill, so the list
    // stays on the user's row rather than on the entry marked selected.
    const int row_shown = selected_row(mobiles_);
    fill_list(mobiles_, model_->mobile_lines());
    if (row_shown >= 0) mobiles_->setCurrentRow(row_shown);
  };
  connect(mobile_equ, &QPushButton::clicked, this, equip);
  connect(mobiles_, &QListWidget::itemDoubleClicked, this, equip);
  connect(mobile_del, &QPushButton::clicked, this, [this] {
    if (model_->delete_mobile(selected_row(mobiles_))) fill_list(mobiles_, model_->mobile_lines());
  });
  connect(object_add_, &QPushButton::clicked, this, [this] {
    if (model_->add_object() >= 0) show_object_lines();
  });
  connect(container_, &QPushButton::clicked, this, [this] { model_->open_container(selected_row(objects_)); });
  // Con is enabled only while the selected object line is a container.
  connect(objects_, &QListWidget::itemSelectionChanged, this,
          [this] { container_->setEnabled(model_->is_container_line(selected_row(objects_))); });

  randomize_ = new QLineEdit(this);
  randomize_->setMaxLength(kShortTextLimit);
  // Only digits can be typed; read_fields still checks the value through the model.
  take_only_numbers(randomize_, kRandomizeField);
  rom_ = small_button("ROM", this);
  // The ROM button is usable only when the model reports ROM fields.
  rom_->setEnabled(model_->rom());
  connect(rom_, &QPushButton::clicked, this, &TRoomDialog::rom_properties);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(QStringLiteral("Randomize Exits: 0 -"), this));
  bottom->addWidget(randomize_);
  bottom->addStretch(1);
  bottom->addWidget(rom_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TRoomDialog::accept);
  // This goes to TRoomDialog::reject, not QDialog::reject, so Cancel and closing the window both
  // reach the model's cancel.
  connect(buttons, &QDialogButtonBox::rejected, this, &TRoomDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kRoomTopic); });

  auto* left = new QVBoxLayout;
  left->addLayout(texts);
  auto* flag_row = new QHBoxLayout;
  flag_row->addWidget(flags);
  flag_row->addWidget(sectors);
  left->addLayout(flag_row);
  left->addLayout(bottom);
  auto* right = new QVBoxLayout;
  right->addWidget(doors);
  right->addWidget(browse);
  right->addLayout(extras_box);
  auto* top = new QHBoxLayout;
  // The left column gets three parts of the spare width for every two given to the right.
  top->addLayout(left, 3);
  top->addLayout(right, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(contents);
  layout->addWidget(buttons);
}

// Linear search over the boxes made in build_window; a bit with no box gives nullptr.
QCheckBox* TRoomDialog::flag_box(uint32_t bit) const {
  for (const auto& [box, box_bit] : flag_boxes_)
    if (box_bit == bit) return box;
  return nullptr;
}

// Every button in sectors_ is a QRadioButton, and an id without a button gives nullptr.
QRadioButton* TRoomDialog::sector_button(int sector) const {
  return static_cast<QRadioButton*>(sectors_->button(sector));
}

void TRoomDialog::show_room() {
  const TRoom& room = model_->working();
  // At least kShortTextLimit, or the stored name's length if it is longer, so a long stored name
  // is shown in full.
  name_->setMaxLength(std::max(kShortTextLimit, int(room.name.size())));
  name_->setText(shown_text(room.name));
  description_->setPlainText(shown_text(room.description));
  vnum_->setText(QString::number(room.vnum));
  show_flag_boxes();
  // An exclusive group will not uncheck its checked button, so exclusivity is switched off for a
  // moment when the room's sector has no button.
  if (QAbstractButton* sector = sectors_->button(room.sector)) {
    sector->setChecked(true);
  } else if (QAbstractButton* checked = sectors_->checkedButton()) {
    // A sector without a button: none is checked.
    sectors_->setExclusive(false);
    checked->setChecked(false);
    sectors_->setExclusive(true);
  }
  show_sector_picture();
  // Browsing to a room always starts with its first extra selected.
  show_extras(0);
  fill_list(mobiles_, model_->mobile_lines());
  show_object_lines();
  randomize_->setText(QString::fromStdString(model_->randomize_text));
  mobile_add_->setEnabled(model_->adds_enabled());
  object_add_->setEnabled(model_->adds_enabled());
  show_directions();
}

void TRoomDialog::show_extras(int selected) {
  const QSignalBlocker block(extras_);
  extras_->clear();
  for (const TExtraDescr& extra : model_->working().extra_descrs) extras_->addItem(to_qt(extra.keyword));
  // The row is clamped into range: a request for row 5 in a list of 3 selects row 2, and an empty
  // list selects nothing.
  if (extras_->count() > 0) extras_->setCurrentRow(std::clamp(selected, 0, extras_->count() - 1));
}

void TRoomDialog::show_object_lines() {
  fill_list(objects_, model_->object_lines());
  container_->setEnabled(model_->is_container_line(selected_row(objects_)));
}

void TRoomDialog::show_flag_boxes() {
  const uint32_t flags = model_->working().room_flags;
  // Every box is set from its own bit; room_flags bits without a box are not shown.
  for (const auto& [box, bit] : flag_boxes_) box->setChecked((flags & bit) != 0);
}

void TRoomDialog::pull_flag_boxes() {
  uint32_t& flags = model_->working().room_flags;
  // Only bits that have a box are written; all other bits of room_flags are kept.
  for (const auto& [box, bit] : flag_boxes_) flags = box->isChecked() ? flags | bit : flags & ~bit;
}

void TRoomDialog::show_sector_picture() {
  const int sector = model_->working().sector;
  // Sectors outside the table, including negative ones, show no picture instead of indexing past
  // kSectorPictures.
  if (sector >= 0 && sector < kSectorCount)
    show_picture(sector_picture_, QStringLiteral("sector/") + QString::fromLatin1(kSectorPictures[sector]));
  else
    sector_picture_->clear();
}

void TRoomDialog::show_directions() {
  const DirectionView view = model_->direction_view();
  for (int d = 0; d < kDirectionCount; ++d) {
    directions_[size_t(d)]->setChecked(view.checked[size_t(d)]);
    directions_[size_t(d)]->setEnabled(view.enabled[size_t(d)]);
  }
  const DoorBoxes& boxes = model_->boxes;
  // Each door box takes both its checked and its enabled state from the model's DoorBoxes.
  for (auto [box, on, enabled] : {std::tuple{door_, boxes.door, boxes.door_enabled},
                                  std::tuple{pick_proof_, boxes.pick_proof, boxes.pick_proof_enabled},
                                  std::tuple{bash_proof_, boxes.bash_proof, boxes.bash_proof_enabled},
                                  std::tuple{no_pass_, boxes.no_pass, boxes.no_pass_enabled}}) {
    box->setChecked(on);
    box->setEnabled(enabled);
  }
  to_->setText(to_qt(view.to));
  key_->setText(to_qt(view.key));
  words_->setText(to_qt(view.words));
  descr_->setText(shown_text(view.descr));
  go_->setText(view.go_reads_make ? QStringLiteral("&Make") : QStringLiteral("&Go"));
  go_->setEnabled(view.go_enabled);
  set_->setEnabled(view.set_enabled);
  del_->setEnabled(view.del_enabled);
  walk_->setChecked(!model_->create_mode());
  create_->setChecked(model_->create_mode());
  // Any state outside 0 to 3 shows the "not_set" picture at index 3.
  const int state = view.door_state >= 0 && view.door_state <= 3 ? view.door_state : 3;
  show_picture(door_picture_, QStringLiteral("door/") + QString::fromLatin1(kDoorPictures[state]));
}

void TRoomDialog::pull_door_boxes() {
  DoorBoxes& boxes = model_->boxes;
  // Only the checked states go back to the model; enabled states are set by the model and only
  // shown here.
  boxes.door = door_->isChecked();
  boxes.pick_proof = pick_proof_->isChecked();
  boxes.bash_proof = bash_proof_->isChecked();
  boxes.no_pass = no_pass_->isChecked();
}

// The texts are checked in the order name then description, then the flags, door boxes and
// randomize text are pulled. When the randomize value is refused, name, description and flags have
// already been copied into the working room.
bool TRoomDialog::read_fields() {
  TRoom& room = model_->working();
  const TRoom& stored = model_->stored();
  std::string name;
  std::string description;
  // The stored room's texts, since the working copy is loaded from it.
  if (!take_text(name_->text(), stored.name, true, name)) {
    app_->ui().error(kCaptionApp, kNotLatin1Message);
    name_->setFocus();
    return false;
  }
  if (!take_text(description_->toPlainText(), stored.description, false, description)) {
    app_->ui().error(kCaptionApp, kNotLatin1Message);
    description_->setFocus();
    return false;
  }
  room.name = name;
  room.description = description;
  pull_flag_boxes();
  pull_door_boxes();
  model_->randomize_text = from_qt(randomize_->text());
  int randomize = 0;
  // The text was copied into the model just above, so randomize_value checks what is now in the
  // field.
  if (!model_->randomize_value(randomize)) {
    app_->ui().error(kCaptionApp, kRandomizeRefused);
    randomize_->setFocus();
    randomize_->selectAll();
    return false;
  }
  return true;
}

void TRoomDialog::previous_room() {
  TildeWatch tildes;
  // The tilde watch covers both reading the fields and browsing; it reports only when both
  // succeed, and the new room is then shown.
  if (!read_fields() || !model_->browse(-1)) return;
  tildes.tell(this, app_->ui(), kCaptionApp);
  show_room();
}

void TRoomDialog::next_room() {
  TildeWatch tildes;
  if (!read_fields() || !model_->browse(+1)) return;
  tildes.tell(this, app_->ui(), kCaptionApp);
  show_room();
}

void TRoomDialog::go_or_make() {
  if (!read_fields()) return;
  // This has to be read before go(), which may create the exit; afterwards the name is focused so
  // the user can type the new room's description.
  const bool making = !model_->working().has_exit(model_->current_direction());
  // When go() refuses, only the direction area is redrawn and the current room stays in view.
  if (!model_->go()) {
    show_directions();
    return;
  }
  show_room();
  if (making) {
    name_->setFocus();
    name_->selectAll();
  }
}

void TRoomDialog::set_exit() {
  // The door boxes are pulled before set_exit and delete_exit so the model acts on the boxes as
  // they are now.
  pull_door_boxes();
  model_->set_exit();
  show_directions();
}

void TRoomDialog::delete_exit() {
  pull_door_boxes();
  model_->delete_exit();
  show_directions();
}

void TRoomDialog::rom_properties() {
  // The law box here and the one there edit the same bit.
  pull_flag_boxes();
  // The flag boxes are redrawn only when the ROM dialog was accepted, so its law change shows
  // here.
  if (model_->rom_properties()) show_flag_boxes();
}

void TRoomDialog::accept() {
  TildeWatch tildes;
  // A refused field or a refused ok() both keep the dialog open; tildes are reported only when
  // both pass.
  if (!read_fields()) return;
  if (!model_->ok()) return;
  tildes.tell(this, app_->ui(), kCaptionApp);
  QDialog::accept();
}

void TRoomDialog::reject() {
  // The model is cancelled before the dialog closes.
  model_->cancel();
  QDialog::reject();
}

void run_room_dialog(thornApp& app, TAreaDocument& doc, TRoom& room, long position) {
  // When position is negative and the vnum is below 1, the pending new room is reset and an error
  // shown instead of opening the dialog.
  if (position < 0 && room.vnum < 1) {
    doc.app().pending_new_room().reset();
    app.ui().error(kCaptionApp, "That is not a valid VNUM.");
    return;
  }
  // The dialog is parented to the active window and runs modally until closed.
  TRoomDialog dialog(app, doc, room, position, QApplication::activeWindow());
  dialog.exec();
}

}  // namespace brg::app
