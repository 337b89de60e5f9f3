// The unchanged-OK sweep of mobiles, shops and helps over the stock areas
// of ROM 2.3 (compared record by record: it is never written).
#include "mob_sweep.h"

class MobSweepRom23Test : public QObject {
  Q_OBJECT

 private slots:
  void unchanged_ok_changes_nothing() { brg::app::sweep_mobiles_shops_helps({"rom23"}); }
};

QTEST_MAIN(MobSweepRom23Test)
#include "mob_sweep_rom23_test.moc"
