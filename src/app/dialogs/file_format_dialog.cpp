/*
 * Lets the user pick the area file dialect, MOBprogram support, the server whose files are read,
 * the line ending of new areas, and a trial fixed-font size. On OK all of these go into the
 * application settings. While the dialog is open the font size lives only in x_font_ and y_font_:
 * the four size buttons step these values and redraw the sample line. Only accept() writes them,
 * and it asks for a restart when they differ from the stored ones. Cancel writes nothing, because
 * the constructor only reads the settings.
 */
#include "app/dialogs/file_format_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app/commands.h"
#include "app/app/fixed_font.h"
#include "app/app/system_beep.h"
#include "app/app/thorn_app.h"
#include "core/servers/server_profile.h"
#include "core/settings/app_settings.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

// Eighty digits, so the sample's width shows how wide an eighty-column line is in the font being
// tried.
const char kSampleText[] = "01234567890123456789012345678901234567890123456789012345678901234567890123456789";

}  // namespace

TFileFormatDialog::TFileFormatDialog(thornApp& app, QWidget* parent)
    : QDialog(parent),
      app_(&app),
      mobprogs_(new QCheckBox(QStringLiteral("MOBprograms"), this)),
      server_(new QComboBox(this)),
      line_ending_(new QComboBox(this)),
      sample_(new QLineEdit(QString::fromLatin1(kSampleText), this)),
      // Every opening starts again from the sizes read at start-up.
      x_font_(app.settings().x_font()),
      y_font_(app.settings().y_font()) {
  setWindowTitle(QStringLiteral("File Format"));

  auto* group = new QGroupBox(QStringLiteral(" File Format"), this);
  auto* group_layout = new QVBoxLayout(group);
  const QList<QPair<const char*, AreaFormat>> choices = {
      {"Merc 2.x", AreaFormat::Merc2},
      {"EnvyMud 1.0", AreaFormat::Envy1},
      {"Envy 2.0", AreaFormat::Envy2},
      {"ROM 2.3 (Read Only)", AreaFormat::ROM23},
      {"ROM 2.4", AreaFormat::ROM24},
      {"ROM 2.4 OLC", AreaFormat::ROM24OLC},
      {"The Final Challenge 1.x", AreaFormat::TFC1},
      {"Ogham 1.6/NT (Write Only)", AreaFormat::Ogham16NT},
  };
  // A button is checked only when its format equals the stored one; if no button matches, none is
  // checked and chosen_format() falls back to ROM 2.3.
  for (const auto& [label, format] : choices) {
    auto* button = new QRadioButton(QString::fromLatin1(label), group);
    button->setChecked(format == app.settings().file_format());
    group_layout->addWidget(button);
    formats_.append({button, format});
  }
  mobprogs_->setChecked(app.settings().mobprogs_enabled());
  // Merc 2.1 and Merc 2.2 number some spells differently; the server whose
  // files are read names each slot.
  server_->addItem(QStringLiteral("Any"), QString());
  for (const ServerProfile& profile : server_profiles())
    server_->addItem(QString::fromStdString(profile.display_name), QString::fromStdString(profile.name));
  // findData gives -1 for a stored name that no profile has, and qMax turns that into index 0,
  // which is "Any".
  server_->setCurrentIndex(qMax(0, server_->findData(QString::fromStdString(app.settings().reading_server()))));

  line_ending_->addItem(QStringLiteral("LF (Linux, macOS)"), int(LineEnding::LF));
  line_ending_->addItem(QStringLiteral("CR LF (Windows)"), int(LineEnding::CRLF));
  // An unknown stored line ending likewise falls back to index 0, which is LF.
  line_ending_->setCurrentIndex(
      qMax(0, line_ending_->findData(int(app.settings().new_area_line_ending()))));

  sample_->setReadOnly(true);
  sample_->setCursorPosition(0);

  auto* font_buttons = new QHBoxLayout;
  const QList<QPair<const char*, void (TFileFormatDialog::*)()>> sizes = {
      {"Thinner", &TFileFormatDialog::thinner},
      {"Wider", &TFileFormatDialog::wider},
      {"Shorter", &TFileFormatDialog::shorter},
      {"Taller", &TFileFormatDialog::taller},
  };
  for (const auto& [label, change] : sizes) {
    auto* button = new QPushButton(QString::fromLatin1(label), this);
    // Without auto-default, a focused size button does not take Enter, so Enter still presses OK.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, change);
    font_buttons->addWidget(button);
  }
  font_buttons->addStretch(1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TFileFormatDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopicFileFormat); });

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(group);
  auto* right = new QVBoxLayout;
  right->addWidget(mobprogs_);
  auto* server_label = new QLabel(QStringLiteral("&Files from server:"), this);
  server_label->setBuddy(server_);
  right->addWidget(server_label);
  right->addWidget(server_);
  // Files that are read keep their own line ends; this is for new areas.
  auto* line_ending_label = new QLabel(QStringLiteral("&Line ends of new areas:"), this);
  line_ending_label->setBuddy(line_ending_);
  right->addWidget(line_ending_label);
  right->addWidget(line_ending_);
  right->addStretch(1);
  top->addLayout(right, 1);
  layout->addLayout(top);
  layout->addWidget(new QLabel(QStringLiteral("Fixed font size setup:"), this));
  layout->addWidget(sample_);
  layout->addLayout(font_buttons);
  layout->addWidget(buttons);

  // The sample shows first in the system's fixed font, then in the font
  // being tried.
  sample_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Deferred to the event loop so that the first sizing in show_sample() happens after the
  // constructor has finished building the layout.
  QTimer::singleShot(0, this, &TFileFormatDialog::show_sample);
}

QRadioButton* TFileFormatDialog::format_button(AreaFormat format) const {
  for (const auto& [button, f] : formats_)
    if (f == format) return button;
  return nullptr;
}

void TFileFormatDialog::show_sample() {
  const QFont font = make_fixed_font(x_font_, y_font_);
  sample_->setFont(font);
  sample_->setCursorPosition(0);
  // Wide enough for the whole line of eighty digits, so the width shows.
  const int text_width = QFontMetrics(font).horizontalAdvance(sample_->text());
  // Adds 16 pixels to the text's advance and caps the result at 1400; for example, an advance of
  // 700 gives 716, and one of 1500 gives 1400.
  sample_->setMinimumWidth(qMin(text_width + 16, 1400));
  adjustSize();
}

void TFileFormatDialog::taller() {
  // Taller lowers y_font_ by one with no bound; only shorter has a limit.
  --y_font_;
  show_sample();
}

void TFileFormatDialog::shorter() {
  // y_font_ never rises past -1 through this button: -2 becomes -1, and any further press only
  // beeps.
  if (y_font_ >= -1) {
    system_beep();
    return;
  }
  ++y_font_;
  show_sample();
}

void TFileFormatDialog::wider() {
  --x_font_;
  show_sample();
}

void TFileFormatDialog::thinner() {
  // Same limit for the width: x_font_ at -1 or above only beeps; wider lowers it without a bound.
  if (x_font_ >= -1) {
    system_beep();
    return;
  }
  ++x_font_;
  show_sample();
}

AreaFormat TFileFormatDialog::chosen_format() const {
  for (const auto& [button, format] : formats_)
    if (button->isChecked()) return format;
  // Reached only when no button is checked, for example when the stored format matched none of
  // them at opening.
  return AreaFormat::ROM23;
}

void TFileFormatDialog::accept() {
  AppSettings& settings = app_->settings();
  // Set even when unchanged: the database is written back and read again.
  app_->set_file_format(chosen_format());
  settings.set_mobprogs_enabled(mobprogs_->isChecked());
  settings.set_reading_server(server_->currentData().toString().toStdString());
  settings.set_new_area_line_ending(LineEnding(line_ending_->currentData().toInt()));
  // Only sizes that differ from the stored ones are stored and announced; stepping wider and then
  // thinner back to the start stores nothing.
  if (x_font_ != settings.x_font() || y_font_ != settings.y_font()) {
    settings.store_font(x_font_, y_font_);
    settings.ui().inform(kCaptionBRGNoDot, "You must exit and restart BRG for your font-size changes to go into effect.");
  }
  QDialog::accept();
}

}  // namespace brg::app
