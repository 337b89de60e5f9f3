#pragma once

// Every mobile, shop and help of the stock areas of some dialects, opened
// in its dialog (and the ROM dialogs where the dialect has them) and OK'd
// unchanged: the document is not marked changed and saves to the same
// bytes. The dialects are spread over a few test programs, so that each
// stays well inside its time limit.

#include <QElapsedTimer>
#include <QTest>
#include <filesystem>
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "app/dialogs/help_dialog.h"
#include "app/dialogs/mob_dialog.h"
#include "app/dialogs/shop_dialog.h"
#include "core/corpus_walk.h"
#include "mob_area_fixture.h"

namespace brg::app {

inline void sweep_mobiles_shops_helps(std::initializer_list<const char*> folders) {
  if (!corpus_present()) QSKIP("no corpus");
  int files = 0, mobiles = 0, shops = 0, helps = 0;
  for (const CorpusSet& set : kCorpusSets) {
    if (std::find(folders.begin(), folders.end(), std::string_view(set.folder)) == folders.end()) continue;
    QElapsedTimer clock;
    clock.start();
    MobArea area(set.format);
    const bool rom = set.format == AreaFormat::ROM23 || set.format == AreaFormat::ROM24;
    const bool writable = set.format != AreaFormat::ROM23;
    for (const std::filesystem::path& file : corpus_area_files(set.folder)) {
      if (!area.load_file(file.string(), file.parent_path().string())) continue;
      area.doc->set_dirty(false);
      const std::string plain = writable ? area.saved() : std::string();
      area.gui.ui.log.clear();  // what reading and saving had to say
      std::vector<TMobile> mobiles_before;
      for (const TMobile& m : area.doc->mobiles) mobiles_before.push_back(m);
      ++files;

      // The mobiles by browsing: each ">>" stores the one shown.
      if (!area.doc->mobiles.empty()) {
        TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
        dialog.run_dialog = press_ok;
        for (size_t i = 0; i < area.doc->mobiles.size(); ++i) {
          if (rom) {
            dialog.open_rom_properties();
            dialog.open_parts();
            dialog.open_bits();
          }
          if (i + 1 < area.doc->mobiles.size())
            dialog.browse(+1);
          else
            dialog.accept();
          ++mobiles;
        }
      }
      for (size_t i = 0; i < area.doc->shops.size(); ++i, ++shops)
        TShopDialog(*area.gui.app, *area.doc, area.doc->shops[i], long(i), false).accept();
      for (size_t i = 0; i < area.doc->helps.size(); ++i, ++helps)
        THelpDialog(*area.gui.app, *area.doc, area.doc->helps[i], long(i)).accept();

      const std::string name = corpus_name(file);
      const std::string said = area.gui.ui.log.empty() ? std::string() : area.gui.ui.log[0].text;
      QVERIFY2(said.empty(), qPrintable(QString::fromStdString(name + ": " + said)));
      QVERIFY2(!area.doc->is_dirty(), qPrintable(QString::fromStdString(name)));
      for (size_t i = 0; i < mobiles_before.size(); ++i)
        QVERIFY2(mobiles_before[i] == area.doc->mobiles[i],
                 qPrintable(QString::fromStdString(name + " " + mobiles_before[i].describe())));
      if (writable) QVERIFY2(area.saved() == plain, qPrintable(QString::fromStdString(name)));
    }
    qInfo("%s: %lld ms", set.folder, static_cast<long long>(clock.elapsed()));
  }
  qInfo("%d files, %d mobiles, %d shops, %d helps", files, mobiles, shops, helps);
}

}  // namespace brg::app
