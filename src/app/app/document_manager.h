#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/servers/conversion_check.h"

class QWidget;

namespace brg {
class AppSettings;
class TAreaDocument;
}  // namespace brg

namespace brg::app {

class EditorRegistry;
class TAreaView;

// One kind of view an area document can be shown in. All templates share
// the file filter; they differ in the view they make.
struct DocTemplate {
  QString view_name;
  bool shown_in_file_dialogs = false;
  // Makes the view; empty while the kind of view does not exist yet, and
  // such a template is not offered.
  std::function<TAreaView*(TAreaDocument&)> make_view;

  bool available() const { return bool(make_view); }
};

inline constexpr const char* kAreaFileDescription = "Area Files (*.are)";
inline constexpr const char* kAreaFileFilter = "*.are";
inline constexpr const char* kAreaDefaultExtension = "are";

// Creates, opens, saves and closes the area documents and their views.
// A document lives as long as one of its views does.
class TDocManager : public QObject {
  Q_OBJECT

 public:
  TDocManager(AppSettings& settings, EditorRegistry& editors, QObject* parent = nullptr);
  ~TDocManager() override;

  const QList<DocTemplate>& templates() const { return templates_; }
  // Index of the template of a view name, or -1.
  int template_index(const QString& view_name) const;
  // Names of the templates whose views exist, in registration order.
  QStringList available_view_names() const;
  // Lets a later view kind (map, control panel) fill its template.
  void set_view_maker(const QString& view_name, std::function<TAreaView*(TAreaDocument&)> make_view);

  // New: a new area (asks for its first vnum) with a "Rooms" view.
  TAreaDocument* create_new();
  // Open with the file dialog; the folder last used is kept.
  TAreaDocument* open_with_dialog(QWidget* owner);
  // Opens a file with the view of a template (the first: "Rooms"). A file
  // that is already open, however its path is spelled, is not loaded again:
  // its document is shown instead.
  TAreaDocument* open_path(const QString& path, int template_index = 0);
  // The open document of a file on disk (the same file, whichever path
  // names it), or null.
  TAreaDocument* document_of_file(const QString& path) const;
  // Shows a document made elsewhere (read from a recovery file) in a
  // "Rooms" view; the manager owns it from now on.
  TAreaDocument* adopt_document(std::unique_ptr<TAreaDocument> doc);
  // Brings a window of an open document to the front.
  void show_document(TAreaDocument& doc);
  // Files dropped on the main window: each opened by the first template
  // whose filter matches its name; the rest are ignored. Returns how many
  // documents were opened.
  int open_dropped(const QStringList& paths);
  static bool matches_filter(const QString& path);
  // The file a command-line argument names: a path, or a file: URL as a
  // file manager may hand over.
  static QString local_path(const QString& argument);

  bool save(TAreaDocument& doc, QWidget* owner);
  bool save_as(TAreaDocument& doc, QWidget* owner);
  bool save_as_path(TAreaDocument& doc, const QString& path);
  // File / Close: asks about unsaved changes, then closes every view.
  bool close_document(TAreaDocument& doc);
  // Exit: asks about every document first, then closes them all; when the
  // user cancels one, none closes and false is returned.
  bool close_all();

  TAreaView* add_view(TAreaDocument& doc, int template_index);

  std::vector<TAreaDocument*> documents() const;
  QList<TAreaView*> views_of(const TAreaDocument& doc) const;
  QString caption_of(const TAreaView& view) const;

  // Asked by a child window before it closes: the last view of a document
  // closes the document, which asks about unsaved changes first.
  bool may_close_view(TAreaView& view);
  // Told by a child window whose close went ahead: the view is deleted
  // later, and from now on is not one of the document's open views.
  void view_closed(TAreaView& view);

  QString last_folder() const { return last_folder_; }

  // The file dialogs; tests put their own answers here.
  std::function<QString(QWidget* owner, const QString& folder)> choose_open_path;
  std::function<QString(QWidget* owner, const QString& suggestion)> choose_save_path;
  // Runs the conversion dialog for a Save As into another dialect; answers
  // a TConversionDialog::Choice.
  std::function<int(QWidget* owner, const ConversionReport& report)> choose_conversion;
  // Asked before Save and Save As write a document; false stops the save.
  std::function<bool(TAreaDocument& doc)> may_save;

 signals:
  // A view was made; the main window puts it in a child window.
  void view_created(TAreaView* view);
  // A document's title or unsaved-changes state changed.
  void document_changed(TAreaDocument* doc);
  void document_closed(TAreaDocument* doc);
  // A view of an open document is to be brought to the front (its file was
  // opened again).
  void view_wanted(TAreaView* view);
  // A view's Help button asks for a topic of the help file.
  void help_requested(int topic);

 private:
  struct OpenDocument;

  OpenDocument* entry_of(const TAreaDocument& doc) const;
  TAreaDocument* adopt(std::unique_ptr<TAreaDocument> doc, int template_index);
  // Loads the document (or sets up a new one); false also in a dialect that
  // cannot be read.
  static bool opened(TAreaDocument& doc);
  void view_destroyed(QObject* view);
  // The save prompt, then the document's close.
  bool can_close(OpenDocument& entry);
  void close_views(OpenDocument& entry);

  AppSettings* settings_;
  EditorRegistry* editors_;
  QList<DocTemplate> templates_;
  std::vector<std::unique_ptr<OpenDocument>> open_;
  QString last_folder_;
};

}  // namespace brg::app
