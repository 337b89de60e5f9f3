#pragma once

#include <QDialog>
#include <memory>

class QAction;
class QLabel;
class QPrinter;

namespace brg::app {

class TAreaView;
class ViewPrintout;

// The pages of a view as they would print, one or two at a time.
class TPrintPreview : public QDialog {
  Q_OBJECT

 public:
  TPrintPreview(TAreaView& view, QPrinter& printer, QWidget* parent = nullptr);
  ~TPrintPreview() override;

  int current_page() const { return page_; }
  int pages_shown() const { return two_pages_ ? 2 : 1; }
  int page_count() const;
  QString page_indicator() const;

  void next_page();
  void previous_page();
  void show_two_pages(bool two);

 signals:
  // The Print button: File / Print.
  void print_requested();

 private:
  class PageArea;
  void update_state();

  std::unique_ptr<ViewPrintout> printout_;
  PageArea* area_;
  QLabel* indicator_;
  QAction* previous_;
  QAction* next_;
  int page_ = 1;
  bool two_pages_ = false;
};

}  // namespace brg::app
