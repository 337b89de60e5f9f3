#include "app/app/document_manager.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QUrl>
#include <filesystem>
#include <system_error>

#include "app/app/change_burst.h"
#include "app/app/open_failure.h"
#include "app/app/qt_text.h"
#include "app/app/save_conversion.h"
#include "app/app/world_renumber.h"
#include "app/dialogs/conversion_dialog.h"
#include "app/app/editor_registry.h"
#include "app/views/area_list_view.h"
#include "app/views/area_map_view.h"
#include "app/views/control_panel.h"
#include "app/views/map_view.h"
#include "app/views/programs_view.h"
#include "core/model/area_document.h"
#include "core/model/area_format.h"
#include "core/settings/app_settings.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

std::string native_path(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString display_path(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// Tells the manager whenever a document changes, so captions, commands,
// the file watch and the recovery follow its unsaved-changes state. A step
// over the whole area tells of every record: the listeners hear of its
// first record and of its end, and at once whenever the unsaved-changes
// state turns.
class DocumentWatcher : public DocumentObserver {
 public:
  DocumentWatcher(const TAreaDocument& doc, std::function<void()> changed)
      : doc_(&doc), burst_([this, changed = std::move(changed)] {
          told_dirty_ = doc_->is_dirty();
          changed();
        }) {}
  void document_changed(int, const ChangeHint&) override { tell(); }
  void document_reverted() override { tell(); }

 private:
  void tell() { burst_.changed(doc_->is_dirty() != told_dirty_); }

  const TAreaDocument* doc_;
  ChangeBurst burst_;
  bool told_dirty_ = false;  // the unsaved-changes state last told
};

}  // namespace

struct TDocManager::OpenDocument {
  std::unique_ptr<TAreaDocument> doc;
  std::unique_ptr<DocumentWatcher> watcher;  // destroyed before the document
  QList<TAreaView*> views;  // until each is destroyed
  // Views whose child window has closed; they are deleted later, so they
  // stay in views until then but no longer count as open.
  QList<const TAreaView*> closed_views;
  bool closing = false;  // the save prompt was answered: views close freely

  qsizetype open_views() const { return views.size() - closed_views.size(); }

  ~OpenDocument() {
    if (watcher) doc->detach(watcher.get());
  }
};

TDocManager::TDocManager(AppSettings& settings, EditorRegistry& editors, QObject* parent)
    : QObject(parent), settings_(&settings), editors_(&editors) {
  settings.set_open_areas([this] {
    std::vector<const TAreaDocument*> areas;
    for (const auto& entry : open_) areas.push_back(entry->doc.get());
    return areas;
  });
  for (const ListViewKind& kind : list_view_kinds()) {
    templates_.append(DocTemplate{QString::fromLatin1(kind.view_name), false,
                                  [this, &kind](TAreaDocument& doc) -> TAreaView* {
                                    return new TAreaListView(doc, kind, *editors_);
                                  }});
  }
  templates_.append(DocTemplate{QStringLiteral("Map"), false, [this](TAreaDocument& doc) -> TAreaView* {
                                  return new TMapView(doc, *editors_);
                                }});
  templates_.append(DocTemplate{QStringLiteral("Area Map"), false, [this](TAreaDocument& doc) -> TAreaView* {
                                  return new TAreaMapView(doc, *editors_);
                                }});
  templates_.append(DocTemplate{QStringLiteral("Control Panel"), false, [this](TAreaDocument& doc) -> TAreaView* {
                                  auto* panel = new TControlPanel(doc);
                                  // No record changed, so only the caption
                                  // learns of the stored area data.
                                  connect(panel, &TControlPanel::area_data_stored, this,
                                          [this, &doc] { emit document_changed(&doc); });
                                  connect(panel, &TControlPanel::help_requested, this, &TDocManager::help_requested);
                                  panel->renumber = [this](TAreaDocument& area, int64_t first, RenumberMode mode) {
                                    renumber_in_world(*this, *settings_, area, first, mode);
                                  };
                                  return panel;
                                }});
  templates_.append(DocTemplate{QString::fromLatin1(TProgramsView::kViewName), false,
                                [this](TAreaDocument& doc) -> TAreaView* {
                                  return new TProgramsView(doc, [this](TAreaDocument& d, int32_t vnum, bool is_new) {
                                    editors_->edit_program(d, vnum, is_new);
                                  });
                                }});
  templates_[0].shown_in_file_dialogs = true;

  choose_open_path = [](QWidget* owner, const QString& folder) {
    return QFileDialog::getOpenFileName(owner, QString(), folder, QString::fromLatin1(kAreaFileDescription));
  };
  // The dialog asks before it lets an existing file be overwritten.
  choose_save_path = [](QWidget* owner, const QString& suggestion) {
    QFileDialog dialog(owner, QString(), suggestion, QString::fromLatin1(kAreaFileDescription));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromLatin1(kAreaDefaultExtension));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  choose_conversion = [](QWidget* owner, const ConversionReport& report) {
    return TConversionDialog(report, owner).exec();
  };
}

TDocManager::~TDocManager() { settings_->set_open_areas({}); }

int TDocManager::template_index(const QString& view_name) const {
  for (int i = 0; i < templates_.size(); ++i)
    if (templates_[i].view_name == view_name) return i;
  return -1;
}

QStringList TDocManager::available_view_names() const {
  QStringList names;
  for (const DocTemplate& t : templates_)
    if (t.available()) names.append(t.view_name);
  return names;
}

void TDocManager::set_view_maker(const QString& view_name, std::function<TAreaView*(TAreaDocument&)> make_view) {
  int index = template_index(view_name);
  if (index >= 0) templates_[index].make_view = std::move(make_view);
}

TDocManager::OpenDocument* TDocManager::entry_of(const TAreaDocument& doc) const {
  for (const auto& entry : open_)
    if (entry->doc.get() == &doc) return entry.get();
  return nullptr;
}

TAreaDocument* TDocManager::adopt(std::unique_ptr<TAreaDocument> doc, int template_index) {
  auto entry = std::make_unique<OpenDocument>();
  entry->doc = std::move(doc);
  TAreaDocument* raw = entry->doc.get();
  entry->watcher = std::make_unique<DocumentWatcher>(*raw, [this, raw] { emit document_changed(raw); });
  raw->attach(entry->watcher.get());
  open_.push_back(std::move(entry));
  if (!add_view(*raw, template_index)) add_view(*raw, 0);
  return raw;
}

TAreaDocument* TDocManager::adopt_document(std::unique_ptr<TAreaDocument> doc) { return adopt(std::move(doc), 0); }

// The core's Open refuses a write-only dialect with a message but still
// reports success: such a document is empty, and saving it over the file
// it names would destroy the area, so it is not adopted.
bool TDocManager::opened(TAreaDocument& doc) {
  return doc.Open() && dialect(doc.format()).readable;
}

TAreaDocument* TDocManager::create_new() {
  auto doc = std::make_unique<TAreaDocument>(*settings_);
  if (!opened(*doc)) return nullptr;
  return adopt(std::move(doc), 0);
}

TAreaDocument* TDocManager::open_with_dialog(QWidget* owner) {
  QString path = choose_open_path(owner, last_folder_);
  if (path.isEmpty()) return nullptr;
  return open_path(path);
}

TAreaDocument* TDocManager::document_of_file(const QString& path) const {
  // The same device and file number: symbolic links, "./", ".." and hard
  // links all name one file.
  const std::filesystem::path wanted(native_path(path));
  for (const auto& entry : open_) {
    const std::string& open_path = entry->doc->path();
    if (open_path.empty()) continue;
    std::error_code error;
    if (std::filesystem::equivalent(wanted, std::filesystem::path(open_path), error)) return entry->doc.get();
  }
  return nullptr;
}

TAreaDocument* TDocManager::open_path(const QString& path, int template_index) {
  QFileInfo info(path);
  last_folder_ = info.absolutePath();
  if (!can_open_for_reading(path)) {
    settings_->ui().error(kCaptionApp, from_qt(open_failure_text(path)));
    return nullptr;
  }
  // A second copy of an open file would let one save silently undo the
  // other's changes.
  if (TAreaDocument* open = document_of_file(info.absoluteFilePath())) {
    show_document(*open);
    return open;
  }
  auto doc = std::make_unique<TAreaDocument>(*settings_);
  doc->set_path(native_path(info.absoluteFilePath()));
  // A failed load has already shown its report.
  if (!opened(*doc)) return nullptr;
  settings_->note_opened(doc->path(), settings_->file_format());
  return adopt(std::move(doc), template_index);
}

void TDocManager::show_document(TAreaDocument& doc) {
  OpenDocument* entry = entry_of(doc);
  if (!entry) return;
  for (TAreaView* view : entry->views) {
    if (entry->closed_views.contains(view)) continue;
    emit view_wanted(view);
    return;
  }
}

bool TDocManager::matches_filter(const QString& path) {
  return QDir::match(QString::fromLatin1(kAreaFileFilter), QFileInfo(path).fileName());
}

QString TDocManager::local_path(const QString& argument) {
  if (argument.startsWith(QLatin1String("file:"))) {
    QUrl url(argument);
    // "localhost" is this machine, not a network share.
    if (url.host() == QLatin1String("localhost")) url.setHost(QString());
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return argument;
}

int TDocManager::open_dropped(const QStringList& paths) {
  int opened = 0;
  // Every template has the same filter, so the first one, "Rooms", takes
  // each file that matches.
  for (const QString& path : paths)
    if (matches_filter(path) && open_path(path, 0)) ++opened;
  return opened;
}

bool TDocManager::save(TAreaDocument& doc, QWidget* owner) {
  if (doc.path().empty()) return save_as(doc, owner);
  if (may_save && !may_save(doc)) return false;
  // A failed save has told the user why, and leaves the document changed.
  bool saved = doc.Commit(false);
  emit document_changed(&doc);
  return saved;
}

bool TDocManager::save_as(TAreaDocument& doc, QWidget* owner) {
  if (may_save && !may_save(doc)) return false;
  if (!prepare_conversion(doc, [&](const ConversionReport& report) { return choose_conversion(owner, report); }))
    return false;
  QString suggestion = doc.path().empty() ? last_folder_ : display_path(doc.path());
  QString path = choose_save_path(owner, suggestion);
  if (path.isEmpty()) return false;
  return save_as_path(doc, path);
}

bool TDocManager::save_as_path(TAreaDocument& doc, const QString& path) {
  const std::string previous = doc.path();
  QFileInfo info(path);
  last_folder_ = info.absolutePath();
  // Writing over the file of another open document would leave two
  // documents of one file, the next save of either undoing the other.
  if (TAreaDocument* other = document_of_file(info.absoluteFilePath()); other && other != &doc) {
    settings_->ui().error(kCaptionApp, from_qt(QStringLiteral("%1 is open in another window.\n\nClose it there "
                                                               "first, or save under another name.")
                                                   .arg(QDir::toNativeSeparators(info.absoluteFilePath()))));
    return false;
  }
  doc.set_path(native_path(info.absoluteFilePath()));
  bool saved = doc.Commit(true);
  // A document that could not be written keeps the file it came from.
  if (!saved) doc.set_path(previous);
  emit document_changed(&doc);
  return saved;
}

bool TDocManager::can_close(OpenDocument& entry) {
  if (entry.closing) return true;
  TAreaDocument& doc = *entry.doc;
  if (doc.is_dirty()) {
    QString text = QStringLiteral("%1 has changed.\n\nDo you want to save the changes?")
                       .arg(display_path(doc.title()));
    switch (settings_->ui().ask_yes_no_cancel(kCaptionApp, from_qt(text))) {
      case Answer::Cancel: return false;
      case Answer::Yes:
        if (!save(doc, nullptr)) return false;
        break;
      case Answer::No: break;
    }
  }
  // The document's own close notes that its changes are being dropped.
  if (doc.is_dirty()) settings_->ui().inform(kCaptionBRG, "@@@Closing Dirty...");
  entry.closing = true;
  return true;
}

void TDocManager::close_views(OpenDocument& entry) {
  for (TAreaView* view : QList<TAreaView*>(entry.views)) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(view->parentWidget()))
      frame->close();
    else
      view->deleteLater();
  }
}

bool TDocManager::close_document(TAreaDocument& doc) {
  OpenDocument* entry = entry_of(doc);
  if (!entry || !can_close(*entry)) return false;
  close_views(*entry);
  return true;
}

// Every document is asked before any closes, so a cancel keeps them all
// open, also those whose changes the user had already chosen to drop.
bool TDocManager::close_all() {
  std::vector<OpenDocument*> entries;
  for (const auto& entry : open_) entries.push_back(entry.get());
  std::vector<OpenDocument*> asked;
  for (OpenDocument* entry : entries) {
    const bool was_closing = entry->closing;
    if (!can_close(*entry)) {
      for (OpenDocument* earlier : asked) earlier->closing = false;
      return false;
    }
    if (!was_closing) asked.push_back(entry);
  }
  for (OpenDocument* entry : entries) close_views(*entry);
  return true;
}

bool TDocManager::may_close_view(TAreaView& view) {
  OpenDocument* entry = entry_of(view.document());
  if (!entry || entry->closing || entry->open_views() > 1) return true;
  return can_close(*entry);
}

void TDocManager::view_closed(TAreaView& view) {
  OpenDocument* entry = entry_of(view.document());
  if (entry && entry->views.contains(&view) && !entry->closed_views.contains(&view))
    entry->closed_views.append(&view);
}

TAreaView* TDocManager::add_view(TAreaDocument& doc, int template_index) {
  OpenDocument* entry = entry_of(doc);
  if (!entry || template_index < 0 || template_index >= templates_.size()) return nullptr;
  const DocTemplate& kind = templates_[template_index];
  if (!kind.available()) return nullptr;
  TAreaView* view = kind.make_view(doc);
  entry->views.append(view);
  connect(view, &QObject::destroyed, this, &TDocManager::view_destroyed);
  emit view_created(view);
  return view;
}

// The view is gone (its own destructor has run, so nothing of it is still
// attached to the document): the document goes with its last view.
void TDocManager::view_destroyed(QObject* view) {
  for (auto it = open_.begin(); it != open_.end(); ++it) {
    OpenDocument& entry = **it;
    if (entry.views.removeIf([view](TAreaView* v) { return static_cast<QObject*>(v) == view; }) == 0) continue;
    entry.closed_views.removeIf([view](const TAreaView* v) { return static_cast<const QObject*>(v) == view; });
    if (entry.views.isEmpty()) {
      TAreaDocument* doc = entry.doc.get();
      emit document_closed(doc);
      open_.erase(it);
    }
    return;
  }
}

std::vector<TAreaDocument*> TDocManager::documents() const {
  std::vector<TAreaDocument*> docs;
  for (const auto& entry : open_) docs.push_back(entry->doc.get());
  return docs;
}

QList<TAreaView*> TDocManager::views_of(const TAreaDocument& doc) const {
  OpenDocument* entry = entry_of(doc);
  return entry ? entry->views : QList<TAreaView*>();
}

QString TDocManager::caption_of(const TAreaView& view) const {
  return QStringLiteral("%1 - %2").arg(display_path(view.document().title()), view.view_name());
}

}  // namespace brg::app
