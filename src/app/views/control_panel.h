#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "app/views/area_view.h"
#include "app/views/control_panel_model.h"
#include "core/model/area_document.h"
#include "core/ui/document_observer.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace brg::app {

class ChangeBurst;
class OlcHeaderFields;

// "Control Panel": the area-wide data (name, recall room, #AREADATA; in
// ROM 2.4 also the credits and the vnum range) and the area-wide actions
// (mobiles stronger or weaker, renumbering, all texts to the clipboard).
// The fields follow every change of the document until the builder edits
// them; the recall list and the toughest and weakest mobiles always do.
class TControlPanel : public TAreaView, public DocumentObserver {
  Q_OBJECT

 public:
  static constexpr int kHelpTopic = 23012;

  explicit TControlPanel(TAreaDocument& doc, QWidget* parent = nullptr);
  ~TControlPanel() override;

  QLineEdit* name_field() const { return name_; }
  QLineEdit* credits_field() const { return credits_; }
  QSpinBox* vnum_low_field() const { return vnum_low_; }
  QSpinBox* vnum_high_field() const { return vnum_high_; }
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
  OlcHeaderFields* olc_header() const { return olc_header_; }
  QDialogButtonBox* buttons() const { return buttons_; }

  // The fields as the user left them.
  PanelFields fields() const;

  void stronger();
  void weaker();
  // Asks for the first vnum and the way to renumber ("Close gaps", "Keep
  // gaps"), then renumbers through `renumber`.
  void renumber_zone();
  // Renumbers an area with a first vnum that fits; the plain renumbering
  // unless the document manager puts in one that minds the world.
  std::function<void(TAreaDocument&, int64_t first_vnum, RenumberMode mode)> renumber;
  void text_to_clipboard();
  // Stores the fields and closes the panel; false (the panel stays) when a
  // field is refused.
  bool ok();
  void cancel();

  void document_changed(int event, const ChangeHint& hint) override;
  void document_reverted() override;
  void document_reloaded() override;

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
  void refresh();
  void show_mobile_extremes();
  QWidget* refused_field(int field) const;

  ControlPanelModel model_;
  ChangeBurst* extremes_burst_;
  RecordChoiceModel* recall_rows_;
  // What the fields showed when last filled, to tell the builder's edits.
  PanelFields shown_;
  QLineEdit* name_;
  QLabel* credits_label_;
  QLineEdit* credits_;
  QLabel* vnums_label_;
  QWidget* vnums_;
  QSpinBox* vnum_low_;
  QSpinBox* vnum_high_;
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
  OlcHeaderFields* olc_header_ = nullptr;
  QDialogButtonBox* buttons_;
};

}  // namespace brg::app
