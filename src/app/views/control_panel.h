#pragma once

#include <array>

#include "app/views/area_view.h"
#include "app/views/control_panel_model.h"
#include "core/ui/document_observer.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace brg::app {

// "Control Panel": the area-wide data (name, recall room, #AREADATA) and
// the area-wide actions (mobiles stronger or weaker, renumbering, all texts
// to the clipboard). The fields are filled once; the recall list follows
// the rooms, keeping what is chosen.
class TControlPanel : public TAreaView, public DocumentObserver {
  Q_OBJECT

 public:
  static constexpr int kHelpTopic = 23012;

  explicit TControlPanel(TAreaDocument& doc, QWidget* parent = nullptr);
  ~TControlPanel() override;

  QLineEdit* name_field() const { return name_; }
  QComboBox* recall_list() const { return recall_; }
  QCheckBox* troll_box() const { return troll_; }
  QSpinBox* weather_field(int field) const { return weather_[field]; }
  QSpinBox* max_change_field() const { return max_change_; }
  QLineEdit* timezone_field() const { return timezone_; }
  QLineEdit* repop_field() const { return repop_; }
  QCheckBox* coherence_box() const { return coherence_; }
  QLineEdit* toughest_field() const { return toughest_; }
  QLineEdit* weakest_field() const { return weakest_; }
  QPushButton* stronger_button() const { return stronger_; }
  QPushButton* weaker_button() const { return weaker_; }
  QPushButton* renumber_button() const { return renumber_; }
  QPushButton* clipboard_button() const { return clipboard_; }
  QDialogButtonBox* buttons() const { return buttons_; }

  // The fields as the user left them.
  PanelFields fields() const;

  void stronger();
  void weaker();
  void renumber_zone();
  void text_to_clipboard();
  // Stores the fields and closes the panel; false (the panel stays) when a
  // field is refused.
  bool ok();
  void cancel();

  void document_changed(int event, const ChangeHint& hint) override;
  void document_reverted() override;

 signals:
  // The area data was stored: the document is changed, though no record is.
  void area_data_stored();
  void help_requested(int topic);

 private:
  void build();
  void fill(const PanelFields& fields);
  void fill_recall(const RecallChoice& choice);
  RecallChoice chosen_recall() const;
  void enable_troll_fields();
  void close_panel();

  ControlPanelModel model_;
  RecordChoiceModel* recall_rows_;
  QLineEdit* name_;
  QComboBox* recall_;
  QCheckBox* troll_;
  QGroupBox* troll_group_;
  std::array<QSpinBox*, kWeatherFieldCount> weather_{};
  QSpinBox* max_change_;
  QLineEdit* timezone_;
  QLineEdit* repop_;
  QCheckBox* coherence_;
  QLineEdit* toughest_;
  QLineEdit* weakest_;
  QPushButton* stronger_;
  QPushButton* weaker_;
  QPushButton* renumber_;
  QPushButton* clipboard_;
  QDialogButtonBox* buttons_;
};

}  // namespace brg::app
