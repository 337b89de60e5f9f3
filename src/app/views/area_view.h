#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>

class QPainter;

namespace brg {
class TAreaDocument;
}

namespace brg::app {

// Base of every view of an area document shown in a child window. The main
// window routes the Edit and Search commands to the active view and asks it
// which of them apply.
class TAreaView : public QWidget {
  Q_OBJECT

 public:
  TAreaView(TAreaDocument& doc, QString view_name, QWidget* parent = nullptr)
      : QWidget(parent), doc_(&doc), view_name_(std::move(view_name)) {}

  TAreaDocument& document() const { return *doc_; }
  // Cascading gives every child window this size: room for a line of text.
  QSize sizeHint() const override { return {560, 360}; }
  const QString& view_name() const { return view_name_; }

  // Whether the view carries out a command (Command numbers) at the moment.
  virtual bool command_enabled(int command) const { return false; }
  virtual void run_command(int command) {}

  // Printing: a view made of lines prints them; any other view paints.
  virtual std::optional<QStringList> print_lines() const { return std::nullopt; }
  virtual void paint_page(QPainter& painter, const QRect& page) {}

 signals:
  // The selection or the contents changed: the commands' state may differ.
  void commands_changed();

 private:
  TAreaDocument* doc_;
  QString view_name_;
};

}  // namespace brg::app
