// Every object of the stock corpus sets, opened in the object dialog (and
// in ROM object properties where the dialect has them) in its own dialect
// and OK'd unchanged (stored by browsing through each file): the document stays unchanged and saves the same bytes.
#include <QTest>

#include "app/dialogs/object_dialog.h"
#include "app/dialogs/rom_object_dialog.h"
#include "app/dialogs/object_dialog_model.h"
#include "core/model/object.h"
#include "object_dialog_fixture.h"

#include "core/corpus_walk.h"

using namespace brg;
using namespace brg::app;

namespace {

// The sets as the servers shipped them.
constexpr const char* kStockSets[] = {
    "rom24/genealogy-rom24b6", "rom23/rom23-mudomnibus", "merc2/genealogy-merc21", "merc2/genealogy-merc20",
    "merc2/merc22-mobprogs",   "envy1/genealogy-envy10", "envy2/genealogy-envy20", "envy2/genealogy-envy22",
};

AreaFormat set_format(const std::string& set) {
  for (const CorpusSet& corpus : kCorpusSets)
    if (set.rfind(corpus.folder, 0) == 0) return corpus.format;
  return AreaFormat::Merc2;
}

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class ObjectDialogSweepTest : public QObject {
  Q_OBJECT

 private slots:
  void unchanged_ok_changes_nothing_in_the_stock_sets() {
    if (!corpus_present()) QSKIP("no corpus");
    int objects = 0;
    QStringList faults;
    // BRG_SWEEP_ALL_SETS=1 walks every set of the corpus instead.
    std::vector<std::string> sets(std::begin(kStockSets), std::end(kStockSets));
    if (qEnvironmentVariableIntValue("BRG_SWEEP_ALL_SETS") == 1) {
      sets.clear();
      for (const CorpusSet& corpus : kCorpusSets) sets.push_back(corpus.folder);
    }
    for (const std::string& set : sets) {
      const AreaFormat format = set_format(set);
      // ROM 2.3 is read only: both saves are made in ROM 2.4.
      const AreaFormat save_format = dialect(format).writable ? format : AreaFormat::ROM24;
      ObjectArea area(format);
      for (const auto& file : corpus_area_files(set.c_str())) {
        auto doc = std::make_unique<TAreaDocument>(area.app().settings());
        if (!doc->Open(file.string())) continue;
        const std::string before = saved_bytes(*doc, area.app().settings(), save_format);
        const size_t said = area.gui.ui.log.size();
        std::vector<TObject> originals;
        for (size_t i = 0; i < doc->objects.size(); ++i) originals.push_back(*doc->objects.at(long(i)));
        for (const TObject& original : originals) {
          if (!has_rom_fields(format)) break;
          TObject copy = original;
          TRomObjectDialog rom(area.app(), copy);
          rom.accept();
          if (!(copy == original)) faults.append(QStringLiteral("ROM %1 #%2").arg(q(corpus_name(file))).arg(original.vnum));
        }
        // One dialog per file, browsed from the first object to the last:
        // every object is filled in and stored once, then OK on the last.
        if (!originals.empty()) {
          TObjDialog dialog(area.app(), *doc, *doc->objects.at(0), 0);
          for (size_t i = 1; i < originals.size(); ++i) {
            dialog.browse_next();
            if (dialog.position() != long(i)) faults.append(q(corpus_name(file)) + " stopped browsing");
          }
          dialog.accept();
          if (dialog.result() != QDialog::Accepted) faults.append(q(corpus_name(file)) + " refused OK");
        }
        for (size_t i = 0; i < originals.size(); ++i)
          if (!(*doc->objects.at(long(i)) == originals[i]))
            faults.append(QStringLiteral("%1 #%2").arg(q(corpus_name(file))).arg(originals[i].vnum));
        objects += int(originals.size());
        // Value words the lists lack are the file's own: an unchanged OK
        // keeps them without a question.
        for (size_t i = said; i < area.gui.ui.log.size(); ++i)
          faults.append(QString::fromStdString(corpus_name(file) + " said: " + area.gui.ui.log[i].text));
        if (doc->is_dirty()) faults.append(QString::fromStdString(corpus_name(file)) + " marked changed");
        if (saved_bytes(*doc, area.app().settings(), save_format) != before)
          faults.append(QString::fromStdString(corpus_name(file)) + " saves other bytes");
      }
    }
    qInfo("%d objects", objects);
    if (!faults.isEmpty()) fprintf(stderr, "%s\n", qPrintable(faults.mid(0, 30).join('\n')));
    QCOMPARE(faults.size(), 0);
    QVERIFY(objects > 1000);
  }
};

QTEST_MAIN(ObjectDialogSweepTest)
#include "object_dialog_sweep_test.moc"
