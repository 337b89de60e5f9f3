// The unchanged-OK sweep of mobiles, shops and helps over the stock areas
// of ROM 2.4.
#include "mob_sweep.h"

class MobSweepRom24Test : public QObject {
  Q_OBJECT

 private slots:
  void unchanged_ok_changes_nothing() { brg::app::sweep_mobiles_shops_helps({"rom24"}); }
};

QTEST_MAIN(MobSweepRom24Test)
#include "mob_sweep_rom24_test.moc"
